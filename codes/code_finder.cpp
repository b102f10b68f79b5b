#include "codes/code_finder.h"

#include <algorithm>
#include <array>

namespace crepomante::codes {
namespace {

constexpr std::array<std::size_t, 3> kGroupLengths = {4, 4, 5};

constexpr bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// The printed alphabet with the letters that read as digits, in either case, and no U: it is a
// check symbol only.
constexpr bool isSymbol(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z' && c != 'U') || (isLower(c) && c != 'u');
}

constexpr bool isCheckSymbol(char c)
{
    return isSymbol(c) || c == 'U' || c == 'u' || c == '*' || c == '~' || c == '$' || c == '=';
}

constexpr bool endsRunAt(std::string_view text, std::size_t at)
{
    return at >= text.size() || !inCodeRun(text[at]);
}

// The length of the grouped code that starts at `at`, where a run starts, or 0 for none there.
// One in lower case must end in its check group: without it, words as often look like one.
std::size_t codeAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    for (const std::size_t length : kGroupLengths) {
        if (end > at) {
            if (end >= text.size() || text[end] != '-')
                return 0;
            ++end;
        }
        for (const std::size_t start = end; end - start < length; ++end)
            if (end >= text.size() || !isSymbol(text[end]))
                return 0;
    }
    const bool lower = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                                   text.begin() + static_cast<std::ptrdiff_t>(end), isLower);
    if (endsRunAt(text, end))
        return lower ? 0 : end - at;
    if (text[end] != '-')
        return 0;
    // The check group, or a hyphen that ends the code as a dash after it in a sentence would.
    if (end + 1 < text.size() && isCheckSymbol(text[end + 1]))
        return endsRunAt(text, end + 2) ? end + 2 - at : 0;
    return endsRunAt(text, end + 1) && !lower ? end - at : 0;
}

}  // namespace

void findGroupedCodes(std::string_view text, std::vector<std::string_view>& found)
{
    found.clear();
    for (std::size_t at = 0; at < text.size();) {
        if (!inCodeRun(text[at])) {
            ++at;
            continue;
        }
        // A run of letters, digits and hyphens starts here: it is a code only whole.
        if (const std::size_t length = codeAt(text, at); length > 0) {
            found.push_back(text.substr(at, length));
            at += length;
            continue;
        }
        while (at < text.size() && inCodeRun(text[at]))
            ++at;
    }
}

}  // namespace crepomante::codes
