/*
 * Shows the dialogs that follow a failed print: one offers a PDF instead, one asks where to save
 * it, one reports that the PDF failed too. The methods share no state; the caller links them
 * through their results, where false or an empty path means that the user declined. Each blocks in
 * exec until its dialog is closed.
 */
#include "print_failure_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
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
    // Without this, a reason containing something like "<b>" could be detected as rich text and
    // lose characters.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Si può salvare la stessa scheda in un file PDF."));
    // Own captions: the standard buttons would show in English without Qt's translations.
    QPushButton* save =
        box.addButton(QStringLiteral("&Salva come PDF..."), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("&Chiudi"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    // Escape and the window's close button count as the reject button, so they give false.
    return box.clickedButton() == save;
}

QString DialogPrintFailurePrompt::choosePdfPath()
{
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Salva la scheda come PDF"),
                       QDir::homePath(), QStringLiteral("Documenti PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name without a suffix: "scheda" becomes "scheda.pdf", while "scheda.txt"
    // stays as typed.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("scheda.pdf"));
    // Qt's own dialog speaks English unless Qt's translations are loaded; a desktop's native
    // dialog ignores these.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo di file:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Salva"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Annulla"));
    // The list is checked as well, since constFirst needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void DialogPrintFailurePrompt::tellPdfFailed(const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title(), reason, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A lone button is also the escape button, so Escape closes the box whatever the role.
    box.addButton(QStringLiteral("&Chiudi"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace crepomante
