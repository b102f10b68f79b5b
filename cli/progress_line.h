#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "text/language.h"

namespace crepomante::cli {

// A line on standard error that tells how far a long run has come: "crepomante-roll: 41000 di
// 1000000" (in English "41000 of 1000000"), rewritten in place at most four times a second once the
// run has taken a second, and wiped when the run ends, or when a signal ends it
// (cli/interruption.h). A run that is quick, or whose standard error is no terminal, sees nothing
// of it.
class ProgressLine {
public:
    // Whether a run should show one: standard error is a terminal, and the output does not go
    // to that terminal too, where the sheets themselves show how far the run has come.
    static bool wanted(bool outputToStandardOutput);

    ProgressLine(bool shown, long total, text::Language language);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Called after each character with how many are done. The clock is read only every
    // kCharactersPerLook characters, which is nothing beside rolling them.
    void done(long count)
    {
        if (shown_ && count % kCharactersPerLook == 0) [[unlikely]]
            look(count);
    }

    // Wipes the line, if one is showing; before any other message and at the end.
    void clear();

private:
    static constexpr long kCharactersPerLook = 64;
    using Clock = std::chrono::steady_clock;

    void look(long count);

    bool shown_;
    long total_;
    std::string_view words_;  // {done}, {total}
    Clock::time_point next_;  // when the line may be written again
    std::size_t width_ = 0;   // of the line on the terminal, 0 when none is showing
};

}  // namespace crepomante::cli
