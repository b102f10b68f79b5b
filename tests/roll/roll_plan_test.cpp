// What a batch's plan hands each character: a hook that never names the character's own clan,
// the same one that the scene chose the character's seed by.
#include "codes/seed_mixing.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "roll/roll_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace crepomante::roll {
namespace {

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
