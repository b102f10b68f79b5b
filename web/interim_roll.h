#pragma once

// TEMPORARY: the roller's batch rules, copied from cli/ (which needs Qt) until they move into the
// standard-library roll/ library; the page then calls roll/ and this file goes. Each function does
// what the roller's function of the same name does, with the roller's Italian sentences.

#include "codes/character_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::web::interim {

inline constexpr std::size_t kMaxNameBytes = 200;
inline constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

// cli/setting_values.h: the values a Clan or Generazione text stands for.
std::vector<std::string> clanValues(std::string_view text);
std::vector<std::string> generationValues(std::string_view text);

// cli/names_file.h, from the file's bytes: the names, or nothing with the one-line problem.
std::optional<std::vector<std::string>> readNames(std::string_view contents,
                                                  std::string& problem);

// cli/roll_plan.h: character k of a batch, its texts picked from the given lists.
struct PlannedCharacter {
    std::string_view clanText;
    std::string_view generationText;
    codes::CharacterCode code;
};
PlannedCharacter batchCharacter(std::uint64_t batchSeed, std::uint64_t k,
                                const std::vector<std::string>& clans,
                                const std::vector<std::string>& generations);

// cli/code_text.h over a whole text: every code it holds, in order, with its line; nothing, with
// the problem (which names the line), at a code that does not read or when there is none.
struct FoundCode {
    codes::CharacterCode code;
    long line = 0;
};
std::optional<std::vector<FoundCode>> codesOfText(std::string_view text, std::string& problem);

// cli/roll_options.h's unofferedSettingsNote: one line when a text is none of the offered ones.
std::optional<std::string> unofferedSettingsNote(const std::vector<std::string>& clans,
                                                 const std::vector<std::string>& generations,
                                                 bool oneSheet);

}  // namespace crepomante::web::interim
