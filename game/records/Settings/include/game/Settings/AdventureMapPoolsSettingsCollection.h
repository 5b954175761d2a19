/*
 * Declares a settings collection whose children are adventure map pool records. Storage and lookup
 * are inherited from the SettingsCollection template, and this class supplies just its setting
 * type and reflection record.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/AdventureMapPoolSettings.h"

namespace Scripts::Runtime::Settings
{
    // The adventure map pools (settings "AdventureMapPools").
    class AdventureMapPoolsSettingsCollection final
        : public Korvel::Framework::Settings::SettingsCollection<AdventureMapPoolSettings>
    {
    public:
        KORVEL_SETTING(AdventureMapPoolsSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<AdventureMapPoolSettings>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // No fields of its own are listed; whatever is described beyond the name comes from
            // the base.
            return Engine::Reflect::Record<AdventureMapPoolsSettingsCollection>("AdventureMapPoolsSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<AdventureMapPoolSettings>>();
        }
    };
} // namespace Scripts::Runtime::Settings
