// Reading UTF-8: every byte string is read in steps that cover it exactly, strict RFC 3629
// decides what is valid, and a repair keeps valid text as it is.
#include "tests/support/named_rows.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace crepomante::text {
namespace {

struct Reading {
    const char* name;
    std::string bytes;
    bool valid;
    std::string repaired;
};

class Utf8ReadingTest : public testing::TestWithParam<Reading> {};

TEST_P(Utf8ReadingTest, ValidityAndRepairAgree)
{
    const Reading& row = GetParam();
    EXPECT_EQ(isValidUtf8(row.bytes), row.valid);
    std::string repaired;
    appendValidUtf8(repaired, row.bytes);
    EXPECT_EQ(repaired, row.repaired);

    // The steps cover the bytes exactly, and encoding the valid ones gives their bytes back.
    std::string again;
    for (std::string_view rest = row.bytes; !rest.empty();) {
        const Utf8Step step = decodeUtf8(rest);
        ASSERT_GE(step.length, 1u);
        ASSERT_LE(step.length, rest.size());
        if (step.valid)
            appendUtf8(again, step.character);
        else
            again += "\xEF\xBF\xBD";
        rest.remove_prefix(step.length);
    }
    EXPECT_EQ(again, row.repaired);
}

const std::string kFffd = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8ReadingTest,
    testing::Values(Reading{"empty", "", true, ""},
                    Reading{"accented_and_emoji", "Velocit\xC3\xA0 \xF0\x9F\xA7\x9B", true,
                            "Velocit\xC3\xA0 \xF0\x9F\xA7\x9B"},
                    Reading{"lone_continuation",
                            "a\x80"
                            "b",
                            false, "a" + kFffd + "b"},
                    Reading{"cut_short_is_one_part", "\xE2\x82", false, kFffd},
                    Reading{"overlong", "\xC0\xAF", false, kFffd + kFffd},
                    Reading{"surrogate", "\xED\xA0\x80", false, kFffd + kFffd + kFffd},
                    Reading{"past_the_last_code_point", "\xF4\x90\x80\x80", false,
                            kFffd + kFffd + kFffd + kFffd},
                    Reading{"last_code_point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"}),
    rowName);

TEST(Utf8Width, CountsCharactersNotBytes)
{
    static_assert(codePointCount("Velocit\xC3\xA0") == 8);
    EXPECT_EQ(codePointCount("\xF0\x9F\xA7\x9B"), 1u);
    EXPECT_EQ(codePointCount(""), 0u);
}

}  // namespace
}  // namespace crepomante::text
