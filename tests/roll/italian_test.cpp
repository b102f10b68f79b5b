// The roller's Italian words: the system's reasons whatever the locale, and the warning about
// texts that are not offered, which stays one short line however many there are and however long.
#include "roll/unoffered_note.h"
#include "roll/words.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace crepomante::roll {
namespace {

constexpr text::Language kItalian = text::Language::Italian;

// `error` is an errno value and `text` the whole expected wording, compared exactly.
struct Reason {
    const char* name;
    int error;
    const char* text;
};

class SystemErrorTextTest : public testing::TestWithParam<Reason> {};

TEST_P(SystemErrorTextTest, IsItalianWhateverTheLocale)
{
    EXPECT_EQ(systemErrorText(GetParam().error, kItalian), GetParam().text);
}

// The last row takes a number outside the table: 4000 must still give an Italian sentence, with
// the number in it so that the reader can look it up.
INSTANTIATE_TEST_SUITE_P(
    CommonFailures, SystemErrorTextTest,
    testing::Values(Reason{"missing_folder", ENOENT, "il file o la cartella non esiste"},
                    Reason{"no_permission", EACCES, "permesso negato"},
                    Reason{"not_permitted", EPERM, "operazione non permessa"},
                    Reason{"disk_full", ENOSPC, "spazio esaurito sul disco"},
                    Reason{"quota", EDQUOT, "quota del disco esaurita"},
                    Reason{"file_too_big", EFBIG, "file troppo grande"},
                    Reason{"device_error", EIO, "errore di lettura o scrittura del dispositivo"},
                    Reason{"folder_given_as_a_file", EISDIR, "è una cartella"},
                    Reason{"file_in_the_path", ENOTDIR,
                           "una parte del percorso non è una cartella"},
                    Reason{"read_only", EROFS, "il file system è di sola lettura"},
                    Reason{"name_too_long", ENAMETOOLONG, "nome del file troppo lungo"},
                    Reason{"link_loop", ELOOP, "troppi collegamenti simbolici"},
                    Reason{"too_many_open_files", EMFILE, "troppi file aperti"},
                    Reason{"unknown_to_the_table", 4000, "errore di sistema 4000"}),
    rowName);

// Every reason the system has: none comes out as the C library's English text.
TEST(SystemErrorText, NoReasonIsTheSystemsEnglish)
{
    // Starts at 1 because 0 means no error, and ends with 133. The number is added to the message
    // because a failure would otherwise not say which reason came out in English.
    for (int error = 1; error < 134; ++error)
        EXPECT_NE(systemErrorText(error, kItalian), std::strerror(error)) << error;
}

struct Filling {
    const char* name;
    // The pattern to fill: a name in braces marks the place of a fact.
    const char* words;
    const char* text;
};

void PrintTo(const Filling& row, std::ostream* os)
{
    *os << row.name;
}

class FilledTest : public testing::TestWithParam<Filling> {};

// The same two facts for every row: one plain, one that looks like a name itself.
TEST_P(FilledTest, PutsEachFactInItsPlace)
{
    // The fact for "testo" is itself "{riga}", which shows whether text already put in is searched
    // for names again.
    EXPECT_EQ(filled(GetParam().words, {{"riga", "3"}, {"testo", "{riga}"}}), GetParam().text);
}

// The second row gives "{riga} e 3"; filling in repeated passes would give "3 e 3". A closed name
// without a fact vanishes, so "a{motivo}b" becomes "ab", while "{testo" without its closing brace
// stays as it was typed, even though that fact exists.
INSTANTIATE_TEST_SUITE_P(
    Words, FilledTest,
    testing::Values(
        Filling{"each_name_takes_its_fact", "riga {riga}: {riga}", "riga 3: 3"},
        Filling{"a_fact_holding_braces_stays_as_it_is", "{testo} e {riga}", "{riga} e 3"},
        Filling{"a_name_without_a_fact_is_left_out", "a{motivo}b", "ab"},
        Filling{"an_unclosed_brace_stays_as_text", "riga {riga}: {testo", "riga 3: {testo"}),
    rowName);

// The generation is always "9", an offered one, so a note can only come from the clans. Nothing
// comes back when there is no note, which keeps that case apart from an empty sentence.
std::optional<std::string> noteOf(std::vector<std::string> clans)
{
    const RollRequest request = Batch{std::move(clans), {"9"}};
    const std::optional<UnofferedNote> note = unofferedNote(request);
    return note ? std::optional(sentenceFor(*note, kItalian)) : std::nullopt;
}

TEST(UnofferedSettingsNote, NamesAtMostFiveTextsAndCountsTheRest)
{
    std::vector<std::string> clans;
    // Room for the 60,000 distinct texts and the one repeat added after the loop.
    clans.reserve(60'001);
    for (int i = 0; i < 60'000; ++i)
        clans.push_back("clan" + std::to_string(i));
    clans.emplace_back("clan0");  // a text given twice counts once
    const std::optional<std::string> note = noteOf(clans);
    ASSERT_TRUE(note);
    // Five of the 60,000 distinct texts are named, which leaves 59,995; counting the repeated
    // "clan0" would give 59,996.
    EXPECT_EQ(*note, "attenzione: \"clan0\", \"clan1\", \"clan2\", \"clan3\", \"clan4\" e altri "
                     "59995 non sono tra i sette clan; la scheda può restare in parte vuota");
}

TEST(UnofferedSettingsNote, QuotesALongTextCut)
{
    // The 128 KiB text is quoted as its first 40 characters and an ellipsis. "Brujah" is offered,
    // so it is not named, and with one text left the sentence takes its singular form, "non è uno
    // dei sette clan".
    const std::optional<std::string> note = noteOf({std::string(128 * 1024, 'x'), "Brujah"});
    ASSERT_TRUE(note);
    EXPECT_EQ(*note, "attenzione: \"" + std::string(40, 'x') +
                         "\u2026\" non è uno dei sette clan; la scheda può restare in parte vuota");
}

}  // namespace
}  // namespace crepomante::roll
