#include "program_look.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace crepomante {

void applyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    // Liberation Sans stands in for the sans-serif dialog font the layouts were drawn for; the
    // package that provides it is a dependency of the program.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(scaledPointSize(kDialogFontPointSize));
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

}  // namespace crepomante
