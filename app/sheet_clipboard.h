#pragma once

#include <functional>

class QWidget;

namespace crepomante {

struct CharacterSheet;

enum class ClipboardForm {
    Text,      // the roller's text form, without the code line
    Markdown,  // the roller's Markdown stat block, without the code line
};

// Puts the character on the system clipboard in the given form.
void copyToClipboard(const CharacterSheet& sheet, ClipboardForm form);

// Gives the window the copy keys: the platform's copy keys (Ctrl+C, Ctrl+Ins) copy the character
// it shows as text, Ctrl+Shift+C as Markdown. Nothing on the window changes, focus included.
void addCopyShortcuts(QWidget& window, std::function<const CharacterSheet&()> shown);

}  // namespace crepomante
