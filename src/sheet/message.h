// The program's plain message, a box titled "KRV" with OK alone, and the
// texts that more than one subsystem shows.
#pragma once

#include <string>

namespace krv {

struct App;

void Tell(App& app, const std::string& text);

// The status line while a long redisplay runs.
inline constexpr const char* kPleaseWait = "しばらくお待ちください";

// "<subject>は <low> から <high> までの整数で入力してください。"
std::string WholeNumberRangeText(const std::string& subject, int low, int high);
// "<subject>は 0 から <largest> までの数値（mm単位）で入力してください。"
std::string MillimetreRangeText(const std::string& subject, const std::string& largest);

}  // namespace krv
