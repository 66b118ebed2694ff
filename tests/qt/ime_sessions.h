// What fcitx5 sent to the program in a real X session, with mozc and with
// anthy, event by event. The input method keeps the key presses it composes
// with and passes on their releases; the Enter that confirms a conversion
// reaches the program only as its release. play() sends a session to the
// widget that has the focus, as the window system does.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QWidget>
#include <string>
#include <vector>

namespace krv::qt {

struct Step {
  enum Kind { Preedit, Commit, Release } kind;
  std::string text;        // pre-edit or committed text; the released key's text
  int cursor = 0;          // caret in the pre-edit
  bool converted = false;  // a conversion candidate (highlighted), not kana being typed (underlined)
  int key = 0;             // the released key
};

inline Step P(std::string text, int cursor, bool converted = false) {
  return {Step::Preedit, std::move(text), cursor, converted};
}
inline Step C(std::string text) { return {Step::Commit, std::move(text)}; }
inline Step R(int key, std::string text) { return {Step::Release, std::move(text), 0, false, key}; }

// The confirming Enter: the conversion is committed, the pre-edit emptied.
inline std::vector<Step> Confirm(const std::string& text) { return {C(text), P("", 0), R(Qt::Key_Return, "\r")}; }

inline std::vector<Step> Join(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// mozc: "yamada", Space (山田), Enter. It shows the romaji typed so far in
// full width and puts the caret after the pre-edit.
inline const std::vector<Step> kMozcYamada =
    Join({P("ｙ", 1), R(Qt::Key_Y, "y"), P("や", 1), R(Qt::Key_A, "a"), P("やｍ", 2), R(Qt::Key_M, "m"), P("やま", 2),
          R(Qt::Key_A, "a"), P("やまｄ", 3), R(Qt::Key_D, "d"), P("やまだ", 3), R(Qt::Key_A, "a"), P("山田", 0, true),
          R(Qt::Key_Space, " ")},
         Confirm("山田"));
// mozc: "yamada", Space, "tarou", Space, Enter: the first key after a
// conversion commits it and starts the next pre-edit.
inline const std::vector<Step> kMozcYamadaTarou =
    Join({P("ｙ", 1), P("や", 1), P("やｍ", 2), P("やま", 2), P("やまｄ", 3), P("やまだ", 3), P("山田", 0, true),
          R(Qt::Key_Space, " "), C("山田"), P("ｔ", 1), R(Qt::Key_T, "t"), P("た", 1), P("たｒ", 2), P("たろ", 2),
          P("たろう", 3), P("太郎", 0, true), R(Qt::Key_Space, " ")},
         Confirm("太郎"));
// mozc: "yuu", Space (its first candidate is the kana itself), Enter.
inline const std::vector<Step> kMozcYuu =
    Join({P("ｙ", 1), R(Qt::Key_Y, "y"), P("ゆ", 1), R(Qt::Key_U, "u"), P("ゆう", 2), R(Qt::Key_U, "u"),
          P("ゆう", 0, true), R(Qt::Key_Space, " ")},
         Confirm("ゆう"));
// mozc in hiragana mode types digits in full width: "85", Enter; "80", Enter.
inline const std::vector<Step> kMozc85 =
    Join({P("８", 1), R(Qt::Key_8, "8"), P("８５", 2), R(Qt::Key_5, "5")}, Confirm("８５"));
inline const std::vector<Step> kMozc80 =
    Join({P("８", 1), R(Qt::Key_8, "8"), P("８０", 2), R(Qt::Key_0, "0")}, Confirm("８０"));
// mozc: "ka", then Esc cancels the composition.
inline const std::vector<Step> kMozcKaEsc = {P("ｋ", 1),        R(Qt::Key_K, "k"), P("か", 1),
                                             R(Qt::Key_A, "a"), P("", 0),          R(Qt::Key_Escape, "\x1b")};
// anthy: "yamada", Space, Enter; caret at the start, no key releases.
inline const std::vector<Step> kAnthyYamada =
    Join({P("y", 0), P("や", 0), P("やm", 0), P("やま", 0), P("やまd", 0), P("やまだ", 0), P("山田", 0, true)},
         Confirm("山田"));
// anthy: "yuu", Space (夕), Enter.
inline const std::vector<Step> kAnthyYuu = Join({P("y", 0), P("ゆ", 0), P("ゆう", 0), P("夕", 0, true)}, Confirm("夕"));
// anthy: "85", F9 (to full width), Enter; "80" likewise.
inline const std::vector<Step> kAnthy85 = Join({P("8", 0), P("85", 0), P("８５", 0, true)}, Confirm("８５"));
inline const std::vector<Step> kAnthy80 = Join({P("8", 0), P("80", 0), P("８０", 0, true)}, Confirm("８０"));
// Switching the input method on sends an empty pre-edit.
inline const std::vector<Step> kImeOn = {P("", 0)};

// Sends the steps, one by one, to the widget that has the focus then.
inline void play(const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
      ADD_FAILURE() << "no widget has the focus";
      return;
    }
    if (s.kind == Step::Release) {
      QKeyEvent e(QEvent::KeyRelease, s.key, Qt::NoModifier, QString::fromStdString(s.text));
      QApplication::sendEvent(target, &e);
    } else if (s.kind == Step::Commit) {
      QInputMethodEvent e;
      e.setCommitString(QString::fromStdString(s.text));
      QApplication::sendEvent(target, &e);
    } else {
      const QString text = QString::fromStdString(s.text);
      QTextCharFormat format;
      if (s.converted)
        format.setBackground(Qt::darkBlue);
      else
        format.setUnderlineStyle(QTextCharFormat::DashUnderline);
      QList<QInputMethodEvent::Attribute> attrs;
      if (!text.isEmpty()) attrs.append({QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()), format});
      attrs.append({QInputMethodEvent::Cursor, s.cursor, 1, {}});
      QInputMethodEvent e(text, attrs);
      QApplication::sendEvent(target, &e);
    }
    QApplication::processEvents();
  }
}

}  // namespace krv::qt
