#pragma once

#include "forms/english_words.h"
#include "forms/sheet_rows.h"
#include "generator/sheet_vocabulary.h"
#include "text/language.h"

#include <array>
#include <string_view>

namespace crepomante::forms {

// The captions of the reading forms (text, Markdown) in one language, looked up once for a
// writer: row i's caption is that of kSheetRows[i].
struct SheetCaptions {
    explicit constexpr SheetCaptions(text::Language language)
        : disciplines(wordIn(language, kDisciplinesCaption))
        , name(wordIn(language, kNameCaption))
        , manner(wordIn(language, kMannerCaption))
        , want(wordIn(language, kWantCaption))
        , note(wordIn(language, kNoteCaption))
        , code(wordIn(language, kCodeCaption))
    {
        for (std::size_t row = 0; row < kSheetRows.size(); ++row)
            rows[row] = wordIn(language, kSheetRows[row].caption);
    }

    std::array<std::string_view, kSheetRows.size()> rows{};
    std::string_view disciplines;
    std::string_view name;
    std::string_view manner;
    std::string_view want;
    std::string_view note;
    std::string_view code;
};

}  // namespace crepomante::forms
