// Change notification: several listeners, disconnection by dropping the
// connection, changes while a notice is being sent, and which property
// a control reports.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/signal.h"

namespace {

using ui::Connection;
using ui::Signal;

TEST(Signal, CallsEveryListenerInOrderUntilItsConnectionGoes) {
  Signal<int> changed;
  std::vector<std::string> calls;
  Connection a = changed.Connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    const Connection b = changed.Connect([&](int v) { calls.push_back("b" + std::to_string(v)); });
    changed(1);
  }
  changed(2);
  a.Disconnect();
  changed(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_TRUE(changed.Empty());
}

TEST(Signal, ListenersMayDisconnectAndConnectWhileANoticeIsSent) {
  Signal<> changed;
  std::vector<std::string> calls;
  std::optional<Connection> second, late;
  const Connection first = changed.Connect([&] {
    calls.push_back("first");
    second.reset();  // not called any more, even in this notice
    if (!late) late = changed.Connect([&] { calls.push_back("late"); });
  });
  second = changed.Connect([&] { calls.push_back("second"); });
  changed();
  changed();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Signal, AConnectionMayOutliveItsSignal) {
  Connection kept;
  {
    auto changed = std::make_unique<Signal<>>();
    kept = changed->Connect([] {});
  }
  kept.Disconnect();  // nothing left to disconnect from, and no crash
  EXPECT_FALSE(kept.Connected());
}

TEST(ControlNotice, NamesThePropertyThatChangedAndTheFocusRequest) {
  ui::TextBox box;
  std::vector<ui::Notice> seen;
  const Connection c = box.Changed.Connect([&](ui::Control&, const ui::Notice& n) { seen.push_back(n); });
  box.Text = "85";
  box.Text = "85";  // the same value tells nobody
  box.SetFocus();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0] == ui::Notice::kProperty);
  EXPECT_TRUE(seen[0].Is(box.Text));
  EXPECT_FALSE(seen[0].Is(box.SelStart));
  EXPECT_TRUE(seen[1] == ui::Notice::kFocus);
}

TEST(ControlNotice, ACopiedGridHasNoneOfTheOriginalsListeners) {
  ui::Grid grid;
  int calls = 0;
  const Connection c = grid.Changed.Connect([&](unsigned) { ++calls; });
  ui::Grid copy = grid;
  copy.SetRows(5);
  EXPECT_EQ(calls, 0);
  grid.SetRows(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
