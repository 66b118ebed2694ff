/*
 * Turns the stored evaluation settings into values the runs can use, and fills or blanks the stage
 * tables for the settings pages. The install functions write defaults only when their own test
 * finds the record without usable settings; the clear functions blank a range of stages. The rest
 * only read: ChosenTerm vets the term option, which leads to the result term and from there to the
 * terms to add.
 */
#include "evaluation/settings.h"

#include <algorithm>
#include <array>

#include "ui/text.h"

namespace krv {

namespace {

template <std::size_t N>
void PutSymbols(Arr<std::string, 13>& table, const std::array<const char*, N>& symbols) {
  // Stage symbols start at index 1; entry 0 and those past N keep what they held.
  for (std::size_t i = 0; i < N; ++i) table[i + 1] = symbols[i];
}

}  // namespace

bool InstallHtDefaults(HyoukaSet& h) {
  if (h.HtDankai != 0) return false;
  h.HtDankai = kHtDankaiDefault;
  PutSymbols(h.HtKigou, std::array{"５", "４", "３", "２", "１"});
  return true;
}

bool InstallKtDefaults(HyoukaSet& h) {
  if (h.KtDankai >= kKtDankaiMin && h.KtDankai <= kKtDankaiMax) return false;
  h.KtDankai = kKtDankaiDefault;
  PutSymbols(h.KtKigou, std::array{"Ａ", "Ｂ", "Ｃ"});
  return true;
}

bool InstallKojinDefaults(HyoukaSet& h) {
  if (!ui::Trim(h.KojinKigou[kKigouDoryoku]).empty()) return false;
  h.KojinKigou[kKigouSugureru] = "○";
  h.KojinKigou[kKigouDoryoku] = "△";
  return true;
}

void ClearHtStages(HyoukaSet& h, int first, int last) {
  // The range is cut to 1..10, so 0..12 clears stages 1 to 10, and a first above last clears
  // nothing.
  for (int s = std::max(first, 1); s <= std::min(last, kHtDankaiMax); ++s) {
    h.HtKigou[s].clear();
    for (auto& method : h.HtValue) method[s] = 0.0f;
  }
}

void ClearKtStages(HyoukaSet& h, int first, int last) {
  for (int s = std::max(first, 1); s <= std::min(last, kKtDankaiMax); ++s) {
    h.KtKigou[s].clear();
    for (int t = 0; t < kTerms; ++t) {
      for (int v = 0; v < kViewpoints; ++v) KtBound(h, t, s, v) = 0.0f;
      // Stages 1..5 keep these two in slots 6..10, apart from the bounds, so once per term is
      // enough.
      KtPercent(h, t, s) = 0.0f;
      KtHeadCount(h, t, s) = 0.0f;
    }
  }
}

int ChosenTerm(const Sheet& s) {
  const int t = s.Hyouka.HyoukaGakki;
  return t >= 0 && t < kTerms ? t : -1;
}

int KantenResultTerm(const Sheet& s, int t) { return KantenPerTerm(s) ? t : 2; }

std::vector<int> KantenTerms(const Sheet& s, int e) {
  switch (e) {
    case 0: return {0};
    case 1: return TermsOneTwoTogether(s) ? std::vector<int>{0, 1} : std::vector<int>{1};
    default: return ThirdTermAlone(s) ? std::vector<int>{2} : std::vector<int>{0, 1, 2};
  }
}

bool KojinOverYear(const Sheet& s) { return s.GHyouka() == 1.0f; }

int HtStages(const HyoukaSet& h) { return std::min<int>(h.HtDankai, kHtDankaiMax); }
int KtStages(const HyoukaSet& h) { return std::min<int>(h.KtDankai, kKtDankaiMax); }

}  // namespace krv
