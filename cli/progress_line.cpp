/*
 * Draws and wipes a counter on standard error. look() holds back until the next_ deadline, then
 * records the drawn width in width_, which the next redraw and clear() use to blank old
 * characters. The same width goes to the interruption code, and returns to 0 there when the line
 * is wiped.
 */
#include "cli/progress_line.h"

#include "cli/interruption.h"
#include "cli/roller_words.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace crepomante::cli {
namespace {

constexpr auto kQuiet = std::chrono::seconds(1);  // a run shorter than this shows none
constexpr auto kBetweenLines = std::chrono::milliseconds(250);

void writeAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, bytes.data(), bytes.size());
        if (written <= 0)
            return;  // the line is a courtesy: a terminal that takes none of it changes nothing
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool sameFile(int a, int b)
{
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

bool ProgressLine::wanted(bool outputToStandardOutput)
{
    if (::isatty(STDERR_FILENO) == 0)
        return false;
    // Two terminals may differ, so device and inode are compared; a failed fstat counts as
    // different and lets the line show.
    return !outputToStandardOutput || ::isatty(STDOUT_FILENO) == 0 ||
           !sameFile(STDOUT_FILENO, STDERR_FILENO);
}

ProgressLine::ProgressLine(bool shown, long total, text::Language language)
    : shown_(shown)
    , total_(total)
    , words_(rollerWords(language).progress)
    , next_(Clock::now() + kQuiet)
{}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::look(long count)
{
    const Clock::time_point now = Clock::now();
    if (now < next_)
        return;
    // Counted from now, not from the old deadline, so a late call causes no burst of redraws.
    next_ = now + kBetweenLines;
    const std::string text =
        "crepomante-roll: " +
        roll::filled(words_, {{"done", std::to_string(count)}, {"total", std::to_string(total_)}});
    std::string line = '\r' + text;
    // A text of 30 bytes after one of 34 gets 4 spaces, so no old tail stays visible.
    if (text.size() < width_)
        line.append(width_ - text.size(), ' ');
    width_ = text.size();
    writeAll(line);
    interruption::setProgressWidth(width_);
}

void ProgressLine::clear()
{
    // Makes a repeated call, such as the destructor's after an explicit clear(), write nothing.
    if (width_ == 0)
        return;
    interruption::setProgressWidth(0);
    writeAll('\r' + std::string(width_, ' ') + '\r');
    width_ = 0;
}

}  // namespace crepomante::cli
