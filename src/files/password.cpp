/*
 * Makes and checks sheet passwords in two forms. A new password becomes a libsodium string that
 * carries its own salt and cost limits, and verifying reads them back from that string. The
 * earlier form is compared byte for byte after the typed text is converted to code page 932.
 */
#include "files/password.h"

#include <sodium.h>

#include <cstdint>

#include "ui/text.h"

namespace krv {

namespace {

constexpr uint64_t kMaxMemoryKiB = 256 * 1024;
constexpr uint64_t kMaxPasses = 16;
constexpr uint64_t kMaxLanes = 16;

bool SodiumReady() {
  // The static runs sodium_init once, at the first call; it returns 1 when the library is already
  // initialised, hence the test for >= 0.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Reads "key=digits" at the front of `s` and moves past it.
bool TakeParam(std::string_view& s, std::string_view key, uint64_t& value) {
  if (s.substr(0, key.size()) != key) return false;
  s.remove_prefix(key.size());
  std::size_t n = 0;
  value = 0;
  while (n < s.size() && n < 10 && s[n] >= '0' && s[n] <= '9') value = value * 10 + static_cast<uint64_t>(s[n++] - '0');
  // At most ten digits are taken, so value cannot overflow; an eleventh digit is refused here, as
  // is a parameter without digits.
  if (n == 0 || (n < s.size() && s[n] >= '0' && s[n] <= '9')) return false;
  s.remove_prefix(n);
  return true;
}

bool IsBase64(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
      return false;
  return true;
}

}  // namespace

bool IsSaneStoredForm(std::string_view s) {
  // $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<digest>
  if (s.size() >= crypto_pwhash_STRBYTES) return false;
  constexpr std::string_view prefix = "$argon2id$v=19$";
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  uint64_t m, t, p;
  if (!TakeParam(s, "m=", m) || !TakeParam(s, ",t=", t) || !TakeParam(s, ",p=", p)) return false;
  // For example, m=65536,t=2,p=1 passes, while m=262145 is one above 256 * 1024 and is refused.
  if (m == 0 || m > kMaxMemoryKiB || t == 0 || t > kMaxPasses || p == 0 || p > kMaxLanes) return false;
  if (s.empty() || s[0] != '$') return false;
  s.remove_prefix(1);
  const std::size_t dollar = s.find('$');
  if (dollar == std::string_view::npos) return false;
  // A further '$' or '=' padding fails IsBase64, so nothing can follow the digest.
  return IsBase64(s.substr(0, dollar)) && IsBase64(s.substr(dollar + 1));
}

std::optional<PasswordRec> HashPassword(std::string_view text) {
  if (!SodiumReady()) return std::nullopt;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, text.data(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;
  PasswordRec pw;
  pw.form = PasswordRec::kStored;
  pw.stored = out;
  return pw;
}

bool CheckPassword(const PasswordRec& pw, std::string_view text) {
  if (pw.form == PasswordRec::kStored) {
    // The limits are checked first because verifying allocates the memory and runs the passes that
    // the string itself asks for.
    if (!IsSaneStoredForm(pw.stored) || !SodiumReady()) return false;
    return crypto_pwhash_str_verify(pw.stored.c_str(), text.data(), text.size()) == 0;
  }
  static const std::string kEmpty;
  std::string typed = ui::ToCp932(text);
  // A record of neither form is compared with the empty text, so only an empty entry matches it.
  const std::string& held = pw.form == PasswordRec::kEarlier ? pw.earlier : kEmpty;
  // sodium_memcmp takes a single length, so the sizes must agree first; its running time does not
  // depend on where the bytes differ.
  const bool same =
      typed.size() == held.size() && (typed.empty() || sodium_memcmp(typed.data(), held.data(), typed.size()) == 0);
  WipeText(typed);
  return same;
}

PasswordRec EarlierPassword(std::string cp932) {
  PasswordRec pw;
  pw.form = PasswordRec::kEarlier;
  pw.earlier = std::move(cp932);
  return pw;
}

void WipeText(std::string& text) {
  // clear() alone would leave the characters in the buffer, and a plain memset before it could be
  // optimised away.
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

// The stored hash is left in place, since it holds no clear text.
void WipePassword(PasswordRec& pw) { WipeText(pw.earlier); }

}  // namespace krv
