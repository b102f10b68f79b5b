#include "roll/names_file.h"

#include "text/blanks.h"
#include "text/utf8.h"

#include <algorithm>
#include <unordered_set>

namespace crepomante::roll {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Problem lineProblem(Problem::Kind kind, long line)
{
    Problem problem{kind};
    problem.line = line;
    return problem;
}

}  // namespace

Outcome<std::vector<std::string>> namesOf(std::string_view contents)
{
    if (contents.size() > kMaxNamesBytes)
        return Problem{Problem::Kind::NamesTooLarge};
    std::string_view rest = contents;
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());

    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    for (long number = 1; !rest.empty(); ++number) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > kMaxNameBytes)
            return lineProblem(Problem::Kind::NameTooLong, number);
        if (!text::isValidUtf8(line))
            return lineProblem(Problem::Kind::NameNotUtf8, number);
        const std::string_view name = text::trimmedBlanks(line);
        if (name.empty() || name.starts_with('#') || !seen.insert(name).second)
            continue;
        names.emplace_back(name);
    }
    if (names.empty())
        return Problem{Problem::Kind::NoNames};
    return names;
}

}  // namespace crepomante::roll
