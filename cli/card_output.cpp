#include "cli/card_output.h"

#include "cli/card_module.h"
#include "modules/module_loading.h"
#include "roll/italian/problem_text.h"

#include <QLoggingCategory>

namespace crepomante::cli {
namespace {

// Off unless asked for (QT_LOGGING_RULES="crepomante.cards.info=true"): the loader's own words
// are the system's, in English, and the roller's one message says it in Italian.
Q_LOGGING_CATEGORY(cards, "crepomante.cards", QtWarningMsg)

}  // namespace

std::unique_ptr<CardDocument> openCardDocumentWith(const std::string& modulePath,
                                                   const CardFile& file, std::string& problem)
{
    std::string why;
    const auto entry =
        reinterpret_cast<CardModuleEntry>(loadModuleEntry(modulePath, kCardModuleEntry, why));
    if (!entry) {
        qCInfo(cards, "%s", why.c_str());
        problem = roll::italian::sentenceFor(roll::italian::CommandProblem{
            roll::italian::CommandProblem::Kind::CardsModuleWillNotLoad, {kCardModuleFileName}});
        return nullptr;
    }
    return std::unique_ptr<CardDocument>(entry(file, problem));
}

std::unique_ptr<CardDocument> openCardDocument(const CardFile& file, std::string& problem)
{
    const std::string module = findModule(kCardModuleFileName);
    if (module.empty()) {
        problem = roll::italian::sentenceFor(roll::italian::CommandProblem{
            roll::italian::CommandProblem::Kind::CardsModuleMissing, {kCardModuleFileName}});
        return nullptr;
    }
    return openCardDocumentWith(module, file, problem);
}

}  // namespace crepomante::cli
