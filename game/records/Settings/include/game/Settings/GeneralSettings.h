#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/UpdateVersionSettings.h"

#include <string>

namespace Scripts::Runtime::Settings
{
    // The general settings (registry row "GeneralSettings"): the Discord address, the app-update
    // settings and the two scenes of a restart. Its one child is the app-update settings, built
    // from "AppUpdate" beneath it (or its variant); a missing "AppUpdate" fails the
    // initialization with the construction error.
    class GeneralSettings : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(GeneralSettings, Korvel::Framework::Settings::SettingsCollection<>);

        static constexpr const char* AppUpdateName = "AppUpdate";

        std::string DiscordURL;
        // Null before the initialization; owned by the children.
        Korvel::Tracking::Versions::UpdateVersionSettings* AppUpdateSettings = nullptr;
        // Scene addresses ("scenes/Cleanup", "scenes/Startup").
        Engine::AssetRef CleanupScene;
        Engine::AssetRef StartupScene;

    protected:
        void OnInitialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = GeneralSettings;
            return Engine::Reflect::Record<T>("GeneralSettings")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>()
                .Field("DiscordURL", &T::DiscordURL)
                .Field("CleanupScene", &T::CleanupScene)
                .Field("StartupScene", &T::StartupScene);
        }
    };
} // namespace Scripts::Runtime::Settings
