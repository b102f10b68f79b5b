/*
 * Picks the date by precedence: a non-empty SOURCE_DATE_EPOCH settles the matter, and a bad one
 * ends in a problem, never in a fallback to the dates below.
 */
#include "cli/creation_time.h"

#include "cli/roller_words.h"

#include <charconv>
#include <string_view>

namespace crepomante::cli {

CreationTime cardsCreationTime(const RollOptions& options, const char* sourceDateEpoch)
{
    // An empty variable is taken as unset, as a shell's VAR= leaves it.
    if (sourceDateEpoch && *sourceDateEpoch) {
        const std::string_view text(sourceDateEpoch);
        std::int64_t seconds = -1;
        const char* end = text.data() + text.size();
        // from_chars reads a minus sign, so "-0" would pass as 0; the first character must
        // therefore be a digit.
        const auto [stop, error] =
            text.front() >= '0' && text.front() <= '9'
                ? std::from_chars(text.data(), end, seconds)
                : std::from_chars_result{text.data(), std::errc::invalid_argument};
        // "12x" parses as 12 but stops at the x, short of end, and is refused.
        if (error != std::errc() || stop != end || seconds > kLatestCreationTime)
            return {std::nullopt,
                    sentenceFor(CommandProblem{CommandProblem::Kind::BadSourceDateEpoch,
                                               {std::string(text)}},
                                options.language)};
        return {seconds, {}};
    }
    if (roll::repeats(options.request))
        return {0, {}};
    return {};
}

}  // namespace crepomante::cli
