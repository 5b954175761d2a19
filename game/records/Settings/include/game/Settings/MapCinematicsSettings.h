#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // One subtitle line, shown between two moments of the video (milliseconds of video time).
    struct SubtitleSettings
    {
        Korvel::Framework::Localization::LocalizedTermId Text;
        int32_t StartAfter = 0;
        int32_t EndAfter = 0;
    };

    // What a cinematic popup plays; the subtitles are shared with the settings record.
    struct CinematicData
    {
        Engine::AssetRef VideoClip;
        // The record's own list, valid while the settings are loaded.
        const std::vector<SubtitleSettings>* Subtitles = nullptr;
        bool IsLocalAsset = false;
    };

    // The cinematic video of one map.
    class MapCinematicsSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MapCinematicsSettings, Korvel::Framework::Settings::SettingObject);

        Engine::AssetRef VideoClip;
        int32_t MapId = 0;
        std::vector<SubtitleSettings> Subtitles;
        // Shipped with the application rather than downloaded.
        bool IsLocalAsset = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = MapCinematicsSettings;
            return Engine::Reflect::Record<T>("MapCinematicsSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("VideoClip", &T::VideoClip)
                .Field("MapId", &T::MapId)
                .Field("Subtitles", &T::Subtitles)
                .Field("IsLocalAsset", &T::IsLocalAsset);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::SubtitleSettings>()
{
    using T = Scripts::Runtime::Settings::SubtitleSettings;
    return Record<T>("SubtitleSettings")
        .Field("Text", &T::Text)
        .Field("StartAfter", &T::StartAfter)
        .Field("EndAfter", &T::EndAfter);
}
