/*
 * Registers the currency, profile avatar, general, adventure, arena chest and auto heal settings
 * classes with SettingsTypes, each under its class name without the namespace.
 */
#include "SettingsTypeGroups.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Settings/AdventureMapPoolsSettingsCollection.h"
#include "game/Settings/AdventureSettings.h"
#include "game/Settings/ArenaChestsSettings.h"
#include "game/Settings/AutoHealSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/UpdateVersionSettings.h"

namespace Scripts::Runtime::Settings::SettingsTypeGroups
{
    using Korvel::Framework::Settings::SettingsTypes;

    void RegisterProfileAndAdventure()
    {
        SettingsTypes::Register<Scripts::Runtime::Settings::CurrencySettings>("CurrencySettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ProfileAvatarSettings>("ProfileAvatarSettings");
        // A single avatar's settings and the collection of them are two types, so each needs its
        // own line and its own string.
        SettingsTypes::Register<Scripts::Runtime::Settings::ProfileAvatarSettingsCollection>(
            "ProfileAvatarSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::GeneralSettings>("GeneralSettings");
        // Comes from the Korvel tracking namespace, unlike its neighbours. It belongs in this
        // group because GeneralSettings::OnInitialize constructs an object of this class for
        // AppUpdateSettings.
        SettingsTypes::Register<Korvel::Tracking::Versions::UpdateVersionSettings>("UpdateVersionSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::AdventureMapPoolsSettingsCollection>(
            "AdventureMapPoolsSettingsCollection");
        // Differs from the collection before it by more than the ending: that name has "Pools",
        // this one "Pool". A mix-up in the strings would go unnoticed by the compiler.
        SettingsTypes::Register<Scripts::Runtime::Settings::AdventureMapPoolSettings>("AdventureMapPoolSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::AdventureSettings>("AdventureSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ArenaChestsSettings>("ArenaChestsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::AutoHealSettings>("AutoHealSettings");
    }
} // namespace Scripts::Runtime::Settings::SettingsTypeGroups
