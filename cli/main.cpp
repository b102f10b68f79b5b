// crepomante-roll: rolls characters on the command line. This file only wires the pieces.
#include "cli/card_output.h"
#include "cli/creation_time.h"
#include "cli/output_stream.h"
#include "cli/progress_line.h"
#include "cli/roll_options.h"
#include "cli/roll_plan.h"
#include "codes/character_code.h"
#include "codes/seeded_roll.h"
#include "forms/written_form.h"
#include "text/message_text.h"

#include "generator/character_sheet.h"
#include "generator/npc_persona.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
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

// A batch without --seed: two runs should not give the same characters.
std::uint64_t systemBatchSeed()
{
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

// Rolls every character of the plan and hands it with its grouped code to add, which says
// whether the output took it; the run ends at the first character it did not.
template <typename Add>
void rollAll(const RollPlan& plan, ProgressLine& progress, Add&& add)
{
    const long total = plan.size();
    for (long k = 0; k < total; ++k) {
        const PlannedCharacter character = plan.at(k);
        const CharacterSheet sheet = codes::rollSeededCharacter(
            character.clanText, character.generationText, character.code.seed);
        if (!add(sheet, codes::textOf(codes::groupedCode(character.code))))
            return;
        progress.done(k + 1);
    }
}

// A reader that stopped reading ends the output quietly: nothing more is wanted.
int exitStatus(const OutputStream& out)
{
    if (out.state() != OutputStream::State::Failed)
        return 0;
    tell(std::string("scrittura non riuscita: ") + std::strerror(out.error()));
    return kWriteFailed;
}

int rollCards(const RollOptions& options, const CardFile& file, const RollPlan& plan,
              ProgressLine& progress)
{
    std::string problem;
    const std::unique_ptr<CardDocument> cards = openCardDocument(file, problem);
    if (!cards) {
        tell(text::quotedForMessage(options.outputPath) + ": " + problem);
        return kWriteFailed;
    }
    bool written = true;
    rollAll(plan, progress, [&](const CharacterSheet& sheet, std::string_view code) {
        return written = cards->add(sheet, NpcPersona{}, code);
    });
    written = written && cards->finish();
    progress.clear();
    if (!written) {
        tell(text::quotedForMessage(options.outputPath) + ": scrittura non riuscita");
        return kWriteFailed;
    }
    return 0;
}

int rollForm(const RollOptions& options, const RollPlan& plan, ProgressLine& progress)
{
    const std::unique_ptr<forms::WrittenForm> form = options.format->makeWriter();
    int fd = STDOUT_FILENO;
    if (!options.outputPath.empty()) {
        fd = ::open(options.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            tell(text::quotedForMessage(options.outputPath) + ": " + std::strerror(errno));
            return kWriteFailed;
        }
    }
    OutputStream out(fd);
    out.write(form->header());
    rollAll(plan, progress, [&](const CharacterSheet& sheet, std::string_view code) {
        return out.write(form->write(sheet, code));
    });
    out.flush();
    progress.clear();
    const int status = exitStatus(out);
    if (fd != STDOUT_FILENO && ::close(fd) != 0 && status == 0) {
        tell(text::quotedForMessage(options.outputPath) + ": " + std::strerror(errno));
        return kWriteFailed;
    }
    return status;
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
    CardFile cardFile{options.outputPath, options.paper, {}};
    if (options.format->isCards()) {
        const CreationTime created = cardsCreationTime(options, std::getenv("SOURCE_DATE_EPOCH"));
        if (!created.problem.empty()) {
            tell(created.problem);
            return kBadUse;
        }
        cardFile.creationTime = created.seconds;
    }
    if (const auto note = unofferedSettingsNote(options))
        tell(*note);
    const RollPlan plan(options, options.batchSeed ? *options.batchSeed : systemBatchSeed());
    ProgressLine progress(ProgressLine::wanted(options.outputPath.empty()), plan.size());
    return options.format->isCards() ? rollCards(options, cardFile, plan, progress)
                                     : rollForm(options, plan, progress);
}
