// The tests' host holds each test to its script: a dialog or a question it
// was given no answer for fails the test, and so does an answer it was
// given but never asked for.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace krv::test {
namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

// Only the title is filled in, because the failure messages checked below name a file dialog by
// its title.
ui::FileDialogSpec Titled(const char* title) {
  ui::FileDialogSpec request;
  request.title = title;
  return request;
}

// EXPECT_NONFATAL_FAILURE runs its statement, takes in the failures raised there and passes only
// if there was exactly one whose message contains the given text. The host's own complaints
// therefore do not fail this test, but a missing or differently worded one does.
TEST(FakeHostTest, WhatTheScriptDoesNotAnswerFailsTheTest) {
  FakeHost host;
  EXPECT_NONFATAL_FAILURE(host.OpenFileDialog(Titled("開く")), "a file dialog the test did not answer: 開く");
  EXPECT_NONFATAL_FAILURE(host.SaveFileDialog(Titled("保存")), "a file dialog the test did not answer: 保存");
  EXPECT_NONFATAL_FAILURE(host.InputBox("高さ", "KRV", "5"), "an input box the test did not answer: 高さ");
  EXPECT_NONFATAL_FAILURE(host.MsgBox("消しますか", Buttons::YesNo, Icon::Question, "KRV"),
                          "a question the test did not answer: 消しますか");
  ui::Font font;
  font.name = "IPAMincho";
  EXPECT_NONFATAL_FAILURE(host.ChooseFont(font), "a font dialog the test did not answer: IPAMincho");
  // The message shows the preset colour in lower-case hex, so 0xFF8000 must appear as ff8000.
  EXPECT_NONFATAL_FAILURE(host.ChooseColor(0xFF8000), "a colour dialog the test did not answer: preset ff8000");
  ui::PrinterSettings printer;
  printer.deviceName = "Office Laser";
  EXPECT_NONFATAL_FAILURE(host.PrinterSetupDialog(printer, nullptr, 0),
                          "a printer dialog the test did not answer: Office Laser");
  // A box with OK alone needs no answer.
  EXPECT_EQ(host.MsgBox("保存しました", Buttons::OK, Icon::Information, "KRV"), Answer::OK);
  // Scripted, each takes its answer.
  host.fileAnswers = {"/tmp/a.KRV", std::nullopt};
  host.inputAnswers = {"12"};
  // Open and save dialogs draw on the same list, front first: this call gets the path and the save
  // below gets nullopt, so swapping the calls would swap the answers.
  EXPECT_EQ(host.OpenFileDialog({}), "/tmp/a.KRV");
  EXPECT_EQ(host.SaveFileDialog({}), std::nullopt);
  EXPECT_EQ(host.InputBox("高さ", "KRV", ""), "12");
}

TEST(FakeHostTest, AnAnswerLeftUnusedFailsTheTest) {
  // The host lives only inside this lambda, so it is destroyed within the statement being watched.
  // Leftover answers are reported at that point; a host declared in the test body would report
  // them too late to be caught.
  const auto leave = [](auto script) {
    FakeHost host;
    script(host);
  };
  EXPECT_NONFATAL_FAILURE(leave([](FakeHost& h) {
                            // Two leftovers of one kind must give a single failure that carries
                            // the count, since a second failure would break the expectation.
                            h.answers = {Answer::Yes, Answer::No};
                          }),
                          "2 scripted message box answer(s) the test never met");
  // A nullopt is a scripted answer like any other and counts as unused when no dialog takes it.
  EXPECT_NONFATAL_FAILURE(leave([](FakeHost& h) { h.fileAnswers = {std::nullopt}; }),
                          "1 scripted file dialog answer(s) the test never met");
  EXPECT_NONFATAL_FAILURE(leave([](FakeHost& h) { h.inputAnswers = {"3"}; }),
                          "1 scripted input box answer(s) the test never met");
  EXPECT_NONFATAL_FAILURE(leave([](FakeHost& h) { h.fontAnswers = {std::nullopt}; }),
                          "1 scripted font dialog answer(s) the test never met");
  EXPECT_NONFATAL_FAILURE(leave([](FakeHost& h) { h.colorAnswers = {0x00FF00}; }),
                          "1 scripted colour dialog answer(s) the test never met");
  EXPECT_NONFATAL_FAILURE(leave([](FakeHost& h) { h.printerDialogAnswers = {std::nullopt}; }),
                          "1 scripted printer dialog answer(s) the test never met");
}

}  // namespace
}  // namespace krv::test
