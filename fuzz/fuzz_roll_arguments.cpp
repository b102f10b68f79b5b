// Fuzzes crepomante-roll's command line: the input, cut at its NUL bytes as the kernel cuts argv,
// goes to parseRollCommand; a command line that asks for a roll rolls up to two sheets as JSON
// lines, which must read back as JSON with the setting texts in them.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_text.h"
#include "cli/roll_options.h"
#include "cli/sheet_json.h"
#include "cli/sheet_text.h"
#include "fuzz/fuzz_check.h"
#include "generator/character_sheet.h"
#include "generator/clock.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante::fuzz {
namespace {

constexpr std::size_t kMaxArguments = 64;

class StoppedClock final : public Clock {
public:
    float secondsSinceMidnight() override { return 43210.5f; }
};

// Whether bytes are UTF-8 as RFC 3629 has it: no overlong form, no surrogate, nothing past
// U+10FFFF. Only such texts reach a JSON line unchanged.
bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        char32_t code = lead;
        char32_t min = 0;
        if (lead >= 0x80) {
            if (lead >= 0xC2 && lead <= 0xDF) {
                length = 2, min = 0x80, code = lead & 0x1F;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                length = 3, min = 0x800, code = lead & 0x0F;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4, min = 0x10000, code = lead & 0x07;
            } else {
                return false;
            }
            if (bytes.size() - i < length)
                return false;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(bytes[i + k]);
                if ((next & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (next & 0x3F);
            }
            if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        i += length;
    }
    return true;
}

// A message for the terminal: one line, no control byte that could move the cursor or recolour it.
bool isPlainLine(std::string_view text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

void checkLine(std::string_view line, const cli::RollOptions& options)
{
    require(!line.empty() && line.back() == '\n' && line.find('\n') == line.size() - 1,
            "a JSON line is one line with its end", line);
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception& e) {
        require(false, "a JSON line reads back as JSON", e.what());
    }
    require(object.is_object() && object["disciplines"].is_array() &&
                object["disciplines"].size() == CharacterSheet::kDisciplineSlots,
            "a JSON line is an object with six discipline slots", line);
    if (isUtf8(options.clan)) {
        require(object["clan"] == options.clan, "the clan text reaches the JSON line", line);
    }
    if (isUtf8(options.generation)) {
        require(object["generation"] == options.generation,
                "the generation text reaches the JSON line", line);
    }
}

void roll(const cli::RollOptions& options)
{
    // The roller's own loop, with a seeded source and a stopped clock so that a crash repeats.
    XoshiroRandomSource random(20240229, [] { return std::uint64_t{7}; });
    StoppedClock clock;
    const GenerationInputs inputs{options.clan, options.generation, kLoadRatingBonusThreshold};
    cli::SheetJsonWriter json;
    cli::SheetTextWriter text;
    for (long i = 0; i < options.count && i < 2; ++i) {
        CharacterSheet sheet;
        GenerationState state;
        generateSheet(inputs, sheet, state, random, clock);
        checkLine(json.write(sheet, {}), options);
        text.write(sheet, {});
    }
}

}  // namespace
}  // namespace crepomante::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace crepomante;
    using namespace crepomante::fuzz;

    std::vector<std::string> arguments;
    std::string_view rest(reinterpret_cast<const char*>(bytes), size);
    while (!rest.empty() && arguments.size() < kMaxArguments) {
        const std::size_t end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    for (const std::string& argument : arguments) {
        require(cli::argumentBytes(cli::argumentText(argument)) == argument,
                "an argument crosses to a QString and back unchanged", argument);
    }

    const cli::RollCommand command = cli::parseRollCommand(arguments);
    switch (command.action) {
    case cli::RollCommand::Action::Refuse:
        require(!command.problem.empty() && isPlainLine(command.problem),
                "a refusal says what is wrong in one plain line", command.problem);
        break;
    case cli::RollCommand::Action::ShowHelp:
    case cli::RollCommand::Action::ShowVersion: break;
    case cli::RollCommand::Action::Roll: {
        const cli::RollOptions& options = command.options;
        require(options.count >= 1 && options.count <= cli::kMaxCount,
                "the count is 1 to 10000000");
        if (const auto note = cli::unofferedSettingsNote(options)) {
            require(isPlainLine(*note), "the settings note is one plain line", *note);
        }
        roll(options);
        break;
    }
    }
    return 0;
}
