/*
 * Checks how field text is read as a number and how numbers are written back over a field. Two
 * tables split the spellings into those that must give a value and those that must give nothing,
 * so the accepted syntax is fixed from both sides. The writing tests start from strings that
 * already hold text, since both writers change their argument in place. Adding to a field joins
 * the halves: the text is read, the amount added and the sum written as plain digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "generator/number_text.h"
#include "tests/support/named_rows.h"

namespace crepomante {
namespace {

struct ReadCase {
    std::string name;
    std::string text;
    double value;
};

class ReadsAsNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAsNumber, GivesItsValue)
{
    const std::optional<double> value = readNumber(GetParam().text);
    // Fatal on purpose: the next line dereferences the optional, which must hold a value by then.
    ASSERT_TRUE(value.has_value()) << '"' << GetParam().text << '"';
    // The comparison is exact; the fractions used, 0.5 and -2.5, have exact binary forms. Since
    // -0.0 == 0.0, the minus_zero row accepts either sign of zero.
    EXPECT_EQ(*value, GetParam().value);
}

// The last row has 1,048,576 zeros before its 7, so length alone must not make a text unreadable.
INSTANTIATE_TEST_SUITE_P(
    Spellings, ReadsAsNumber,
    ::testing::Values(ReadCase{"plain", "5", 5}, ReadCase{"two_digits", "14", 14},
                      ReadCase{"blanks_around", "  5 ", 5}, ReadCase{"plus_sign", "+5", 5},
                      ReadCase{"minus_zero", "-0", 0}, ReadCase{"minus", "-12", -12},
                      ReadCase{"decimal_point", "5.0", 5}, ReadCase{"decimal_comma", "5,0", 5},
                      ReadCase{"comma_fraction", " -2,5 ", -2.5},
                      ReadCase{"trailing_point", "5.", 5}, ReadCase{"leading_point", ".5", 0.5},
                      ReadCase{"leading_zeros", "0005", 5},
                      ReadCase{"a_mebibyte_of_leading_zeros", std::string(1 << 20, '0') + "7", 7}),
    rowName);

struct NotNumberCase {
    std::string name;
    std::string text;
};

class IsNoNumber : public ::testing::TestWithParam<NotNumberCase> {};

TEST_P(IsNoNumber, ReadsAsNothing)
{
    EXPECT_FALSE(readNumber(GetParam().text).has_value());
}

// A 1 followed by 400 zeros exceeds the largest double, about 1.8e308, and must give nothing
// rather than infinity. Spaces around a number are accepted, but a tab or newline is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsNoNumber,
    ::testing::Values(NotNumberCase{"letters", "abc"}, NotNumberCase{"empty", ""},
                      NotNumberCase{"blanks_only", "   "}, NotNumberCase{"sign_only", "+"},
                      NotNumberCase{"point_only", "."}, NotNumberCase{"exponent", "1e1"},
                      NotNumberCase{"hexadecimal", "0x5"}, NotNumberCase{"infinity", "inf"},
                      NotNumberCase{"not_a_number", "nan"}, NotNumberCase{"inner_blank", "5 5"},
                      NotNumberCase{"two_signs", "+-5"}, NotNumberCase{"two_points", "5.0.0"},
                      NotNumberCase{"point_and_comma", "5.0,0"}, NotNumberCase{"tab_before", "\t5"},
                      NotNumberCase{"newline_after", "5\n"}, NotNumberCase{"trailing_letter", "5a"},
                      NotNumberCase{"blank_after_sign", "- 5"},
                      NotNumberCase{"overflow_of_400_digits", "1" + std::string(400, '0')},
                      NotNumberCase{"a_mebibyte_of_digits", std::string(1 << 20, '5')},
                      NotNumberCase{"a_mebibyte_of_letters", std::string(1 << 20, 'x')}),
    rowName);

// One string serves all three writes, so a writer that appended or left old characters behind
// would fail.
TEST(WriteWholeNumber, WritesPlainDigitsOverAnyEarlierText)
{
    std::string field = "an earlier, much longer text";
    writeWholeNumber(field, 3);
    EXPECT_EQ(field, "3");
    writeWholeNumber(field, 0);
    EXPECT_EQ(field, "0");
    writeWholeNumber(field, 20);
    EXPECT_EQ(field, "20");
}

struct AddCase {
    std::string name;
    std::string before;
    int amount;
    std::string after;
    // Expected return value of addToField; in the rows where it is false, the field keeps its
    // text.
    bool wasNumber;
};

class AddToField : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddToField, WritesTheSumAsPlainText)
{
    std::string field = GetParam().before;
    EXPECT_EQ(addToField(field, GetParam().amount), GetParam().wasNumber);
    EXPECT_EQ(field, GetParam().after);
}

// " 5,0" plus 1 is read as 5 and written as "6", losing the blank and the comma. "20" plus 1 gives
// "21", so the sum is not held to 20.
INSTANTIATE_TEST_SUITE_P(Fields, AddToField,
                         ::testing::Values(AddCase{"whole_number", "5", 2, "7", true},
                                           AddCase{"past_twenty_no_cap", "20", 1, "21", true},
                                           AddCase{"decimal_spelling_sums_to_plain_digits", " 5,0",
                                                   1, "6", true},
                                           AddCase{"leading_zero_dropped", "05", 1, "6", true},
                                           AddCase{"empty_field_left_empty", "", 1, "", false},
                                           AddCase{"text_left_as_is", "abc", 1, "abc", false}),
                         rowName);

}  // namespace
}  // namespace crepomante
