// A character's note in every written form: written only where there is one, and read back from
// the notes as it stands there, so that the same note writes the same bytes again.
#include "forms/named_forms.h"
#include "forms/one_line_note.h"
#include "forms/persona_notes.h"
#include "generator/npc_persona.h"
#include "tests/forms/hostile_texts.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace crepomante::forms::test {
namespace {

const std::string kCode = "0NQ1-B1P1-KQ8NR-6";

struct Note {
    const char* name;
    std::string written;
    std::optional<std::string> read;  // none: the note is none, and no form writes it
};

class NoteReadBackTest : public testing::TestWithParam<Note> {};

// The header (where the form has one) and one character, as the roller writes them.
std::string writtenIn(const NamedForm& form, const NpcPersona& persona)
{
    const std::unique_ptr<WrittenForm> writer = form.makeWriter();
    std::string text(writer->header());
    text += writer->write(sheetFilledWith("3"), persona, kCode);
    return text;
}

// What the notes say of the code, read line by line as a codes text is.
NotedPersona readBack(const std::string& written)
{
    PersonaNotes notes;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        notes.read(line);
        if (line.find(kCode) != std::string::npos)
            return notes.take(kCode);
    }
    ADD_FAILURE() << "no code in " << written;
    return {};
}

TEST_P(NoteReadBackTest, EveryFormGivesTheNoteBackAsItWasWritten)
{
    // A character holds a note as notes give it, one line.
    const NpcPersona without{"Lucia Rossi, \"l'Arpia\"", "ride piano", "vuole il suo locale"};
    NpcPersona with = without;
    with.note = noteOf(GetParam().written).value_or("");
    ASSERT_EQ(noteOf(GetParam().written), GetParam().read);
    for (const NamedForm& form : namedForms()) {
        if (form.isCards())
            continue;
        SCOPED_TRACE(form.name);
        const std::string written = writtenIn(form, with);
        const NotedPersona noted = readBack(written);
        EXPECT_EQ(noted.note, GetParam().read);
        EXPECT_EQ(noted.name, without.name) << "the note takes nothing of the name";
        EXPECT_EQ(noted.want, without.want) << "nor of the hook";
        if (!GetParam().read) {
            EXPECT_EQ(written, writtenIn(form, without)) << "no note, no line for it";
            continue;
        }
        EXPECT_NE(written, writtenIn(form, without));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteReadBackTest,
    testing::Values(Note{"plain", "gli deve un favore dal 1994", "gli deve un favore dal 1994"},
                    Note{"quotes_commas_markup_and_emoji",
                         "\"il Moro\", 'zio', <b>*zitto*</b> [x](y) #1 | ~ & $ \\ `a` · 🦇🦇",
                         "\"il Moro\", 'zio', <b>*zitto*</b> [x](y) #1 | ~ & $ \\ `a` · 🦇🦇"},
                    Note{"a_formula_stays_text", "=1+1, poi @tutti", "=1+1, poi @tutti"},
                    Note{"a_tab_is_a_blank", "prima\tdopo", "prima dopo"},
                    Note{"line_ends_and_separators_are_blanks",
                         "uno\r\ndue\nTre\u2028quattro\x1b[31m", "uno due Tre quattro [31m"},
                    Note{"blanks_around_are_left_off", "  in disparte  ", "in disparte"},
                    Note{"only_blanks_and_controls_is_none", " \t\r\n ", std::nullopt},
                    Note{"empty_is_none", "", std::nullopt}),
    rowName);

// A spreadsheet that named the roller's last column keeps its note there, wherever it moved it.
TEST(NoteReadBack, ACsvNoteColumnNamedInTheHeaderIsRead)
{
    PersonaNotes notes;
    notes.read("note,code,name");
    notes.read("in disparte," + kCode + ",Lucia");
    const NotedPersona noted = notes.take(kCode);
    EXPECT_EQ(noted.note, "in disparte");
    EXPECT_EQ(noted.name, "Lucia");
}

}  // namespace
}  // namespace crepomante::forms::test
