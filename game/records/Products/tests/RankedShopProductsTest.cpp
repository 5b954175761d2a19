/*
 * Checks which table entry each ranked product answers with as the player's arena changes. The
 * fixture shares one in-memory progress object among the products, and the tests move the arena by
 * writing to it directly, with no second Initialize. Since every generated entry is worth its own
 * rank, a returned currency value tells which entry was picked. Further tests cover empty tables,
 * cards and the base bundle fallback.
 */
#include "game/Products/RankedShopProducts.h"

#include "framework/Core/DependencyDescriptor.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Scripts::Runtime::Shop::Products;
    using Korvel::Framework::Currencies::CurrencyChange;

    // Each entry's one currency line is worth its rank, so the entry shows in what a product answers.
    template <typename TEntry> std::vector<TEntry> Ranks(std::initializer_list<int32_t> ranks)
    {
        // Keeps the order of the given ranks and any duplicates, both of which the lookups depend
        // on. Ranks({1, 3, 5}) gives three entries worth 1, 3 and 5, without cards.
        std::vector<TEntry> entries;
        for (const int32_t rank : ranks)
        {
            TEntry entry;
            entry.Rank = rank;
            entry.Rewards = {CurrencyChange{{}, rank}};
            entries.push_back(entry);
        }
        return entries;
    }

    class RankedShopProductsTest : public ::testing::Test
    {
    protected:
        RankedShopProductsTest()
        {
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // Must precede the Initialize calls below, which look the service up in this context.
            context.DependencyManager().Register(Descriptor(&progress));
            // The names matter because a failed lookup puts them in its message.
            exact->SetName("GemsAndCards");
            floor->SetName("ChestGemsAndCards");
            currency->SetName("Gems");
            exact->RankRewards = Ranks<RankCardGameCurrencyRewards>({1, 3, 5});
            floor->RankRewards = Ranks<RankCardGameCurrencyRewards>({1, 3, 5});
            currency->RankRewards = Ranks<RankGameCurrencyRewards>({1, 3, 5});
            exact->Initialize(context);
            floor->Initialize(context);
            currency->Initialize(context);
        }

        // Declared before the context and the products, so it is destroyed after them and their
        // pointers to it stay valid throughout.
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::FakeGameContext context;
        std::shared_ptr<CardsAndCurrencyRankedShopProduct> exact =
            Engine::DataAsset::Create<CardsAndCurrencyRankedShopProduct>();
        std::shared_ptr<ChestAndCardAndCurrencyRankedShopProduct> floor =
            Engine::DataAsset::Create<ChestAndCardAndCurrencyRankedShopProduct>();
        std::shared_ptr<CurrencyRankedShopProduct> currency = Engine::DataAsset::Create<CurrencyRankedShopProduct>();
    };

    TEST_F(RankedShopProductsTest, ExactLookUpsFallToTheEdgesAndFloorLookUpsToTheRankBelow)
    {
        // Exact is the value expected from the two products with the edge fallback, and Floor the
        // one from the chest with cards.
        struct Case
        {
            int32_t Arena;
            int32_t Exact;
            int32_t Floor;
        };
        // Arena 4 is the case that separates the rules: there is no entry 4, so the exact lookup
        // goes to the last entry, 5, and the floor lookup to 3. Arenas 2, 0 and 9 cover the
        // fallbacks, and 3 a direct hit.
        for (const Case& c : {Case{4, 5, 3}, Case{3, 3, 3}, Case{2, 1, 1}, Case{0, 1, 1}, Case{9, 5, 5}})
        {
            // Read when asked: a promotion changes what the next purchase grants.
            progress.State.ArenaProgres.MaxArenaReached = c.Arena;
            EXPECT_EQ(exact->Rewards().Rewards.front().Value, c.Exact) << "arena " << c.Arena;
            EXPECT_EQ(currency->Rewards().Rewards.front().Value, c.Exact) << "arena " << c.Arena;
            EXPECT_EQ(floor->Rewards().Rewards.front().Value, c.Floor) << "arena " << c.Arena;
        }
    }

    TEST_F(RankedShopProductsTest, AnEmptyTableFailsWithTheProductsName)
    {
        exact->RankRewards.clear();
        floor->RankRewards.clear();
        currency->RankRewards.clear();
        // Both lookup rules are asked, since each has its own check for an empty table.
        for (const auto& ask :
             std::vector<std::function<void()>>{[&] { exact->Rewards(); }, [&] { floor->Rewards(); },
                                                [&] { floor->RewardUnitCards(); }, [&] { currency->Rewards(); }})
            EXPECT_THROW(ask(), std::invalid_argument);
        try
        {
            floor->Rewards();
        }
        catch (const std::invalid_argument& error)
        {
            // The whole text is compared, so the floor lookup must word its error as the exact one
            // does and end with the product's name.
            EXPECT_STREQ(error.what(), "Trying to get rewards for rank where rewards are empty ChestGemsAndCards");
        }
    }

    TEST_F(RankedShopProductsTest, TheCardsComeFromTheFloorEntry)
    {
        auto knight = std::make_shared<Scripts::Cards::UnitCard>();
        UnitCardReward reward;
        reward.CardReference = Scripts::Cards::GameCardReference<>(knight);
        reward.Amount = 4;
        // Index 1 is the entry for rank 3. The other two keep no cards, so a card in the answer
        // proves that this entry was used.
        exact->RankRewards[1].CardRewards = {reward};
        // At arena 4 the floor entry is 3, while an exact lookup would reach entry 5 and find no
        // cards.
        progress.State.ArenaProgres.MaxArenaReached = 4;

        const auto cards = exact->RewardUnitCards();
        // Stops the test on a wrong count, as cards[0] below would otherwise read past the end.
        ASSERT_EQ(cards.size(), 1u);
        auto* amount = dynamic_cast<Scripts::Runtime::Rewards::UnitCardRewardAmount*>(cards[0].get());
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GameCard(), knight.get());
        EXPECT_EQ(amount->Amount(), 4);
        EXPECT_NE(exact->RewardUnitCard(), nullptr);

        // Arena 2 falls to the entry for rank 1, which has no cards: the list is empty, but asking
        // for a single card throws.
        progress.State.ArenaProgres.MaxArenaReached = 2;
        EXPECT_TRUE(exact->RewardUnitCards().empty());
        EXPECT_THROW(exact->RewardUnitCard(), std::invalid_argument) << "an entry without cards has no first card";
    }

    TEST_F(RankedShopProductsTest, TheRankedChestBundleFollowsTheArenaAndFallsBackToItsBaseBundle)
    {
        auto chest = Engine::DataAsset::Create<ChestAndCurrencyRankedShopProduct>();
        chest->SetName("ChestAndGems");
        chest->RankRewards = Ranks<RankGameCurrencyRewards>({3, 4, 5, 5, 6, 7, 8});
        // Worth 50 rather than 5, so the arena 5 case below fails if the later duplicate is ever
        // picked.
        chest->RankRewards[3].Rewards.front().Value = 50; // the second arena-5 entry
        chest->_GameRewards.Rewards = {CurrencyChange{{}, 99}};
        chest->Initialize(context);
        // Asked through the interface, so the test also shows that the ranked override is the one
        // that answers.
        const Korvel::Framework::Shop::IGameRewardsProduct& sold = *chest;

        struct Case
        {
            int32_t Arena;
            int32_t Bundle;
        };
        // Arenas 0, 1 and 2 take the first entry, 3, while 9 and 12 take the last, 8.
        for (const Case& c : {Case{1, 3}, Case{12, 8}, Case{5, 5}, Case{0, 3}, Case{2, 3}, Case{9, 8}})
        {
            progress.State.ArenaProgres.MaxArenaReached = c.Arena;
            EXPECT_EQ(sold.Rewards().Rewards.front().Value, c.Bundle) << "arena " << c.Arena;
        }

        chest->RankRewards.clear();
        EXPECT_EQ(sold.Rewards().Rewards.front().Value, 99) << "no table: the base bundle, not a failed purchase";
    }
} // namespace
