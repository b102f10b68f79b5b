#include "print_failure_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace crepomante {
namespace {

const QString& title()
{
    static const QString text = QStringLiteral("Stampa");
    return text;
}

}  // namespace

bool DialogPrintFailurePrompt::offerPdf(const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title(), reason, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Si può salvare la stessa scheda in un file PDF."));
    // Own captions: the standard buttons would show in English without Qt's translations.
    QPushButton* save = box.addButton(QStringLiteral("&Salva come PDF..."), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("&Chiudi"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    return box.clickedButton() == save;
}

QString DialogPrintFailurePrompt::choosePdfPath()
{
    QString path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QStringLiteral("Salva la scheda come PDF"),
        QDir::home().filePath(QStringLiteral("scheda.pdf")),
        QStringLiteral("Documenti PDF (*.pdf)"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

void DialogPrintFailurePrompt::tellPdfFailed(const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title(), reason, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("&Chiudi"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace crepomante
