// A perk among the rewards: the shipped view table gives it the perk card view, which shows the
// perk it was given.
#include "PerkFixtures.h"
#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AdventureScreens/AdventureScreensContent.h"
#include "game/AdventureScreens/PerkRewardPrefab.h"
#include "game/RewardScreens/RewardScreenTypes.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/Rewards/PerkRewardAmount.h"
#include "game/Rewards/RewardAmountClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Scripts::Runtime::AdventureScreens;
using namespace AdventureScreensTests;

TEST(PerkRewardPrefab, TheShippedTableShowsAPerkRewardAsItsPerkCard)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Runtime::Rewards::RegisterRewardAmountClasses();
    Scripts::Runtime::Rewards::RegisterRewardScreenTypes();
    RegisterAdventureScreensContent();
    auto& catalog = Engine::Catalog::Current();
    // The content root has to be set before the load below, which names the table by an address
    // without that root.
    catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
    std::string error;
    // The cast gives null both when the load fails and when the asset has another type, so the
    // assert covers both cases.
    auto table = std::dynamic_pointer_cast<Scripts::Runtime::Rewards::Views::RewardPrefabService>(
        catalog.LoadPinned("assets/rewards/RewardPrefabService", &error));
    ASSERT_NE(table, nullptr) << error;

    Scripts::Runtime::Rewards::PerkRewardAmount reward;
    reward.SetPerk(MakePerk(12.5f, Faction(3), Buff("attack"), Rarity(2)));
    // The concrete type is the point of this check: the cast gives null if the table picks another
    // kind of view for the reward.
    auto* chosen = dynamic_cast<PerkRewardPrefab*>(table->GetRewardPrefab(reward));
    ASSERT_NE(chosen, nullptr);

    PerkRewardPrefab* view = Engine::Instantiate(chosen);
    // The view gets its own copy of the reward, while the local one stays available for the sprite
    // comparisons below.
    view->SetReward(std::make_shared<Scripts::Runtime::Rewards::PerkRewardAmount>(reward));
    AdventurePerkVisual* card = view->m_PerkVisual.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_ValueText->GetText(), "+12%") << "12.5 rounds half to even";
    EXPECT_EQ(card->m_BuffIcon->GetSprite(), reward.Perk()->BuffTemplate->MiniIcon);
    EXPECT_EQ(card->m_FractionIcon->GetSprite(), reward.Perk()->Fraction->Icon());
    // Comes last, once the checks no longer need anything the table has loaded.
    table->ReleaseLoadedReferences();
}
