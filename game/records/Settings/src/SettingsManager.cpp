#include "game/Settings/SettingsManager.h"

#include "framework/Settings/SettingsTypes.h"
#include "game/Conditions/ConditionTypes.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Rewards/RewardsSettings.h"
#include "game/Settings/AdventureMapPoolsSettingsCollection.h"
#include "game/Settings/AdventureSettings.h"
#include "game/Settings/ArenaChestsSettings.h"
#include "game/Settings/AutoHealSettings.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/ChallengesSettingsCollection.h"
#include "game/Settings/ChestsRewardsScalingSettings.h"
#include "game/Settings/ChestsRewardsScalingSettingsCollection.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/DialogueSettings.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/GiftsSettings.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/MapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/MerchantSettings.h"
#include "game/Settings/PurchaseTierSettings.h"
#include "game/Settings/ScreenSettings.h"
#include "game/Settings/TutorialSettings.h"
#include "game/Shop/ShopCardOfferTypes.h"
#include "game/Shop/ShopCardOffersDefinition.h"

namespace Scripts::Runtime::Settings
{
    using Korvel::Framework::Settings::SettingsTypes;

    std::array<std::weak_ptr<Engine::Object>, 26>& SettingsManager::Registry()
    {
        static std::array<std::weak_ptr<Engine::Object>, 26> registry;
        return registry;
    }

    SettingsManager::Setting* SettingsManager::Row(size_t index)
    {
        return dynamic_cast<Setting*>(Registry()[index].lock().get());
    }

    void SettingsManager::OnInitialize()
    {
        ResetRegistry();
        for (size_t row = 0; row < AssetNames.size(); ++row)
        {
            Setting* setting = ConstructSettings<Setting>(std::string(AssetNames[row]));
            Registry()[row] = setting != nullptr ? setting->weak_from_this() : std::weak_ptr<Engine::Object>();
        }
    }

    void SettingsManager::RegisterTypes()
    {
        SettingsTypes::RegisterFrameworkTypes();
        SettingsTypes::Register<SettingsManager>("SettingsManager");
        SettingsTypes::Register<Scripts::Runtime::Settings::CurrencySettings>("CurrencySettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ProfileAvatarSettings>("ProfileAvatarSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ProfileAvatarSettingsCollection>(
            "ProfileAvatarSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::GeneralSettings>("GeneralSettings");
        SettingsTypes::Register<Korvel::Tracking::Versions::UpdateVersionSettings>("UpdateVersionSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::AdventureMapPoolsSettingsCollection>(
            "AdventureMapPoolsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::AdventureMapPoolSettings>("AdventureMapPoolSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::AdventureSettings>("AdventureSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ArenaChestsSettings>("ArenaChestsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::AutoHealSettings>("AutoHealSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ShopCardOffersDefinition>("ShopCardOffersDefinition");
        // The card offers row names its strategies and its unlock condition's classes.
        Scripts::Shop::RegisterShopCardOfferTypes();
        Scripts::Runtime::Conditions::RegisterConditionTypes();
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengesSettingsCollection>(
            "ChallengesSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengeSettingsCollection>("ChallengeSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::TimeSchedulerSettingsCollection>(
            "TimeSchedulerSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengeStepPointsSettingsCollection>(
            "ChallengeStepPointsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengePointsSettingsCollection>(
            "ChallengePointsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChestsRewardsScalingSettingsCollection>(
            "ChestsRewardsScalingSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChestsRewardsScalingSettings>(
            "ChestsRewardsScalingSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::CompetitionsSettings>("CompetitionsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::DialogueSettings>("DialogueSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::DungeonSettingsCollection>("DungeonSettingsCollection");
        SettingsTypes::Register<Miskana::Settings::DungeonSettings>("DungeonSettings");
        SettingsTypes::Register<Miskana::Settings::MapPromotionSettings>("MapPromotionSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapCinematicsSettings>("MapCinematicsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::GiftsSettings>("GiftsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapCinematicsSettingsCollection>(
            "MapCinematicsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapMovementPointsSettings>("MapMovementPointsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapPromotionSettingsCollection>(
            "MapPromotionSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapsSettingsFolder>("MapsSettingsFolder");
        SettingsTypes::Register<Scripts::Runtime::Settings::MapSettingsCollection>("MapSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::CampaignMapSettingsCollection>(
            "CampaignMapSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Map::MapDefinition>("MapDefinition");
        SettingsTypes::Register<Scripts::Runtime::Settings::PerksSettings>("PerksSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::PurchaseTierSettings>("PurchaseTierSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::RewardsSettings>("RewardsSettings");
        SettingsTypes::Register<Scripts::Runtime::Rewards::RewardTypes>("RewardTypes");
        SettingsTypes::Register<Scripts::Runtime::Settings::RewardExchangeRateSettings>("RewardExchangeRateSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::RoundingSettings>("RoundingSettings");
        SettingsTypes::Register<Miskana::Settings::ScreenSettings>("ScreenSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::TutorialSettings>("TutorialSettings");
        SettingsTypes::Register<Scripts::Runtime::Tutorials::ZelvanTutorialDefinition>("ZelvanTutorialDefinition");
        SettingsTypes::Register<Scripts::Runtime::Map::MerchantSettings>("MerchantSettings");
    }

    void SettingsManager::ResetRegistry()
    {
        for (auto& row : Registry())
            row.reset();
    }
} // namespace Scripts::Runtime::Settings
