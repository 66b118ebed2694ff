// The hourglass pointer while a long operation runs. Guards nest: the
// outermost one shows the hourglass and puts the arrow back when it ends
// (also when the operation gives up half-way), so an operation called inside
// another, a redisplay inside a sort say, never turns the pointer back early.
#pragma once

namespace krv {

struct App;

class Hourglass {
 public:
  explicit Hourglass(App& app);
  ~Hourglass() { Release(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

  // Ends this guard before the operation does (before a message, say).
  void Release();

 private:
  App& app_;
  bool held_ = true;
};

// The arrow while the user is asked something in the middle of a long
// operation (a password, a failure's message); when the pause ends the
// hourglass comes back if an operation still runs.
class HourglassPause {
 public:
  explicit HourglassPause(App& app);
  ~HourglassPause();
  HourglassPause(const HourglassPause&) = delete;
  HourglassPause& operator=(const HourglassPause&) = delete;

 private:
  App& app_;
};

}  // namespace krv
