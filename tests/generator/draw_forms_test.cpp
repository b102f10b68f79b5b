/*
 * Pins down the arithmetic that turns a random r into a whole number, and the loop that repeats
 * such a draw until it falls within bounds. scaledDraw and budgetDraw take one value from the
 * source. drawUntil takes as many as it needs, stores the accepted one in the caller's slot,
 * returns it and lowers the state's retryFlag.
 */
#include <gtest/gtest.h>

#include "generator/draw_forms.h"
#include "generator/generation_state.h"
#include "tests/generator/scripted_random_source.h"
#include "tests/support/named_rows.h"

namespace crepomante {
namespace {

using testing::kLargestR;
using testing::rFor;
using testing::ScriptedRandomSource;

struct DrawCase {
    const char* name;
    float r;
    int n;  // scaledDraw(n, k), or budgetDraw(n) when k is -1
    int k;
    int expected;
};

class DrawFormTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawFormTest, GivesTheWholeNumberBelow)
{
    const DrawCase& c = GetParam();
    ScriptedRandomSource random{c.r};
    // The sign of k selects the function, so this table cannot test scaledDraw with a negative
    // offset.
    const int value =
        c.k < 0 ? budgetDraw(random, static_cast<std::int16_t>(c.n)) : scaledDraw(random, c.n, c.k);
    EXPECT_EQ(value, c.expected);
    // One draw and no reseed: reseeding is left to the caller.
    EXPECT_EQ(random.trace(), "d");
}

// r stays below 1, so 4 * r ends at 3 and 2 * r + 4 at 5. budgetDraw fits r * n + 1 rounded down:
// a budget of 0 still gives 1, and -2 at r = 0.75 gives -0.5, which becomes -1.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DrawFormTest,
    ::testing::Values(DrawCase{"scaled_4_0_lowest_r_gives_0", 0.0f, 4, 0, 0},
                      DrawCase{"scaled_4_0_largest_r_gives_3_never_4", kLargestR, 4, 0, 3},
                      DrawCase{"scaled_101_0_largest_r_gives_100", kLargestR, 101, 0, 100},
                      DrawCase{"scaled_101_0_middle_of_69", rFor(69, 101), 101, 0, 69},
                      DrawCase{"scaled_2_4_largest_r_gives_5", kLargestR, 2, 4, 5},
                      DrawCase{"scaled_3_3_lowest_r_gives_3", 0.0f, 3, 3, 3},
                      DrawCase{"budget_0_gives_1_even_at_largest_r", kLargestR, 0, -1, 1},
                      DrawCase{"budget_1_gives_1_at_largest_r", kLargestR, 1, -1, 1},
                      DrawCase{"budget_6_lowest_r_gives_1", 0.0f, 6, -1, 1},
                      DrawCase{"budget_6_largest_r_gives_6", kLargestR, 6, -1, 6},
                      DrawCase{"negative_value_rounds_down_not_toward_zero", 0.75f, -2, -1, -1}),
    rowName);

TEST(DrawUntil, RejectsDrawsOutsideTheBoundsWithoutReseedingAndLowersTheFlag)
{
    // budgetDraw(7) gives 1 (below 2), 7 and 6 (above 5), then 5, the upper bound itself.
    ScriptedRandomSource random{rFor(1, 7, 1), rFor(7, 7, 1), rFor(6, 7, 1), rFor(5, 7, 1)};
    GenerationState state;
    std::int16_t slot = 0;

    EXPECT_EQ(drawUntil(random, state, slot, 7, 2, 5), 5);
    EXPECT_EQ(slot, 5);
    EXPECT_FALSE(state.retryFlag);
    EXPECT_EQ(random.trace(), "dddd");
}

TEST(DrawUntil, AcceptsTheLowerBoundAtOnce)
{
    ScriptedRandomSource random{rFor(3, 4, 1)};
    GenerationState state;
    // Raised beforehand, so the check below shows that a draw accepted at once lowers the flag
    // too.
    state.retryFlag = true;
    std::int16_t slot = 0;

    EXPECT_EQ(drawUntil(random, state, slot, 4, 3, 5), 3);
    EXPECT_FALSE(state.retryFlag);
    EXPECT_EQ(random.draws(), 1u);
}

}  // namespace
}  // namespace crepomante
