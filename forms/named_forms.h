#pragma once

#include "forms/written_form.h"
#include "text/language.h"

#include <memory>
#include <span>
#include <string_view>

namespace crepomante::forms {

// Which form a row is, for a front end's own words about it (what the roller's --help says of
// each): a switch over it leaves no form unworded.
enum class FormKind { Text, Json, Csv, Markdown, Cards };

// A form that a crowd is written in, by the name that the roller's --format and the page's
// Formato take.
struct NamedForm {
    FormKind kind;
    std::string_view name;
    std::string_view alias;  // another name it answers to, shorter; none when empty
    // What makes the writer of a form that goes to a byte stream; none for the cards, a PDF
    // document that the roller draws itself (and the page, which shows cards of its own, does not
    // offer).
    std::unique_ptr<WrittenForm> (*writerFor)(text::Language);

    bool isCards() const { return writerFor == nullptr; }
    // The form's writer, its captions and words in the language; not for the cards.
    std::unique_ptr<WrittenForm> makeWriter(text::Language language = text::Language::Italian) const
    {
        return writerFor(language);
    }
    bool answersTo(std::string_view text) const
    {
        return text == name || (!alias.empty() && text == alias);
    }
};

// Every form, the default first. A new form is one row here.
std::span<const NamedForm> namedForms();

// The form that text names, by its name or its alias; none when no form answers to it.
const NamedForm* formNamed(std::string_view text);

}  // namespace crepomante::forms
