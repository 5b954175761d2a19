/*
 * Keeps the player's choices in one settings object and passes them on to the sound manager and
 * the application. OnStart loads the object, surveys the screen, then applies the switches and the
 * frame rate, so it needs Initialize to have registered the service. The setters store a value
 * first and then apply or save it. Restart and profile clearing run as static coroutines with
 * their own copy of the scene names, because loading the clean-up scene destroys this service
 * midway.
 */
#include "game/Player/PlayerSettingsService.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/MathCs.h"
#include "engine/l10n/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/text/Culture.h"
#include "engine/text/Utf16.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/GameRestart.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Player/MapAlterations.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    using Engine::Audio::SoundManager;
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Events::ChannelId;

    namespace
    {
        const char* ModeName(Engine::FullScreenMode mode)
        {
            switch (mode)
            {
            case Engine::FullScreenMode::ExclusiveFullScreen:
                return "ExclusiveFullScreen";
            case Engine::FullScreenMode::FullScreenWindow:
                return "FullScreenWindow";
            case Engine::FullScreenMode::MaximizedWindow:
                return "MaximizedWindow";
            case Engine::FullScreenMode::Windowed:
                return "Windowed";
            }
            // Reached only by a value outside the enumeration, which is then logged as Windowed.
            return "Windowed";
        }

        // char.IsWhiteSpace for one UTF-16 unit.
        bool IsWhiteSpace(char16_t c)
        {
            return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                   (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
                   c == 0x3000;
        }

        // Loads the scene as the only one, activated on load at priority 100, and waits for it.
        Engine::Task<> LoadSingleAsync(const std::string& scene)
        {
            // The scene name is a reference used again after the wait. RestartAsync passes a
            // string from its own coroutine frame, which lives until this task ends.
            Engine::Runtime* runtime = Engine::Runtime::Current();
            if (runtime == nullptr)
                throw std::logic_error("A restart needs a running runtime.");
            auto load = runtime->Scenes().LoadAsync(scene, Engine::LoadSceneMode::Single, true, 100);
            Engine::TaskCompletionSource<> loaded;
            // Completion covers failure too, so the wait ends either way and Failed() is checked
            // afterwards. The exception then stops the caller from going on to its next scene.
            load->OnCompleted([loaded](Engine::SceneLoadOperation&) mutable { loaded.TrySetResult(); });
            co_await loaded.GetTask();
            if (load->Failed())
                throw std::runtime_error("The scene '" + scene + "' cannot be loaded (see the log).");
        }
    } // namespace

    bool PlayerSettingsService::LocalPlayerNameValidityCheck(std::string_view name)
    {
        // Length is counted in UTF-16 units, not UTF-8 bytes: four Cyrillic letters take 8 bytes
        // but count as 4 and pass, while one emoji outside the basic plane counts as 2.
        const std::u16string units = Engine::Text::Utf16::FromUtf8(name);
        // all_of is true for an empty range, so the empty name ends here as well. Spaces beside
        // other characters are allowed and count towards the length.
        if (std::all_of(units.begin(), units.end(), IsWhiteSpace))
            return false; // empty or blank
        return units.size() >= 4 && units.size() <= 20;
    }

    void PlayerSettingsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_PlayerDetails = locator.Get<IPlayerDetails>();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at PlayerSettingsService");
        RegisterToManager(*manager);
    }

    void PlayerSettingsService::OnStart()
    {
        // Comes first because the load handlers replace m_Settings, which the steps below read.
        Load();
        ReadScreen();
        // Sends the loaded value through the setter: the stored switch stays the same and the
        // sound manager receives it.
        MuteMusic(m_Settings->MusicOff);
        MuteSound(m_Settings->SoundOff);
        ApplyFrameRate();
    }

    // Picks m_ScaledResolution in one of two ways: the listed resolution nearest to ScaledWidth,
    // or, when the screen lists none, the native size scaled to that width. It records and logs
    // the result without changing the screen.
    void PlayerSettingsService::ReadScreen()
    {
        const auto& culture = Engine::Text::Culture::Current();
        m_NativeResolution = Engine::Screen::CurrentResolution();
        m_FullScreenMode = Engine::Screen::GetFullScreenMode();
        LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug(
            "Screen: NativeResolution{}x{} mode {}", m_NativeResolution.width, m_NativeResolution.height,
            ModeName(m_FullScreenMode));
        const std::vector<Engine::Resolution> supported = Engine::Screen::Resolutions();
        LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug("Screen: Supported Resolutions count{}",
                                                                       supported.size());
        if (!supported.empty())
        {
            // Negative means nothing is picked yet, so the first resolution is taken whatever its
            // distance.
            int best = -1;
            for (const Engine::Resolution& resolution : supported)
            {
                // Only the width is compared. Of the widths 1024, 1366 and 1920 the distances are
                // 256, 86 and 640, so 1366 is picked.
                const int diff = std::abs(resolution.width - ScaledWidth);
                LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug(
                    "Screen: Supported Resolution {}x{} diff {}", resolution.width, resolution.height, diff);
                // The later one wins a tie.
                if (best < 0 || diff <= best)
                {
                    best = diff;
                    m_ScaledResolution = resolution;
                }
            }
            LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug(
                "Screen: Scaled picked {}x{} diff {}", m_ScaledResolution.width, m_ScaledResolution.height, best);
            return;
        }
        // A native size of 1920x1080 gives a rate of about 0.667 and a result of 1280x720. A
        // narrower screen is scaled up: 640x360 gives 2 and again 1280x720. A width of 0 keeps the
        // rate at 1 and avoids a division by zero.
        const float rate = m_NativeResolution.width != 0
                               ? static_cast<float>(ScaledWidth) / static_cast<float>(m_NativeResolution.width)
                               : 1.0f;
        LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug("Screen: Computes Resolution {}x{} rate {}",
                                                                       m_NativeResolution.width,
                                                                       m_NativeResolution.height, culture.Format(rate));
        // Starts as a full copy, so only the width and height differ from the native resolution.
        // One rate serves both sides, which keeps the proportions up to rounding.
        m_ScaledResolution = m_NativeResolution;
        m_ScaledResolution.width = Engine::MathCs::RoundToInt(static_cast<float>(m_NativeResolution.width) * rate);
        m_ScaledResolution.height = Engine::MathCs::RoundToInt(static_cast<float>(m_NativeResolution.height) * rate);
        LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug("Screen: Scaled Resolution {}x{} rate {}",
                                                                       m_ScaledResolution.width,
                                                                       m_ScaledResolution.height, culture.Format(rate));
    }

    void PlayerSettingsService::ApplyFrameRate()
    {
        LoggingConfiguration::GetLogger<PlayerSettingsService>().Debug(
            "Screen: Setting resolution from {}x{} mode {}", Engine::Screen::Width(), Engine::Screen::Height(),
            ModeName(Engine::Screen::GetFullScreenMode()));
        // Reads the stored switch, so SetFpsCap has to store the new value before it calls this
        // method.
        Engine::Application::SetTargetFrameRate(m_Settings->CappedMode ? CappedFrameRate : FrameRate);
    }

    void PlayerSettingsService::MuteMusic(bool mute)
    {
        m_Settings->MusicOff = mute;
        SoundManager::MuteMusic(mute);
    }

    void PlayerSettingsService::MuteSound(bool mute)
    {
        m_Settings->SoundOff = mute;
        SoundManager::MuteSounds(mute);
    }

    void PlayerSettingsService::SetGameSpeed(uint8_t speed)
    {
        m_Settings->GameSettings.GameSpeed = speed;
        Save();
    }

    void PlayerSettingsService::SetFpsCap(bool capped)
    {
        m_Settings->CappedMode = capped;
        ApplyFrameRate();
    }

    void PlayerSettingsService::SetGDPRAgree(bool agree)
    {
        m_Settings->GDPRAggreed = agree;
        Save();
    }

    void PlayerSettingsService::QuitApplication()
    {
        Engine::Application::RequestQuit();
    }

    std::vector<std::string> PlayerSettingsService::GetSupportedLanguages() const
    {
        std::vector<std::string> languages;
        for (const auto& language : Engine::Localization::Current().Languages())
            languages.push_back(language.Name);
        return languages;
    }

    std::string PlayerSettingsService::GetCurrentLanguage() const
    {
        return Engine::Localization::Current().CurrentLanguage();
    }

    void PlayerSettingsService::ChangeLanguage(const std::string& language)
    {
        // The match is exact, including case, against the names the localisation lists.
        const auto languages = GetSupportedLanguages();
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
            return;
        // Set before the event, so a listener that asks for the current language gets the new one.
        // Choosing the language already in use still raises the event.
        Engine::Localization::Current().SetLanguage(language);
        m_OnLanguageChanged.Invoke();
    }

    PlayerSettingsService::RestartScenes PlayerSettingsService::RestartScenesFromSettings()
    {
        // The cast also gives null when the registry holds settings of another type, which counts
        // as not loaded.
        auto* general = dynamic_cast<Settings::GeneralSettings*>(Settings::SettingsManager::GeneralSettings());
        if (general == nullptr)
            throw std::logic_error("The general settings are not loaded: there are no scenes to restart with.");
        RestartScenes scenes{general->CleanupScene.Key(), general->StartupScene.Key()};
        Engine::Runtime* runtime = Engine::Runtime::Current();
        // Both scenes are checked before anything is torn down; finding the start-up scene missing
        // after the clean-up scene had loaded would leave no game to return to. Without a runtime
        // the first scene is reported as missing.
        for (const std::string* scene : {&scenes.Cleanup, &scenes.Startup})
            if (runtime == nullptr || !runtime->Scenes().HasBuilder(*scene))
                throw std::logic_error("The restart scene '" + *scene + "' does not exist.");
        return scenes;
    }

    void PlayerSettingsService::RestartGame()
    {
        // Looked up before the message goes out, so a failed lookup throws to the caller while
        // listeners have heard nothing of a restart.
        RestartScenes scenes = RestartScenesFromSettings();
        Messages::Publish(ChannelId::BEFORE_RESTART_GAME);
        RestartAsync(std::move(scenes)).Forget();
    }

    Engine::Task<> PlayerSettingsService::RestartAsync(RestartScenes scenes)
    {
        // Loading this scene as the only one destroys the service. The coroutine can continue
        // because it is static and took its scenes by value; it must not touch a member from here
        // on.
        co_await LoadSingleAsync(scenes.Cleanup);
        // Everything of the last run is gone now, this service included.
        Boothstrap::GameRestart::SetRestarted(true);
        // The restarted flag is set by now, so code of the start-up scene can see that this is not
        // a first start.
        co_await LoadSingleAsync(scenes.Startup);
    }

    void PlayerSettingsService::ClearPlayerProfile()
    {
        // The scenes are looked up first, so a profile is never cleared without the restart.
        ClearPlayerProfileAsync(RestartScenesFromSettings()).Forget();
    }

    // Runs in a fixed order: listeners are told, the saved maps go, then the saved keys, and the
    // restart comes last. An exception in one step ends the coroutine, so the later steps do not
    // run.
    Engine::Task<> PlayerSettingsService::ClearPlayerProfileAsync(RestartScenes scenes)
    {
        // Both messages go out while the saved data and the current scene still exist, so
        // listeners can react before either is removed.
        Messages::Publish(ChannelId::User::CLEAR_USER_DATA);
        Messages::Publish(ChannelId::BEFORE_RESTART_GAME);
        Map::MapAlterations::DeleteMapAlterations();
        auto* bootstrap = Firebase::FirebaseBoothstrap::Instance();
        if (bootstrap == nullptr)
            throw std::logic_error("There is no cloud SDK bootstrap: the saved keys cannot be cleared.");
        // Waited for, so that the start-up scene does not load the old keys while they are still
        // being cleared.
        co_await bootstrap->ClearData(false);
        // Calls RestartAsync rather than RestartGame, because the scenes are already checked and
        // BEFORE_RESTART_GAME has been published; RestartGame would publish it a second time.
        co_await RestartAsync(std::move(scenes));
    }

    void PlayerSettingsService::OnLoadSuccessful(std::shared_ptr<PlayerSettings> loadedData)
    {
        // A load without data gives the defaults. The pointer must not become null, since
        // Settings() and the setters dereference it unchecked.
        m_Settings = loadedData != nullptr ? std::move(loadedData) : std::make_shared<PlayerSettings>();
    }

    void PlayerSettingsService::OnLoadUnSuccessful()
    {
        // Replaces the whole object, so a reference obtained earlier from Settings() must not be
        // kept across a load.
        m_Settings = std::make_shared<PlayerSettings>();
    }

    std::shared_ptr<PlayerSettings> PlayerSettingsService::OnSave()
    {
        if (m_Settings == nullptr)
            m_Settings = std::make_shared<PlayerSettings>();
        // Hands out the live object itself, not a copy of its values.
        return m_Settings;
    }
} // namespace Scripts::Runtime::Player
