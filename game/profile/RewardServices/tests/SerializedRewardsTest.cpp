/*
 * Turns serialized reward descriptions into concrete reward amounts and checks which card or
 * currency, and how many, come out. The SerializedRewards fixture wires a rate table, fake card
 * collections and two registered services into one context before it initializes the factory. Each
 * test then passes a description and a seeded random source to Factory.Create, and in one case a
 * filter. Results are compared as short texts from Describe, by card id or by address, so a test
 * can accept either of two equally valid draws.
 */
#include "RewardServicesFakes.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "game/RewardServices/DollarConversionService.h"
#include "game/RewardServices/PlayerDatabaseIsNewCardResolver.h"
#include "game/RewardServices/SerializedRewardFactoryService.h"
#include "game/Rewards/ZelvanCurrency.h"

#include <gtest/gtest.h>

namespace RewardServicesTests
{
    using namespace Scripts::Runtime::Rewards;
    using Korvel::Framework::Core::Randomization::SeedRandom;
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

    namespace
    {
        // Two currencies share a category by holding the same pointer, so the fixture calls this
        // once for category 1, keeps the result in Resources and hands it to both currencies and
        // to the test's reward.
        std::shared_ptr<Scripts::Runtime::Currencies::CurrencyType> Category(int32_t id)
        {
            auto category = Engine::DataAsset::Create<Scripts::Runtime::Currencies::CurrencyType>();
            category->SetName("Category" + std::to_string(id));
            category->SetId(id);
            return category;
        }

        std::shared_ptr<Scripts::Runtime::Currencies::ZelvanCurrency> Resource(
            int32_t id, const std::shared_ptr<Scripts::Runtime::Currencies::CurrencyType>& category)
        {
            auto currency = std::make_shared<Scripts::Runtime::Currencies::ZelvanCurrency>();
            currency->SetName("Resource" + std::to_string(id));
            currency->SetId(id);
            currency->Type = category;
            return currency;
        }

        // Rejects every amount and keeps each one it was shown.
        class RejectingFilter final : public ISerializedRewardFilter
        {
        public:
            // Bare addresses that keep nothing alive. Compare them with an amount the test still
            // owns, and do not dereference the entries of earlier draws.
            std::vector<const IRewardAmount*> Seen;

            bool IsValid(const IRewardAmount& reward) override
            {
                Seen.push_back(&reward);
                return false;
            }
        };

        // The player's cards and the conversion behind the factory: two resources of category 1,
        // three unit cards of rarities 1, 2 and 2, two heroes of rarity 1.
        struct SerializedRewards : AmountServices
        {
            // Has to stay above Factory: members are initialized in declaration order, and the
            // initializer of Factory reads this pointer.
            std::shared_ptr<Scripts::Runtime::Currencies::CurrencyType> Resources = Category(1);
            Scripts::Runtime::Settings::RewardExchangeRateSettings Rates;
            // Takes the address of Rates while the table is still empty. The constructor body
            // fills it later, and the 10 copies expected for 2.5 dollars show that the later
            // values are the ones used.
            DollarConversionService Dollars{&Rates, nullptr};
            PlayerDatabaseIsNewCardResolver IsNew;
            // Gems stands between the two resources without a category, so a draw by category has
            // to pass over it and a draw by position alone would be noticed.
            SerializedRewardFactoryService Factory{{Resource(11, Resources), Gems(), Resource(12, Resources)}};

            // Fills the rates and the cards first, then registers the services, then initializes.
            // The context and Dollars hold addresses of members of this object, so it must not be
            // copied or moved afterwards.
            SerializedRewards()
            {
                Rates.Rates.resize(1);
                Rates.Rates[0].CurrencyRates.resize(1);
                Rates.Rates[0].CurrencyRates[0].Currency = Gems();
                Rates.Rates[0].CurrencyRates[0].m_Rate = 10;
                // Only rarity 2 gets a unit rate: 4 copies a dollar, so 2.5 dollars buy 2.5 * 4 =
                // 10 copies. The resources get no rate on purpose, which is how the tests reach
                // the amount of 1.
                Rates.Rates[0].UnitRarityRates.resize(1);
                Rates.Rates[0].UnitRarityRates[0].Rarity = Rarity(2);
                Rates.Rates[0].UnitRarityRates[0].m_Rate = 4;
                UnitCards.Unlocked = {UnitCardReference(Unit(10, Rarity(1))), UnitCardReference(Unit(20, Rarity(2))),
                                      UnitCardReference(Unit(21, Rarity(2)))};
                HeroCards.All = {HeroCardReference(HeroCard(1, Rarity(1))), HeroCardReference(HeroCard(2, Rarity(1)))};
                // Owning 21 but not 20 gives the two units of rarity 2 different answers from
                // IsNew: 20 is described with "new" and 21 without it.
                UnitDatabase.Owned = {21};
                auto& services = Context.DependencyManager();
                services.Register(&Dollars);
                services.Register(&IsNew);
                IsNew.Initialize(Context);
                Factory.Initialize(Context);
            }

            // The static local makes one gem currency for the whole process, so the rate table and
            // the factory's currency list refer to the same object.
            static std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Gems()
            {
                static auto gems = []
                {
                    auto currency = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
                    currency->SetName("Gems");
                    currency->SetId(2);
                    return currency;
                }();
                return gems;
            }
        };

        // Names a rarity instead of a card, so the factory has to choose between units 20 and 21.
        // With 0 dollars the reward carries no price to convert.
        SerializedReward RarityBasedUnit(float dollars)
        {
            SerializedReward unit;
            unit.RewardType = SerializedRewardType::Unit;
            unit.RarityBased = true;
            unit.Rarity = Rarity(2);
            unit.Dollars = dollars;
            return unit;
        }

        // Gives texts such as "card 20 x10 new" or "Resource11 x1". Cards are tried first. The
        // reference cast below throws std::bad_cast for an amount that is neither card nor
        // currency, so an unexpected kind fails the test instead of getting a misleading text.
        std::string Describe(const IRewardAmount& amount)
        {
            if (const auto* card = dynamic_cast<const CardRewardAmount*>(&amount))
                return "card " + std::to_string(card->CardId()) + " x" + std::to_string(card->Amount()) +
                       (card->IsNewReward() ? " new" : "");
            const auto& currency = dynamic_cast<const CurrencyRewardAmount&>(amount);
            return (currency.Currency ? currency.Currency->Name() : std::string("none")) + " x" +
                   std::to_string(currency.Amount());
        }
    } // namespace

    TEST(SerializedRewardsTest, OneSeedMakesTheSameRewards)
    {
        SerializedRewards services;
        SerializedReward unit = RarityBasedUnit(2.5f);
        SerializedReward resource;
        resource.RewardType = SerializedRewardType::CurrencyType;
        resource.CurrencyType = services.Resources;
        resource.Dollars = 1;

        // Starts a fresh SeedRandom on each call but shares it among the six rewards, so every
        // draw depends on how many numbers the earlier ones used up. Even positions are units and
        // odd ones resources.
        const auto roll = [&services, &unit, &resource](int32_t seed)
        {
            SeedRandom random(seed);
            std::vector<std::string> made;
            for (int index = 0; index < 6; ++index)
                made.push_back(Describe(*services.Factory.Create(index % 2 == 0 ? unit : resource, random, 0, nullptr,
                                                                 "GenerateChallengeRewards")));
            return made;
        };
        const auto first = roll(1234);
        // Both rolls go through the same factory, so equality also shows that nothing left over
        // from the first roll influences the second.
        EXPECT_EQ(roll(1234), first);
        // Units of rarity 2 only, at 4 copies a dollar; resources of the category only, without a rate.
        for (size_t index = 0; index < first.size(); ++index)
        {
            const std::string& made = first[index];
            if (index % 2 == 0)
                EXPECT_TRUE(made == "card 20 x10 new" || made == "card 21 x10") << made;
            else
                EXPECT_TRUE(made == "Resource11 x1" || made == "Resource12 x1") << made;
        }
    }

    // Both heroes have rarity 1 while the reward asks for 5, so no hero matches and the draw falls
    // back to the two of them. Category 9 belongs to no currency in the factory, which yields an
    // amount of 1 with a null currency rather than an exception.
    TEST(SerializedRewardsTest, ARarityNoCardHasPicksAmongAllAndACategoryWithoutCurrencyGivesOne)
    {
        SerializedRewards services;
        SeedRandom random(7);
        SerializedReward hero;
        hero.RewardType = SerializedRewardType::Hero;
        hero.RarityBased = true;
        hero.Rarity = Rarity(5);
        const auto made = services.Factory.Create(hero, random, 0, nullptr, "test");
        const int32_t id = dynamic_cast<const HeroRewardAmount&>(*made).CardId();
        EXPECT_TRUE(id == 1 || id == 2) << id;
        EXPECT_EQ(made->Amount(), 1);

        SerializedReward nothing;
        nothing.RewardType = SerializedRewardType::CurrencyType;
        nothing.CurrencyType = Category(9);
        const auto currency = services.Factory.Create(nothing, random, 0, nullptr, "test");
        EXPECT_EQ(Describe(*currency), "none x1");
    }

    TEST(SerializedRewardsTest, ARejectingFilterLetsTheSixteenthDrawThrough)
    {
        SerializedRewards services;
        SeedRandom random(3);
        const SerializedReward unit = RarityBasedUnit(0);
        RejectingFilter filter;
        const auto made = services.Factory.Create(unit, random, 0, &filter, "test");
        // The filter is asked about all sixteen draws, the last included, but its answer no longer
        // counts for that one. This bound keeps a filter that accepts nothing from looping
        // forever.
        ASSERT_EQ(filter.Seen.size(), 16u);
        // Compares addresses: the caller receives the very object the filter saw last, not a copy
        // or a further draw.
        EXPECT_EQ(filter.Seen.back(), made.get());
    }

    TEST(SerializedRewardsTest, ARewardNamesItsKindObjectAndPrice)
    {
        SerializedRewards services;
        SerializedReward unit = RarityBasedUnit(2.5f);
        EXPECT_EQ(unit.ToString(), "Unit R2 : $2.5");

        // The cast makes a kind outside the ones the factory can build. The rarity and price stay
        // set, so the message below can still show the price.
        unit.RewardType = static_cast<SerializedRewardType>(9);
        SeedRandom random(1);
        try
        {
            services.Factory.Create(unit, random, 0, nullptr, "GenerateChallengeRewards");
            // Reached only if Create returns. FAIL records the failure and leaves the test by a
            // plain return, so the handler below does not swallow it.
            FAIL() << "a reward of no kind was made";
        }
        catch (const std::runtime_error& error)
        {
            // The two spaces before the colon are intended: for an unknown kind the object part of
            // the text is empty. The source name passed to Create ends the message.
            EXPECT_STREQ(error.what(), "Could not generate reward Unknown  : $2.5 from GenerateChallengeRewards");
        }
    }
} // namespace RewardServicesTests
