#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>

namespace Scripts::Runtime::Map
{
    // The settings object of one map: its id among every map of the game (campaigns, the
    // tutorial and the adventures). The map's contents come with the map gameplay.
    class MapDefinition : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MapDefinition, Korvel::Framework::Settings::SettingObject);

        int32_t Id = 0;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapDefinition>("MapDefinition")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Id", &MapDefinition::Id);
        }
    };
} // namespace Scripts::Runtime::Map
