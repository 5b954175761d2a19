/*
 * Checks how the reward generators turn a range, a multiplier, a chance or a weight into concrete
 * amounts and previews. The helpers build currencies, reward types and range definitions, and
 * ScriptedRandom replaces chance with listed draws, so the borders of rounding, chance and weights
 * can be hit exactly. A test fills the script and passes it through Setup before it generates,
 * then compares the amount, or the range a preview shows.
 */
#include "engine/log/Log.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Testing/ScriptedRandom.h"
#include "game/Combat/Players/Hero.h"
#include "game/Rewards/ChooseOneRewardsDefinitionCollection.h"
#include "game/Rewards/ConcreteCardRangeRewardGenerator.h"
#include "game/Rewards/CurrencyRangeRewardGenerator.h"
#include "game/Rewards/RewardTypes.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/WeightedRewards.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using Korvel::Framework::Currencies::GameCurrency;
        using Korvel::Framework::MetaRewards::RewardType;
        using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
        using Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardDefinition;

        using Korvel::Framework::Testing::ScriptedRandom;

        // The id is what tests read back, as RewardId of a preview or as the winner of a weighted
        // draw, so currencies used together need different ids.
        std::shared_ptr<GameCurrency> Currency(const std::string& name, int32_t id)
        {
            auto currency = std::make_shared<GameCurrency>();
            currency->SetName(name);
            currency->SetId(id);
            return currency;
        }

        // Each type carries the name of the field it is stored in, so a test can tell from
        // Type()->Name() which field the generator chose.
        std::shared_ptr<RewardTypes> Types()
        {
            auto types = std::make_shared<RewardTypes>();
            types->UnitCardReward = std::make_shared<RewardType>("UnitCardReward");
            types->GoldReward = std::make_shared<RewardType>("GoldReward");
            types->ResourceRewardType = std::make_shared<RewardType>("ResourceRewardType");
            types->HeroReward = std::make_shared<RewardType>("HeroReward");
            types->CardRewardType = std::make_shared<RewardType>("CardRewardType");
            return types;
        }

        // The chance is a percentage. The default of 100 makes the entry certain, which lets the
        // preview begin at min instead of zero.
        CurrencyRangeRewardDefinition Range(const std::shared_ptr<GameCurrency>& currency, int32_t min, int32_t max,
                                            float chance = 100.0f)
        {
            CurrencyRangeRewardDefinition definition;
            definition.Currency = currency;
            definition.Min = min;
            definition.Max = max;
            definition.Chance = chance;
            return definition;
        }
    } // namespace

    TEST(ConcreteCardGeneratorTest, ACardRangeScalesEachDrawAndPreviewsBothEnds)
    {
        auto archer = std::make_shared<::Scripts::Cards::UnitCard>();
        archer->SetName("Archer");
        archer->SetId(12);
        ConcreteCardRangeRewardDefinition definition;
        definition.Min = 1;
        definition.Max = 3;
        definition.CardReference = ::Scripts::Cards::GameCardReference<>(archer);

        auto generator = std::make_shared<ConcreteCardRangeRewardGenerator>();
        generator->RewardTypes = Types();
        auto random = std::make_shared<ScriptedRandom>();
        // One draw for each pass of the loop below, covering the whole range from Min to Max.
        random->Ints = {1, 2, 3};
        generator->Setup(random);

        // Draws of 1, 2 and 3 from 1..3: 1.5 rounds to 2, 3.0 is 3, 4.5 rounds to 4.
        for (int32_t expected : {2, 3, 4})
        {
            auto amount = std::dynamic_pointer_cast<UnitCardRewardAmount>(generator->Generate(definition, 1.5f));
            ASSERT_NE(amount, nullptr);
            // Halves go to the even neighbour, which is why 4.5 gives 4 and not 5. A change to
            // ordinary rounding up would break both this loop and the preview.
            EXPECT_EQ(amount->Amount(), expected);
            EXPECT_EQ(amount->UnitCard(), archer.get());
            EXPECT_EQ(amount->CardType, CardRewardType::Random);
        }
        // The upper bound of a draw is exclusive: Max of 3 is asked for as 4, or the largest
        // amount could not come up. The range is also drawn unscaled, with the multiplier applied
        // afterwards.
        EXPECT_EQ(random->Asked, (std::vector<std::pair<int32_t, int32_t>>(3, {1, 4})));

        auto preview = generator->Preview(definition, 1.5f);
        // The ends go through the same scaling and rounding as a draw: 1 * 1.5 becomes 2 and 3 *
        // 1.5 becomes 4. The preview therefore promises exactly the amounts that can be generated.
        EXPECT_EQ(preview->PossibleAmounts(), Engine::Vector2Int(2, 4));
        EXPECT_EQ(preview->RewardName(), "2 - 4");
        EXPECT_EQ(preview->RewardId(), 12);
        EXPECT_EQ(preview->Type()->Name(), "UnitCardReward");

        // A reference without a card gives nothing.
        ConcreteCardRangeRewardDefinition empty;
        // A valid range of 2 to 2, so the null result comes from the absent card and not from the
        // amounts.
        empty.Min = empty.Max = 2;
        EXPECT_EQ(generator->Generate(empty, 1.0f), nullptr);
    }

    TEST(ConcreteCardGeneratorTest, AHeroRangeWithoutHeroesGivesNothingAndSaysSo)
    {
        auto generator = std::make_shared<HeroRangeRewardGenerator>();
        // The name is set because the warning has to contain it; that is how a reader of the log
        // finds the generator that lacks heroes.
        generator->SetName("HeroRewards");
        generator->RewardTypes = Types();
        HeroRangeRewardDefinition definition;
        definition.Min = 1;
        definition.Max = 2;

        // The capture has to exist before Generate runs, since it is there to collect the warning.
        Engine::Log::ScopedCapture log;
        EXPECT_EQ(generator->Generate(definition, 1.0f), nullptr);
        // Exactly one warning for one call. Callers get null and must be ready for it.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("HeroRewards"));

        // The preview still shows the hero type's range.
        auto preview = generator->Preview(definition, 1.0f);
        EXPECT_EQ(preview->PossibleAmounts(), Engine::Vector2Int(1, 2));
        EXPECT_EQ(preview->Type()->Name(), "HeroReward");
    }

    TEST(CurrencyChanceTest, AnEntryThatMayNotComePreviewsFromZero)
    {
        auto gold = Currency("Gold", 2);
        auto generator = std::make_shared<CurrencyRangeRewardGenerator>();
        generator->RewardTypes = Types();
        auto random = std::make_shared<ScriptedRandom>();
        generator->Setup(random);

        // With a chance of 30 the entry may give nothing, so the lower end drops from 10 to 0
        // while the upper end stays 20. The same range at the default chance, further down, keeps
        // 10.
        auto preview = generator->Preview(Range(gold, 10, 20, 30.0f), 1.0f);
        EXPECT_EQ(preview->PossibleAmounts(), Engine::Vector2Int(0, 20));
        EXPECT_EQ(preview->RewardId(), 2);
        EXPECT_EQ(preview->Type()->Name(), "GoldReward");
        EXPECT_EQ(generator->Preview(Range(gold, 10, 20), 1.0f)->PossibleAmounts(), Engine::Vector2Int(10, 20));

        // A draw of at most the chance keeps the amount; above it, the entry gives zero.
        random->Floats = {30.0f, 30.5f};
        auto kept =
            std::dynamic_pointer_cast<CurrencyRewardAmount>(generator->Generate(Range(gold, 10, 10, 30.0f), 1.0f));
        auto lost =
            std::dynamic_pointer_cast<CurrencyRewardAmount>(generator->Generate(Range(gold, 10, 10, 30.0f), 1.0f));
        ASSERT_NE(kept, nullptr);
        // A lost entry is still an amount object, holding zero, rather than null. Its range
        // shrinks to 0..0 as well.
        ASSERT_NE(lost, nullptr);
        EXPECT_EQ(kept->Amount(), 10);
        EXPECT_EQ(lost->Amount(), 0);
        EXPECT_EQ(lost->MinAmount, 0);
        EXPECT_EQ(lost->MaxAmount, 0);
    }

    TEST(ChooseOneTest, EachDefinitionWinsAsManyDrawsAsItsWeight)
    {
        // All definitions share one generator; only the currency tells which of them won.
        auto generator = std::make_shared<CurrencyRangeRewardGenerator>();
        const std::vector<std::shared_ptr<GameCurrency>> currencies{Currency("Gold", 2), Currency("Gems", 3),
                                                                    Currency("Wood", 4)};
        // Pairs each weight with the currency at the same index, so a case may have at most three
        // weights.
        const auto collection = [&](const std::vector<int32_t>& weights)
        {
            ChooseOneRewardsDefinitionCollection choose;
            for (size_t index = 0; index < weights.size(); ++index)
            {
                WeightedCurrencyRangeRewardsDefinition weighted;
                weighted.Weight = weights[index];
                weighted.Definition.Generator = generator;
                // A range of 1 to 1 keeps the amount fixed, as only the choice between definitions
                // matters here.
                weighted.Definition.Rewards = {Range(currencies[index], 1, 1)};
                choose.Definitions1.push_back(weighted);
            }
            return choose;
        };
        // The currency id of what a draw gives.
        const auto winner = [](ChooseOneRewardsDefinitionCollection& choose, int32_t draw)
        {
            auto random = std::make_shared<ScriptedRandom>();
            // A single scripted number, the weighted draw that picks the definition.
            random->Ints = {draw};
            choose.Setup(random);
            auto amounts = choose.GenerateSingle();
            // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in
            // a lambda that returns one. An empty result is handled below and ends as -1, which
            // matches no currency.
            EXPECT_EQ(amounts.size(), 1u);
            const auto* currency =
                amounts.empty() ? nullptr : dynamic_cast<const CurrencyRewardAmount*>(amounts[0].get());
            return currency != nullptr ? currency->Currency->Id() : -1;
        };

        struct Case
        {
            std::vector<int32_t> weights;
            int32_t draw;
            int32_t winnerId;
        };
        // Draws count from zero and walk through the weights in order. With weights 2 and 1, draws
        // 0 and 1 fall to the first definition and draw 2 to the second. With 0 and 5, even draw 0
        // skips the first, because a weight of zero takes up no draws.
        for (const Case& c : {Case{{1, 1, 1}, 0, 2}, Case{{1, 1, 1}, 1, 3}, Case{{1, 1, 1}, 2, 4}, Case{{0, 5}, 0, 3},
                              Case{{0, 5}, 4, 3}, Case{{2, 1}, 1, 2}, Case{{2, 1}, 2, 3}})
        {
            auto choose = collection(c.weights);
            EXPECT_EQ(winner(choose, c.draw), c.winnerId) << "draw " << c.draw << " of " << c.weights.size();
        }

        ChooseOneRewardsDefinitionCollection empty;
        EXPECT_TRUE(empty.GenerateSingle().empty());
        // Weights that add up to zero leave nothing to draw from, so the result is empty, just as
        // for a collection without definitions.
        auto weightless = collection({0, 0});
        EXPECT_TRUE(weightless.GenerateSingle().empty());
    }
} // namespace Scripts::Runtime::Rewards
