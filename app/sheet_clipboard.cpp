#include "sheet_clipboard.h"

#include "forms/sheet_markdown.h"
#include "forms/sheet_text.h"
#include "generator/npc_persona.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>

namespace crepomante {

// A character of the desktop program has no code: it is rolled from the real clock and the
// system's entropy, so no code could rebuild it. Each copy is a first block, with no blank line
// before it, hence a writer of its own.
void copyToClipboard(const CharacterSheet& sheet, ClipboardForm form)
{
    std::string utf8;
    switch (form) {
    case ClipboardForm::Text: utf8 = forms::SheetTextWriter().write(sheet, NpcPersona{}, {}); break;
    case ClipboardForm::Markdown:
        utf8 = forms::SheetMarkdownWriter().write(sheet, NpcPersona{}, {});
        break;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void addCopyShortcuts(QWidget& window, std::function<const CharacterSheet&()> shown)
{
    auto* asText = new QShortcut(QKeySequence::Copy, &window);
    auto* asMarkdown = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &window);
    QObject::connect(asText, &QShortcut::activated, &window,
                     [shown] { copyToClipboard(shown(), ClipboardForm::Text); });
    QObject::connect(asMarkdown, &QShortcut::activated, &window, [shown = std::move(shown)] {
        copyToClipboard(shown(), ClipboardForm::Markdown);
    });
}

}  // namespace crepomante
