/*
 * Checks two reward paths: turning a generic card amount into a unit, spell or hero amount, and
 * drawing a currency amount from one category of currencies. The conversion test fills one generic
 * amount and reads the same values back from the converted copies, first without a card and then
 * with one. The generator test scripts the random source, so both the chosen currency and the
 * amount can be stated exactly.
 */
#include "RewardsFakes.h"

#include "engine/core/Random.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/CurrencyTypeRangeRewardGenerator.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/RewardHelper.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

using namespace RewardsTests;
using Korvel::Framework::MetaRewards::Amounts::AmountType;
using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
using Scripts::Runtime::Rewards::CardRewardAmount;
namespace RewardHelper = Scripts::Runtime::Rewards::RewardHelper;

TEST(RewardHelperTest, AConcreteKindCopiesTheGenericAmountWithOrWithoutACard)
{
    // No card is set at first, so the conversion has to cope with a null card: the copy then
    // reports id -1.
    CardRewardAmount generic;
    generic.Type = AmountType::Amount;
    generic.Probability = 40;
    generic.MinAmount = 2;
    generic.MaxAmount = 6;
    generic.SetAmount(4);
    generic.CardType = Scripts::Runtime::Rewards::CardRewardType::Unit;

    const auto unit = RewardHelper::AsUnit(generic);
    EXPECT_EQ(unit->GameCard(), nullptr);
    EXPECT_EQ(unit->CardId(), -1);
    EXPECT_EQ(unit->Type, AmountType::Amount);
    EXPECT_EQ(unit->Probability, 40.0f);
    EXPECT_EQ(unit->MinAmount, 2);
    EXPECT_EQ(unit->MaxAmount, 6);
    EXPECT_EQ(unit->Amount(), 4);
    EXPECT_EQ(unit->CardType, Scripts::Runtime::Rewards::CardRewardType::Unit);
    // The copy owns a list of fractions even when there is nothing to put in it, so callers find
    // an empty list and not null.
    ASSERT_NE(unit->Fractions, nullptr);
    EXPECT_TRUE(unit->Fractions->empty());

    auto card = Engine::DataAsset::Create<Scripts::Cards::UnitCard>();
    card->SetId(12);
    generic.SetGameCard(card);
    // The card inside is a unit card, yet the spell amount still reports its id 12: the conversion
    // carries the card over without matching its kind.
    EXPECT_EQ(RewardHelper::AsSpell(generic)->CardId(), 12);
    EXPECT_EQ(RewardHelper::AsHero(generic)->Amount(), 4);
}

TEST(CurrencyTypeRangeRewardGeneratorTest, ACurrencyOfTheCategoryIsDrawnAndNoneOfItGivesACurrencylessAmount)
{
    auto resources = Engine::DataAsset::Create<Scripts::Runtime::Currencies::CurrencyType>();
    resources->SetId(1);
    auto keys = Engine::DataAsset::Create<Scripts::Runtime::Currencies::CurrencyType>();
    keys->SetId(2);
    auto wood = Engine::DataAsset::Create<Scripts::Runtime::Currencies::ZelvanCurrency>();
    wood->SetId(20);
    wood->Type = resources;
    auto stone = Engine::DataAsset::Create<Scripts::Runtime::Currencies::ZelvanCurrency>();
    stone->SetId(21);
    stone->Type = resources;

    Scripts::Runtime::Rewards::CurrencyTypeRangeRewardGenerator generator;
    generator.Currencies = {wood, stone};
    Scripts::Runtime::Rewards::CurrencyTypeRangeRewardDefinition definition;
    // Min equal to Max leaves 5 as the only value in the range, so the expected amounts depend on
    // the scale alone.
    definition.Min = 5;
    definition.Max = 5;
    definition.Type = resources;

    // With two matching currencies a draw of 0.75 lands in the upper half, which is stone with id
    // 21. The scale then gives 5 x 1.5 = 7.5.
    Engine::Random::ScriptDraws({0.75f});
    const auto drawn = std::dynamic_pointer_cast<CurrencyRewardAmount>(generator.Generate(definition, 1.5f));
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn->Currency.Get(), nullptr);
    EXPECT_EQ(drawn->Currency->Id(), 21) << "the draw picks among the category's currencies";
    EXPECT_EQ(drawn->Amount(), 8) << "7.5 rounds to even";

    // Neither listed currency has this type. The generator still returns an amount of 5, with its
    // currency left null, so a caller must check the currency before using it.
    definition.Type = keys;
    const auto none = std::dynamic_pointer_cast<CurrencyRewardAmount>(generator.Generate(definition, 1));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Currency.Get(), nullptr);
    EXPECT_EQ(none->Amount(), 5);
    // The scripted draws live in the shared random source, not in the generator, and would
    // otherwise carry over into later tests.
    Engine::Random::Reset();
}
