#pragma once

#include "engine/async/Task.h"
#include "engine/render/Screen.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Player/IPlayerSettingsService.h"

#include <memory>
#include <string>
#include <string_view>

namespace Scripts::Runtime::Player
{
    class IPlayerDetails;

    // The player settings ("PlayerSettings", on the device only), applied when the service
    // starts: the sound and music switches go to the sound manager, the frame-rate cap to the
    // application. It also changes the language and quits, restarts or clears the profile.
    class PlayerSettingsService final : public IPlayerSettingsService,
                                        public Korvel::Framework::Core::IStarteable,
                                        public Boothstrap::IInitializableContext,
                                        public Firebase::PersistentObjectBase<std::shared_ptr<PlayerSettings>>
    {
    public:
        ENGINE_DECLARE_BASES(PlayerSettingsService, IPlayerSettingsService, Korvel::Framework::Core::IStarteable,
                             Boothstrap::IInitializableContext);

        static constexpr const char* PersistenceKey = "PlayerSettings";
        static constexpr int CappedFrameRate = 30;
        static constexpr int FrameRate = 60;
        // The width the scaled-down resolution aims at.
        static constexpr int ScaledWidth = 1280;

        // A player name: not empty or blank, 4 to 20 characters (UTF-16 units).
        static bool LocalPlayerNameValidityCheck(std::string_view name);

        // Takes the player details and registers with the persistence manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Loads, logs the screen's resolutions and applies the switches and the frame rate.
        void OnStart() override;

        Engine::Event<>& OnLanguageChanged() override { return m_OnLanguageChanged; }
        PlayerSettings& Settings() override { return *m_Settings; }
        void MuteMusic(bool mute) override;
        void MuteSound(bool mute) override;
        void SetGameSpeed(uint8_t speed) override;
        void SetFpsCap(bool capped) override;
        void SetGDPRAgree(bool agree) override;
        void QuitApplication() override;
        void ClearPlayerProfile() override;
        void RestartGame() override;
        std::vector<std::string> GetSupportedLanguages() const override;
        std::string GetCurrentLanguage() const override;
        void ChangeLanguage(const std::string& language) override;

        // The resolution picked at start (only logged by the game).
        const Engine::Resolution& ScaledResolution() const { return m_ScaledResolution; }

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<PlayerSettings> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<PlayerSettings> OnSave() override;

        // The scenes of a restart, from the general settings; std::logic_error when they are
        // not loaded or name a scene that does not exist.
        struct RestartScenes
        {
            std::string Cleanup;
            std::string Startup;
        };
        static RestartScenes RestartScenesFromSettings();

    private:
        void ReadScreen();
        void ApplyFrameRate();
        // Static: the clean-up scene destroys the service that started them.
        static Engine::Task<> RestartAsync(RestartScenes scenes);
        static Engine::Task<> ClearPlayerProfileAsync(RestartScenes scenes);

        Engine::Event<> m_OnLanguageChanged;
        std::shared_ptr<PlayerSettings> m_Settings = std::make_shared<PlayerSettings>();
        IPlayerDetails* m_PlayerDetails = nullptr;
        Engine::Resolution m_NativeResolution;
        Engine::Resolution m_ScaledResolution;
        Engine::FullScreenMode m_FullScreenMode = Engine::FullScreenMode::Windowed;
    };
} // namespace Scripts::Runtime::Player
