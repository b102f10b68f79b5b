// The entry of the print module: the one symbol the program looks up on its first print.
#include "app/print_module.h"

#include "default_printer.h"

#include <QPageLayout>
#include <QString>
#include <QtGlobal>

#include <exception>
#include <type_traits>

extern "C" Q_DECL_EXPORT void
crepomante_print_on_default_printer(const crepomante::PageDrawing& draw,
                                    const std::function<bool()>& programEnded, QPageLayout& layout,
                                    QString& failure)
{
    static_assert(std::is_same_v<decltype(&crepomante_print_on_default_printer),
                                 crepomante::PrintModuleEntry>);
    // Nothing may unwind into the program's code across the module's edge.
    try {
        failure = crepomante::printOnDefaultPrinter(draw, programEnded, layout);
    } catch (const std::exception&) {
        failure =
            QStringLiteral("Impossibile stampare la scheda: la stampa non si è potuta avviare.");
    }
}
