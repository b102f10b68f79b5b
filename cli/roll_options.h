#pragma once

#include "cli/card_output.h"
#include "cli/output_format.h"
#include "codes/character_code.h"
#include "codes/persona_roll.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crepomante::cli {

inline constexpr long kMaxCount = 10'000'000;

// What to roll and how to write it. Setting texts are the argument bytes, unchanged.
//
// Either a batch (codes and codesPath empty): count characters, each taking one of clans and one
// of generations (at least one of each) by its own seed, the seeds drawn from the batch seed;
// or exactly the characters of codes, in their order: a code's clan or generation part that
// names no offered value takes clans[0] or generations[0], and those lists then hold that one
// text (otherwise they are empty); or the characters of the codes that the text at codesPath
// holds, read as the run goes, whose parts take clans[0] and generations[0] in the same way
// (each list then holds at most one text, which is none of the offered ones).
struct RollOptions {
    std::vector<std::string> clans;
    std::vector<std::string> generations;
    long count = 1;
    std::optional<std::uint64_t> batchSeed;  // from --seed; without it the system's entropy
    std::vector<codes::CharacterCode> codes;
    std::string codesPath;  // from --codes: a file, or "-" for standard input
    const OutputFormat* format = &defaultOutputFormat();
    std::string outputPath;  // empty for standard output
    Paper paper = Paper::A4;
    codes::NameSource::Kind names = codes::NameSource::Kind::BuiltIn;  // from --names
    std::vector<std::string> fullNames;                                // a --names file's names

    // Where the characters' names come from; it refers to this object's fullNames.
    codes::NameSource nameSource() const { return {names, fullNames}; }

    // How many characters the run rolls; for a --codes text, only its end tells.
    long characters() const { return codes.empty() ? count : static_cast<long>(codes.size()); }
    bool readsCodeText() const { return !codesPath.empty(); }
};

// What a command line asks for.
struct RollCommand {
    enum class Action { Roll, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Roll;
    RollOptions options;  // for Roll
    std::string problem;  // for Refuse: what is wrong, one line without its end
};

// Reads the arguments that follow the program name. Help and version win over everything else.
// It refuses an option the parser cannot read, any positional argument, a missing --clan or
// --generation (without --code or --codes), a count that is not a whole number from 1 to
// kMaxCount, an unknown format or paper, a code that does not read, a --names file that does
// not read (cli/names_file.h), and options that do not go together. It reads the --names file,
// but not the --codes text, which the run reads as it goes.
RollCommand parseRollCommand(const std::vector<std::string>& arguments);

// The text that --help prints, ending in a line end.
std::string usageText();

// One line for when a setting text is none of those the settings screen offers: the generator
// accepts any text, but such sheets stay partly empty. Nothing when every text is offered.
std::optional<std::string> unofferedSettingsNote(const RollOptions& options);

}  // namespace crepomante::cli
