// Change notification of the models: any number of listeners, called in the
// order they connected. Connecting gives a Connection; the listener stays
// until that Connection is dropped or disconnected, so a view that goes away
// stops listening by itself. Either side may go first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto fn = std::exchange(disconnect_, nullptr)) fn();
  }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  // Listeners belong to one model: a copy of the model starts with none, and
  // assigning a model keeps the listeners of the one assigned to.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  [[nodiscard]] Connection Connect(Listener fn) {
    const uint64_t id = state_->nextId++;
    state_->entries.push_back({id, std::make_shared<Listener>(std::move(fn))});
    return Connection([weak = std::weak_ptr<State>(state_), id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  // Calls every listener. A listener may connect or disconnect others (or
  // itself) while it runs: one connected meanwhile is called from the next
  // notice on, one disconnected is not called any more.
  void operator()(Args... args) const {
    const auto state = state_;
    ++state->emitting;
    const size_t count = state->entries.size();
    for (size_t i = 0; i < count && i < state->entries.size(); ++i)
      if (const auto fn = state->entries[i].fn) (*fn)(args...);
    if (--state->emitting == 0) state->Compact();
  }

  bool Empty() const {
    for (const auto& e : state_->entries)
      if (e.fn) return false;
    return true;
  }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Listener> fn;  // null once disconnected
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int emitting = 0;
    void Remove(uint64_t id) {
      for (auto& e : entries)
        if (e.id == id) e.fn = nullptr;
      if (emitting == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.fn; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace ui
