/*
 * Registers the reward module's types under fixed names, in one call. Most go in as data assets; a
 * few are scene components, service components or plain described types instead. Some types need
 * two of these registrations, because the registries are separate and each is filled by its own
 * call.
 */
#include "game/Rewards/RewardAssetTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/Notifications/MiniNotificationType.h"
#include "game/Notifications/MiniNotificationTypes.h"
#include "game/Rewards/ArenaRankRewardsConfig.h"
#include "game/Rewards/BattleRewardConfig.h"
#include "game/Rewards/ChestDefinitions.h"
#include "game/Rewards/ChestMigrationSetup.h"
#include "game/Rewards/ConcreteCardRangeRewardGenerator.h"
#include "game/Rewards/CurrencyRangeRewardGenerator.h"
#include "game/Rewards/CurrencyTypeRangeRewardGenerator.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"
#include "game/Rewards/TimedRewards/DailyRewardDefinition.h"
#include "game/Rewards/TimedRewards/GameplayRewardDefinition.h"
#include "game/Rewards/TimedRewards/VideoRewardDefinition.h"
#include "game/Rewards/TimedRewards/VideoRewardsManager.h"
#include "game/Rewards/UnlockCard_ZelvanRewardChest.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Rewards/ZelvanReward.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestCatalogue.h"
#include "game/Rewards/ZelvanRewardChestCollection.h"

namespace Scripts::Runtime::Rewards
{
    // The strings are independent of the C++ names. Renaming a class in code keeps its registered
    // name, while changing a string changes the name that data has to use. A new reward asset,
    // component or service type of this module belongs in this function too.
    void RegisterRewardAssetTypes()
    {
        Engine::DataAssetTypes::Register<Korvel::Framework::MetaRewards::RewardType>("RewardType");
        Engine::DataAssetTypes::Register<ZelvanRewardChest>("ZelvanRewardChest");
        Engine::DataAssetTypes::Register<UnlockCard_ZelvanRewardChest>("UnlockCard_ZelvanRewardChest");
        Engine::DataAssetTypes::Register<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(
            "RewardChestType");
        Engine::DataAssetTypes::Register<ZelvanRewardChestCollection>("ZelvanRewardChestCollection");
        Engine::DataAssetTypes::Register<ChestDefinitions>("ChestDefinitions");
        Engine::DataAssetTypes::Register<ZelvanRewardChestCatalogue>("ZelvanRewardChestCatalogue");
        // The payload goes straight to the type registry, since it is registered neither as an
        // asset nor as a component.
        Engine::Reflect::TypeRegistry::Register<ZelvanRewardChestPayload>("ZelvanRewardChestPayload");
        // The holder is registered as a scene component, while the catalogue itself is a data
        // asset.
        Engine::SceneDocument::RegisterComponent<ZelvanRewardChestCatalogueHolder>("ZelvanRewardChestCatalogueHolder");
        Engine::DataAssetTypes::Register<BattleRewardConfig>("BattleRewardConfig");
        Engine::DataAssetTypes::Register<ArenaRankRewardsConfig>("ArenaRankRewardsConfig");
        Engine::DataAssetTypes::Register<ChestMigrationSetup>("ChestMigrationSetup");
        Engine::DataAssetTypes::Register<ZelvanReward>("ZelvanReward");
        Engine::DataAssetTypes::Register<UpgradeCardRewardsDefinition>("UpgradeCardRewardsDefinition");
        Engine::DataAssetTypes::Register<CurrencyRangeRewardGenerator>("CurrencyRangeRewardGenerator");
        Engine::DataAssetTypes::Register<CurrencyTypeRangeRewardGenerator>("CurrencyTypeRangeRewardGenerator");
        Engine::DataAssetTypes::Register<ConcreteCardRangeRewardGenerator>("ConcreteCardRangeRewardGenerator");
        Engine::DataAssetTypes::Register<HeroRangeRewardGenerator>("HeroRangeRewardGenerator");
        // The amount classes have their own function, which also tags them. The factory registered
        // next resolves its rows against those tags, so this must have run before the factory is
        // initialized or asked for a service.
        RegisterRewardAmountClasses();
        Engine::DataAssetTypes::Register<ScriptableRewardAmountServiceFactory>("ScriptableRewardAmountServiceFactory");
        // The factory is registered twice on purpose of use: above as a data asset, here as a
        // service component. Neither call covers the other.
        Boothstrap::ServiceComponents::Register<ScriptableRewardAmountServiceFactory>();
        // The gameplay and daily reward definitions below each refer to a MiniNotificationType,
        // which GameplayRewardService uses for its badges.
        Engine::DataAssetTypes::Register<Notifications::MiniNotificationType>("MiniNotificationType");
        Engine::DataAssetTypes::Register<Notifications::MiniNotificationTypes>("MiniNotificationTypes");
        Engine::DataAssetTypes::Register<TimedRewards::DailyRewardDefinition>("DailyRewardDefinition");
        Engine::DataAssetTypes::Register<TimedRewards::GameplayRewardDefinition>("GameplayRewardDefinition");
        Engine::DataAssetTypes::Register<TimedRewards::VideoRewardDefinition>("VideoRewardDefinition");
        // Unlike the definitions above it, the manager is registered as a scene component, and
        // then also as a service component.
        Engine::SceneDocument::RegisterComponent<TimedRewards::VideoRewardsManager>("VideoRewardsManager");
        Boothstrap::ServiceComponents::Register<TimedRewards::VideoRewardsManager>();
    }
} // namespace Scripts::Runtime::Rewards
