// Little-endian fields of the data and binder files: a writer that builds a
// whole file image in memory, and a reader that never reads past the end of
// its source and tells how many bytes are left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace krv {

// The conversions of the texts a file holds, each made once: names, symbols
// and memos repeat from student to student.
class ConvertedTexts {
 public:
  template <class Convert>
  const std::string& Get(std::string_view text, Convert convert) {
    auto it = texts_.find(text);
    if (it == texts_.end()) it = texts_.emplace(std::string(text), convert(text)).first;
    return it->second;
  }

 private:
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> texts_;
};

// Builds a file image. Texts are converted to code page 932.
class ByteWriter {
 public:
  void I16(int16_t v);
  void I32(int32_t v);
  void U32(uint32_t v) { I32(static_cast<int32_t>(v)); }
  void F32(float v);
  // A 16-bit byte count, then the text's code page 932 bytes. A text longer
  // than 32767 bytes is cut at the last whole character that fits.
  void Str(std::string_view utf8);
  // Raw bytes as they stand.
  void Raw(std::string_view bytes) { buf_.append(bytes); }

  const std::string& Image() const { return buf_; }
  std::string TakeImage() { return std::move(buf_); }
  void Reserve(std::size_t n) { buf_.reserve(n); }

 private:
  std::string buf_;
  ConvertedTexts cp932_;  // of the texts that are not plain ASCII
};

// Where a reader takes its bytes from: a memory image or an open file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Reads up to n bytes at offset; returns the count read, or -1 on an error.
  virtual long ReadAt(uint64_t offset, void* dst, std::size_t n) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  uint64_t Size() const override { return bytes_.size(); }
  long ReadAt(uint64_t offset, void* dst, std::size_t n) override;

 private:
  std::string_view bytes_;
};

// Reads an open file descriptor through pread; its size is taken once.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd);
  bool ok() const { return ok_; }
  uint64_t Size() const override { return size_; }
  long ReadAt(uint64_t offset, void* dst, std::size_t n) override;

 private:
  int fd_;
  uint64_t size_ = 0;
  bool ok_ = false;
};

// Sequential reading from a source through a buffer. A read that needs more
// bytes than are left reads nothing and returns false; so does a read error.
class ByteReader {
 public:
  explicit ByteReader(ByteSource& src) : src_(src), size_(src.Size()) {}

  uint64_t Left() const { return size_ - pos_; }
  uint64_t Position() const { return pos_; }

  bool I16(int16_t& v);
  bool U16(uint16_t& v);
  bool I32(int32_t& v);
  bool U32(uint32_t& v);
  bool F32(float& v);
  // A 16-bit byte count (0..65535) and the text, converted to UTF-8.
  bool Str(std::string& utf8);
  // n bytes as they stand.
  bool Bytes(std::size_t n, std::string& out);

 private:
  bool take(void* dst, std::size_t n);
  bool fill(std::size_t n);

  ByteSource& src_;
  uint64_t size_;
  uint64_t pos_ = 0;       // position of the next byte to hand out
  std::vector<char> buf_;  // bytes from bufStart_ on
  ConvertedTexts utf8_;    // the texts read that are not plain ASCII
  uint64_t bufStart_ = 0;
  bool failed_ = false;
};

}  // namespace krv
