#pragma once

#include <optional>
#include <string>
#include <vector>

namespace crepomante::cli {

enum class OutputFormat { Text, Json };

inline constexpr long kMaxCount = 10'000'000;

// What to roll and how to write it. The two setting texts are the argument bytes, unchanged.
struct RollOptions {
    std::string clan;
    std::string generation;
    long count = 1;
    OutputFormat format = OutputFormat::Text;
};

// What a command line asks for.
struct RollCommand {
    enum class Action { Roll, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Roll;
    RollOptions options;  // for Roll
    std::string problem;  // for Refuse: what is wrong, one line without its end
};

// Reads the arguments that follow the program name. Help and version win over a missing option;
// an option the parser cannot read, a missing --clan or --generation, a count that is not a whole
// number from 1 to kMaxCount, an unknown format or any positional argument makes it Refuse.
RollCommand parseRollCommand(const std::vector<std::string>& arguments);

// The text that --help prints, ending in a line end.
std::string usageText();

// One line for when a setting is none of those the settings screen offers: the generator accepts
// any text, but such sheets stay partly empty. Nothing when both settings are offered ones.
std::optional<std::string> unofferedSettingsNote(const RollOptions& options);

}  // namespace crepomante::cli
