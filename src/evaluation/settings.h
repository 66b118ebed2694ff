// The evaluation settings record HyoukaSet: the codes its fields hold, the
// ranges the runs keep to, the defaults a settings page installs when it is
// first built, and which terms and scores each term option stands for.
#pragma once

#include <cstdint>
#include <vector>

#include "sheet/sheet.h"

namespace krv {

// HyoukaTab: the dialog tab shown last.
enum HyoukaTabCode : int16_t { kTabHyoutei = 0, kTabKojin = 1, kTabKanten = 2 };

// HtHouhou and KtHouhou.
enum HyoukaHouhou : int16_t {
  kHouhouZettai = 0,  // 絶対評価: lower bounds
  kHouhouWariai = 1,  // 相対評価（割合）: percentages
  kHouhouNinzuu = 2,  // 相対評価（人数）: head counts
};

// KojinHouhou.
enum KojinHouhouCode : int16_t { kKojinJuni = 0, kKojinHensachi = 1 };

// KojinKigou indices.
inline constexpr int kKigouDoryoku = 0;   // 努力を要す: the weakest viewpoint
inline constexpr int kKigouSugureru = 1;  // 優れている: the strongest viewpoint

// HyoukaCmd: the evaluation the dialog asks for when it closes.
enum HyoukaCmdCode : int16_t {
  kCmdNone = 0,
  kCmdHyoutei = 1,  // 評定
  kCmdKojin = 2,    // 個人内評価
  kCmdKanten = 3,   // 観点別評定
};

// Stage counts.
inline constexpr int kHtDankaiMin = 2, kHtDankaiMax = 10, kHtDankaiDefault = 5;
inline constexpr int kKtDankaiMin = 2, kKtDankaiMax = 5, kKtDankaiDefault = 3;

// KtValue(t, slot, v): slot s (1..5) holds the lower bound of stage s for
// viewpoint v; slot s + 5 the percentage (under viewpoint 0) and the head
// count (under viewpoint 1) of stage s, shared by all viewpoints; slot 0
// holds the two sheet options.
inline float& KtBound(HyoukaSet& h, int t, int s, int v) { return h.KtValue[t][s][v]; }
inline float KtBound(const HyoukaSet& h, int t, int s, int v) { return h.KtValue[t][s][v]; }
inline float& KtPercent(HyoukaSet& h, int t, int s) { return h.KtValue[t][s + 5][0]; }
inline float KtPercent(const HyoukaSet& h, int t, int s) { return h.KtValue[t][s + 5][0]; }
inline float& KtHeadCount(HyoukaSet& h, int t, int s) { return h.KtValue[t][s + 5][1]; }
inline float KtHeadCount(const HyoukaSet& h, int t, int s) { return h.KtValue[t][s + 5][1]; }

// The defaults a page installs when it is built. Each returns true when it
// changed the record.
// 評定: HtDankai 0 becomes five stages "５" .. "１".
bool InstallHtDefaults(HyoukaSet& h);
// 観点別評価: KtDankai outside 2..5 becomes three stages "Ａ", "Ｂ", "Ｃ".
bool InstallKtDefaults(HyoukaSet& h);
// 個人内評価: an empty KojinKigou(0) (after trimming) gives "○" and "△".
bool InstallKojinDefaults(HyoukaSet& h);

// Stages first..last becoming stages of a page whose count grows: their
// symbols empty and every value of theirs 0 (評定: bounds, percentages and
// head counts; 観点別評価: the same for every term option and viewpoint), so
// that nothing the record held from an earlier count comes back unseen.
void ClearHtStages(HyoukaSet& h, int first, int last);
void ClearKtStages(HyoukaSet& h, int first, int last);

// The two sheet options, compared exactly as stored.
inline bool TermsOneTwoTogether(const Sheet& s) { return s.GOption() == 1.0f; }  // １･２学期合計
inline bool ThirdTermAlone(const Sheet& s) { return s.GOption() == 2.0f; }       // ３学期単独
inline bool KantenPerTerm(const Sheet& s) { return s.GHyouka() != 0.0f; }        // 観点別評定 per term

// The chosen term option HyoukaGakki, or -1 when it is not 0..2.
int ChosenTerm(const Sheet& s);

// The term whose viewpoint-grade fields a run for term option t fills: t in
// the per-term mode 観点別評定, else the year end (2).
int KantenResultTerm(const Sheet& s, int t);
// The terms whose weighted subtotals make the viewpoint-grade value of result
// term e, in the order they are added.
std::vector<int> KantenTerms(const Sheet& s, int e);
// Whether the intra-individual value is the weighted sum over the year
// (GHyouka exactly 1) rather than the term's own subtotal.
bool KojinOverYear(const Sheet& s);

// The stage counts a run works with: a count above the range is taken as the
// largest count; one below 2 stays as it is (every student in stage 1).
int HtStages(const HyoukaSet& h);
int KtStages(const HyoukaSet& h);

}  // namespace krv
