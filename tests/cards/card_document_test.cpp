// The PDF cards read back with poppler's tools: pages, true size, texts at their cards, codes.
#include "tests/cards/pdf_reading.h"

#include "cli/card_module.h"
#include "cli/card_output.h"
#include "generator/character_sheet.h"
#include "generator/clock.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "generator/xoshiro_random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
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

class FixedClock : public Clock {
public:
    float secondsSinceMidnight() override { return 43210.5F; }
};

// Characters of different clans and generations, so that each card's texts are its own.
std::vector<CharacterSheet> rolledSheets(std::size_t count)
{
    static constexpr std::string_view kGenerations[] = {"9", "5", "12", "7", "14", "6", "10"};
    XoshiroRandomSource random(2026);
    FixedClock clock;
    std::vector<CharacterSheet> sheets(count);
    for (std::size_t i = 0; i < count; ++i) {
        GenerationState state;
        generateSheet({kOfferedClans[i % 7], kGenerations[i % 7]}, sheets[i], state, random, clock);
    }
    return sheets;
}

std::string codeOf(std::size_t index)
{
    return "K7Q2-" + std::to_string(1000 + index);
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
        return openCardDocumentWith(CREPOMANTE_CARD_MODULE_PATH, fd, paper, problem);
    }

    // Writes the sheets as cards, each with its code, and returns the file's path.
    std::string write(const std::vector<CharacterSheet>& sheets, Paper paper = Paper::A4)
    {
        std::string path = (folder_ / "cards.pdf").string();
        std::string problem;
        const auto document = open(path, paper, problem);
        if (!document) {
            ADD_FAILURE() << problem;
            return path;
        }
        for (std::size_t i = 0; i < sheets.size(); ++i)
            EXPECT_TRUE(document->add(sheets[i], NpcPersona{}, codeOf(i)));
        EXPECT_TRUE(document->finish());
        return path;
    }

    std::filesystem::path folder_;
    std::vector<int> opened_;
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

TEST_P(OnPaper, CardsAtTrueSizeWithTheirTextsInsideAndTheirCodesUnder)
{
    const PaperCase& row = GetParam();
    const std::vector<CharacterSheet> sheets = rolledSheets(4);
    const std::string pdf = write(sheets, row.paper);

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
    std::vector<Box> inked;  // each card with its cut line, and its code
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const Box& cut = cuts[i];
        EXPECT_NEAR(cut.width(), kCardWidth + kCutLineWidth, kSizeTolerance);
        EXPECT_NEAR(cut.height(), kCardHeight + kCutLineWidth, kSizeTolerance);
        EXPECT_GE(cut.left, kLeastMargin);
        EXPECT_GE(cut.top, kLeastMargin);
        EXPECT_LE(cut.right, info.pageWidth - kLeastMargin);

        // Each of the sheet's words is there as text, and shows.
        const std::multiset<std::string> expected = wordsOf(sheets[i]);
        std::multiset<std::string> inside;
        for (const Word& word : words)
            if (cut.contains(word.box) && expected.count(word.text) > 0) {
                inside.insert(word.text);
                EXPECT_GT(ink.darkPixelsIn(word.box), 0) << word.text << " is not seen";
            }
        for (const std::string& word : expected)
            EXPECT_GE(inside.count(word), expected.count(word)) << word;

        const Box strip{cut.left, cut.bottom, cut.right, cut.bottom + 0.2 * kPointsPerInch};
        const auto code = std::find_if(words.begin(), words.end(),
                                       [&](const Word& word) { return word.text == codeOf(i); });
        ASSERT_NE(code, words.end());
        EXPECT_TRUE(strip.contains(code->box));
        EXPECT_LE(code->box.bottom, info.pageHeight - kLeastMargin);
        inked.push_back({cut.left - kCutLineWidth, cut.top - kCutLineWidth,
                         cut.right + kCutLineWidth, cut.bottom + kCutLineWidth});
        inked.push_back(code->box);
    }
    // Nothing of a card is drawn beyond its client area, which its cut line borders.
    EXPECT_EQ(ink.darkPixelsOutside(inked), 0);
}

INSTANTIATE_TEST_SUITE_P(Cards, OnPaper,
                         ::testing::Values(PaperCase{"A4", Paper::A4, 841.89, 595.28},
                                           PaperCase{"Letter", Paper::Letter, 792, 612}),
                         rowName<PaperCase>);

TEST_F(CardFile, AFullDiskIsReportedWithTheSystemsReason)
{
    std::string problem;
    const auto document = open("/dev/full", Paper::A4, problem);
    ASSERT_NE(document, nullptr) << problem;
    bool written = true;
    for (const CharacterSheet& sheet : rolledSheets(40))
        written = document->add(sheet, NpcPersona{}, "K7Q2-0000") && written;
    written = document->finish() && written;
    EXPECT_FALSE(written);
    EXPECT_EQ(document->writeError(), ENOSPC);
}

// The roller finds the module beside itself in the build tree, and its codes come out under the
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

TEST(CardModule, AModuleThatIsMissingIsReported)
{
    std::string problem;
    EXPECT_EQ(openCardDocumentWith("/nonexistent/crepomante-cards.so", -1, Paper::A4, problem),
              nullptr);
    EXPECT_NE(problem.find("PDF"), std::string::npos) << problem;
}

}  // namespace
}  // namespace crepomante::cli::test
