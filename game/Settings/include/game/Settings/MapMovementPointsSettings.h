#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // Movement points on the maps (settings "MapMovementSettings"). Its records are read by a later part of the game; nothing is read from it yet.
    class MapMovementPointsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MapMovementPointsSettings, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapMovementPointsSettings>("MapMovementPointsSettings").Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
