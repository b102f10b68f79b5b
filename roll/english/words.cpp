// What the roller and the page say alike, in English: the same facts as the Italian table
// (roll/italian/words.cpp), row for row.
#include "roll/words.h"

#include <array>
#include <cerrno>

namespace crepomante::roll::english {
namespace {

using Kind = Problem::Kind;
using Fault = codes::CodeFault::Kind;

// clang-format off
constexpr auto kProblems = std::to_array<ProblemRow>({
    {Kind::BadCode, {}, CodeSource::Typed, "invalid code: {text}: {reason}"},
    {Kind::BadCode, {}, CodeSource::Text, "line {line}: invalid code: {text}: {reason}"},
    {Kind::CodePartTextOffered, Setting::Clan, {},
     "code {code} has a clan that is not on the list, but {text} is on it"},
    {Kind::CodePartTextOffered, Setting::Generation, {},
     "code {code} has a generation that is not on the list, but {text} is on it"},
    {Kind::CodeTextUnreadable, {}, {}, "{reason}"},
    {Kind::CodeTextReadFailedAtStart, {}, {}, "reading failed: {reason}"},
    {Kind::CodeTextReadFailed, {}, {}, "reading failed after line {line}: {reason}"},
    {Kind::NoCodeInText, {}, {}, "the text holds no code"},
    {Kind::UncheckedCode, {}, CodeSource::Typed,
     "code {text} has no check symbol: a typing error would go unnoticed"},
    {Kind::UncheckedCode, {}, CodeSource::Text,
     "line {line}: code {text} has no check symbol: a typing error would go unnoticed"},
    {Kind::NamesUnreadable, {}, {}, "{reason}"},
    {Kind::NamesTooLarge, {}, {}, "the file is larger than {limit} MiB"},
    {Kind::NameTooLong, {}, {}, "line {line}: more than {limit} bytes"},
    {Kind::NameNotUtf8, {}, {}, "line {line}: the text is not UTF-8"},
    {Kind::FaultyNameLines, {}, {}, "{lines}"},
    {Kind::NoNames, {}, {}, "no names in the file"},
});

// These stand after the colon of a longer sentence, as {reason} does in the BadCode rows, so they
// have neither a capital nor a full stop. In WrongLength, {length} takes in the check symbol and
// {digits} leaves it out, so the first must be one more than the second; {number} is the length
// that was met.
constexpr auto kFaults = std::to_array<std::pair<Fault, std::string_view>>({
    {Fault::ForeignCharacter, "{character} is not a character of the codes"},
    {Fault::FirstAboveF, "the first character runs from 0 to F"},
    {Fault::CheckSymbolInside,
     "{character} can only be the check symbol, the last character"},
    {Fault::SymbolLeftOut, "typing error: a character is missing before the check symbol"},
    {Fault::WrongLength,
     "a code has {length} characters ({digits} without the check symbol), hyphens and spaces "
     "aside, not {number}"},
    {Fault::CheckMismatch, "typing error: the check symbol does not match"},
    {Fault::UnusedGeneration, "the generation part, {number}, matches no generation"},
});

// The rows go by the names of errno, not by numbers, since the numbers differ from one system to
// another. On Linux EAGAIN is also EWOULDBLOCK and EOPNOTSUPP is also ENOTSUP, so one row speaks
// for both names there. A number without a row is what unknownSystemError below has words for.
constexpr auto kSystemErrors = std::to_array<std::pair<int, std::string_view>>({
    {ENOENT, "no such file or folder"},
    {EACCES, "permission denied"},
    {EPERM, "operation not permitted"},
    {ENOSPC, "no space left on the disk"},
    {EDQUOT, "disk quota exceeded"},
    {EFBIG, "file too large"},
    {EIO, "the device failed to read or write"},
    {EISDIR, "it is a folder"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EROFS, "the file system is read-only"},
    {ENAMETOOLONG, "file name too long"},
    {ELOOP, "too many symbolic links"},
    {EMFILE, "too many open files"},
    {ENFILE, "too many open files in the system"},
    {EEXIST, "the file already exists"},
    {ETXTBSY, "the file is a running program"},
    {EBUSY, "device or resource busy"},
    {ENXIO, "no such device or address"},
    {ENODEV, "no such device"},
    {EINVAL, "invalid argument"},
    {ENOMEM, "out of memory"},
    {EPIPE, "the reader closed the connection"},
    {EAGAIN, "resource temporarily unavailable"},
    {EBADF, "bad file descriptor"},
    {ESTALE, "the remote file is no longer valid"},
    {EXDEV, "link across different file systems"},
    {EOPNOTSUPP, "operation not supported"},
});

// A word's place is its number: entry 0 is "zero" and entry 7 is "seven", so the order must stay
// and nothing may be left out. The last entry is 10; a larger number has no word here.
constexpr auto kNumberWords = std::to_array<std::string_view>(
    {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"});

// The fields must stand in the order in which SharedWords declares them, or this does not compile.
// Where there are two forms, the one for a single thing comes first. The pieces carry their own
// spaces and punctuation, to be joined as they are: one clan and one generation give "warning:
// {texts} is not one of the {clans} clans and generation {texts} is not among those from {first}
// to {last}; the sheet may stay partly empty".
constexpr SharedWords kWords{
    .problems = kProblems,
    .faults = kFaults,
    .systemErrors = kSystemErrors,
    .unknownSystemError = "system error {number}",
    .noteStart = "warning: ",
    .clans = {"{texts} is not one of the {clans} clans", "{texts} are not among the {clans} clans"},
    .generations = {"generation {texts} is not among those from {first} to {last}",
                    "generations {texts} are not among those from {first} to {last}"},
    .noteAnd = " and ",
    .sheetsEnd = {"; the sheet may stay partly empty", "; the sheets may stay partly empty"},
    .numberWords = kNumberWords,
    // "a", "b" and 7 more
    .listSeparator = ", ",
    .moreTexts = {" and one more", " and {number} more"},
    // "line 2: more than 200 bytes; line 5: the text is not UTF-8 and 3 more lines"
    .lineSeparator = "; ",
    .moreLines = {" and one more line", " and {number} more lines"},
    .lastAlternative = " or ",
};
// clang-format on

}  // namespace

// The reference is to a constant that lasts as long as the program, so a caller may keep it and
// threads may share it without a lock.
const SharedWords& words()
{
    // Being constexpr, kWords is ready before any code runs, even the initialisers of other files'
    // globals.
    return kWords;
}

}  // namespace crepomante::roll::english
