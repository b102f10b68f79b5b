/*
 * Gathers the distinct setting texts that are not offered values, clans apart from generations,
 * and makes a note of them, or none when both gatherings are empty.
 */
#include "roll/unoffered_note.h"

#include "roll/setting_values.h"

#include <unordered_set>

namespace crepomante::roll {
namespace {

DistinctTexts distinctUnoffered(const RollRequest& request, Setting setting)
{
    DistinctTexts distinct;
    std::unordered_set<std::string_view> seen;
    for (const std::string_view text : textsOf(request, setting)) {
        if (isOffered(setting, text) || !seen.insert(text).second)
            continue;
        // Later texts are counted but not kept: 7 distinct ones give 5 named and a count of 7.
        if (distinct.named.size() < DistinctTexts::kNamed)
            distinct.named.push_back(text);
        ++distinct.count;
    }
    return distinct;
}

}  // namespace

std::optional<UnofferedNote> unofferedNote(const RollRequest& request)
{
    UnofferedNote note{distinctUnoffered(request, Setting::Clan),
                       distinctUnoffered(request, Setting::Generation)};
    if (note.clans.count == 0 && note.generations.count == 0)
        return std::nullopt;
    // A codes text has no count yet, and an empty optional is not equal to 1, so this stays false.
    note.oneSheet = characterCount(request) == 1;
    return note;
}

}  // namespace crepomante::roll
