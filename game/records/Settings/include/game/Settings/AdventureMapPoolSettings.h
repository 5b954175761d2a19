/*
 * Describes a settings record that pairs a set of conditions with a list of map ids; it holds data
 * only and evaluates nothing itself.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Conditions/ConditionCollection.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // One pool of adventure maps and when it applies.
    class AdventureMapPoolSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(AdventureMapPoolSettings, Korvel::Framework::Settings::SettingObject);

        Scripts::Runtime::Conditions::ConditionCollection PoolCondition;
        std::vector<int32_t> MapIds;

    private:
        // Describe is private, so the reflection code needs this access.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = AdventureMapPoolSettings;
            // A new member must also be added to this chain, or reflection will not know of it.
            return Engine::Reflect::Record<T>("AdventureMapPoolSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("PoolCondition", &T::PoolCondition)
                .Field("MapIds", &T::MapIds);
        }
    };
} // namespace Scripts::Runtime::Settings
