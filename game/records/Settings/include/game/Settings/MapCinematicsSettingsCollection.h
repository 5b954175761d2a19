#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/MapCinematicsSettings.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::Settings
{
    // The cinematics of the maps (settings "MapCinematicsSettings"), searched by map id.
    class MapCinematicsSettingsCollection final
        : public Korvel::Framework::Settings::SettingsCollection<MapCinematicsSettings>
    {
    public:
        KORVEL_SETTING(MapCinematicsSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<MapCinematicsSettings>);

        // The first cinematic of the map in child order; none when the map has none.
        std::optional<CinematicData> GetCinematicData(int32_t mapId)
        {
            for (MapCinematicsSettings* cinematic : *this)
                if (cinematic != nullptr && cinematic->MapId == mapId)
                    return CinematicData{cinematic->VideoClip, &cinematic->Subtitles, cinematic->IsLocalAsset};
            return std::nullopt;
        }

        bool HaveVideoClip(int32_t mapId) { return GetCinematicData(mapId).has_value(); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapCinematicsSettingsCollection>("MapCinematicsSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<MapCinematicsSettings>>();
        }
    };
} // namespace Scripts::Runtime::Settings
