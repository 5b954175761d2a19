/*
 * Builds the settings objects named in AssetNames and keeps a static registry of weak pointers to
 * them, one per row. OnInitialize fills it, Row reads it by index and ResetRegistry empties it,
 * while RegisterTypes separately registers the settings classes.
 */
#include "game/Settings/SettingsManager.h"

#include "SettingsTypeGroups.h"
#include "framework/Settings/SettingsTypes.h"

namespace Scripts::Runtime::Settings
{
    using Korvel::Framework::Settings::SettingsTypes;

    std::array<std::weak_ptr<Engine::Object>, 26>& SettingsManager::Registry()
    {
        static std::array<std::weak_ptr<Engine::Object>, 26> registry;
        return registry;
    }

    // Gives null when the object has expired, was not constructed or is not a Setting. The
    // registry does not own it, so the raw pointer lasts only while another owner keeps the
    // object; index must be below 26.
    SettingsManager::Setting* SettingsManager::Row(size_t index)
    {
        return dynamic_cast<Setting*>(Registry()[index].lock().get());
    }

    void SettingsManager::OnInitialize()
    {
        // Rows not yet rebuilt read as null during the loop instead of showing objects of an
        // earlier run.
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
        SettingsTypeGroups::RegisterProfileAndAdventure();
        SettingsTypeGroups::RegisterOffersAndChallenges();
        SettingsTypeGroups::RegisterMaps();
        SettingsTypeGroups::RegisterRewardsAndScreens();
    }

    void SettingsManager::ResetRegistry()
    {
        for (auto& row : Registry())
            row.reset();
    }
} // namespace Scripts::Runtime::Settings
