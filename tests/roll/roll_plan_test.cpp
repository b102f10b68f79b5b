// Which character comes where in a run: a batch's characters with the texts their seeds pick and
// the codes that rebuild them, a code list as it is, and a codes text as it is read; and a hook
// that never names the character's own clan, the same one that the scene chose its seed by.
#include "codes/seed_mixing.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "roll/roll_plan.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::roll {
namespace {

// What a planned character is, as it would be written: its texts and its grouped code.
struct Planned {
    std::string clan;
    std::string generation;
    std::string code;
    bool operator==(const Planned&) const = default;
};

void PrintTo(const Planned& planned, std::ostream* os)
{
    *os << planned.clan << " " << planned.generation << " " << planned.code;
}

codes::CharacterCode codeOf(std::string_view text)
{
    return *codes::readCode(text).code;
}

struct Crowd {
    const char* name;
    RollRequest request;
    std::string codeText;  // for a CodeText request
    std::vector<Planned> characters;
    std::optional<Problem::Kind> problem;  // what stops the run after them
};

void PrintTo(const Crowd& row, std::ostream* os)
{
    *os << row.name;
}

class RollPlanTest : public testing::TestWithParam<Crowd> {};

TEST_P(RollPlanTest, GivesEachCharacterInItsPlaceThenEnds)
{
    const Crowd& run = GetParam();
    const codes::NameSource names(codes::NameSource::Kind::BuiltIn);
    StringSource source(run.codeText);
    CodeTextReader reader(source);
    const auto* batch = std::get_if<Batch>(&run.request);
    RollPlan plan(run.request, batch ? *batch->seed : 0, names, &reader);

    std::vector<Planned> planned;
    while (const std::optional<PlannedCharacter> character = plan.next())
        planned.push_back({std::string(character->clanText), std::string(character->generationText),
                           std::string(codes::textOf(codes::groupedCode(character->code)))});
    EXPECT_EQ(planned, run.characters);
    EXPECT_FALSE(plan.next()) << "an ended run stays ended";
    ASSERT_EQ(plan.problem().has_value(), run.problem.has_value());
    if (run.problem) {
        EXPECT_EQ(plan.problem()->kind, *run.problem);
    }
    if (!std::holds_alternative<CodeText>(run.request)) {
        EXPECT_EQ(plan.size(), static_cast<long>(run.characters.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RollPlanTest,
    testing::Values(
        // As crepomante-roll --clan Brujah --clan Lasombra --generation 9 --generation 4
        // --count 6 --seed piano writes them: a code records the picked texts' places.
        Crowd{"batch_takes_the_texts_its_seeds_pick",
              Batch{{"Brujah", "Lasombra"}, {"9", "4"}, 6, codes::batchSeedOf("piano")},
              "",
              {{"Brujah", "4", "1YD7-JAQ3-ZYW0P-9"},
               {"Brujah", "4", "1W6E-W2X4-T56G5-P"},
               {"Brujah", "4", "1ZT2-N4GC-YYW5D-V"},
               {"Lasombra", "4", "FYZY-9A95-G9GNY-W"},
               {"Brujah", "4", "1Z1Y-WS9C-9MMSB-M"},
               {"Brujah", "9", "0PY0-Q98C-90QYD-G"}},
              std::nullopt},
        Crowd{"code_list_as_it_is_repeats_kept",
              CodeList{{codeOf("E1AB-CD0E-1FGH1-9"), codeOf("0NQ1-B1P1-KQ8NR-6"),
                        codeOf("E1AB-CD0E-1FGH1-9")},
                       "Lasombra",
                       std::nullopt},
              "",
              {{"Lasombra", "14", "E1AB-CD0E-1FGH1-9"},
               {"Brujah", "9", "0NQ1-B1P1-KQ8NR-6"},
               {"Lasombra", "14", "E1AB-CD0E-1FGH1-9"}},
              std::nullopt},
        Crowd{"codes_text_in_the_order_read",
              CodeText{"Lasombra", std::nullopt},
              "Stasera 0NQ1-B1P1-KQ8NR-6 e\nE1AB-CD0E-1FGH1-9, poi 28R8-FWMK-1QVJH\n",
              {{"Brujah", "9", "0NQ1-B1P1-KQ8NR-6"},
               {"Lasombra", "14", "E1AB-CD0E-1FGH1-9"},
               {"Gangrel", "12", "28R8-FWMK-1QVJH-Y"}},
              std::nullopt},
        Crowd{"codes_text_stops_at_a_code_without_its_text",
              CodeText{},
              "0NQ1-B1P1-KQ8NR-6\nE1AB-CD0E-1FGH1-9\n0NQ1-B1P1-KQ8NR-6\n",
              {{"Brujah", "9", "0NQ1-B1P1-KQ8NR-6"}},
              Problem::Kind::CodePartWithoutText},
        Crowd{"codes_text_without_a_code",
              CodeText{},
              "nessun codice qui\n",
              {},
              Problem::Kind::NoCodeInText}),
    rowName);

// A batch from its from-th character is the whole batch from there: the same codes, and so the
// same sheets and personas, the scene carried through the characters before it.
struct Evening {
    const char* name;
    std::vector<std::string> clans;
    std::vector<std::string> generations;
    codes::NameSource::Kind names;
    long from;
    long count;
};

void PrintTo(const Evening& row, std::ostream* os)
{
    *os << row.name;
}

class BatchFromTest : public testing::TestWithParam<Evening> {};

// The characters' texts refer to the request, which must outlive them.
std::vector<PlannedCharacter> plannedOf(const RollRequest& request, const codes::NameSource& names)
{
    RollPlan plan(request, *std::get<Batch>(request).seed, names);
    std::vector<PlannedCharacter> planned;
    while (std::optional<PlannedCharacter> character = plan.next())
        planned.push_back(*character);
    return planned;
}

TEST_P(BatchFromTest, IsTheWholeBatchFromThatCharacterOn)
{
    const Evening& row = GetParam();
    static const std::vector<std::string> fourteen = {"Ada",  "Bice", "Carlo", "Dino", "Elsa",
                                                      "Fede", "Gino", "Ines",  "Lia",  "Mario",
                                                      "Nina", "Olga", "Pia",   "Rino"};
    const codes::NameSource names = row.names == codes::NameSource::Kind::FullNames
                                        ? codes::NameSource(row.names, fourteen)
                                        : codes::NameSource(row.names);
    Batch whole{row.clans, row.generations, row.from - 1 + row.count, codes::batchSeedOf("sera")};
    Batch part = whole;
    part.count = row.count;
    part.from = row.from;
    const RollRequest wholeRequest{whole}, partRequest{part};
    const std::vector<PlannedCharacter> all = plannedOf(wholeRequest, names);
    const std::vector<PlannedCharacter> later = plannedOf(partRequest, names);
    ASSERT_EQ(later.size(), static_cast<std::size_t>(row.count));
    for (std::size_t i = 0; i < later.size(); ++i) {
        const PlannedCharacter& expected = all[static_cast<std::size_t>(row.from - 1) + i];
        EXPECT_EQ(later[i].code.seed, expected.code.seed) << "character " << row.from + long(i);
        EXPECT_EQ(later[i].code.clan, expected.code.clan);
        EXPECT_EQ(later[i].code.generation, expected.code.generation);
        EXPECT_EQ(later[i].clanText, expected.clanText);
        EXPECT_TRUE(later[i].persona == expected.persona);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Evenings, BatchFromTest,
    testing::Values(
        Evening{"from_the_first_is_the_batch",
                {"Brujah"},
                {"9"},
                codes::NameSource::Kind::BuiltIn,
                1,
                5},
        Evening{"the_second_dozen",
                {"Brujah", "Toreador", "Tremere"},
                {"8", "12"},
                codes::NameSource::Kind::BuiltIn,
                13,
                12},
        Evening{"past_a_whole_scene",
                {"Brujah", "Gangrel", "Lasombra"},
                {"8", "9", "10"},
                codes::NameSource::Kind::BuiltIn,
                250,
                120},
        Evening{"a_names_file_of_fourteen_dealt_on",
                {"Ventrue"},
                {"6"},
                codes::NameSource::Kind::FullNames,
                131,
                30},
        Evening{"without_names", {"Nosferatu"}, {"13"}, codes::NameSource::Kind::None, 101, 3}),
    rowName);

bool mentions(std::string_view hook, std::string_view clan)
{
    return hook.find(clan) != std::string_view::npos;
}

// A Nosferatu "vuole un'informazione che solo i Nosferatu hanno" read oddly; a hook about
// another clan stays, and a typed clan beside the seven restricts nothing.
TEST(RollPlan, NoCharacterOfAHundredThousandHasAHookThatNamesItsOwnClan)
{
    Batch batch{{kOfferedClans.begin(), kOfferedClans.end()}, {"8", "12"}, 100000, {}};
    batch.clans.emplace_back("Nosferatu antichi");
    const RollRequest request = batch;
    const codes::NameSource names;
    RollPlan plan(request, codes::batchSeedOf("clan proprio"), names);
    NpcPersona persona;
    long characters = 0;
    long aboutAnotherClan = 0;
    long aboutItsOwnTypedClan = 0;
    while (const std::optional<PlannedCharacter> character = plan.next()) {
        ++characters;
        rollPersonaOf(*character, names, persona);
        for (const std::string_view clan : kOfferedClans) {
            const bool named = mentions(persona.manner, clan) || mentions(persona.want, clan);
            if (clan == character->clanText)
                ASSERT_FALSE(named) << codes::textOf(codes::groupedCode(character->code)) << ' '
                                    << persona.manner << " / " << persona.want;
            else if (character->code.clan == codes::kUnofferedClan && clan == "Nosferatu")
                aboutItsOwnTypedClan += named;
            else
                aboutAnotherClan += named;
        }
    }
    EXPECT_EQ(characters, 100000);
    EXPECT_GT(aboutAnotherClan, 100);
    EXPECT_GT(aboutItsOwnTypedClan, 0);
}

}  // namespace
}  // namespace crepomante::roll
