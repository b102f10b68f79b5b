/*
 * Keeps one fixed table of the forms a crowd can be written in and finds a row of it by exact,
 * case-sensitive name or alias.
 */
#include "forms/named_forms.h"

#include "forms/sheet_csv.h"
#include "forms/sheet_json.h"
#include "forms/sheet_markdown.h"
#include "forms/sheet_text.h"

#include <algorithm>
#include <array>

namespace crepomante::forms {

// The span looks into static storage, so it and the pointers formNamed returns stay valid for the
// whole run. The null writer marks the cards row: isCards() tests it, and makeWriter() must not be
// called there.
std::span<const NamedForm> namedForms()
{
    // clang-format off
    static constexpr std::array<NamedForm, 5> kForms = {{
        {FormKind::Text,     "text",     "",   &makeForm<SheetTextWriter>},
        {FormKind::Json,     "json",     "",   &makeForm<SheetJsonWriter>},
        {FormKind::Csv,      "csv",      "",   &makeForm<SheetCsvWriter>},
        {FormKind::Markdown, "markdown", "md", &makeForm<SheetMarkdownWriter>},
        {FormKind::Cards,    "pdf",      "",   nullptr},
    }};
    // clang-format on
    return kForms;
}

const NamedForm* formNamed(std::string_view text)
{
    const std::span<const NamedForm> forms = namedForms();
    // std::find_if, not std::ranges: the page's standard library (emscripten's) has no ranges.
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [text](const NamedForm& form) { return form.answersTo(text); });
    return found == forms.end() ? nullptr : &*found;
}

}  // namespace crepomante::forms
