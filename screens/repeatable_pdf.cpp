#include "repeatable_pdf.h"

#include <QHashSeed>

namespace crepomante {

void orderPdfObjectsRepeatably()
{
    // Qt's seed is salted against crafted keys; the keys of a PDF writer's hash are the fonts
    // on the machine, so nothing is lost here by fixing it.
    QHashSeed::setDeterministicGlobalSeed();
}

}  // namespace crepomante
