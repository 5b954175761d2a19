/*
 * Checks how the amount services choose, size and grant rewards, against the fakes that
 * AmountServices wires together. Scripted random draws make the choices repeatable, and log
 * captures check the messages. Card tests start from generic amounts, which RewardHelper or the
 * card service turns into a concrete type, and compare the outcome with the unlocked and owned
 * cards put into the fakes.
 */
#include "RewardServicesFakes.h"

#include "engine/log/Log.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/RewardHelper.h"
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"

#include <gtest/gtest.h>

namespace RewardServicesTests
{
    using namespace Scripts::Runtime::Rewards;
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;

    namespace
    {
        // Sets the kind, rarity and count but no card, so picking one is left to the service under
        // test.
        std::shared_ptr<CardRewardAmount> Generic(CardRewardType kind, const std::shared_ptr<GameCardRarity>& rarity,
                                                  int32_t amount)
        {
            auto reward = std::make_shared<CardRewardAmount>();
            reward->CardType = kind;
            reward->Rarity = rarity;
            reward->SetAmount(amount);
            return reward;
        }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Gold()
        {
            auto gold = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            gold->SetName("Gold");
            gold->SetId(1);
            return gold;
        }
    } // namespace

    // UnitCardRewardAmount is also a CardRewardAmount, so both rows fit it and their order
    // decides. A row for a derived class has to stand before its base class to be reached.
    TEST(AmountServiceFactoryTest, TheFirstRowWhoseClassTheAmountIsServesIt)
    {
        AmountServices services;
        auto factory = Engine::DataAsset::Create<ScriptableRewardAmountServiceFactory>();
        factory->Services = {{"CardRewardAmount", services.Cards}, {"UnitCardRewardAmount", services.Units}};
        const UnitCardRewardAmount unit;
        EXPECT_EQ(factory->GetService(unit), services.Cards.get());

        std::swap(factory->Services[0], factory->Services[1]);
        EXPECT_EQ(factory->GetService(unit), services.Units.get());
        // A base amount is served by no row of a derived class.
        EXPECT_EQ(factory->GetService(CardRewardAmount()), services.Cards.get());
        EXPECT_EQ(factory->GetService(CurrencyRewardAmount()), nullptr);

        // A row naming no amount class is logged and never matches.
        factory->Services = {{"NoSuchAmount", services.Currency}};
        Engine::Log::ScopedCapture capture;
        factory->Initialize(services.Context);
        EXPECT_TRUE(capture.Contains("The amount service row 'NoSuchAmount' names no reward amount class."));
        EXPECT_EQ(factory->GetService(CurrencyRewardAmount()), nullptr);
    }

    TEST(CurrencyAmountRewardServiceTest, ACurrencyRangeIsDrawnWithBothEndsAndGrantedAsAReward)
    {
        AmountServices services;
        auto amount = std::make_shared<CurrencyRewardAmount>();
        amount->Currency = Gold();
        amount->MinAmount = 5;
        amount->MaxAmount = 5;
        EXPECT_EQ(services.Currency->GenerateIfNecessary(amount)->Amount(), 5);

        amount->MaxAmount = 7;
        // Three values lie in 5 to 7, and the expected results match 5 plus the whole part of draw
        // times 3: 0.5 gives 1.5, so 6, and 0.99 gives 2.97, so 7.
        for (const auto& [draw, drawn] : {std::pair{0.0f, 5}, std::pair{0.5f, 6}, std::pair{0.99f, 7}})
        {
            Engine::Random::ScriptDraws({draw});
            EXPECT_EQ(services.Currency->GenerateIfNecessary(amount).get(), amount.get());
            EXPECT_EQ(amount->Amount(), drawn) << draw;
        }

        // The amount still holds the 7 of the last draw, which is the count the wallet logs.
        services.Currency->Claim(*amount);
        ASSERT_EQ(services.Wallet.Log.size(), 1u);
        EXPECT_EQ(services.Wallet.Log[0], (Scripts::Testing::FakeWallet::Entry{"reward", "<none>", 1, 7}));

        // Without a currency nothing is granted, and the amount is logged.
        Engine::Log::ScopedCapture capture;
        services.Currency->Claim(CurrencyRewardAmount());
        EXPECT_EQ(services.Wallet.Log.size(), 1u);
        EXPECT_TRUE(capture.Contains("A currency reward without a currency grants nothing"));
    }

    // Cards of rarity 1, 2 and 4 are unlocked. Rarity 4 matches exactly; 3 has no card and drops
    // to 2; 0 has nothing at or below it, so all three cards are in play, and a draw of 0.9 takes
    // the third (0.9 * 3 = 2.7, index 2).
    TEST(UnitCardRewardAmountServiceTest, ARarityNoCardHasFallsBackToTheHighestLowerThenToAny)
    {
        AmountServices services;
        const auto common = Unit(10, Rarity(1));
        const auto rare = Unit(20, Rarity(2));
        const auto legendary = Unit(40, Rarity(4));
        services.UnitCards.Unlocked = {UnitCardReference(common), UnitCardReference(rare),
                                       UnitCardReference(legendary)};
        // Card 20 is the only owned one, which is why just the cases that end on it expect New to
        // be false.
        services.UnitDatabase.Owned = {20};
        struct Case
        {
            int32_t Rarity;
            float Draw;
            int32_t Card;
            bool New;
        };
        // A draw of 0.9 on rarity 2 still yields card 20, because the pool holds that one card.
        for (const Case& c : {Case{4, 0, 40, true}, Case{3, 0, 20, false}, Case{2, 0.9f, 20, false},
                              Case{0, 0, 10, true}, Case{0, 0.9f, 40, true}})
        {
            auto amount = RewardHelper::AsUnit(*Generic(CardRewardType::Unit, Rarity(c.Rarity), 3));
            Engine::Random::ScriptDraws({c.Draw});
            const auto generated = services.Units->GenerateIfNecessary(amount);
            ASSERT_NE(generated, nullptr) << c.Rarity;
            EXPECT_EQ(generated->CardId(), c.Card) << c.Rarity;
            EXPECT_EQ(generated->IsNewReward(), c.New) << c.Rarity;
            // Unlike the spell service, the unit service does not cut the count to what the card
            // can take.
            EXPECT_EQ(generated->Amount(), 3);
        }
    }

    // The card fits the rarity but not fraction 5. The filter runs after the rarity step, so the
    // pool ends up empty and no fallback follows.
    TEST(UnitCardRewardAmountServiceTest, FactionsNoCardBelongsToGiveNoCard)
    {
        AmountServices services;
        services.UnitCards.Unlocked = {UnitCardReference(Unit(10, Rarity(1)))};
        auto amount = RewardHelper::AsUnit(*Generic(CardRewardType::Unit, Rarity(1), 3));
        auto fraction = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
        fraction->SetId(5);
        amount->Fractions->push_back(fraction);

        Engine::Log::ScopedCapture capture;
        EXPECT_EQ(services.Units->GenerateIfNecessary(amount), nullptr);
        // No card has been set on the amount yet, so its name in the message reads None.
        EXPECT_TRUE(capture.Contains("selected card is null None"));
    }

    // Bolt is dropped as maxed, so Shield is the one candidate and no draw needs scripting. Of the
    // 10 copies 6 do not fit, which leaves 10 - 6 = 4.
    TEST(SpellCardAmountRewardServiceTest, MaxedCardsAreNotChosenAndTheCountIsCutToWhatTheCardTakes)
    {
        AmountServices services;
        const auto bolt = Spell(1, Rarity(2));
        const auto shield = Spell(2, Rarity(2));
        services.SpellCards.Unlocked = {bolt, shield};
        services.SpellCards.Maxed = {services.SpellCards.Own(bolt, 30, 40)};
        // Shield holds 6 of the 10 copies of its top level: 4 more fit.
        services.SpellCards.Own(shield, 6, 8);
        services.SpellCards.MaxCards = 10;

        auto amount = RewardHelper::AsSpell(*Generic(CardRewardType::Spell, Rarity(2), 10));
        const auto generated = services.Spells->GenerateIfNecessary(amount);
        ASSERT_NE(generated, nullptr);
        EXPECT_EQ(generated->CardId(), 2);
        EXPECT_FALSE(generated->IsNewReward());
        EXPECT_EQ(generated->Amount(), 4);

        // Every card maxed: nothing to choose.
        services.SpellCards.Unlocked = {bolt};
        EXPECT_EQ(
            services.Spells->GenerateIfNecessary(RewardHelper::AsSpell(*Generic(CardRewardType::Spell, Rarity(2), 1))),
            nullptr);
    }

    // The Random kind takes two draws: the first decides between spell and unit, the second picks
    // the card. 0.1 falls on the spell side and 0.2 on the unit side.
    TEST(CardRewardAmountServiceTest, ARandomCardBecomesASpellOnlyWhenASpellOfItsRarityIsUnlocked)
    {
        AmountServices services;
        services.UnitCards.Unlocked = {UnitCardReference(Unit(10, Rarity(2)))};
        // The one spell has rarity 1 while the request is for 2; a lower rarity is not enough to
        // choose a spell, although the card pools do fall back downwards.
        services.SpellCards.Unlocked = {Spell(1, Rarity(1))};

        // A spell draw, but no spell of rarity 2: a unit.
        Engine::Random::ScriptDraws({0.1f, 0.0f});
        auto generated = services.Cards->GenerateIfNecessary(Generic(CardRewardType::Random, Rarity(2), 2));
        EXPECT_NE(dynamic_cast<UnitCardRewardAmount*>(generated.get()), nullptr);

        services.SpellCards.Unlocked.push_back(Spell(3, Rarity(2)));
        for (const auto& [draw, spell] : {std::pair{0.1f, true}, std::pair{0.2f, false}})
        {
            Engine::Random::ScriptDraws({draw, 0.0f});
            generated = services.Cards->GenerateIfNecessary(Generic(CardRewardType::Random, Rarity(2), 2));
            EXPECT_EQ(dynamic_cast<SpellCardRewardAmount*>(generated.get()) != nullptr, spell) << draw;
            // Spell 1 stays unlocked but has the wrong rarity, so a spell draw must end on card 3.
            EXPECT_EQ(generated->CardId(), spell ? 3 : 10);
        }

        EXPECT_EQ(services.Cards->GenerateIfNecessary(Generic(CardRewardType::Specific, Rarity(2), 2)), nullptr);
        // Claiming a generic amount throws even when its kind is Unit; GenerateIfNecessary has to
        // turn it into a concrete type first.
        EXPECT_THROW(services.Cards->Claim(*Generic(CardRewardType::Unit, Rarity(2), 2)), std::logic_error);
    }

    // The wanted rarity is a preference here: 3 is asked for, and with just a rarity 1 hero
    // unlocked that hero is given. The same amount serves both calls, as the one that finds no
    // hero leaves it usable.
    TEST(HeroRewardServiceTest, WithoutAnUnlockedHeroThereIsNoAmount)
    {
        AmountServices services;
        auto amount = RewardHelper::AsHero(*Generic(CardRewardType::Hero, Rarity(3), 1));
        EXPECT_EQ(services.HeroService->GenerateIfNecessary(amount), nullptr);

        // Of another rarity only: that hero.
        services.HeroCards.Unlocked = {HeroCardReference(HeroCard(7, Rarity(1)))};
        const auto generated = services.HeroService->GenerateIfNecessary(amount);
        ASSERT_NE(generated, nullptr);
        EXPECT_EQ(generated->GameCard()->Id(), 7);
        EXPECT_TRUE(generated->IsNewReward());
    }

    // The first claim adds one copy and raises it; the second finds the card owned and only
    // raises, so the log shows one add and two raises.
    TEST(UpgradeCardRewardAmountServiceTest, AnUnownedCardIsAddedThenRaised)
    {
        AmountServices services;
        auto upgrade = std::make_shared<UpgradeCardRewardAmount>();
        upgrade->UpgradeCard = Unit(12, Rarity(1));
        services.Upgrades->Claim(*upgrade);
        services.Upgrades->Claim(*upgrade);
        EXPECT_EQ(services.UnitDatabase.Changes, (std::vector<std::string>{"add 12 x1", "raise 12", "raise 12"}));
    }
} // namespace RewardServicesTests
