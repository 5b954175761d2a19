/*
 * Rolls the shipped Wooden chest with the shipped reward service and follows the rewards into a
 * fake wallet and card collection. The fixture loads both assets and initializes the service with
 * the player's context; Roll seeds the engine's global random state, keeps the rewards in m_Rolled
 * and returns them as texts. The test compares texts for repeatability, then claims the kept
 * rewards through the service's own amount factory.
 */
#include "RewardServicesFakes.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/CurrencyEvents.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/RewardServices/RewardServiceTypes.h"
#include "game/RewardServices/ZelvanRewardService.h"
#include "game/Rewards/RewardAssetTypes.h"
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <gtest/gtest.h>

namespace RewardServicesTests
{
    using namespace Scripts::Runtime::Rewards;

    namespace
    {
        // The shipped Wooden chest and the shipped amount services, over the player's fakes.
        class ShippedChestRollTest : public ::testing::Test
        {
        protected:
            // The types are registered before the two loads, which create objects of those types.
            // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load only
            // leaves a null pointer here and the test body checks for it.
            ShippedChestRollTest()
            {
                Korvel::Framework::Currencies::RegisterCurrencyTypes();
                RegisterRewardAssetTypes();
                RegisterRewardServiceTypes();
                m_Catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
                m_Chest =
                    std::dynamic_pointer_cast<ZelvanRewardChest>(m_Catalog.LoadPinned("assets/chests/WoodenChest"));
                m_Service = std::dynamic_pointer_cast<ZelvanRewardService>(
                    m_Catalog.LoadPinned("assets/services/ZelvanRewardService"));
                if (m_Service != nullptr)
                    m_Service->Initialize(m_Player.Context);
            }

            // Seeding on every call makes a roll independent of the ones before it. The rewards
            // stay in m_Rolled until the next call replaces them, so any check on m_Rolled
            // concerns the latest roll.
            std::vector<std::string> Roll(int32_t seed, int32_t rank)
            {
                Engine::Random::InitState(seed);
                m_Rolled = m_Service->GetRewards(*m_Chest, rank);
                std::vector<std::string> texts;
                for (const auto& reward : m_Rolled)
                {
                    if (const auto* card = dynamic_cast<const CardRewardAmount*>(reward.get()))
                        texts.push_back("card " + std::to_string(card->CardId()) + " x" +
                                        std::to_string(card->Amount()));
                    else
                        texts.push_back(
                            dynamic_cast<const Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount&>(*reward)
                                .ToString());
                }
                return texts;
            }

            // Comes first among the members: it exists before the catalog reference below is taken
            // and outlives the assets and the player's fakes.
            Engine::Testing::HeadlessRuntime m_Runtime;
            AmountServices m_Player;
            Engine::Catalog& m_Catalog = Engine::Catalog::Current();
            std::shared_ptr<ZelvanRewardChest> m_Chest;
            std::shared_ptr<ZelvanRewardService> m_Service;
            ZelvanRewardService::RewardList m_Rolled;
        };
    } // namespace

    TEST_F(ShippedChestRollTest, OneSeedRollsTheSameChestAndTheRollReachesTheWalletAndTheCards)
    {
        ASSERT_NE(m_Chest, nullptr);
        ASSERT_NE(m_Service, nullptr);
        const auto rare = Rarity(2);
        // Set after the service was initialized, so the roll has to read the unlocked cards when
        // it draws and not when it starts up.
        m_Player.UnitCards.Unlocked = {UnitCardReference(Unit(31, rare)), UnitCardReference(Unit(32, rare))};
        // The sample chest holds currencies; from rank 2 on it also gives two rare cards here.
        CardPropability cards;
        cards.CardType = CardRewardType::Unit;
        cards.Rarity = rare;
        cards.Value = 2;
        // Changes the loaded chest in memory, before the first roll. Index 1 does not affect the
        // roll at rank 0, which still gives a single reward.
        m_Chest->RankRewards.RankRewards[1].CardRarityRewards = {cards};

        EXPECT_EQ(Roll(99, 0), Roll(99, 0));
        ASSERT_EQ(m_Rolled.size(), 1u);
        const int32_t gold = m_Rolled[0]->Amount();
        // Both bounds are inclusive, so 20 and 40 are valid amounts. The exact number is left
        // open.
        EXPECT_GE(gold, 20);
        EXPECT_LE(gold, 40);

        const auto atRankTwo = Roll(5, 2);
        // This second roll replaces m_Rolled with equal rewards, and those are the ones claimed
        // below. The three are two currency amounts and one card amount.
        EXPECT_EQ(Roll(5, 2), atRankTwo);
        ASSERT_EQ(m_Rolled.size(), 3u) << ::testing::PrintToString(atRankTwo);

        // Claimed through the factory, as the reward popups claim: currencies into the wallet for the
        // reason "reward", cards into the unit cards.
        auto* factory = m_Service->AmountFactory.Get();
        ASSERT_NE(factory, nullptr);
        for (const auto& reward : m_Rolled)
            factory->GetService(*reward)->Claim(*reward);
        ASSERT_EQ(m_Player.Wallet.Log.size(), 2u);
        for (const auto& entry : m_Player.Wallet.Log)
            EXPECT_EQ(entry.Reason, "reward");
        // The two rare copies travel as one reward with amount 2, so the collection gets one entry
        // rather than two.
        ASSERT_EQ(m_Player.UnitCards.Added.size(), 1u);
        EXPECT_EQ(m_Player.UnitCards.Added[0].second, 2);
    }
} // namespace RewardServicesTests
