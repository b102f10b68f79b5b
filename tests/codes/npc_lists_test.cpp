#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "codes/npc_lists.h"
#include "tests/support/named_rows.h"
#include "text/utf8.h"

namespace crepomante::codes {
namespace {

struct ListCase {
    std::string name;
    std::span<const std::string_view> (*list)();
    std::size_t minimumSize;
    bool phrases;  // a hook: written to follow a name, so in lower case and without a full stop
};

class BuiltInList : public ::testing::TestWithParam<ListCase> {};

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// The forms and cards print an entry as it is: a blank at an end, a control character or broken
// UTF-8 would show there, and a repeat would make one entry twice as likely as the others.
TEST_P(BuiltInList, HoldsEnoughDistinctCleanShortEntries)
{
    const std::span<const std::string_view> entries = GetParam().list();
    EXPECT_GE(entries.size(), GetParam().minimumSize);
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        SCOPED_TRACE(::testing::Message() << "entry " << i << " \"" << entry << '"');
        ASSERT_FALSE(entry.empty());
        EXPECT_NE(entry.front(), ' ');
        EXPECT_NE(entry.back(), ' ');
        for (char c : entry)
            EXPECT_FALSE(isControl(c));
        EXPECT_TRUE(text::isValidUtf8(entry));
        EXPECT_LT(entry.size(), 60U);
        EXPECT_TRUE(seen.insert(entry).second) << "repeated";
        if (GetParam().phrases) {
            EXPECT_FALSE(entry.front() >= 'A' && entry.front() <= 'Z');
            EXPECT_NE(entry.back(), '.');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, BuiltInList,
                         ::testing::Values(ListCase{"given_names", givenNames, 200, false},
                                           ListCase{"surnames", surnames, 200, false},
                                           ListCase{"manners", manners, 80, true},
                                           ListCase{"wants", wants, 80, true}),
                         rowName);

}  // namespace
}  // namespace crepomante::codes
