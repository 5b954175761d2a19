#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Addressables/CustomLifetimeScope.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Events/CinematicPlayedEventArgs.h"
#include "game/Settings/MapCinematicsSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Player
{
    class IPlayerSettingsService;
}

namespace Scripts::Runtime::Screens::Popups
{
    using CinematicSource = Events::CinematicSource;

    struct CinematicPopupData
    {
        Settings::CinematicData CinematicData;
        Popups::CinematicSource CinematicSource = Popups::CinematicSource::FirstStartIntroAutoplay;
    };

    // Plays a cinematic clip full screen under a cover that fades away, with its subtitles one at
    // a time, a skip button after a delay, and one CINEMATIC_PLAYED report per playback; it
    // closes itself once the clip ends or is skipped. Closed by the stack before that, it stops
    // the playback and gives the clip back without reporting.
    class CinematicPopup : public Korvel::Framework::Screens::ScreenView<CinematicPopup, CinematicPopupData>,
                           public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CinematicPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CinematicPopup";
        // How long the cover takes to fade, either way.
        static constexpr float FadeSeconds = 0.3f;

        Engine::ObjectRef<Engine::UI::Button> m_SkipButton;
        int32_t m_SkipDelayMs = 2000;
        Engine::ObjectRef<Engine::Audio::VideoPlayer> m_VideoPlayer;
        Engine::ObjectRef<Engine::UI::AlphaGroup> m_FadeCanvasGroup;
        Engine::ObjectRef<Engine::UI::Image> m_VideoImage;
        Engine::ObjectRef<Engine::UI::Text> m_SubtitleText;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        const CinematicPopupData& Data() const { return m_CinematicPopupData; }
        // The player's position in milliseconds.
        double GetVideoTimeMs() const;
        void OnSkipClicked();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CinematicPopupData data) override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        static Engine::Task<> PlayVideo(Engine::ObjectRef<CinematicPopup> self, uint64_t playback);
        static Engine::Task<> PlaySubtitles(Engine::ObjectRef<CinematicPopup> self, Engine::CancellationToken token);
        static Engine::Task<> FadeoutVideo(Engine::ObjectRef<CinematicPopup> self, uint64_t playback);

        void OnVideoPrepared(Engine::Audio::VideoPlayer* player);
        void OnVideoEndReached(Engine::Audio::VideoPlayer* player);
        void EndVideo(bool skipped);
        Events::CinematicPlayedEventArgs GetEventArgs(bool skipped) const;
        void FailLoad(const std::string& message);
        void DetachPlayer();
        void CancelSubtitles();
        void DisposeScope();
        void SetShown(Engine::Component* component, bool shown);

        Player::IPlayerSettingsService* m_PlayerSettings = nullptr;
        std::vector<Settings::SubtitleSettings> m_Subtitles;
        Engine::AssetRef m_VideoClip;
        CinematicPopupData m_CinematicPopupData;
        std::string m_VideoFilename;
        Engine::Transient<std::unique_ptr<Korvel::Framework::Addressables::CustomLifetimeScope>> m_Scope;
        Engine::Transient<std::unique_ptr<Engine::CancellationTokenSource>> m_SubtitlesCancellationTokenSource;
        // Moves on with every playback, and when one is cut short, so a stale one can tell.
        uint64_t m_Playback = 0;
        bool m_Playing = false;
        bool m_Ended = false;
    };
} // namespace Scripts::Runtime::Screens::Popups
