/*
 * Checks that card upgrade rewards come out as exactly one upgrade per card, both when they are
 * generated and when they are previewed. A definition holds entries that refer to unit cards;
 * Generate and Preview turn them into amounts and previews in the same order, and the scaling they
 * are given does not change the count. A preview combines two cards: the id comes from the card
 * being upgraded, the name from its first variant.
 */
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardPreview.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        std::shared_ptr<::Scripts::Cards::UnitCard> MakeUnit(const std::string& name, int32_t id)
        {
            auto card = std::make_shared<::Scripts::Cards::UnitCard>();
            card->SetName(name);
            card->SetId(id);
            return card;
        }

        UpgradeCardRewardDefinition Entry(const std::shared_ptr<::Scripts::Cards::UnitCard>& card)
        {
            return UpgradeCardRewardDefinition{::Scripts::Cards::UnitCardReference(card)};
        }
    } // namespace

    TEST(UpgradeCardRewardsTest, EveryEntryGivesOneUpgradeWhateverTheScaling)
    {
        auto archer = MakeUnit("Archer", 12);
        auto knight = MakeUnit("Knight", 14);
        UpgradeCardRewardsDefinition definition("Promotion");
        // The third entry refers to no card. It is left out of the result, so three entries give
        // two amounts.
        definition.Rewards = {Entry(archer), Entry(knight), UpgradeCardRewardDefinition{}};

        // A scaled count would differ from 1 here, so the factor of 3.5 shows that upgrades ignore
        // it.
        const auto amounts = definition.Generate(3.5f);
        ASSERT_EQ(amounts.size(), 2u);
        for (size_t index = 0; index < amounts.size(); ++index)
        {
            const auto* upgrade = dynamic_cast<const UpgradeCardRewardAmount*>(amounts[index].get());
            ASSERT_NE(upgrade, nullptr);
            EXPECT_EQ(upgrade->Amount(), 1);
            EXPECT_EQ(upgrade->UpgradeCard, index == 0 ? archer : knight);
        }

        // Copies take the entries, not the asset's name.
        UpgradeCardRewardsDefinition other("Other");
        // Assignment copies all three entries, the one without a card included: it is skipped when
        // generating, not removed from the list.
        other = definition;
        EXPECT_EQ(other.Rewards.size(), 3u);
        EXPECT_EQ(other.Name(), "Other");
    }

    TEST(UpgradeCardRewardsTest, APreviewShowsTheFirstVariantOnce)
    {
        auto archer = MakeUnit("Archer", 12);
        auto marksman = MakeUnit("Marksman", 13);
        // Only the archer gets a variant. The knight stays without one to cover the preview that
        // has nothing to upgrade to.
        archer->SetCardVariants({::Scripts::Cards::UnitCardReference(marksman)});
        auto knight = MakeUnit("Knight", 14);

        UpgradeCardRewardsDefinition definition("Promotion");
        definition.Rewards = {Entry(archer), Entry(knight)};
        const auto previews = definition.Preview(2.0f);
        ASSERT_EQ(previews.size(), 2u);

        const auto* promoted = dynamic_cast<const UpgradeCardRewardPreview*>(previews[0].get());
        ASSERT_NE(promoted, nullptr);
        EXPECT_EQ(promoted->UpgradeCard(), archer);
        // The id is the archer's 12 and not the marksman's 13, although the name shown below
        // belongs to the marksman.
        EXPECT_EQ(promoted->RewardId(), 12);
        EXPECT_EQ(promoted->PossibleAmounts(), Engine::Vector2Int(1, 1));
        EXPECT_EQ(promoted->RewardName(), ::Scripts::Cards::UnitCardReference(marksman).Label());

        // The type is the rewards settings' upgrade type: none while no settings are loaded.
        EXPECT_EQ(promoted->Type(), nullptr);
        auto upgradeType = std::make_shared<Korvel::Framework::MetaRewards::RewardType>("UpgradeCardReward");
        // A type passed to the constructor is used as given, so this check needs no loaded
        // settings.
        EXPECT_EQ(UpgradeCardRewardPreview(archer, upgradeType).Type(), upgradeType);

        // Without a variant there is nothing to show but the count.
        EXPECT_EQ(previews[1]->RewardId(), 14);
        EXPECT_EQ(previews[1]->RewardName(), "");
        EXPECT_EQ(previews[1]->ItemIcon(), nullptr);
    }
} // namespace Scripts::Runtime::Rewards
