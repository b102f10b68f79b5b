// Fuzzes crepomante-roll's command line: the input, cut at its NUL bytes as the kernel cuts argv,
// goes to parseRollCommand; a command line that asks for a roll rolls up to two of its characters
// as JSON lines, which must read back as JSON with the setting texts and the code in them, as CSV
// rows of the header's width and as Markdown blocks of one heading and list items, and each code
// must read back as itself and roll the same sheet again.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_text.h"
#include "cli/roll_options.h"
#include "codes/character_code.h"
#include "codes/persona_roll.h"
#include "codes/seeded_roll.h"
#include "forms/sheet_csv.h"
#include "forms/sheet_json.h"
#include "forms/sheet_markdown.h"
#include "forms/sheet_text.h"
#include "fuzz/fuzz_check.h"
#include "generator/character_sheet.h"
#include "roll/roll_plan.h"
#include "roll/unoffered_note.h"
#include "roll/words.h"

namespace crepomante::fuzz {
namespace {

// Splitting stops once this many arguments are taken, so input bytes after the 64th argument are
// ignored and an input made mostly of NUL bytes stays cheap to run.
constexpr std::size_t kMaxArguments = 64;

// Whether bytes are UTF-8 as RFC 3629 has it: no overlong form, no surrogate, nothing past
// U+10FFFF. Only such texts reach a JSON line unchanged.
bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and
        // pass as ASCII in the comparison with 0x80.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        char32_t code = lead;
        char32_t min = 0;
        if (lead >= 0x80) {
            // Leads 0x80 to 0xC1 match no branch: they are continuation bytes, or could only begin
            // an overlong two-byte form. Leads from 0xF5 up would exceed U+10FFFF.
            if (lead >= 0xC2 && lead <= 0xDF) {
                // min is the smallest code point that needs this length; anything decoded below it
                // is an overlong form.
                length = 2, min = 0x80, code = lead & 0x1F;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                length = 3, min = 0x800, code = lead & 0x0F;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4, min = 0x10000, code = lead & 0x07;
            } else {
                return false;
            }
            // A sequence cut off by the end of the text is refused here, before the loop below
            // could read past it. i is less than size, so the subtraction cannot wrap.
            if (bytes.size() - i < length)
                return false;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(bytes[i + k]);
                if ((next & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (next & 0x3F);
            }
            // The lead alone cannot settle these cases. E0 80 80 decodes to 0, below 0x800; ED A0
            // 80 gives 0xD800, a surrogate; F4 90 80 80 gives 0x110000, past the last code point.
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
        // Tabs and line ends fall below 0x20 and are refused; bytes from 0x80 up pass, so accented
        // letters in a sentence are accepted.
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

void checkLine(std::string_view line, const roll::PlannedCharacter& character,
               std::string_view code)
{
    // The emptiness test must come first, since back() on an empty view is undefined. The first
    // line feed found must also be the last byte, which rules out a second line.
    require(!line.empty() && line.back() == '\n' && line.find('\n') == line.size() - 1,
            "a JSON line is one line with its end", line);
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception& e) {
        // Reports the parser's own message as the detail. require(false) aborts, so the checks
        // below run only on a parsed value.
        require(false, "a JSON line reads back as JSON", e.what());
    }
    // is_object() guards the key lookups, which throw on an array or a string. A missing key reads
    // as null in this non-const object, so it fails the check instead of throwing.
    require(object.is_object() && object["disciplines"].is_array() &&
                object["disciplines"].size() == CharacterSheet::kDisciplineSlots,
            "a JSON line is an object with six discipline slots", line);
    require(object["code"] == code, "the JSON line ends with the code", line);
    if (isUtf8(character.clanText)) {
        require(object["clan"] == character.clanText, "the clan text reaches the JSON line", line);
    }
    if (isUtf8(character.generationText)) {
        require(object["generation"] == character.generationText,
                "the generation text reaches the JSON line", line);
    }
}

// RFC 4180's fields of one record, which must be the whole row with its CR LF.
std::size_t csvFields(std::string_view row)
{
    // Counts one more than the commas outside quotes, so a row without commas has one field and
    // a,"b,c" followed by CR LF has two.
    std::size_t fields = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote character: both are
            // stepped over and the field stays open. A single one closes it.
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            ++fields;
        } else if (c == '\r') {
            // The rest of the row must be exactly CR LF, so a lone CR, or anything after the line
            // end, fails here.
            require(row.substr(i) == "\r\n", "a CSV row ends at its one CR LF", row);
            return fields;
        } else {
            require(c != '\n', "a line feed in a CSV row is inside quotes", row);
        }
    }
    // Reached when the row runs out first: it is empty, lacks its CR, or has a quote left open.
    // require aborts, so the return after it is never taken.
    require(false, "a CSV row ends with CR LF outside quotes", row);
    return fields;
}

// A Markdown block is one heading, then list items, whatever the texts hold.
void checkMarkdown(std::string_view block)
{
    require(block.starts_with("### ") && block.ends_with("\n"),
            "a Markdown block is a heading first", block);
    std::size_t start = block.find('\n') + 1;
    while (start < block.size()) {
        require(block.substr(start).starts_with("- "), "every line below the heading is an item",
                block);
        // The block was checked to end in a line feed, so find succeeds for each start inside it.
        // Otherwise npos + 1 would wrap to 0 and the loop would begin again.
        start = block.find('\n', start) + 1;
    }
}

bool isOneOf(std::string_view text, const std::vector<std::string_view>& texts)
{
    return std::ranges::find(texts, text) != texts.end();
}

void rollSome(const cli::RollOptions& options)
{
    // The roller's own loop, with a fixed batch seed so that a crash repeats. A --codes text is
    // read only by the run itself.
    if (options.readsCodeText())
        return;
    const codes::NameSource names = options.nameSource();
    roll::RollPlan plan(options.request, 20240229, names);
    // Null unless the request is a list of codes; it decides below whether a character is held to
    // its given code or to the given setting texts.
    const auto* list = std::get_if<roll::CodeList>(&options.request);
    // These writers serve both characters, so anything one keeps from the first write is also put
    // to the test by the second.
    forms::SheetJsonWriter json;
    forms::SheetTextWriter text;
    forms::SheetCsvWriter csv;
    // The header goes through the same field counter, so it must itself be a well-formed record.
    const std::size_t columns = csvFields(forms::SheetCsvWriter::header());
    for (long k = 0; k < 2; ++k) {
        const std::optional<roll::PlannedCharacter> next = plan.next();
        // The plan may end early, as when fewer than two characters are asked for.
        if (!next)
            break;
        const roll::PlannedCharacter& character = *next;
        require(list ? character.code == list->codes[static_cast<std::size_t>(k)]
                     : isOneOf(character.clanText,
                               roll::textsOf(options.request, roll::Setting::Clan)) &&
                           isOneOf(character.generationText,
                                   roll::textsOf(options.request, roll::Setting::Generation)),
                "a character takes given texts, or its code as it was given");
        const codes::GroupedCode grouped = codes::groupedCode(character.code);
        const codes::CodeReading readBack = codes::readCode(codes::textOf(grouped));
        require(readBack.code == character.code, "a grouped code reads back as itself");
        // Cuts the last two characters, the hyphen and the check group: 0123-4567-89ABC-A becomes
        // 0123-4567-89ABC.
        const codes::CodeReading unchecked =
            codes::readCode(codes::textOf(grouped).substr(0, codes::kGroupedCodeLength - 2));
        require(unchecked.code == character.code,
                "a grouped code without its check group reads as itself");
        const CharacterSheet sheet = codes::rollSeededCharacter(
            character.clanText, character.generationText, character.code.seed);
        // Rolls again from the same texts and seed; a difference means the result depends on
        // something besides these three inputs.
        require(sheet == codes::rollSeededCharacter(character.clanText, character.generationText,
                                                    character.code.seed),
                "a seed rolls the same sheet again");
        const NpcPersona persona =
            codes::rollPersona(character.code.seed, character.code.clan, names);
        const std::string_view code = codes::textOf(grouped);
        checkLine(json.write(sheet, persona, code), character, code);
        // The result is not examined; the call only has to finish on whatever texts the sheet
        // holds.
        text.write(sheet, persona, code);
        require(csvFields(csv.write(sheet, persona, code)) == columns,
                "a CSV row has one field for each column of the header");
        // A new writer for each character, so each block is checked as the first its writer makes.
        checkMarkdown(forms::SheetMarkdownWriter().write(sheet, persona, code));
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
        // Without a further NUL, end is npos and substr takes all that is left. The bytes "a",
        // NUL, NUL, "b" give "a", an empty argument and "b"; a final NUL adds no empty argument.
        const std::size_t end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    for (const std::string& argument : arguments) {
        require(cli::argumentBytes(cli::argumentText(argument)) == argument,
                "an argument crosses to a QString and back unchanged", argument);
        // Each argument is also tried as a code, wherever it stands, so the code reader meets
        // malformed texts even when the command line is refused.
        if (const codes::CodeReading read = codes::readCode(argument); read.code) {
            require(codes::readCode(codes::textOf(codes::groupedCode(*read.code))).code ==
                        read.code,
                    "a code that reads is the code its grouped form reads as", argument);
        } else {
            const std::string problem = roll::sentenceFor(read.fault, text::Language::English);
            require(!problem.empty() && isPlainLine(problem),
                    "a code that does not read says why in one plain line", problem);
        }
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
        const auto* batch = std::get_if<roll::Batch>(&options.request);
        // batch is null when the request is of another kind, and both batch checks then pass.
        require(!batch || (batch->count >= 1 && batch->count <= roll::kMaxCount),
                "the count is 1 to the most");
        require(!batch || (!batch->clans.empty() && !batch->generations.empty()),
                "a batch has settings to pick from");
        if (const auto note = roll::unofferedNote(options.request)) {
            const std::string line = roll::sentenceFor(*note, options.language);
            require(isPlainLine(line), "the settings note is one plain line", line);
        }
        rollSome(options);
        break;
    }
    }
    return 0;
}
