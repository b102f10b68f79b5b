// crepomante-roll: rolls characters on the command line. This file only wires the pieces.
#include "cli/output_stream.h"
#include "cli/roll_options.h"
#include "cli/sheet_json.h"
#include "cli/sheet_text.h"

#include "generator/character_sheet.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/local_clock.h"
#include "generator/xoshiro_random_source.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace crepomante;
using namespace crepomante::cli;

namespace {

constexpr int kBadUse = 2;
constexpr int kWriteFailed = 1;

void tell(const std::string& line)
{
    const std::string message = "crepomante-roll: " + line + '\n';
    std::fwrite(message.data(), 1, message.size(), stderr);
}

// Each character is rolled as the sheet screen's first run rolls it: on a new, empty sheet with
// its work state at the start values. The random source and the clock serve the whole run.
template <typename Writer>
void rollAll(const RollOptions& options, Writer&& write, OutputStream& out)
{
    XoshiroRandomSource random;
    LocalClock clock;
    const GenerationInputs inputs{options.clan, options.generation, kLoadRatingBonusThreshold};
    for (long i = 0; i < options.count; ++i) {
        CharacterSheet sheet;
        GenerationState state;
        generateSheet(inputs, sheet, state, random, clock);
        if (!out.write(write(sheet)))
            return;
    }
    out.flush();
}

// A reader that stopped reading ends the output quietly: nothing more is wanted.
int exitStatus(const OutputStream& out)
{
    if (out.state() != OutputStream::State::Failed)
        return 0;
    tell(std::string("scrittura non riuscita: ") + std::strerror(out.error()));
    return kWriteFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    // A closed pipe must show up as EPIPE from write() rather than end the process unseen.
    std::signal(SIGPIPE, SIG_IGN);

    const RollCommand command = parseRollCommand({argv + 1, argv + argc});
    OutputStream out(STDOUT_FILENO);
    switch (command.action) {
    case RollCommand::Action::Refuse: tell(command.problem); return kBadUse;
    case RollCommand::Action::ShowHelp:
        out.write(usageText());
        out.flush();
        return exitStatus(out);
    case RollCommand::Action::ShowVersion:
        out.write("crepomante-roll " CREPOMANTE_VERSION "\n");
        out.flush();
        return exitStatus(out);
    case RollCommand::Action::Roll: break;
    }

    const RollOptions& options = command.options;
    if (const auto note = unofferedSettingsNote(options))
        tell(*note);
    if (options.format == OutputFormat::Json) {
        SheetJsonWriter json;
        rollAll(
            options, [&](const CharacterSheet& sheet) { return json.write(sheet, {}); }, out);
    } else {
        SheetTextWriter text;
        rollAll(
            options, [&](const CharacterSheet& sheet) { return text.write(sheet, {}); }, out);
    }
    return exitStatus(out);
}
