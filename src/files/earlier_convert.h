// Converting a data file of the earlier version into the sheet's records:
// 257 earlier column ids become the current ids, four viewpoints become five
// (the fifth stays empty), a stored 0 mark becomes NoScore, and each
// student's evaluation rows go to the intra-individual or the viewpoint-grade
// fields by the evaluation mode stored in the file.
#pragma once

#include <functional>

#include "files/byte_io.h"
#include "sheet/sheet.h"

namespace krv {

// The current data column id of an earlier column id 0..256, or -1 for one
// that is not carried over (248..256) and for ids outside 0..256.
int V1ColumnMap(int earlierId);

struct EarlierReadResult {
  enum Kind {
    kOk,
    kBadVersion,  // the header's version is not "KRV100"
    kGivenUp,     // the password check was given up
    kFailed,      // a block could not be read or holds a value the sheet cannot take
  };
  Kind kind = kOk;
  int step = -1;  // the load step of kFailed
};

// Asked for a protected file once blocks 1..3 are read, before the rest: the
// sheet being filled holds the file's UserName and Password by then. False
// gives the import up.
using EarlierLogin = std::function<bool(Sheet& imported)>;

// Reads an earlier file from its first byte into `into`, which starts as a
// copy of the current sheet: what the file does not hold (the fifth
// viewpoint's name and item counts, the columns no earlier id maps to, the
// print options 7..10, ...) keeps its value there. Students go into slots
// 1..StudentNum in file order, later taken slots are freed. Totals are not
// computed. On a result other than kOk `into` is half-filled and to be
// thrown away.
EarlierReadResult ReadEarlierFile(ByteReader& r, Sheet& into, const EarlierLogin& login);

}  // namespace krv
