/*
 * Plays one video clip with timed subtitles and a skip button, then reports how it was watched and
 * closes. Setup stores the clip and resets the view, and OnShow starts the PlayVideo coroutine,
 * which loads the clip, fades the cover out, starts the player and launches PlaySubtitles. The
 * clip's natural end and the skip button both lead to EndVideo, which publishes the result once
 * and fades back to the cover before closing. Coroutines hold an ObjectRef and the m_Playback
 * number they started with, and check them after a wait, since the popup may be destroyed, closed
 * or shown again meanwhile.
 */
#include "game/Popups/CinematicPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CrashReporter.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/Messages.h"
#include "framework/CoreHelpers/UIExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <exception>
#include <functional>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Screens::Popups
{
    void CinematicPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PlayerSettings = context.ServiceLocator().Get<Player::IPlayerSettingsService>();
    }

    void CinematicPopup::DeInitialize()
    {
        DetachPlayer();
    }

    // Runs before OnShow and puts the view in its starting state: cover opaque, video, subtitle
    // and skip button hidden. With an empty clip key it returns early and leaves the view as it
    // is, because OnShow then closes the popup at once.
    Engine::Task<> CinematicPopup::OnSetupBeforeShow(CinematicPopupData data)
    {
        m_CinematicPopupData = std::move(data);
        m_VideoClip = m_CinematicPopupData.CinematicData.VideoClip;
        // Cleared before the early return, so subtitles and a file name from an earlier showing
        // can't carry over into this one.
        m_Subtitles.clear();
        m_VideoFilename.clear();
        if (m_VideoClip.Key().empty())
            co_return;
        if (const auto* subtitles = m_CinematicPopupData.CinematicData.Subtitles)
            m_Subtitles = *subtitles;
        SetShown(m_SubtitleText.Get(), false);
        SetShown(m_VideoImage.Get(), false);
        if (Engine::UI::AlphaGroup* cover = m_FadeCanvasGroup.Get())
            cover->SetAlpha(1.0f);
        if (Engine::UI::Button* skip = m_SkipButton.Get())
        {
            // The popup can be set up many times, so the click handler is replaced here rather
            // than added to those already there.
            UIExtensions::AddClearListener(skip, {this, &CinematicPopup::OnSkipClicked});
            SetShown(skip, false);
        }
    }

    void CinematicPopup::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        // Nothing to play: closing beats replaying an earlier clip.
        if (m_VideoClip.Key().empty())
        {
            CloseScreen();
            return;
        }
        m_Ended = false;
        m_Playing = true;
        // The number is raised before the coroutine gets it, which makes any coroutine from an
        // earlier showing stale. If m_Playback was 4, this playback runs as 5.
        PlayVideo(this, ++m_Playback).Forget();
    }

    // Stops a playback that is cut short. Nothing happens when the popup stays on the stack, or
    // when m_Playing is already false because EndVideo or FailLoad did the work.
    void CinematicPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnHide(stayOnStack, isOnTop);
        if (stayOnStack || !m_Playing)
            return;
        // Closed before the end: this playback stops here, unreported.
        m_Playing = false;
        // Moves the number on so that a PlayVideo still waiting gives up: one that started as 5
        // now finds 6 and returns.
        ++m_Playback;
        if (Engine::Audio::VideoPlayer* player = m_VideoPlayer.Get())
            player->Stop();
        DetachPlayer();
        CancelSubtitles();
        DisposeScope();
    }

    // Every co_await here can resume after the popup is gone or in another playback, so popup is
    // fetched again from self and the number compared before members are used.
    Engine::Task<> CinematicPopup::PlayVideo(Engine::ObjectRef<CinematicPopup> self, uint64_t playback)
    {
        CinematicPopup* popup = self.Get();
        *popup->m_Scope = std::make_unique<Korvel::Framework::Addressables::CustomLifetimeScope>();
        // Copied into a local because the token is needed for later waits, when the popup itself
        // may no longer exist.
        const Engine::CancellationToken destroyed = popup->DestroyToken();
        std::shared_ptr<Engine::Audio::VideoClip> clip;
        std::string failure;
        try
        {
            Engine::Audio::VideoClip::RegisterType();
            // Ties the loaded asset to m_Scope, so DisposeScope lets the clip go at the end, on an
            // early close or after a failed load.
            auto handle = Korvel::Framework::Addressables::LifetimeScopeExtensions::LifetimeFor(
                Korvel::Framework::Addressables::AddressableManager::LoadAssetHandle<Engine::Audio::VideoClip>(
                    popup->m_VideoClip, destroyed, "PlayVideo", __FILE__, __LINE__),
                **popup->m_Scope);
            clip = co_await handle->WaitAsync(destroyed);
        }
        catch (const Engine::OperationCanceled&)
        {
            co_return;
        }
        catch (const std::exception& error)
        {
            // Only the text is kept here. The report waits until the playback check below has
            // passed, so a load that fails after the popup was closed doesn't log an error or
            // close a newer showing.
            failure = error.what();
        }
        popup = self.Get();
        if (popup == nullptr || popup->m_Playback != playback)
            co_return;
        // A load can also finish without an exception and still give no clip, which counts as a
        // failure with its own message.
        if (!failure.empty() || clip == nullptr)
        {
            popup->FailLoad(failure.empty() ? "the asset is not a video clip" : failure);
            co_return;
        }
        popup->m_VideoFilename = clip->Name();

        Engine::Audio::VideoPlayer* player = popup->m_VideoPlayer.Get();
        if (player != nullptr)
        {
            player->SetLooping(false);
            player->SetClip(clip);
            // Both handlers must come off again: OnVideoPrepared removes itself, EndVideo removes
            // the end handler, and DetachPlayer removes both.
            player->loopPointReached.Add({popup, &CinematicPopup::OnVideoEndReached});
            player->prepareCompleted.Add({popup, &CinematicPopup::OnVideoPrepared});
            player->Prepare();
            player->SetFrame(0);
        }

        co_await UIExtensions::FadeOutAlpha_Task(popup->m_FadeCanvasGroup.Get(), FadeSeconds, 0.0f);
        popup = self.Get();
        if (popup == nullptr || popup->m_Playback != playback)
            co_return;
        popup->SetShown(popup->m_VideoImage.Get(), true);
        if ((player = popup->m_VideoPlayer.Get()) != nullptr)
        {
            // The sound setting is read once, just before playing. Without a settings service the
            // clip plays with sound.
            const bool soundOff = popup->m_PlayerSettings != nullptr && popup->m_PlayerSettings->Settings().SoundOff;
            player->SetDirectAudioMute(0, soundOff);
            player->Play();
        }

        popup->CancelSubtitles();
        *popup->m_SubtitlesCancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        // Runs beside this coroutine, which goes on to the skip button. The token is what lets
        // CancelSubtitles end it early.
        PlaySubtitles(self, (*popup->m_SubtitlesCancellationTokenSource)->Token()).Forget();

        // Delay takes seconds, so 1500 ms becomes 1.5. The count starts after the fade, not when
        // the popup opens.
        co_await Engine::Delay(popup->m_SkipDelayMs / 1000.0, destroyed);
        popup = self.Get();
        // m_Ended matters for a clip shorter than the skip delay: without it the button would
        // appear while the popup is fading out.
        if (popup == nullptr || popup->m_Playback != playback || popup->m_Ended)
            co_return;
        if (Engine::UI::Button* skip = popup->m_SkipButton.Get())
        {
            popup->SetShown(skip, true);
            skip->SetInteractable(true);
        }
    }

    // Shows the subtitles one after another, timed by the player's clock rather than by real time,
    // so they follow the video if it starts late. The list must be in time order, since each entry
    // waits for the one before it to end.
    Engine::Task<> CinematicPopup::PlaySubtitles(Engine::ObjectRef<CinematicPopup> self,
                                                 Engine::CancellationToken token)
    {
        // A copy, because the loop is suspended between entries and a new setup may clear or
        // replace m_Subtitles in that time.
        const std::vector<Settings::SubtitleSettings> subtitles = self.Get()->m_Subtitles;
        const Engine::ObjectRef<CinematicPopup> watched = self;
        // True once the video has reached the given millisecond: at 1.5 seconds GetVideoTimeMs
        // gives 1500, which satisfies a StartAfter of 1500. A destroyed popup also counts as
        // reached, so the wait ends and the null check after it can leave the loop.
        const std::function<bool(int32_t)> reached = [watched](int32_t ms)
        {
            const CinematicPopup* popup = watched.Get();
            return popup == nullptr || popup->GetVideoTimeMs() >= ms;
        };
        try
        {
            for (const Settings::SubtitleSettings& subtitle : subtitles)
            {
                // Each wait is made before it is awaited, so no temporary lives across the suspension.
                const Engine::Task<> started = Engine::WaitUntil(std::bind(reached, subtitle.StartAfter), token);
                co_await started;
                CinematicPopup* popup = watched.Get();
                // The video may have ended just as the wait completed, and the label must not come
                // back after that.
                if (popup == nullptr || token.IsCancellationRequested())
                    co_return;
                if (Engine::UI::Text* label = popup->m_SubtitleText.Get())
                {
                    label->SetText(subtitle.Text.GetTranslation());
                    popup->SetShown(label, true);
                }
                const Engine::Task<> ended = Engine::WaitUntil(std::bind(reached, subtitle.EndAfter), token);
                co_await ended;
                if ((popup = watched.Get()) == nullptr)
                    co_return;
                popup->SetShown(popup->m_SubtitleText.Get(), false);
            }
        }
        catch (const Engine::OperationCanceled&)
        {
        }
    }

    // Player time in milliseconds, the unit of the subtitle settings. Without a player it stays 0,
    // so a later subtitle waits until its token is cancelled.
    double CinematicPopup::GetVideoTimeMs() const
    {
        const Engine::Audio::VideoPlayer* player = m_VideoPlayer.Get();
        return player != nullptr ? player->Time() * 1000.0 : 0.0;
    }

    // Takes itself off the event first, so a further prepareCompleted doesn't send the running
    // video back to frame 0.
    void CinematicPopup::OnVideoPrepared(Engine::Audio::VideoPlayer* player)
    {
        player->prepareCompleted.Remove({this, &CinematicPopup::OnVideoPrepared});
        player->SetFrame(0);
        player->Play();
    }

    void CinematicPopup::OnVideoEndReached(Engine::Audio::VideoPlayer*)
    {
        EndVideo(false);
    }

    // The button is disabled at once against a second tap. PlayVideo enables it again when it next
    // shows it.
    void CinematicPopup::OnSkipClicked()
    {
        if (Engine::UI::Button* skip = m_SkipButton.Get())
            skip->SetInteractable(false);
        EndVideo(true);
    }

    // Common end for a finished and a skipped clip. The flags let the first call through and turn
    // away later ones, such as a skip tapped in the moment the clip ends, so one playback is
    // published once.
    void CinematicPopup::EndVideo(bool skipped)
    {
        if (!m_Playing || m_Ended)
            return;
        m_Ended = true;
        m_Playing = false;
        // Gathered before Stop, while the player still stands at the position the viewer reached.
        // Receivers get a pointer to this local, so it is valid only until EndVideo returns.
        Events::CinematicPlayedEventArgs args = GetEventArgs(skipped);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Cinematic::CINEMATIC_PLAYED, &args);
        if (Engine::Audio::VideoPlayer* player = m_VideoPlayer.Get())
        {
            player->Stop();
            player->loopPointReached.Remove({this, &CinematicPopup::OnVideoEndReached});
        }
        // Cancelling leaves the label as it was, so FadeoutVideo hides it.
        CancelSubtitles();
        FadeoutVideo(this, m_Playback).Forget();
        DisposeScope();
    }

    Events::CinematicPlayedEventArgs CinematicPopup::GetEventArgs(bool skipped) const
    {
        Events::CinematicPlayedEventArgs args;
        args.VideoName = m_VideoFilename;
        args.CinematicSource = m_CinematicPopupData.CinematicSource;
        args.CinematicSkipped = skipped;
        if (const Engine::Audio::VideoPlayer* player = m_VideoPlayer.Get())
        {
            args.WatchedSeconds = player->Time();
            args.CinematicLengthSeconds = player->Length();
            args.WatchedFrames = player->Frame();
            args.CinematicFramesCount = player->FrameCount();
        }
        return args;
    }

    Engine::Task<> CinematicPopup::FadeoutVideo(Engine::ObjectRef<CinematicPopup> self, uint64_t playback)
    {
        CinematicPopup* popup = self.Get();
        popup->SetShown(popup->m_SubtitleText.Get(), false);
        popup->SetShown(popup->m_VideoImage.Get(), false);
        co_await UIExtensions::FadeInAlpha_Task(popup->m_FadeCanvasGroup.Get(), FadeSeconds, 0.0f, 1.0f);
        popup = self.Get();
        // If the popup was closed or shown again during the fade, the number may differ and this
        // old fade must not close the new showing.
        if (popup != nullptr && popup->m_Playback == playback)
            popup->CloseScreen();
    }

    // Logs the failure, records it with the crash reporter and closes without publishing a played
    // event. m_Playing is cleared before CloseScreen so that OnHide has nothing left to stop.
    void CinematicPopup::FailLoad(const std::string& message)
    {
        const std::string guid = m_VideoClip.Key();
        auto logger = LoggingConfiguration::GetLogger<CinematicPopup>();
        logger.Error("Failed to load video clip {}, message={}", guid, message);
        Engine::Platform::CrashReporter::RecordException("BundleDownloadException: Failed to load video clip " + guid +
                                                         " (inner: " + message + ")");
        m_Playing = false;
        DisposeScope();
        CloseScreen();
    }

    void CinematicPopup::DetachPlayer()
    {
        if (Engine::Audio::VideoPlayer* player = m_VideoPlayer.Get())
        {
            player->loopPointReached.Remove({this, &CinematicPopup::OnVideoEndReached});
            player->prepareCompleted.Remove({this, &CinematicPopup::OnVideoPrepared});
        }
    }

    void CinematicPopup::CancelSubtitles()
    {
        // The source exists only while subtitles may be running, so calling this again after the
        // reset does nothing. DisposeScope works the same way.
        if (*m_SubtitlesCancellationTokenSource)
        {
            (*m_SubtitlesCancellationTokenSource)->Cancel();
            m_SubtitlesCancellationTokenSource->reset();
        }
    }

    void CinematicPopup::DisposeScope()
    {
        if (*m_Scope)
        {
            (*m_Scope)->Dispose();
            m_Scope->reset();
        }
    }

    // Accepts a null component, which lets callers pass an ObjectRef's result unchecked, and
    // touches the object only when its state really changes.
    void CinematicPopup::SetShown(Engine::Component* component, bool shown)
    {
        if (component != nullptr && component->Owner() != nullptr && component->Owner()->ActiveSelf() != shown)
            component->Owner()->SetActive(shown);
    }

    Engine::SceneObject* CinematicPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CinematicPopup");
        auto* popup = AddPopupOverCanvas<CinematicPopup>(root);
        root->GetComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 1});
        Engine::UI::Image* video = TemplateBox(root, "Video", {0, 0.3f}, {1, 0.7f}, {1, 1, 1, 1});
        popup->m_VideoImage = video;
        popup->m_VideoPlayer = root->AddComponent<Engine::Audio::VideoPlayer>();
        popup->m_VideoPlayer->TargetImage = video;
        Engine::UI::Text* subtitle = TemplateLabel(root, "Subtitle", "", 26, {0.05f, 0.18f}, {0.95f, 0.28f});
        popup->m_SubtitleText = subtitle;
        Engine::SceneObject* skip =
            TemplateBox(root, "Skip", {0.66f, 0.04f}, {0.95f, 0.11f}, {0.3f, 0.3f, 0.34f, 1})->Owner();
        popup->m_SkipButton = skip->AddComponent<Engine::UI::Button>();
        AddEventSound(skip, TemplateClips::Tap);
        TemplateLabel(skip, "Label", "Skip", 26);
        // The cover is added after the video and the button, and takes no raycasts, so taps still
        // reach Skip while it is there.
        Engine::SceneObject* cover = Engine::SceneObject::Create("Cover", root);
        Stretch(cover);
        cover->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 1});
        cover->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        popup->m_FadeCanvasGroup = cover->AddComponent<Engine::UI::AlphaGroup>();
        return root;
    }

    void CinematicPopup::RegisterTemplate()
    {
        // PlayVideo registers the type too, so loading a clip doesn't depend on this method having
        // run.
        Engine::Audio::VideoClip::RegisterType();
        Engine::TemplateRegistry::Register(TemplateAddress, &CinematicPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
