// The entry of the card module: the one symbol the roller looks up when cards are asked for.
#include "cli/card_module.h"

#include "cli/roller_words.h"
#include "pdf_card_document.h"

#include <QtGlobal>

#include <exception>
#include <new>

using crepomante::cli::CardDocument;
using crepomante::cli::CardFile;

extern "C" Q_DECL_EXPORT CardDocument* crepomante_open_card_document(const CardFile& file,
                                                                     std::string& problem)
{
    static_assert(
        std::is_same_v<decltype(&crepomante_open_card_document), crepomante::cli::CardModuleEntry>);
    // Nothing may unwind into the roller's code across the module's edge.
    try {
        return crepomante::cli::PdfCardDocument::open(file, problem).release();
    } catch (const std::bad_alloc&) {
        problem.clear();
        return nullptr;
    } catch (const std::exception& error) {
        using crepomante::cli::CommandProblem;
        problem = crepomante::cli::sentenceFor(
            CommandProblem{CommandProblem::Kind::CardsCannotBeWritten, {error.what()}},
            file.language);
        return nullptr;
    }
}
