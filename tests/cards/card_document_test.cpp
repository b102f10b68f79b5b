// The PDF cards read back with poppler's tools: pages, true size, texts at their cards, names on
// their lines, hooks and codes inside the cut lines.
#include "tests/cards/pdf_reading.h"
#include "tests/support/repeated_text.h"

#include "cli/card_module.h"
#include "cli/card_output.h"
#include "codes/npc_lists.h"
#include "forms/english_words.h"
#include "generator/character_sheet.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "generator/xoshiro_random_source.h"
#include "tests/support/fixed_clock.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

constexpr double kPointsPerInch = 72;
// The print layout's client area, 5985 x 5370 layout units of 1/1440 inch.
constexpr double kCardWidth = 5985.0 / 1440 * kPointsPerInch;
constexpr double kCardHeight = 5370.0 / 1440 * kPointsPerInch;
// A cut rectangle runs along the middle of its half-point line, which lies just outside the card.
constexpr double kCutLineWidth = 0.5;
// How far a measured size may stray: a hundredth of an inch.
constexpr double kSizeTolerance = 0.72;
constexpr double kLeastMargin = 0.25 * kPointsPerInch;

// The print layout's places, in its units of 1/1440 inch, as points.
constexpr double points(int units)
{
    return units / 20.0;
}

// Where a card's texts belong, in points from the page's top-left corner.
struct CardPlaces {
    explicit CardPlaces(const Box& cut)
        : card{cut.left + kCutLineWidth / 2, cut.top + kCutLineWidth / 2,
               cut.right - kCutLineWidth / 2, cut.bottom - kCutLineWidth / 2}
    {}

    Box at(int left, int top, int right, int bottom) const
    {
        return {card.left + points(left), card.top + points(top), card.left + points(right),
                card.top + points(bottom)};
    }

    Box card;
    // Above the "Nome" line, from its left end as far as the caption "Generazione" less the gap
    // before it, down to just over the line. Texts start at a box's edge: the box stands out a
    // little where they start.
    Box nameLine = at(830, 300, 3600, 590);
    // The same height in that gap, up to the caption.
    Box pastNameLine = at(3610, 300, 3710, 590);
    // Where a name's ink may lie, beyond its line too, as far as the caption; and the printed
    // line under it, alone in its band.
    Box nameInk = at(830, 300, 3710, 590);
    Box nameRule = at(830, 596, 3715, 622);
    // The clan's value, under the "Nome" line.
    Box clanValue = at(830, 660, 2895, 960);
    // Under the sheet's frame, to the card's bottom edge.
    Box strip = at(0, 4695, 5985, 5370);
};

// Test listings and failure messages show a table row by its name.
template <typename Case>
requires requires(const Case& row)
{
    row.name;
}
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

template <typename Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Characters of different clans and generations, so that each card's texts are its own.
std::vector<CharacterSheet> rolledSheets(std::size_t count)
{
    static constexpr std::string_view kGenerations[] = {"9", "5", "12", "7", "14", "6", "10"};
    XoshiroRandomSource random(2026);
    crepomante::testing::FixedClock clock;
    std::vector<CharacterSheet> sheets(count);
    for (std::size_t i = 0; i < count; ++i) {
        GenerationState state;
        generateSheet({kOfferedClans[i % 7], kGenerations[i % 7]}, sheets[i], state, random, clock);
    }
    return sheets;
}

// Codes of the longest form, with the check group.
std::string codeOf(std::size_t index)
{
    return "K7Q2-XM4B-J" + std::to_string(1000 + index) + "-C";
}

std::vector<NpcPersona> namedPersonas()
{
    return {{"Giulia Esposito", "parla sempre sottovoce", "cerca il fratello scomparso"},
            {"Calogero Lo Presti", "canticchia vecchie canzoni napoletane",
             "vuole comprare il silenzio di un giornalista"},
            {"Ilaria Bonaccorsi", "ride di nulla", "vuole una casa sul mare"},
            {"Niccolò Ferri", "guarda sempre le mani", "vuole vendetta"}};
}

std::vector<std::string> wordsIn(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The words found inside a box, left to right.
std::vector<Word> wordsInside(const std::vector<Word>& words, const Box& box)
{
    std::vector<Word> inside;
    std::copy_if(words.begin(), words.end(), std::back_inserter(inside),
                 [&](const Word& word) { return box.contains(word.box); });
    std::sort(inside.begin(), inside.end(),
              [](const Word& a, const Word& b) { return a.box.left < b.box.left; });
    return inside;
}

// The characters of a text that show as letters or signs: no blanks, no control or format
// characters.
std::u32string shownCharacters(const std::string& text)
{
    std::u32string characters;
    for (const char32_t character : QString::fromStdString(text).toUcs4())
        if (!QChar::isSpace(character) && QChar::category(character) != QChar::Other_Control &&
            QChar::category(character) != QChar::Other_Format)
            characters.push_back(character);
    std::sort(characters.begin(), characters.end());
    return characters;
}

class CardFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("crepomante-cards-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        for (const int fd : opened_)
            ::close(fd);
        std::filesystem::remove_all(folder_);
    }

    // The document writes to a descriptor that its caller opened, as the roller opens it.
    std::unique_ptr<CardDocument> open(const std::string& path, Paper paper, std::string& problem)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            problem = "cannot open " + path;
            return nullptr;
        }
        opened_.push_back(fd);
        return openCardDocumentWith(CREPOMANTE_CARD_MODULE_PATH,
                                    cli::CardFile{fd, paper, {}, language_}, problem);
    }

    // Writes the sheets as cards, each with its code and its persona (none past the personas
    // given), and returns the file's path.
    std::string write(const std::vector<CharacterSheet>& sheets,
                      const std::vector<NpcPersona>& personas = {}, Paper paper = Paper::A4)
    {
        std::string path = (folder_ / "cards.pdf").string();
        std::string problem;
        const auto document = open(path, paper, problem);
        if (!document) {
            ADD_FAILURE() << problem;
            return path;
        }
        for (std::size_t i = 0; i < sheets.size(); ++i)
            EXPECT_TRUE(document->add(sheets[i], i < personas.size() ? personas[i] : NpcPersona{},
                                      codeOf(i)));
        EXPECT_TRUE(document->finish());
        return path;
    }

    std::filesystem::path folder_;
    std::vector<int> opened_;
    text::Language language_ = text::Language::Italian;
};

struct PageCountCase {
    const char* name;
    std::size_t cards;
    int pages;
};

class PageCount : public CardFile, public ::testing::WithParamInterface<PageCountCase> {};

TEST_P(PageCount, FourCardsToAPage)
{
    const PageCountCase& row = GetParam();
    EXPECT_EQ(readPdfInfo(write(rolledSheets(row.cards))).pages, row.pages);
}

INSTANTIATE_TEST_SUITE_P(Cards, PageCount,
                         ::testing::Values(PageCountCase{"one card, one page", 1, 1},
                                           PageCountCase{"four cards fill one page", 4, 1},
                                           PageCountCase{"a fifth card starts a page", 5, 2},
                                           PageCountCase{"thirteen cards, four pages", 13, 4}),
                         rowName<PageCountCase>);

// Every text a card's sheet holds, as the words pdftotext finds.
std::multiset<std::string> wordsOf(const CharacterSheet& sheet)
{
    std::vector<std::string> texts = {
        sheet.Clanlabel, sheet.Genelabel, sheet.Label27,    sheet.Label78,  sheet.Label79,
        sheet.Label80,   sheet.Label88,   sheet.Label89,    sheet.Label90,  sheet.Label68,
        sheet.Label69,   sheet.Label70,   sheet.Labelfuoco, sheet.Labelcac, sheet.Labelem,
        sheet.Labelinv,  sheet.Labelnas,  sheet.Labelocc,   sheet.Labelsch, sheet.Labelss,
        sheet.Labelriss};
    texts.insert(texts.end(), sheet.Labeld1.begin(), sheet.Labeld1.end());
    texts.insert(texts.end(), sheet.Labelg1.begin(), sheet.Labelg1.end());
    std::multiset<std::string> words;
    for (const std::string& text : texts) {
        std::istringstream in(text);
        for (std::string word; in >> word;)
            words.insert(word);
    }
    return words;
}

struct PaperCase {
    const char* name;
    Paper paper;
    double width, height;  // landscape, in points
};

class OnPaper : public CardFile, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(OnPaper, CardsAtTrueSizeWithTheirTextsNamesHooksAndCodesInside)
{
    const PaperCase& row = GetParam();
    const std::vector<CharacterSheet> sheets = rolledSheets(4);
    const std::vector<NpcPersona> personas = namedPersonas();
    const std::string pdf = write(sheets, personas, row.paper);

    const PdfInfo info = readPdfInfo(pdf);
    EXPECT_NEAR(info.pageWidth, row.width, 0.5);
    EXPECT_NEAR(info.pageHeight, row.height, 0.5);

    // Row by row, as the cards were added.
    const PageImage ink(pdf, 1);
    std::vector<Box> cuts = ink.cutRectangles();
    ASSERT_EQ(cuts.size(), 4U);
    std::sort(cuts.begin(), cuts.end(), [](const Box& a, const Box& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });

    const std::vector<Word> words = readWords(pdf);
    std::vector<Box> inked;  // each card with its cut line
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const Box& cut = cuts[i];
        EXPECT_NEAR(cut.width(), kCardWidth + kCutLineWidth, kSizeTolerance);
        EXPECT_NEAR(cut.height(), kCardHeight + kCutLineWidth, kSizeTolerance);
        EXPECT_GE(cut.left, kLeastMargin);
        EXPECT_GE(cut.top, kLeastMargin);
        EXPECT_LE(cut.right, info.pageWidth - kLeastMargin);
        EXPECT_LE(cut.bottom, info.pageHeight - kLeastMargin);

        // Each of the sheet's words is there as text, and shows.
        std::multiset<std::string> expected = wordsOf(sheets[i]);
        std::multiset<std::string> inside;
        for (const Word& word : words)
            if (cut.contains(word.box) && expected.count(word.text) > 0) {
                inside.insert(word.text);
                EXPECT_GT(ink.darkPixelsIn(word.box), 0) << word.text << " is not seen";
            }
        for (const std::string& word : expected)
            EXPECT_GE(inside.count(word), expected.count(word)) << word;

        // The name on its line; the hook, captioned, then the code under the sheet's frame.
        const CardPlaces places(cut);
        std::vector<std::string> name;
        for (const Word& word : wordsInside(words, places.nameLine))
            name.push_back(word.text);
        EXPECT_EQ(name, wordsIn(personas[i].name));
        std::vector<Word> strip = wordsInside(words, places.strip);
        std::stable_sort(strip.begin(), strip.end(),
                         [](const Word& a, const Word& b) { return a.box.top < b.box.top - 1; });
        std::vector<std::string> stripWords;
        for (const Word& word : strip) {
            stripWords.push_back(word.text);
            EXPECT_GT(ink.darkPixelsIn(word.box), 0) << word.text << " is not seen";
        }
        EXPECT_EQ(stripWords, wordsIn("Atteggiamento: " + personas[i].manner +
                                      " Desiderio: " + personas[i].want + " Codice: " + codeOf(i)));
        if (strip.size() >= 3) {
            EXPECT_EQ(strip.back().text, codeOf(i));
            EXPECT_EQ(strip.end()[-2].text, "Codice:");
            EXPECT_GE(strip.back().box.top, strip.end()[-3].box.bottom) << "the code is not below";
        }
        inked.push_back({cut.left - kCutLineWidth, cut.top - kCutLineWidth,
                         cut.right + kCutLineWidth, cut.bottom + kCutLineWidth});
    }
    // Nothing of a card, its code included, is drawn beyond its client area, which its cut line
    // borders.
    EXPECT_EQ(ink.darkPixelsOutside(inked), 0);
}

INSTANTIATE_TEST_SUITE_P(Cards, OnPaper,
                         ::testing::Values(PaperCase{"A4", Paper::A4, 841.89, 595.28},
                                           PaperCase{"Letter", Paper::Letter, 792, 612}),
                         rowName<PaperCase>);

// One card with a persona, read back: its words, its ink and where its texts belong.
class OneCard : public CardFile {
protected:
    struct Read {
        std::vector<Word> words;
        std::optional<PageImage> ink;
        std::optional<CardPlaces> places;
    };

    // A sheet rolled as the desktop program rolls it takes entropy at its seedless reseeds: one
    // rolled again is another sheet, so a test that reads the card's sheet passes it in.
    Read writeOne(const NpcPersona& persona, const CharacterSheet& sheet = rolledSheets(1).front())
    {
        Read card;
        const std::string pdf = write({sheet}, {persona});
        card.words = readWords(pdf);
        card.ink.emplace(pdf, 1);
        const std::vector<Box> cuts = card.ink->cutRectangles();
        if (cuts.size() == 1)
            card.places.emplace(cuts.front());
        else
            ADD_FAILURE() << cuts.size() << " cut rectangles";
        return card;
    }
};

// The longest name that the built-in lists make: their longest given name and surname.
std::string longestListedName()
{
    const auto longest = [](std::span<const std::string_view> names) {
        return *std::max_element(names.begin(), names.end(), [](auto a, auto b) {
            return QString::fromUtf8(a.data(), a.size()).size() <
                   QString::fromUtf8(b.data(), b.size()).size();
        });
    };
    return std::string(longest(codes::givenNames())) + " " +
           std::string(longest(codes::surnames()));
}

enum class NameCheck {
    Letters,    // every letter and sign of the name is in the PDF's text on the line
    InOrder,    // the words of `shown` on the line, left to right, none shortened
    Ink,        // drawn on the line (the PDF's text keeps no emoji)
    Shortened,  // the name's start, then an ellipsis
};

struct NameCase {
    const char* name;
    std::string text;
    NameCheck check;
    std::string shown = {};  // for InOrder
};

class NameOnItsLine : public OneCard, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameOnItsLine, ComesOutWhollyAndNeverPastTheLine)
{
    const NameCase& row = GetParam();
    const Read card = writeOne({row.text, "parla sempre sottovoce", "vuole vendetta"});
    ASSERT_TRUE(card.places);
    const CardPlaces& places = *card.places;

    const std::vector<Word> onLine = wordsInside(card.words, places.nameLine);
    EXPECT_GT(card.ink->darkPixelsIn(places.nameLine), 0);
    EXPECT_EQ(card.ink->darkPixelsIn(places.pastNameLine), 0) << "the name runs past its line";
    EXPECT_TRUE(wordsInside(card.words, places.pastNameLine).empty());
    // Written on its line: no letter of it beyond either end of the printed rule.
    const std::optional<Box> rule = card.ink->inkIn(places.nameRule);
    const std::optional<Box> name = card.ink->inkIn(places.nameInk);
    ASSERT_TRUE(rule && name);
    EXPECT_GE(name->left, rule->left);
    EXPECT_LE(name->right, rule->right)
        << "the name runs " << name->right - rule->right << " pt past the end of its line";

    std::string shown;
    for (const Word& word : onLine)
        shown += word.text;
    switch (row.check) {
    case NameCheck::Letters: EXPECT_EQ(shownCharacters(shown), shownCharacters(row.text)); break;
    case NameCheck::InOrder: {
        std::vector<std::string> seen;
        seen.reserve(onLine.size());
        for (const Word& word : onLine)
            seen.push_back(word.text);
        EXPECT_EQ(seen, wordsIn(row.shown));
        break;
    }
    case NameCheck::Ink: break;
    case NameCheck::Shortened:
        ASSERT_FALSE(onLine.empty());
        EXPECT_EQ(onLine.front().text, wordsIn(row.text).front());
        EXPECT_TRUE(onLine.back().text.ends_with("…")) << onLine.back().text;
        EXPECT_LT(onLine.size(), wordsIn(row.text).size());
        break;
    }
    // The rest of the card stands where it did: the clan on its line, the hook and the code.
    const std::vector<Word> clanLine = wordsInside(card.words, places.clanValue);
    ASSERT_EQ(clanLine.size(), 1U);
    EXPECT_EQ(clanLine.front().text, rolledSheets(1).front().Clanlabel);
    std::vector<std::string> strip;
    for (const Word& word : wordsInside(card.words, places.strip))
        strip.push_back(word.text);
    EXPECT_EQ(
        std::multiset(strip.begin(), strip.end()),
        (std::multiset<std::string>{"Atteggiamento:", "parla", "sempre", "sottovoce",
                                    "Desiderio:", "vuole", "vendetta", "Codice:", codeOf(0)}));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, NameOnItsLine,
    ::testing::Values(
        NameCase{"a name as it is", "Giulia Esposito", NameCheck::Letters},
        NameCase{"markup stays text", "<b>Nome</b> &amp; <i>x</i>", NameCheck::Letters},
        NameCase{"right-to-left text", "שרה לוי", NameCheck::Letters},
        NameCase{"control characters and line ends", "Ada\x01 Lo\ave\nla\tce\x7f",
                 NameCheck::Letters},
        NameCase{"200 bytes of emoji", repeated("\U0001F600", 50), NameCheck::Ink},
        // Forty characters of a name, the widest letters among them, fit whole.
        NameCase{"forty characters", "Maria Vittoria Annunziata Lo Russo Bruni", NameCheck::InOrder,
                 "Maria Vittoria Annunziata Lo Russo Bruni"},
        NameCase{"forty characters of wide letters", "Wilhelmina Mwangi-Ødegård Montgomery Wel",
                 NameCheck::InOrder, "Wilhelmina Mwangi-Ødegård Montgomery Wel"},
        NameCase{"forty characters of long words", "Massimiliano Bartolomeo Castelbarco Pomm",
                 NameCheck::InOrder, "Massimiliano Bartolomeo Castelbarco Pomm"},
        NameCase{"the lists' longest given name and surname", longestListedName(),
                 NameCheck::InOrder, longestListedName()},
        // A direction control turns nothing around that it leaves open.
        NameCase{"an override left open", "Abc \u202Eolleh Rossi", NameCheck::InOrder,
                 "Abc olleh Rossi"},
        NameCase{"an isolate left open", "Abc \u2067olleh Rossi", NameCheck::InOrder,
                 "Abc olleh Rossi"},
        NameCase{"an override closed turns itself alone", "Abc \u202Eolleh\u202C Rossi",
                 NameCheck::Letters},
        NameCase{"closers of nothing", "\u202C\u2069Ada\u2069 Lo\u202C Bianco", NameCheck::InOrder,
                 "Ada Lo Bianco"},
        NameCase{"line and paragraph separators as blanks", "Ada\u2028Lo\u2029Bianco\u0085Bo",
                 NameCheck::InOrder, "Ada Lo Bianco Bo"},
        NameCase{"a long name is shortened with an ellipsis",
                 "Maria Vittoria Annunziata Benedetta Scolastica Prospera Buonocore",
                 NameCheck::Shortened}),
    rowName<NameCase>);

// The strip's words line by line, each line left to right.
std::vector<std::string> stripWordsOf(const std::vector<Word>& words, const CardPlaces& places)
{
    std::vector<Word> strip = wordsInside(words, places.strip);
    std::stable_sort(strip.begin(), strip.end(),
                     [](const Word& a, const Word& b) { return a.box.top < b.box.top - 1; });
    std::vector<std::string> texts;
    texts.reserve(strip.size());
    for (const Word& word : strip)
        texts.push_back(word.text);
    return texts;
}

// Read across a table: the hook and the code in type no smaller than the layout's own captions
// (7.5 pt), whose words pdftotext boxes by the type's size.
TEST_F(OneCard, TheHookAndTheCodeAreAsLargeAsTheLayoutsCaptions)
{
    const Read card = writeOne({"Ada Bianchi", "parla sempre sottovoce", "vuole vendetta"});
    ASSERT_TRUE(card.places);
    const auto caption = std::find_if(card.words.begin(), card.words.end(),
                                      [](const Word& word) { return word.text == "Nome"; });
    ASSERT_NE(caption, card.words.end());
    const std::vector<Word> strip = wordsInside(card.words, card.places->strip);
    ASSERT_EQ(strip.size(), 9U);
    for (const Word& word : strip)
        EXPECT_GE(word.box.height(), caption->box.height() - 0.01) << word.text;
}

struct DescenderCase {
    const char* name;
    std::string manner, want;
};

class HookDescenders : public OneCard, public ::testing::WithParamInterface<DescenderCase> {};

// The tails of g, j, p, q and y hang below the baseline as far as the face's descent, where
// pdftotext's box of a word ends: a line cut short above them prints "Atteqqiamento".
TEST_P(HookDescenders, HangWholeInsideTheStrip)
{
    const DescenderCase& row = GetParam();
    const Read card = writeOne({"Ada", row.manner, row.want});
    ASSERT_TRUE(card.places);
    int tailed = 0;
    for (const Word& word : wordsInside(card.words, card.places->strip)) {
        const bool latin = std::all_of(word.text.begin(), word.text.end(),
                                       [](char c) { return c > 0 && c < 0x7f; });
        if (!latin || word.text.find_first_of("gjpqy") == std::string::npos)
            continue;
        ++tailed;
        // Down to a point below the box: the next line's letters start lower still.
        const std::optional<Box> ink =
            card.ink->inkIn({word.box.left, word.box.top, word.box.right, word.box.bottom + 1});
        ASSERT_TRUE(ink) << word.text;
        EXPECT_GE(ink->bottom, word.box.bottom - 0.4)
            << word.text << ": its tails end " << word.box.bottom - ink->bottom
            << " pt short of its descent";
    }
    EXPECT_GE(tailed, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, HookDescenders,
    ::testing::Values(DescenderCase{"in the hook's own face", "gioca a poker coi giapponesi",
                                    "vuole gioielli, yacht e jeep per ogni figlio"},
                      // Taller than the hook's face, a face standing in for a letter it lacks
                      // makes the line's box taller than the type's.
                      DescenderCase{"beside a letter from another face",
                                    "gioca a poker coi giapponesi \u263E",
                                    "\u263E vuole gioielli, yacht e jeep per ogni figlio"}),
    rowName<DescenderCase>);

// The code is typed back from the card: set in one face whose letters all take the same width,
// so that the widest and the narrowest codes are as long, and at no less than 8 pt, which
// pdftotext boxes by the face's height, more than its size.
TEST_F(CardFile, TheCodeIsMonospacedAndAtLeastEightPoints)
{
    const std::vector<std::string> codes = {"MWMW-MWMW-MWMWM-W", "1111-1111-11111-1"};
    std::string problem;
    const std::string pdf = (folder_ / "codes.pdf").string();
    const auto document = open(pdf, Paper::A4, problem);
    ASSERT_NE(document, nullptr) << problem;
    for (const std::string& code : codes)
        EXPECT_TRUE(document->add(rolledSheets(1).front(), NpcPersona{}, code));
    ASSERT_TRUE(document->finish());

    std::vector<Box> boxes;
    for (const Word& word : readWords(pdf))
        if (std::find(codes.begin(), codes.end(), word.text) != codes.end())
            boxes.push_back(word.box);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_NEAR(boxes[0].width(), boxes[1].width(), 0.05);
    for (const Box& box : boxes)
        EXPECT_GE(box.height(), 8);
}

TEST_F(OneCard, AHookHoldingDirectionControlsTurnsNothingAroundButItself)
{
    const Read card = writeOne({"Ada", "ride \u202Eonaip", "\u2067\u202Eovlos ancora"});
    ASSERT_TRUE(card.places);
    EXPECT_EQ(stripWordsOf(card.words, *card.places),
              wordsIn("Atteggiamento: ride onaip Desiderio: ovlos ancora Codice: " + codeOf(0)));
}

// The print layout's own labels draw the clan a user typed: an override it leaves open turns
// nothing around there either.
TEST_F(CardFile, AClanHoldingAnOverrideStaysInOrderInItsLabel)
{
    std::vector<CharacterSheet> sheets = rolledSheets(1);
    sheets[0].Clanlabel = "Ab\u202Ecd ef";
    const std::string pdf = write(sheets);
    const std::vector<Box> cuts = PageImage(pdf, 1).cutRectangles();
    ASSERT_EQ(cuts.size(), 1U);
    std::vector<std::string> clan;
    for (const Word& word : wordsInside(readWords(pdf), CardPlaces(cuts.front()).clanValue))
        clan.push_back(word.text);
    EXPECT_EQ(clan, wordsIn("Abcd ef"));
}

TEST_F(OneCard, WithoutANameTheNomeLineStaysBlankAndTheStripHoldsTheCodeAlone)
{
    const Read card = writeOne(NpcPersona{});
    ASSERT_TRUE(card.places);
    EXPECT_TRUE(wordsInside(card.words, card.places->nameLine).empty());
    EXPECT_EQ(card.ink->darkPixelsIn(card.places->nameLine), 0);
    const std::vector<Word> strip = wordsInside(card.words, card.places->strip);
    ASSERT_EQ(strip.size(), 2U);
    EXPECT_EQ(strip.front().text, "Codice:");
    EXPECT_EQ(strip.back().text, codeOf(0));
}

// In English every caption drawn on the card is English, the disciplines too, and no Italian word
// of the sheet is left.
TEST_F(OneCard, InEnglishEveryCaptionAndDisciplineIsEnglish)
{
    language_ = text::Language::English;
    const CharacterSheet sheet = rolledSheets(1).front();
    const Read card =
        writeOne({"Giulia Esposito", "speaks in a whisper", "looks for a brother"}, sheet);
    std::set<std::string> shown;
    for (const Word& word : card.words)
        shown.insert(word.text);
    for (const char* english :
         {"Name",   "Clan",  "Generation", "Blood", "Points",  "Str",           "Dex",
          "Sta",    "Cha",   "Man",        "App",   "Per",     "Int",           "Wit",
          "BP",     "Left",  "Firearms",   "Melee", "Empathy", "Investigation", "Stealth",
          "Occult", "Dodge", "Alertness",  "Brawl", "Manner:", "Want:",         "Code:"})
        EXPECT_TRUE(shown.count(english)) << english;
    for (const std::string& discipline : sheet.Labeld1)
        for (const std::string& word : wordsIn(std::string(forms::englishOf(discipline))))
            EXPECT_TRUE(shown.count(word)) << word;

    std::set<std::string> englishWords;
    for (const forms::EnglishWord& word : forms::kEnglishWords)
        for (const std::string& part : wordsIn(std::string(word.english)))
            englishWords.insert(part);
    for (const forms::EnglishWord& word : forms::kEnglishWords)
        for (const std::string& italian : wordsIn(std::string(word.italian)))
            if (!englishWords.count(italian))
                EXPECT_FALSE(shown.count(italian) || shown.count(italian + ":")) << italian;
}

TEST_F(CardFile, AFullDiskIsReportedWithTheSystemsReason)
{
    std::string problem;
    const auto document = open("/dev/full", Paper::A4, problem);
    ASSERT_NE(document, nullptr) << problem;
    bool written = true;
    for (const CharacterSheet& sheet : rolledSheets(40))
        written = document->add(sheet, NpcPersona{}, codeOf(0)) && written;
    written = document->finish() && written;
    EXPECT_FALSE(written);
    EXPECT_EQ(document->writeError(), ENOSPC);
}

// The roller finds the module beside itself in the build tree, and its codes come out on the
// cards exactly as its JSON form gives them for the same seed.
TEST_F(CardFile, TheRollerWritesEachCharacterAsACardWithItsCode)
{
    const std::string pdf = (folder_ / "roller cards.pdf").string();
    const std::string roll = std::string("'") + CREPOMANTE_ROLL_PATH +
                             "' --clan Gangrel --generation 8 --count 5 --seed cards";
    ASSERT_EQ(std::system((roll + " --format pdf --output '" + pdf + "'").c_str()), 0);

    std::vector<std::string> codes;
    const std::unique_ptr<FILE, int (*)(FILE*)> json(popen((roll + " --format json").c_str(), "r"),
                                                     pclose);
    ASSERT_NE(json, nullptr);
    for (char line[4096]; std::fgets(line, sizeof line, json.get());) {
        std::cmatch match;
        if (std::regex_search(line, match, std::regex(R"re("code":"([^"]+)")re")))
            codes.push_back(match[1]);
    }
    ASSERT_EQ(codes.size(), 5U);

    EXPECT_EQ(readPdfInfo(pdf).pages, 2);
    std::multiset<std::string> words;
    for (const Word& word : readWords(pdf))
        words.insert(word.text);
    EXPECT_EQ(words.count("Gangrel"), 5U);
    for (const std::string& code : codes)
        EXPECT_EQ(words.count(code), 1U) << code;
}

struct QtNoteCase {
    const char* name;
    const char* loggingRules;  // QT_LOGGING_RULES, or nothing
    bool noteShown;
};

class QtNotes : public CardFile, public ::testing::WithParamInterface<QtNoteCase> {};

// Qt's note about a session without a runtime folder says nothing about the cards: the roller's
// standard error stays its own, unless the user's logging rules ask for Qt's warnings.
TEST_P(QtNotes, AreOffUnlessTheUsersLoggingRulesTurnThemOn)
{
    const QtNoteCase& row = GetParam();
    std::string command = "env -u XDG_RUNTIME_DIR -u QT_LOGGING_RULES ";
    if (row.loggingRules)
        command += std::string("QT_LOGGING_RULES='") + row.loggingRules + "' ";
    command += std::string("'") + CREPOMANTE_ROLL_PATH +
               "' --clan Brujah --generation 9 --format pdf --output '" +
               (folder_ / "cards.pdf").string() + "' 2>&1 >/dev/null";
    std::string err;
    const std::unique_ptr<FILE, int (*)(FILE*)> roller(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(roller, nullptr);
    for (char chunk[4096]; std::fgets(chunk, sizeof chunk, roller.get());)
        err += chunk;
    if (row.noteShown)
        EXPECT_NE(err.find("XDG_RUNTIME_DIR"), std::string::npos) << err;
    else
        EXPECT_EQ(err, "");
}

INSTANTIATE_TEST_SUITE_P(Cards, QtNotes,
                         ::testing::Values(QtNoteCase{"off by default", nullptr, false},
                                           QtNoteCase{"on by the user's rule",
                                                      "default.warning=true", true}),
                         rowName<QtNoteCase>);

TEST(CardModule, AModuleThatIsMissingIsReported)
{
    std::string problem;
    EXPECT_EQ(openCardDocumentWith("/nonexistent/crepomante-cards.so", cli::CardFile{}, problem),
              nullptr);
    EXPECT_NE(problem.find("PDF"), std::string::npos) << problem;
}

}  // namespace
}  // namespace crepomante::cli::test
