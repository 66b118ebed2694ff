// The bytes of a data file ("KRV200"): building the whole image from a sheet
// and reading it back block by block. A file is untrusted: every count is
// checked against the bytes left and every value that sizes or indexes the
// sheet against the range the sheet can hold before it is used.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "files/byte_io.h"
#include "sheet/sheet.h"

namespace krv {

inline constexpr std::string_view kDataVer = "KRV200";
inline constexpr std::string_view kDataVerEarlier = "KRV100";

// Load steps named in the reader's failure message.
enum LoadStep : int16_t {
  kStepOpen = 0,
  kStepHead = 1,
  kStepUserName = 2,
  kStepPassword = 3,
  kStepDispSet = 4,
  kStepFontSet = 5,
  kStepColorSet = 6,
  kStepPrintSet = 7,
  kStepHyoukaSet = 8,
  kStepStudents = 10,
};
inline constexpr int kStepOk = -1;

// --- limits a value read from a file is checked against before it reaches
// the sheet. Lengths in twips beyond kMaxTwips are not a row or a column of
// any sheet (the grid holds no more either); kMaxFontSize is the largest font
// size in points a font dialog offers.
inline constexpr float kMaxTwips = 1 << 24;
inline constexpr float kMaxFontSize = 1638;
// A row height or column width that the grid can take: -1 (the grid's
// default) up to kMaxTwips.
bool IsLength(float v);
bool IsFontSize(float v);
bool InRange(int v, int lo, int hi);

// Column fonts without a name, or with a size below 1 (or not a number),
// take the sheet font's name and size.
void DefaultColumnFonts(FontSet& f);

// --- InvertedText: a count of characters, then each character's code page
// 932 code with all 16 bits inverted.
void WriteInvertedText(ByteWriter& w, std::string_view utf8);
// Reads the values of a block whose count n has been read; n < 1 reads none.
// The result is the code page 932 bytes of the text.
bool ReadInvertedCodes(ByteReader& r, int16_t n, std::string& cp932);

// --- the hashed password block: -64, then the 128-byte, NUL-filled buffer of
// the stored form.
inline constexpr int kStoredFormBytes = 128;
void WriteHashedPassword(ByteWriter& w, std::string_view storedForm);

// What comes before the settings: the header, the user name and the password.
struct DataFileFront {
  DataHead head;
  std::string userName;
  PasswordRec password;
};

// Reads the version string, the first field of the header.
bool ReadDataVer(ByteReader& r, std::string& ver);
// Reads the rest of the header (after the version), block 2 and block 3.
// Returns kStepOk or the step of the block that could not be read.
int ReadFrontAfterVersion(ByteReader& r, DataFileFront& front);

// Reads blocks 4 to 9 into the settings records and Student slots 1..n of a
// fresh sheet, n = head.StudentNum. `head` is the accepted header with its
// viewpoint count corrected. Returns kStepOk or the failing step.
int ReadBody(ByteReader& r, const DataHead& head, Sheet& out);

// The whole file image of a sheet: the header and settings as they stand,
// the password block from Protect and Password (the stored form, or empty),
// and the roster positions 1..RowIdx(0) with the given row heights
// (rowHeights[i - 1] for position i), names trimmed at both ends and the
// result texts and memo at the end.
std::string BuildDataFileImage(const Sheet& s, std::span<const float> rowHeights);

// Item 16 of viewpoint 5 of term two is in use; its cell in the file then
// holds the mark, otherwise the total of terms one and two.
bool Item16OfTerm2InUse(const DataHead& head, const DispSet& disp);

}  // namespace krv
