/*
 * Builds one unit card and one spell card and checks the change arguments created from each. The
 * kind is not passed in: Create derives it from the card it is given, along with the id.
 */
#include "game/Configuration/PlayerCardsChangeArgs.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    TEST(PlayerCardsChangeArgsTest, UnitAndSpellChangesCarryTheCardIdAndKind)
    {
        // Kept alive for the whole test, ahead of the card objects, so it is destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        auto unitCard = std::make_shared<Scripts::Cards::UnitCard>();
        unitCard->SetId(104);
        Scripts::Runtime::Cards::Units::ZelvanUnitCard unit;
        unit.Setup(unitCard, std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(), nullptr);
        auto spellCard = std::make_shared<Scripts::Cards::Spells::SpellCard>();
        spellCard->SetId(7);
        Scripts::Runtime::Spells::ZelvanSpellCard spell;
        spell.Setup(spellCard, std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(), nullptr);

        // The two cases use different ids and opposite flags, so a fixed or swapped value in
        // Create would fail at least one of them.
        const auto forUnit = Scripts::Events::PlayerCardsChangeArgs::Create(unit, true);
        EXPECT_EQ(forUnit.CardId, 104);
        EXPECT_EQ(forUnit.CardType, Scripts::Cards::CardType::Unit);
        EXPECT_TRUE(forUnit.IsNew);
        const auto forSpell = Scripts::Events::PlayerCardsChangeArgs::Create(spell, false);
        EXPECT_EQ(forSpell.CardId, 7);
        EXPECT_EQ(forSpell.CardType, Scripts::Cards::CardType::Spell);
        EXPECT_FALSE(forSpell.IsNew);
    }
} // namespace
