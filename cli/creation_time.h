#pragma once

#include "cli/roll_options.h"

#include <cstdint>
#include <optional>
#include <string>

namespace crepomante::cli {

// The latest SOURCE_DATE_EPOCH taken: 9999-12-31 23:59:59 UTC, the last date a PDF can spell.
inline constexpr std::int64_t kLatestCreationTime = 253'402'300'799;

struct CreationTime {
    std::optional<std::int64_t> seconds;  // since 1970-01-01 UTC; nothing for the time of writing
    std::string problem;                  // a SOURCE_DATE_EPOCH that is no such number
};

// The date that a PDF of cards carries. SOURCE_DATE_EPOCH (nullptr when it is not set), as
// reproducible builds set it: a whole number of seconds from 0 to kLatestCreationTime. Else,
// for a run that repeats (--seed or --code), 1970-01-01 00:00:00 UTC, so that two runs give the
// same file; else the time of writing.
CreationTime cardsCreationTime(const RollOptions& options, const char* sourceDateEpoch);

}  // namespace crepomante::cli
