/*
 * Registers the perk, purchase tier, reward, rounding, screen, tutorial and merchant settings
 * classes with SettingsTypes, each under its class name without the namespace.
 */
#include "SettingsTypeGroups.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Rewards/RewardsSettings.h"
#include "game/Settings/MerchantSettings.h"
#include "game/Settings/PurchaseTierSettings.h"
#include "game/Settings/ScreenSettings.h"
#include "game/Settings/TutorialSettings.h"

namespace Scripts::Runtime::Settings::SettingsTypeGroups
{
    using Korvel::Framework::Settings::SettingsTypes;

    // The classes come from several namespaces but the strings carry none, so two classes with the
    // same short name would end up with the same string. Check the other groups for a clash before
    // adding a type.
    void RegisterRewardsAndScreens()
    {
        SettingsTypes::Register<Scripts::Runtime::Settings::PerksSettings>("PerksSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::PurchaseTierSettings>("PurchaseTierSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::RewardsSettings>("RewardsSettings");
        SettingsTypes::Register<Scripts::Runtime::Rewards::RewardTypes>("RewardTypes");
        SettingsTypes::Register<Scripts::Runtime::Settings::RewardExchangeRateSettings>("RewardExchangeRateSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::RoundingSettings>("RoundingSettings");
        SettingsTypes::Register<Miskana::Settings::ScreenSettings>("ScreenSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::TutorialSettings>("TutorialSettings");
        // Registered beside TutorialSettings as a type of its own; it lives in Runtime::Tutorials,
        // not in Runtime::Settings.
        SettingsTypes::Register<Scripts::Runtime::Tutorials::ZelvanTutorialDefinition>("ZelvanTutorialDefinition");
        SettingsTypes::Register<Scripts::Runtime::Map::MerchantSettings>("MerchantSettings");
    }
} // namespace Scripts::Runtime::Settings::SettingsTypeGroups
