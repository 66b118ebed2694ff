/*
 * Encodes values into a growing memory image and decodes them from memory or an open file. Numbers
 * are taken apart and rebuilt by shifts, so the byte order does not depend on the host. The typed
 * reads go through take, which checks the bytes left, and take calls fill, which refills the
 * buffer from the source. A failed take does not advance, but a text that fails has already
 * consumed its count.
 */
#include "files/byte_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ui/text.h"

namespace krv {

namespace {

// The largest length that a signed 16-bit count can hold.
constexpr std::size_t kMaxTextBytes = 32767;
constexpr std::size_t kChunk = 64 * 1024;

// The longest prefix of a code page 932 text that fits in `limit` bytes
// without splitting a double-byte character.
std::size_t WholeCharsWithin(std::string_view cp932, std::size_t limit) {
  std::size_t i = 0;
  while (i < cp932.size()) {
    // A lead byte at the very end has no partner and counts as one. With limit 3 and two
    // double-byte characters, i reaches 2, the next would end at 4, and the result is 2.
    const std::size_t len = ui::IsCp932Lead(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
    if (i + len > limit) break;
    i += len;
  }
  return i;
}

bool IsAscii(std::string_view s) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
  // the cast.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void ByteWriter::I16(int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  const char b[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  buf_.append(b, sizeof b);
}

void ByteWriter::I32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                     static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
  buf_.append(b, sizeof b);
}

void ByteWriter::F32(float v) {
  uint32_t u;
  // Copies the bit pattern instead of converting the value: 1.0f becomes 0x3F800000.
  std::memcpy(&u, &v, sizeof u);
  U32(u);
}

void ByteWriter::Str(std::string_view utf8) {
  if (utf8.empty()) {
    I16(0);
    return;
  }
  // Plain ASCII is the same in both encodings; most texts of a sheet are.
  // The others (names, symbols, memos) repeat, and are converted once.
  std::string_view bytes = utf8;
  if (!IsAscii(utf8)) bytes = cp932_.Get(utf8, [](std::string_view t) { return ui::ToCp932(t); });
  if (bytes.size() > kMaxTextBytes) bytes = bytes.substr(0, WholeCharsWithin(bytes, kMaxTextBytes));
  I16(static_cast<int16_t>(bytes.size()));
  buf_.append(bytes);
}

long MemorySource::ReadAt(uint64_t offset, void* dst, std::size_t n) {
  // Also keeps the subtraction below from wrapping when the offset lies past the end.
  if (offset >= bytes_.size()) return 0;
  const std::size_t count = std::min<uint64_t>(n, bytes_.size() - offset);
  std::memcpy(dst, bytes_.data() + offset, count);
  return static_cast<long>(count);
}

// The descriptor still belongs to the caller and is not closed here. For anything but a regular
// file the size stays 0 and ReadAt returns -1.
FdSource::FdSource(int fd) : fd_(fd) {
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    size_ = static_cast<uint64_t>(st.st_size);
    ok_ = true;
  }
}

long FdSource::ReadAt(uint64_t offset, void* dst, std::size_t n) {
  if (!ok_) return -1;
  std::size_t done = 0;
  while (done < n) {
    // pread may deliver less than asked, hence the loop. It leaves the descriptor's own position
    // alone, so two readers can work on one descriptor.
    const ssize_t r = ::pread(fd_, static_cast<char*>(dst) + done, n - done, static_cast<off_t>(offset + done));
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  return static_cast<long>(done);
}

bool ByteReader::fill(std::size_t n) {
  // Keeps the unread part of the buffer and reads at least n bytes behind it.
  const std::size_t have = static_cast<std::size_t>(bufStart_ + buf_.size() - pos_);
  if (have >= n) return true;
  // Left() counts from pos_ and so includes the bytes kept. With 10 unread bytes, 16 wanted and a
  // long file, the new buffer is 64 KiB, the 10 move to its front and reading goes on at pos_ +
  // 10.
  std::vector<char> next(std::max(n, std::min<std::size_t>(kChunk, static_cast<std::size_t>(Left()))));
  if (have > 0) std::memcpy(next.data(), buf_.data() + (pos_ - bufStart_), have);
  const std::size_t want = next.size() - have;
  const long r = src_.ReadAt(pos_ + have, next.data() + have, want);
  if (r < 0 || static_cast<std::size_t>(r) < n - have) return false;
  next.resize(have + static_cast<std::size_t>(r));
  buf_ = std::move(next);
  bufStart_ = pos_;
  return true;
}

bool ByteReader::take(void* dst, std::size_t n) {
  // Asking for more than is left does not set failed_, so a smaller read can still succeed; a
  // source error makes later reads fail as well.
  if (failed_ || n > Left()) return false;
  if (n == 0) return true;
  if (!fill(n)) {
    failed_ = true;  // the source failed or shrank under us
    return false;
  }
  std::memcpy(dst, buf_.data() + (pos_ - bufStart_), n);
  pos_ += n;
  return true;
}

bool ByteReader::U16(uint16_t& v) {
  unsigned char b[2];
  if (!take(b, 2)) return false;
  v = static_cast<uint16_t>(b[0] | (b[1] << 8));
  return true;
}

bool ByteReader::I16(int16_t& v) {
  uint16_t u;
  if (!U16(u)) return false;
  v = static_cast<int16_t>(u);
  return true;
}

bool ByteReader::U32(uint32_t& v) {
  unsigned char b[4];
  if (!take(b, 4)) return false;
  v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
      (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

bool ByteReader::I32(int32_t& v) {
  uint32_t u;
  if (!U32(u)) return false;
  v = static_cast<int32_t>(u);
  return true;
}

bool ByteReader::F32(float& v) {
  uint32_t u;
  if (!U32(u)) return false;
  std::memcpy(&v, &u, sizeof v);
  return true;
}

bool ByteReader::Bytes(std::size_t n, std::string& out) {
  // Checked before the resize, so a count larger than the rest of the source allocates nothing.
  if (failed_ || n > Left()) return false;
  out.resize(n);
  if (!take(out.data(), n)) {
    out.clear();
    return false;
  }
  return true;
}

bool ByteReader::Str(std::string& utf8) {
  uint16_t count;
  if (!U16(count)) return false;
  if (count == 0) {
    utf8.clear();
    return true;
  }
  if (!Bytes(count, utf8)) return false;
  if (!IsAscii(utf8)) utf8 = utf8_.Get(utf8, [](std::string_view t) { return ui::FromCp932(t); });
  return true;
}

}  // namespace krv
