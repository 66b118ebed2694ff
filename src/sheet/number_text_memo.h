// The texts of the numbers already formatted during one redisplay: a sheet
// shows the same few hundred marks under the same few formats thousands of
// times, and a text looked up costs less than a text formatted.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace krv::cells {

class NumberTextMemo {
 public:
  // The text remembered for `key` (a nonzero key that decides the text).
  std::optional<std::string_view> Find(uint64_t key) const {
    const Entry& e = entries_[slot(key)];
    if (e.key != key) return std::nullopt;
    return std::string_view(e.text, e.size);
  }
  // Remembers `text` for `key`, in place of whatever shared its slot.
  void Put(uint64_t key, std::string_view text) {
    if (text.size() > sizeof(Entry::text)) return;
    Entry& e = entries_[slot(key)];
    e.key = key;
    e.size = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), e.text);
  }

 private:
  static constexpr int kBits = 10;
  struct Entry {
    uint64_t key = 0;
    uint8_t size = 0;
    char text[23];
  };
  static size_t slot(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)); }

  std::vector<Entry> entries_ = std::vector<Entry>(size_t{1} << kBits);
};

}  // namespace krv::cells
