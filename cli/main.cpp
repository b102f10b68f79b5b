// crepomante-roll: rolls characters on the command line. This file only wires the pieces.
#include "cli/card_output.h"
#include "cli/creation_time.h"
#include "cli/interruption.h"
#include "cli/output_file.h"
#include "cli/output_stream.h"
#include "cli/progress_line.h"
#include "cli/roll_options.h"
#include "cli/roller_language.h"
#include "cli/roller_words.h"
#include "cli/text_file.h"
#include "codes/persona_roll.h"
#include "forms/written_form.h"
#include "modules/qt_fatal_message.h"
#include "modules/standard_descriptors.h"
#include "roll/character_run.h"
#include "roll/code_text_reader.h"
#include "roll/roll_plan.h"
#include "roll/unoffered_note.h"
#include "roll/words.h"
#include "text/message_text.h"

#include "generator/character_sheet.h"
#include "generator/npc_persona.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <unistd.h>

using namespace crepomante;
using namespace crepomante::cli;

namespace {

constexpr int kBadUse = 2;
constexpr int kWriteFailed = 1;

// One of the roller's messages, as it goes to standard error.
std::string toldLine(const std::string& line)
{
    return "crepomante-roll: " + line + '\n';
}

void tell(const std::string& line)
{
    const std::string message = toldLine(line);
    std::fwrite(message.data(), 1, message.size(), stderr);
}

// A batch without --seed: two runs should not give the same characters.
std::uint64_t systemBatchSeed()
{
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

// What is wrong with the --codes text, told as a fault of the command's input.
int codesRefused(const RollOptions& options, const roll::Problem& problem)
{
    tell(sentenceFor(CommandProblem{CommandProblem::Kind::CodeTextRefused,
                                    {options.codesPath, sentenceFor(problem, options.language)}},
                     options.language));
    return kBadUse;
}

// A --codes text that stops the run (no code at all, a failed read) is told after whatever went
// to standard output, and an --output file is left as it was.
int planStatus(const RollOptions& options, const roll::RollPlan& plan)
{
    return plan.problem() ? codesRefused(options, *plan.problem()) : 0;
}

// What a --codes text holds that is told as the run goes: a code it passes over, a code without
// its check symbol.
void tellOfCodeText(const RollOptions& options, const roll::Problem& problem)
{
    using Kind = CommandProblem::Kind;
    const Kind kind = problem.kind == roll::Problem::Kind::UncheckedCode ? Kind::CodeTextWarning
                                                                         : Kind::CodeTextRefused;
    tell(sentenceFor(
        CommandProblem{kind, {options.codesPath, sentenceFor(problem, options.language)}},
        options.language));
}

// What went wrong with the output, for a message: the file it names (standard output has none),
// then what.
std::string aboutOutput(text::Language language, CommandProblem::Kind kind, const std::string& path,
                        const std::string& reason = {})
{
    return sentenceFor(CommandProblem{kind, {path, reason}}, language);
}

std::string writeFailure(text::Language language, const std::string& path, int error)
{
    return aboutOutput(language, CommandProblem::Kind::WriteFailed, path,
                       roll::systemErrorText(error, language));
}

// A reader that stopped reading ends the output quietly: nothing more is wanted.
int exitStatus(text::Language language, const OutputStream& out, const std::string& path = {})
{
    if (out.state() != OutputStream::State::Failed)
        return 0;
    tell(writeFailure(language, path, out.error()));
    return kWriteFailed;
}

// The output file, opened; nothing, after the message, when it cannot be.
std::unique_ptr<OutputFile> openOutput(text::Language language, const std::string& path)
{
    auto file = std::make_unique<OutputFile>(path);
    if (file->fd() >= 0)
        return file;
    tell(file->problem(language));
    return nullptr;
}

// Puts the written file in its place; the file stays as it was when that fails.
int committed(text::Language language, OutputFile& file, const std::string& path)
{
    if (file.commit())
        return 0;
    tell(file.refusingFolder().empty() ? writeFailure(language, path, file.error())
                                       : file.problem(language));
    return kWriteFailed;
}

// Where a run's characters go: a written form down a byte stream, or the PDF cards.
class CharacterOutput {
public:
    virtual ~CharacterOutput() = default;
    // Starts writing to fd; false after telling why it cannot.
    virtual bool start(int fd) = 0;
    // Whether the output took the character.
    virtual bool add(const CharacterSheet& sheet, const NpcPersona& persona,
                     std::string_view code) = 0;
    // Writes out the rest: 0, also when the reader stopped reading (nothing more is wanted), or
    // kWriteFailed after telling why.
    virtual int end() = 0;
};

class FormOutput final : public CharacterOutput {
public:
    FormOutput(const forms::NamedForm& format, const std::string& path, text::Language language)
        : form_(format.makeWriter(language))
        , path_(path)
        , language_(language)
    {}

    // A stream that cannot be written says so at its end, as a failed write in the middle does.
    bool start(int fd) override
    {
        out_.emplace(fd);
        out_->write(form_->header());
        return true;
    }
    bool add(const CharacterSheet& sheet, const NpcPersona& persona, std::string_view code) override
    {
        return out_->write(form_->write(sheet, persona, code));
    }
    int end() override
    {
        out_->flush();
        return exitStatus(language_, *out_, path_);
    }

private:
    std::unique_ptr<forms::WrittenForm> form_;
    const std::string& path_;
    text::Language language_;
    std::optional<OutputStream> out_;
};

class CardsOutput final : public CharacterOutput {
public:
    CardsOutput(const CardFile& file, const std::string& path)
        : file_(file)
        , path_(path)
    {}

    bool start(int fd) override
    {
        // Qt's fatal messages, which would abort the roller in English: its platform that does
        // not start, or anything after it that leaves the cards unfinished.
        fatal_.emplace(
            [this] {
                using Kind = CommandProblem::Kind;
                const text::Language language = file_.language;
                return toldLine(cards_ ? aboutOutput(language, Kind::PdfIncomplete, path_)
                                       : aboutOutput(language, Kind::OutputRefused, path_,
                                                     platformProblem(language)));
            },
            kWriteFailed, interruption::endNow);
        std::string problem;
        file_.fd = fd;
        cards_ = openCardDocument(file_, problem);
        if (!cards_)
            tell(aboutOutput(file_.language, CommandProblem::Kind::OutputRefused, path_, problem));
        return cards_ != nullptr;
    }
    bool add(const CharacterSheet& sheet, const NpcPersona& persona, std::string_view code) override
    {
        written_ = cards_->add(sheet, persona, code);
        if (!written_ && cards_->writeError() == ENOMEM)
            throw std::bad_alloc();
        return written_;
    }
    int end() override
    {
        const bool finished = written_ && cards_->finish();
        if (!finished && cards_->writeError() == ENOMEM)
            throw std::bad_alloc();
        // A reader that stopped reading ends the cards quietly, as it ends every other form.
        if (finished || cards_->writeError() == EPIPE)
            return 0;
        tell(cards_->writeError() != 0
                 ? writeFailure(file_.language, path_, cards_->writeError())
                 : aboutOutput(file_.language, CommandProblem::Kind::PdfIncomplete, path_));
        return kWriteFailed;
    }

private:
    CardFile file_;
    const std::string& path_;
    std::optional<QtFatalMessage> fatal_;  // before cards_, so that it outlasts Qt's application
    std::unique_ptr<CardDocument> cards_;
    bool written_ = true;
};

// One run, whatever its form: the output opened (an --output file is written aside and put in
// its place only when the whole run has gone well), every character of the plan written, the end
// written out, and what stopped a --codes text told after what it let through.
int rollInto(CharacterOutput& output, const RollOptions& options, const codes::NameSource& names,
             roll::RollPlan& plan, ProgressLine& progress)
{
    std::unique_ptr<OutputFile> file;
    if (!options.outputPath.empty() && !(file = openOutput(options.language, options.outputPath)))
        return kWriteFailed;
    if (!output.start(file ? file->fd() : STDOUT_FILENO))
        return kWriteFailed;
    long done = 0;
    roll::runCharacters(plan, names, options.language,
                        [&](const CharacterSheet& sheet, const NpcPersona& persona,
                            std::string_view code, const roll::PlannedCharacter&) {
                            if (!output.add(sheet, persona, code))
                                return false;
                            progress.done(++done);
                            return true;
                        });
    progress.clear();
    if (const int status = output.end(); status != 0)
        return status;
    if (const int status = planStatus(options, plan); status != 0 || !file)
        return status;
    return committed(options.language, *file, options.outputPath);
}

int run(int argc, char** argv, text::Language localeLanguage)
{
    const RollCommand command = parseRollCommand({argv + 1, argv + argc}, localeLanguage);
    const text::Language language = command.options.language;
    OutputStream out(STDOUT_FILENO);
    switch (command.action) {
    case RollCommand::Action::Refuse: tell(command.problem); return kBadUse;
    case RollCommand::Action::ShowHelp:
        out.write(usageText(language));
        out.flush();
        return exitStatus(language, out);
    case RollCommand::Action::ShowVersion:
        out.write("crepomante-roll " CREPOMANTE_VERSION "\n");
        out.flush();
        return exitStatus(language, out);
    case RollCommand::Action::Roll: break;
    }

    const RollOptions& options = command.options;
    CardFile cardFile{-1, options.paper, {}, language};
    // A PDF goes to standard output only when that is a pipe or a file: `| lp` prints it.
    if (options.format->isCards() && options.outputPath.empty() && ::isatty(STDOUT_FILENO)) {
        tell(sentenceFor(CommandProblem{CommandProblem::Kind::CardsToTerminal}, language));
        return kBadUse;
    }
    if (options.format->isCards()) {
        const CreationTime created = cardsCreationTime(options, std::getenv("SOURCE_DATE_EPOCH"));
        if (!created.problem.empty()) {
            tell(created.problem);
            return kBadUse;
        }
        cardFile.creationTime = created.seconds;
    }
    if (const auto note = roll::unofferedNote(options.request))
        tell(roll::sentenceFor(*note, language));
    if (const auto warning = roll::uncheckedCodeWarning(options.request))
        tell(sentenceFor(
            CommandProblem{CommandProblem::Kind::CodeWarning, {sentenceFor(*warning, language)}},
            language));
    std::unique_ptr<FileSource> codeSource;
    std::optional<roll::CodeTextReader> codeText;
    if (options.readsCodeText()) {
        roll::Problem problem{.kind = roll::Problem::Kind::CodeTextUnreadable};
        codeSource = FileSource::open(options.codesPath, problem.error);
        if (!codeSource)
            return codesRefused(options, problem);
        codeText.emplace(*codeSource,
                         [&](const roll::Problem& problem) { tellOfCodeText(options, problem); });
    }
    const auto* batch = std::get_if<roll::Batch>(&options.request);
    const codes::NameSource names = options.nameSource();
    roll::RollPlan plan(options.request, batch && batch->seed ? *batch->seed : systemBatchSeed(),
                        names, codeText ? &*codeText : nullptr);
    // A --codes text tells its length only at its end: its run shows no progress.
    const std::optional<long> total = plan.size();
    ProgressLine progress(total && ProgressLine::wanted(options.outputPath.empty()),
                          total.value_or(0), language);
    std::unique_ptr<CharacterOutput> output;
    if (options.format->isCards())
        output = std::make_unique<CardsOutput>(cardFile, options.outputPath);
    else
        output = std::make_unique<FormOutput>(*options.format, options.outputPath, language);
    const int status = rollInto(*output, options, names, plan, progress);
    // The codes a text held that did not read were told, and the others written: the run did
    // not do all it was asked.
    return status == 0 && codeText && codeText->passedOver() > 0 ? kBadUse : status;
}

}  // namespace

int main(int argc, char** argv)
{
    openClosedStandardDescriptors();
    interruption::install();
    // Written when memory has run out, so made while there is some, in the language asked for.
    const text::Language language =
        languageAsked({argv + 1, argv + argc}).value_or(environmentLanguage());
    const std::string outOfMemory =
        toldLine(sentenceFor(CommandProblem{CommandProblem::Kind::OutOfMemory}, language));
    try {
        return run(argc, argv, language);
    } catch (const std::bad_alloc&) {
        // Unwound to here, the output file was left as it was and its temporary file removed.
        std::fwrite(outOfMemory.data(), 1, outOfMemory.size(), stderr);
        return kWriteFailed;
    }
}
