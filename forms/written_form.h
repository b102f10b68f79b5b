#pragma once

#include "text/language.h"

#include <memory>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::forms {

// One of the sheet's written forms, chosen once for a run: every form's writer has this shape.
class WrittenForm {
public:
    virtual ~WrittenForm() = default;

    // What comes once before the first sheet, such as a header row; nothing for most forms.
    virtual std::string_view header() { return {}; }

    // The sheet in this form, with its name and hook (all empty where it has none) and its code;
    // valid until the next call.
    virtual std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                                   std::string_view code) = 0;
};

// A form's writer class as a WrittenForm: it is made for a language, has write(sheet, persona,
// code) and may have a static header().
template <typename Writer>
class FormOf final : public WrittenForm {
public:
    explicit FormOf(text::Language language)
        : writer_(language)
    {}

    std::string_view header() override
    {
        if constexpr (requires { Writer::header(); })
            return Writer::header();
        else
            return {};
    }

    std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                           std::string_view code) override
    {
        return writer_.write(sheet, persona, code);
    }

private:
    Writer writer_;
};

template <typename Writer>
std::unique_ptr<WrittenForm> makeForm(text::Language language)
{
    return std::make_unique<FormOf<Writer>>(language);
}

}  // namespace crepomante::forms
