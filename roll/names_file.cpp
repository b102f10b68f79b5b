/*
 * Splits a text into lines and gathers the distinct names, while counting the lines that are too
 * long or not UTF-8. A single faulty line is enough to give a problem instead of the names, but
 * reading goes on to the end so that the count is complete.
 */
#include "roll/names_file.h"

#include "text/blanks.h"
#include "text/utf8.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace crepomante::roll {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The next line and what follows it: a line ends at LF, CR LF or a CR alone, as old Mac files end
// theirs.
std::string_view nextLine(std::string_view& rest)
{
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    const std::string_view line = rest.substr(0, end);
    std::size_t skip = end;
    // At a lone CR that ends the text, compare sees one character, finds it unequal to CR LF, and
    // one is skipped.
    if (skip < rest.size())
        skip += rest.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    rest.remove_prefix(skip);
    return line;
}

}  // namespace

Outcome<std::vector<std::string>> namesOf(std::string_view contents)
{
    if (contents.size() > kMaxNamesBytes)
        return Problem{.kind = Problem::Kind::NamesTooLarge};
    std::string_view rest = contents;
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());

    std::vector<std::string> names;
    // The views point into contents, not into names, whose strings may move as the vector grows.
    std::unordered_set<std::string_view> seen;
    Problem faulty{.kind = Problem::Kind::FaultyNameLines};
    for (long number = 1; !rest.empty(); ++number) {
        const std::string_view line = nextLine(rest);
        std::optional<Problem::Kind> fault;
        // Measured in bytes on the whole line, comment and blanks included.
        if (line.size() > kMaxNameBytes)
            fault = Problem::Kind::NameTooLong;
        else if (!text::isValidUtf8(line))
            fault = Problem::Kind::NameNotUtf8;
        if (fault) {
            if (faulty.lines.size() < kNamedLines)
                faulty.lines.push_back(Problem{.kind = *fault, .line = number});
            ++faulty.count;
            continue;
        }
        const std::string_view name = text::trimmedBlanks(line.substr(0, line.find('#')));
        if (name.empty() || !seen.insert(name).second)
            continue;
        names.emplace_back(name);
    }
    if (faulty.count == 1)
        return std::move(faulty.lines.front());
    if (faulty.count > 1)
        return faulty;
    if (names.empty())
        return Problem{.kind = Problem::Kind::NoNames};
    return names;
}

}  // namespace crepomante::roll
