// Which texts are codes: the grouped form alone, with or without its check group, never a part
// of a longer run of letters, digits and hyphens.
#include "codes/code_finder.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crepomante::codes {
namespace {

// Runs findGroupedCodes over a table of short texts and compares what it finds with the codes
// listed in each row. A row pairs a text with its expected codes in the order they stand there,
// and an empty list means that nothing in the text may count as a code. One parameterized test
// serves the whole table, so a new case needs only a new row.
struct Finding {
    const char* name;
    std::string text;
    std::vector<std::string> codes;
};

class CodeFinderTest : public testing::TestWithParam<Finding> {};

TEST_P(CodeFinderTest, FindsTheGroupedCodesAlone)
{
    // Starts with an entry of its own to show that the finder replaces what the vector held: if it
    // only appended, even the rows that expect no codes would fail.
    std::vector<std::string_view> found = {"left over"};
    findGroupedCodes(GetParam().text, found);
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), GetParam().codes);
}

// A hyphen after the last group is judged by what follows it: before a blank it is punctuation and
// the code counts, while in KQ8NR-ab it joins the code to a longer run and nothing is found.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodeFinderTest,
    testing::Values(
        Finding{"with_check_group", "0NQ1-B1P1-KQ8NR-6", {"0NQ1-B1P1-KQ8NR-6"}},
        Finding{"printed_before_check_groups", "0NQ1-B1P1-KQ8NR", {"0NQ1-B1P1-KQ8NR"}},
        Finding{"check_symbols_of_their_own",
                "0NQ1-B1P1-KQ8NR-* 0NQ1-B1P1-KQ8NR-~ 0NQ1-B1P1-KQ8NR-U",
                {"0NQ1-B1P1-KQ8NR-*", "0NQ1-B1P1-KQ8NR-~", "0NQ1-B1P1-KQ8NR-U"}},
        Finding{"markdown_code_span", "- **Codice** `0NQ1-B1P1-KQ8NR-6`\n", {"0NQ1-B1P1-KQ8NR-6"}},
        Finding{"csv_field_and_json_value",
                "0NQ1-B1P1-KQ8NR-6,Efisio {\"code\":\"28R8-FWMK-1QVJH-6\"}",
                {"0NQ1-B1P1-KQ8NR-6", "28R8-FWMK-1QVJH-6"}},
        Finding{
            "dash_after_the_code_in_a_sentence", "0NQ1-B1P1-KQ8NR- il Brujah", {"0NQ1-B1P1-KQ8NR"}},
        Finding{"repeats_kept",
                "0NQ1-B1P1-KQ8NR 0NQ1-B1P1-KQ8NR",
                {"0NQ1-B1P1-KQ8NR", "0NQ1-B1P1-KQ8NR"}},
        Finding{"inside_a_longer_run_before", "X0NQ1-B1P1-KQ8NR AB-0NQ1-B1P1-KQ8NR", {}},
        Finding{"inside_a_longer_run_after",
                "0NQ1-B1P1-KQ8NRX 0NQ1-B1P1-KQ8NR-6X 0NQ1-B1P1-KQ8NR-6-1 0NQ1-B1P1-KQ8NR-ab",
                {}},
        Finding{"groups_of_other_lengths", "0NQ-B1P1-KQ8NR 0NQ11-B1P1-KQ8NR 0NQ1-B1P1-KQ8N", {}},
        Finding{"lower_case_words", "casa-mare-tetto", {}},
        Finding{"lower_case_with_a_check_group",
                "0nq1-b1p1-kq8nr-6 Lucia, 0Nq1-B1p1-kq8NR-6",
                {"0nq1-b1p1-kq8nr-6", "0Nq1-B1p1-kq8NR-6"}},
        Finding{"u_only_as_check_symbol", "0NQU-B1P1-KQ8NR", {}}, Finding{"no_text", "", {}}),
    rowName);

}  // namespace
}  // namespace crepomante::codes
