/*
 * Tests StageWalk, which gives each key of a class, best first, a stage number from 1, and the
 * settings functions that install default marks and choose the terms an evaluation covers. Method
 * 0 compares keys with bounds, 1 shares the class out by percent and 2 by head count; the last two
 * go by position in the list, so the keys must come sorted. The settings tests change one record
 * step by step, and their later checks rely on values set earlier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "evaluation/settings.h"
#include "evaluation/stages.h"

namespace krv {
namespace {

struct WalkCase {
  std::string name;
  int method;
  int stages;
  std::vector<float> param;  // stages 1..; index 0 is added
  std::vector<float> keys;   // best first
  std::vector<int> expected;
};

// Keys n down to 1 are all distinct, so ties play no part in the cases that count heads.
std::vector<float> Descending(int n) {
  std::vector<float> k;
  for (int i = n; i >= 1; --i) k.push_back(static_cast<float>(i));
  return k;
}

// Turns stages into head counts: stages 2, 3, 4 with a count of 5 give 0, 1, 1, 1, 0. Each stage
// must lie in 1..count, as it indexes the vector unchecked.
std::vector<int> Sizes(const std::vector<int>& stages, int count) {
  std::vector<int> sizes(count, 0);
  for (int s : stages) ++sizes[s - 1];
  return sizes;
}

TEST(StageWalk, TableOfCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<WalkCase> cases = {
      {"bounds: equal to a bound stays, below the last bound is the last stage",
       0,
       5,
       {80, 60, 40, 20, 0},
       {80, 79.5f, 20, 19},
       {1, 2, 4, 5}},
      {"bounds: the last stage's own value is never consulted",
       0,
       3,
       {30, 20, 1000},
       {30, 29.9f, 20, 19.9f},
       {1, 2, 2, 3}},
      {"bounds out of order: the walk only moves down", 0, 3, {20, 30, 0}, {40, 25, 19}, {1, 1, 3}},
      {"percent: 3 students round to 0, 1, 1, 1, 0", 1, 5, {10, 20, 40, 20, 10}, Descending(3), {2, 3, 4}},
      {"percent: sizes past N leave the last stages empty", 1, 3, {50, 50, 50}, Descending(4), {1, 1, 2, 2}},
      {"percent: fewer than N, the last stage takes the rest", 1, 3, {25, 25, 0}, Descending(4), {1, 2, 3, 3}},
      {"percent over 100 puts everyone in stage 1", 1, 3, {150, 0, 0}, Descending(3), {1, 1, 1}},
      {"percent that is not a number keeps the walk in its stage", 1, 3, {nan, 50, 0}, Descending(2), {1, 1}},
      {"negative percent takes heads away; stages stay in range", 1, 3, {-50, 50, 0}, Descending(2), {3, 3}},
      {"heads: 3, 3, 3 of 10, the tenth in stage 3", 2, 3, {3, 3, 3}, Descending(10), {1, 1, 1, 2, 2, 2, 3, 3, 3, 3}},
      {"heads: halves round to even", 2, 3, {2.5f, 1.5f, 0}, Descending(5), {1, 1, 2, 2, 3}},
      {"heads: more than the class puts everyone in stage 1", 2, 3, {20, 5, 5}, Descending(4), {1, 1, 1, 1}},
      {"heads: a stage of 0 receives nobody", 2, 3, {0, 2, 0}, Descending(3), {2, 2, 3}},
      {"a stage count below 2 puts everyone in stage 1", 0, 1, {50, 40}, {10, 5}, {1, 1}},
      {"a stage count beyond the table is cut to it", 0, 9, {50, 40}, {60, 45, 10}, {1, 2, 2}},
      {"no students", 1, 3, {50, 50, 0}, {}, {}},
  };
  for (const auto& c : cases) {
    // Stages count from 1, so a filler goes in front: bounds 50 and 40 become 0, 50, 40, which
    // leaves two stages when 9 are asked for.
    std::vector<float> param{0};
    param.insert(param.end(), c.param.begin(), c.param.end());
    EXPECT_EQ(StageWalk(c.keys, c.stages, c.method, param), c.expected) << c.name;
  }
}

// Of 7 students the shares are 0.7, 1.4, 2.8, 1.4 and 0.7, which round to 1, 1, 3, 1, 1.
TEST(StageWalk, PercentSizesAreRoundedStageByStage) {
  const std::vector<float> param{0, 10, 20, 40, 20, 10};
  EXPECT_EQ(Sizes(StageWalk(Descending(10), 5, 1, param), 5), (std::vector<int>{1, 2, 4, 2, 1}));
  EXPECT_EQ(Sizes(StageWalk(Descending(7), 5, 1, param), 5), (std::vector<int>{1, 1, 3, 1, 1}));
}

TEST(StageWalk, UnknownMethodAssignsNothing) {
  EXPECT_TRUE(StageWalk(Descending(3), 3, 3, std::vector<float>{0, 1, 1, 1}).empty());
  EXPECT_TRUE(StageWalk(Descending(3), 3, -1, std::vector<float>{0, 1, 1, 1}).empty());
}

TEST(EvaluationSettings, DefaultsAreInstalledOnlyWhereTheRecordHasNone) {
  HyoukaSet h;
  EXPECT_TRUE(InstallHtDefaults(h));
  EXPECT_EQ(h.HtDankai, 5);
  EXPECT_EQ(h.HtKigou[1], "５");
  EXPECT_EQ(h.HtKigou[5], "１");
  h.HtDankai = 3;
  h.HtKigou[1] = "甲";
  EXPECT_FALSE(InstallHtDefaults(h));
  EXPECT_EQ(h.HtKigou[1], "甲");

  // The count is set again in each round because the install before it left 3.
  for (int16_t count : {0, 1, 6, -3}) {
    h.KtDankai = count;
    EXPECT_TRUE(InstallKtDefaults(h)) << count;
    EXPECT_EQ(h.KtDankai, 3);
  }
  EXPECT_EQ(h.KtKigou[1], "Ａ");
  EXPECT_EQ(h.KtKigou[3], "Ｃ");
  h.KtDankai = 5;
  EXPECT_FALSE(InstallKtDefaults(h));

  // A weak mark of spaces counts as none, and then both marks are replaced, so the x goes too.
  h.KojinKigou = {"  ", "x"};
  EXPECT_TRUE(InstallKojinDefaults(h));
  EXPECT_EQ(h.KojinKigou[0], "△");
  EXPECT_EQ(h.KojinKigou[1], "○");
  h.KojinKigou = {"弱", ""};  // only an empty weak mark brings the defaults
  EXPECT_FALSE(InstallKojinDefaults(h));
  EXPECT_EQ(h.KojinKigou[1], "");
}

TEST(EvaluationSettings, TermOptionsAndTheTermsTheyCover) {
  Sheet s;
  EXPECT_EQ(KantenResultTerm(s, 0), 2);  // GHyouka 0: year end only
  s.GHyouka() = 1;
  EXPECT_EQ(KantenResultTerm(s, 0), 0);
  EXPECT_EQ(KantenTerms(s, 0), (std::vector<int>{0}));
  EXPECT_EQ(KantenTerms(s, 1), (std::vector<int>{1}));
  EXPECT_EQ(KantenTerms(s, 2), (std::vector<int>{0, 1, 2}));
  // Option 1 covers the terms up to the given one and option 2 the given one alone. Option 0,
  // above, covers the given one, except that term 2 takes all three.
  s.GOption() = 1;
  EXPECT_EQ(KantenTerms(s, 1), (std::vector<int>{0, 1}));
  EXPECT_EQ(KantenTerms(s, 2), (std::vector<int>{0, 1, 2}));
  s.GOption() = 2;
  EXPECT_EQ(KantenTerms(s, 1), (std::vector<int>{1}));
  EXPECT_EQ(KantenTerms(s, 2), (std::vector<int>{2}));
  // 1.5 matches neither 1 nor 2 and acts like option 0; rounded to 2 it would give term 2 alone.
  s.GOption() = 1.5f;  // compared exactly
  EXPECT_EQ(KantenTerms(s, 2), (std::vector<int>{0, 1, 2}));

  for (int16_t t : {-1, 3}) {
    s.Hyouka.HyoukaGakki = t;
    EXPECT_EQ(ChosenTerm(s), -1);
  }
  // Counts past the limits are cut when read, without changing the defaults tested above: 12 gives
  // 10 and 9 gives 5.
  s.Hyouka.HtDankai = 12;
  s.Hyouka.KtDankai = 9;
  EXPECT_EQ(HtStages(s.Hyouka), 10);
  EXPECT_EQ(KtStages(s.Hyouka), 5);
}

}  // namespace
}  // namespace krv
