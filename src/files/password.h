// The password of a protected sheet: the stored form is libsodium's Argon2id
// string (crypto_pwhash_str) over the UTF-8 text; the earlier form, read from
// older files, is the code page 932 bytes of the text until the next save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace krv {

// The stored form of a text with a newly drawn salt; nullopt when the hash
// could not be made (out of memory).
std::optional<PasswordRec> HashPassword(std::string_view text);

// True when the text is the password held in the record. A stored form that
// is not a sane Argon2id string is refused at once, without hashing. An
// earlier form (and a record that holds none, which stands for the empty
// earlier text) is compared by code page 932 code sequence.
bool CheckPassword(const PasswordRec& pw, std::string_view text);

// An Argon2id string whose limits are within what this program would ever
// set: at most 256 MiB of memory, 16 passes and 16 lanes.
bool IsSaneStoredForm(std::string_view stored);

// An earlier-form record from the code page 932 bytes of the text.
PasswordRec EarlierPassword(std::string cp932);

// Overwrites the characters of a text with zeros and empties it.
void WipeText(std::string& text);
// Wipes the clear text an earlier-form record holds.
void WipePassword(PasswordRec& pw);

}  // namespace krv
