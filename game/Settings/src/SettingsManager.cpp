/*
 * Constructs the settings listed in AssetNames and keeps a weak reference to each in a table. Row
 * finds a setting by its position in that list, so the order of the names decides which setting an
 * index means. The table is static and thus shared by all managers, and OnInitialize clears it
 * before filling it again.
 */
#include "game/Settings/SettingsManager.h"

#include "framework/Settings/SettingsTypes.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/ProfileAvatarSettings.h"

namespace Scripts::Runtime::Settings
{
    using Korvel::Framework::Settings::SettingsTypes;

    std::array<std::weak_ptr<Engine::Object>, 26>& SettingsManager::Registry()
    {
        // The size must cover each name in AssetNames, as the rows are indexed without a bounds
        // check.
        static std::array<std::weak_ptr<Engine::Object>, 26> registry;
        return registry;
    }

    SettingsManager::Setting* SettingsManager::Row(size_t index)
    {
        // Gives null for an empty row, an expired setting or an object of another type. The
        // pointer does not keep the setting alive.
        return dynamic_cast<Setting*>(Registry()[index].lock().get());
    }

    void SettingsManager::OnInitialize()
    {
        ResetRegistry();
        for (size_t row = 0; row < AssetNames.size(); ++row)
        {
            Setting* setting = ConstructSettings<Setting>(std::string(AssetNames[row]));
            // A setting that cannot be constructed leaves its row empty and the loop goes on with
            // the rest.
            Registry()[row] = setting != nullptr ? setting->weak_from_this() : std::weak_ptr<Engine::Object>();
        }
    }

    void SettingsManager::RegisterTypes()
    {
        SettingsTypes::RegisterFrameworkTypes();
        SettingsTypes::Register<SettingsManager>("SettingsManager");
        SettingsTypes::Register<Scripts::Runtime::Settings::CurrencySettings>("CurrencySettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ProfileAvatarSettings>("ProfileAvatarSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::ProfileAvatarSettingsCollection>("ProfileAvatarSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::GeneralSettings>("GeneralSettings");
        SettingsTypes::Register<Korvel::Tracking::Versions::UpdateVersionSettings>("UpdateVersionSettings");
    }

    void SettingsManager::ResetRegistry()
    {
        for (auto& row : Registry())
            row.reset();
    }
} // namespace Scripts::Runtime::Settings
