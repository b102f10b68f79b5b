// The one rule for direction controls in a text drawn beside others: what a text leaves open, or
// closes without having opened, is left out; what it pairs itself turns only what it encloses.
#include "tests/support/named_rows.h"
#include "text/closed_directions.h"

#include <gtest/gtest.h>

namespace crepomante::text {
namespace {

struct Closing {
    const char* name;
    std::u32string text;
    std::u32string closed;
};

void PrintTo(const Closing& row, std::ostream* os)
{
    *os << row.name;
}

class ClosedDirectionsTest : public testing::TestWithParam<Closing> {};

TEST_P(ClosedDirectionsTest, LeavesOutWhatTheTextDoesNotPairItself)
{
    EXPECT_TRUE(withDirectionsClosed(GetParam().text) == GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClosedDirectionsTest,
    testing::Values(
        Closing{"without_controls_as_it_is", U"Ab\u200Fc \U0001F987", U"Ab\u200Fc \U0001F987"},
        Closing{"an_override_left_open", U"Ab\u202Ecd ef", U"Abcd ef"},
        Closing{"an_override_closed_turns_itself_alone", U"Abc \u202Eolleh\u202C Rossi",
                U"Abc \u202Eolleh\u202C Rossi"},
        Closing{"closers_of_nothing", U"\u202C\u2069Ada\u2069 Lo\u202C Bianco", U"Ada Lo Bianco"},
        Closing{"an_isolate_left_open_and_a_pop_that_cannot_close_it", U"Ab \u2067cd ef\u202C",
                U"Ab cd ef"},
        Closing{"an_isolate_closes_the_embeddings_opened_inside_it",
                U"a\u2067b\u202Bc\u202Ad\u2069e", U"a\u2067bcd\u2069e"},
        Closing{"nested_pairs_kept", U"\u2066a\u202Db\u202Cc\u2069\u202Ad\u202C",
                U"\u2066a\u202Db\u202Cc\u2069\u202Ad\u202C"},
        Closing{"every_opener_left_open", U"\u202A\u202B\u202D\u202E\u2066\u2067\u2068x", U"x"}),
    rowName);

}  // namespace
}  // namespace crepomante::text
