#include "text/closed_directions.h"

#include "text/turning_controls.h"

#include <algorithm>
#include <vector>

namespace crepomante::text {
namespace {

constexpr char32_t kPopDirectionalFormatting = 0x202C;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

bool isEmbedding(char32_t c)
{
    return c >= 0x202A && c <= 0x202E && c != kPopDirectionalFormatting;
}

bool isIsolate(char32_t c)
{
    return c >= 0x2066 && c <= 0x2068;
}

}  // namespace

std::u32string withDirectionsClosed(std::u32string_view text)
{
    if (std::none_of(text.begin(), text.end(), isDirectionControl))
        return std::u32string(text);
    // The openers not yet closed, innermost last, and every control that is left out. An
    // embedding opened inside an isolate and left open when the isolate closes is left out too,
    // since it closes nothing of its own.
    std::vector<std::size_t> open;
    std::vector<std::size_t> dropped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (isEmbedding(c) || isIsolate(c)) {
            open.push_back(i);
        } else if (c == kPopDirectionalFormatting) {
            if (!open.empty() && isEmbedding(text[open.back()]))
                open.pop_back();
            else
                dropped.push_back(i);
        } else if (c == kPopDirectionalIsolate) {
            const auto isolate = std::find_if(open.rbegin(), open.rend(),
                                              [&](std::size_t at) { return isIsolate(text[at]); });
            if (isolate == open.rend()) {
                dropped.push_back(i);
                continue;
            }
            const auto unclosed = isolate.base();  // just past the isolate
            dropped.insert(dropped.end(), unclosed, open.end());
            open.erase(unclosed - 1, open.end());
        }
    }
    dropped.insert(dropped.end(), open.begin(), open.end());
    std::sort(dropped.begin(), dropped.end());
    std::u32string closed;
    closed.reserve(text.size() - dropped.size());
    std::size_t from = 0;
    for (const std::size_t at : dropped) {
        closed += text.substr(from, at - from);
        from = at + 1;
    }
    closed += text.substr(from);
    return closed;
}

}  // namespace crepomante::text
