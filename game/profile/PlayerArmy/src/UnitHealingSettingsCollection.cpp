/*
 * Chooses which healing model applies: the settings registry supplies the collection, and an index
 * from the remote configuration selects one of its children. A wrong index is survivable and falls
 * back to variant 0 with a logged error, but an empty collection or a child that is not a healing
 * model throws. The registration at the end ties the type names to the classes.
 */
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/PlayerArmy/ArenaBasedUnitHealingSettings.h"
#include "game/PlayerArmy/RarityBasedUnitHealingSettings.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    UnitHealingSettingsCollection* UnitHealingSettingsCollection::FromRegistry()
    {
        // Gives null when the registry's entry is missing or is of another type.
        return dynamic_cast<UnitHealingSettingsCollection*>(Settings::SettingsManager::UnitHealingSettings());
    }

    UnitHealingSettings& UnitHealingSettingsCollection::GetSettingsVariant(Context& context)
    {
        const int count = GetChildCount();
        if (count == 0)
            throw std::logic_error("The unit healing settings hold no variant.");
        auto* remote = context.ServiceLocator().Get<RemoteConfig::IZelvanRemoteConfigService>();
        const RemoteConfig::RemoteConfiguration* configuration = remote != nullptr ? remote->Config() : nullptr;
        // Without a remote service or a configuration the first variant applies, and nothing is
        // logged.
        int index = configuration != nullptr ? configuration->UnitHealingVariant : 0;
        // With two variants, 0 and 1 are accepted, while -1 and 2 both become 0.
        if (index < 0 || index >= count)
        {
            LoggingConfiguration::GetLogger<UnitHealingSettingsCollection>().Error(
                "The unit healing variant {} is not among the {} variants; variant 0 is used.", index, count);
            index = 0;
        }
        UnitHealingSettings* variant = (*this)[index];
        if (variant == nullptr)
            throw std::logic_error("The unit healing variant " + std::to_string(index) + " is not a healing model.");
        return *variant;
    }

    void RegisterHealingSettingsTypes()
    {
        using Korvel::Framework::Settings::SettingsTypes;
        // These strings must equal the "$type" values in the settings data, so renaming a class
        // must not change them.
        SettingsTypes::Register<UnitHealingSettingsCollection>("UnitHealingSettingsCollection");
        SettingsTypes::Register<ArenaBasedUnitHealingSettings>("ArenaBasedUnitHealingSettings");
        SettingsTypes::Register<RarityBasedUnitHealingSettings>("RarityBasedUnitHealingSettings");
    }
} // namespace Scripts::Runtime::Player
