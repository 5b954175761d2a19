/*
 * Loads the registry from the content directory in the source tree, not from JSON written in the
 * test, and checks the rewards row. The static state is reset, the types are registered, the
 * content root is set, and only then is the registry loaded, since each step relies on the one
 * before. The checks then go from the row to its reward type links and to the rule that assigns a
 * type to a currency.
 */
#include "game/Rewards/RewardsSettings.h"
#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/Cards/CardTypes.h"
#include "game/HeroCards/HeroCardTypes.h"
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"
#include "game/Rewards/RewardAssetTypes.h"
#include "game/Settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace Korvel::Framework::Settings;
using Scripts::Runtime::Settings::RewardsSettings;
using Scripts::Runtime::Settings::SettingsManager;

namespace
{
    // The registry, the assets and the types are static and shared by all tests in the program.
    // The test clears them before it starts and again at its end.
    void ResetStatics()
    {
        BaseSettingsManager::Reset();
        SettingsManager::ResetRegistry();
        SettingsAssets::Reset();
        Engine::Reflect::TypeRegistry::Reset();
    }
} // namespace

TEST(RewardsSettingsTest, TheShippedRewardsRowBuildsItsTypesRatesAndRounding)
{
    ResetStatics();
    // The reset has emptied the type table, so the types of the several modules have to be
    // registered again before any content is read.
    SettingsManager::RegisterTypes();
    Scripts::Runtime::Player::RegisterHealingSettingsTypes();
    Scripts::Cards::RegisterCardTypes();
    Scripts::Cards::RegisterHeroCardTypes();
    Scripts::Runtime::Screens::RegisterScreenContent();
    Scripts::Runtime::Rewards::RegisterRewardAssetTypes();
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
    ASSERT_NE(BaseSettingsManager::LoadSetting(""), nullptr);

    auto* rewards = dynamic_cast<RewardsSettings*>(SettingsManager::Rewards());
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->Types, nullptr);
    ASSERT_NE(rewards->ExhangeRate, nullptr);
    ASSERT_NE(rewards->Rounding, nullptr);
    EXPECT_EQ(rewards->Rounding->ResourceRoundingTable.size(), 3u);

    const auto& types = *rewards->Types;
    // Get must yield an asset for each link; on failure the key is printed, which shows the link
    // that leads nowhere.
    for (const auto* link :
         {&types.UnitCardReward, &types.SpellCardReward, &types.GemsReward, &types.GoldReward, &types.HeroReward,
          &types.CardRewardType, &types.ResourceRewardType, &types.UpgradeCardReward})
        EXPECT_NE(link->Get(), nullptr) << link->Key();

    // The category of a currency comes from its asset name.
    struct Case
    {
        const char* name;
        const char* type;
    };
    // Upper and lower case do not matter, as "GOLD" shows. "GemGold" contains both words and
    // counts as gems, so that check takes precedence over gold. A name with neither word, such as
    // "Score", falls back to the general resource type.
    for (const Case& c : {Case{"Gems", "GemsReward"}, Case{"GOLD", "GoldReward"}, Case{"GemGold", "GemsReward"},
                          Case{"Score", "ResourceRewardType"}})
    {
        auto currency = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        currency->SetName(c.name);
        const auto type = types.GetCurrencyRewardType(currency.get());
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->Name(), c.type) << c.name;
    }
    ResetStatics();
}
