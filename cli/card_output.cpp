#include "cli/card_output.h"

#include "cli/card_module.h"
#include "cli/roller_words.h"
#include "modules/module_loading.h"

#include <QLoggingCategory>

#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace crepomante::cli {
namespace {

// Off unless asked for (QT_LOGGING_RULES="crepomante.cards.info=true"): the loader's own words
// are the system's, in English, and the roller's one message says it in the user's language.
Q_LOGGING_CATEGORY(cards, "crepomante.cards", QtWarningMsg)

// Loading the module, then Qt's platform plugin, its fonts and its style take a few descriptors
// at once (three, here). With none left Qt's platform does not start; with two the cards come out
// with some of their shading left out, and nothing tells. A process with fewer than this left
// has run out of them for the cards: a few more than that, for a system that reads its fonts'
// configuration deeper.
constexpr int kDescriptorsToStart = 8;

// Whether the kernel gives fewer descriptors than kDescriptorsToStart: each is asked for, as a
// copy of standard error (always open), and closed again.
bool shortOfDescriptors()
{
    int taken[kDescriptorsToStart];
    int count = 0;
    while (count < kDescriptorsToStart) {
        const int fd = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            break;
        taken[count++] = fd;
    }
    for (int i = 0; i < count; ++i)
        ::close(taken[i]);
    return count < kDescriptorsToStart;
}

std::string sentence(text::Language language, CommandProblem::Kind kind, std::string text = {})
{
    return sentenceFor(CommandProblem{kind, {std::move(text)}}, language);
}

}  // namespace

std::string platformProblem(text::Language language)
{
    using Kind = CommandProblem::Kind;
    return sentence(language, shortOfDescriptors() ? Kind::CardsWithoutDescriptors
                                                   : Kind::CardsPlatformFailed);
}

std::unique_ptr<CardDocument> openCardDocumentWith(const std::string& modulePath,
                                                   const CardFile& file, std::string& problem)
{
    std::string why;
    const auto entry =
        reinterpret_cast<CardModuleEntry>(loadModuleEntry(modulePath, kCardModuleEntry, why));
    if (!entry) {
        qCInfo(cards, "%s", why.c_str());
        problem = sentence(file.language, CommandProblem::Kind::CardsModuleWillNotLoad,
                           kCardModuleFileName);
        return nullptr;
    }
    std::unique_ptr<CardDocument> document(entry(file, problem));
    if (!document && problem.empty())
        throw std::bad_alloc();
    return document;
}

std::unique_ptr<CardDocument> openCardDocument(const CardFile& file, std::string& problem)
{
    if (shortOfDescriptors()) {
        problem = sentence(file.language, CommandProblem::Kind::CardsWithoutDescriptors);
        return nullptr;
    }
    const std::string module = findModule(kCardModuleFileName);
    if (module.empty()) {
        problem =
            sentence(file.language, CommandProblem::Kind::CardsModuleMissing, kCardModuleFileName);
        return nullptr;
    }
    return openCardDocumentWith(module, file, problem);
}

}  // namespace crepomante::cli
