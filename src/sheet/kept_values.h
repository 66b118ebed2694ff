// What the data file keeps of an entry. Its texts are in code page 932 and
// its class, sex and number are 16-bit integers, its numbers 32-bit floats:
// an entry that goes beyond them is told to the teacher when it is made, and
// the sheet takes the form the file will hold.
#pragma once

#include <string>
#include <string_view>

namespace krv {

struct App;

// The characters of `text` that code page 932 lacks, each once, in the
// order they first stand: "𠮷" for "𠮷野𠮷".
std::string CharactersNotKept(std::string_view text);
// `text` as the data file gives it back: each character it lacks as "?".
std::string KeptText(std::string_view text);
// "「𠮷」はデータファイルに保存できない文字のため、「?」に置き換えます。"
std::string CharactersNotKeptText(std::string_view characters);

// `text` as the file keeps it; a message first names the characters it
// loses, if any.
std::string KeepText(App& app, std::string_view text);

// The characters several texts lose, named in one message.
class NotKeptCharacters {
 public:
  // `text` as the file keeps it; what it loses is remembered.
  std::string Keep(std::string_view text);
  bool Any() const { return !lost_.empty(); }
  // The message, when any character was lost.
  void Tell(App& app) const;

 private:
  std::string lost_;
};

// Why the text written into grid row `row` of data column d holds a value
// its field in the file cannot: the message, or empty when the file keeps
// it. Row 0 holds weights, row 1 column names, student rows from 2 on.
std::string ValueNotKeptText(int dataColumn, int row, std::string_view text);
// Whether the file keeps that cell's text as a text, so that characters
// code page 932 lacks would be lost (names, grades, marks, memos and every
// column name).
bool IsKeptAsText(int dataColumn, int row);

}  // namespace krv
