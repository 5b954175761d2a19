/*
 * Loads an offer's video clips, binds them to two players on one host object, and reports the
 * offer ready once the starting player has delivered frames. EnsureReadyForOfferAsync is the main
 * path: it finds the clip list, from the offer's prefab if none is registered, loads the clips
 * through a shared cache, prepares the intro and starts playback. When the intro ends,
 * HandleIntroEnded starts the loop and moves the sound to it. Initialize must run before an offer
 * with clips can become ready; DeInitialize releases what was loaded and created.
 */
#include "game/Shop/VideoOfferPrepareService.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/DescribeException.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/Shop/IVideoOfferClipSource.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Shop
{
    using Engine::Audio::VideoClip;
    using Engine::Audio::VideoPlayer;
    using Korvel::Framework::Addressables::AddressableManager;
    using Korvel::Framework::Addressables::IAddressableHandle;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using ClipPtr = std::shared_ptr<VideoClip>;

    // One clip loading or loaded; concurrent requests wait on its completion source.
    struct ClipEntry
    {
        ClipPtr Clip;
        // Holds the loaded asset. It is disposed when the load fails or in DeInitialize, which
        // also resets it, so a load that is still running may find null here.
        std::shared_ptr<IAddressableHandle<VideoClip>> Handle;
        // While this is false, a second request for the clip waits on TaskSource instead of
        // starting another load.
        bool IsReady = false;
        Engine::TaskCompletionSource<ClipPtr> TaskSource;
    };

    // What the coroutines share. They hold it by shared_ptr and not through the service, so a task
    // that wakes after the service is destroyed still has valid memory. Players and host are
    // object references, to be fetched again after a wait, as they may be gone by then.
    struct VideoOfferPrepareService::State
    {
        // Keyed by AddressableKey, so two offers that use the same clip share one load.
        std::map<std::string, std::shared_ptr<ClipEntry>> m_Entries;
        // Has three cases per offer id: no key means not looked up yet, an empty list means no
        // video, and a filled list holds the intro at index 0 and the loop at index 1.
        std::map<std::string, std::vector<Engine::AssetRef>> m_OfferClipRefs;
        Engine::ObjectRef<Engine::SceneObject> m_PlayerHost;
        Engine::ObjectRef<VideoPlayer> m_IntroPlayer;
        Engine::ObjectRef<VideoPlayer> m_LoopPlayer;
        std::shared_ptr<Engine::Render::RenderTexture> m_IntroRT;
        std::shared_ptr<Engine::Render::RenderTexture> m_LoopRT;
        // Names the offer the players are working for. EnsureReadyAsync uses it to avoid binding
        // the same offer again while it plays.
        std::optional<std::string> m_ActivePlaybackOfferId;
        // Decides which player may be heard: the intro while false, the loop once true.
        bool m_IntroFinished = false;
        bool m_AudioEnabled = false;
        Engine::Event<> OnIntroEnded;

        // Gives seconds and serves both timeouts. SetClock can replace it.
        std::function<double()> Clock = [] { return Engine::Time::RealtimeAsDouble(); };
        // Kept so that DeInitialize can remove the same delegate that Initialize added.
        Engine::Delegate<void(VideoPlayer*)> IntroEndedHandler;
        // View assets loaded by lazy registration: kept for the views that show their offers.
        std::vector<std::shared_ptr<IAddressableHandle<Engine::SceneObject>>> KeptViews;

        VideoPlayer* Intro() const { return m_IntroPlayer.Get(); }
        VideoPlayer* Loop() const { return m_LoopPlayer.Get(); }
        double Now() const { return Clock(); }
    };

    namespace
    {
        using State = VideoOfferPrepareService::State;
        using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

        // Finds the type by throwing the error again and catching it. The pointer must not be
        // null; the callers pass one taken in a catch block.
        bool IsCancellation(const std::exception_ptr& error)
        {
            try
            {
                std::rethrow_exception(error);
            }
            catch (const Engine::OperationCanceled&)
            {
                return true;
            }
            catch (...)
            {
                return false;
            }
        }

        void ConfigurePlayer(VideoPlayer& player, bool looping)
        {
            // Output into a render texture, the clip's own sound on track 0; the stand-in never
            // plays on creation, skips frames when behind and does not wait for the first frame.
            player.SetLooping(looping);
            player.SetSendFrameReadyEvents(false);
        }

        void SetMuted(VideoPlayer* player, bool muted)
        {
            if (player == nullptr)
                return;
            // Sets both the mute switch and the volume of track 0, so the two agree after each
            // call.
            player->SetDirectAudioMute(0, muted);
            player->SetDirectAudioVolume(0, muted ? 0.0f : 1.0f);
        }

        // Lets at most one player be heard. With sound on and audio enabled, the intro is heard
        // until m_IntroFinished turns true, then the loop; otherwise both are muted. The sound
        // switch is read at the moment of the call, so a later change takes effect with the next
        // call.
        void ApplyAudioState(State& state)
        {
            // The player's sound switch, as the player settings hand it to the sound manager.
            const bool soundOff = Engine::Audio::SoundManager::SoundsMuted();
            const bool silent = soundOff || !state.m_AudioEnabled;
            SetMuted(state.Intro(), silent || state.m_IntroFinished);
            SetMuted(state.Loop(), silent || !state.m_IntroFinished);
        }

        // Clearing the offer id matters as much as stopping: the next EnsureReadyAsync then goes
        // through the full bind instead of taking the offer as already playing.
        void StopPlayback(State& state)
        {
            if (VideoPlayer* intro = state.Intro())
                intro->Stop();
            if (VideoPlayer* loop = state.Loop())
                loop->Stop();
            state.m_ActivePlaybackOfferId.reset();
        }

        // Release acts on the texture itself, so whoever still holds a pointer from one of the
        // getters is left with a released texture.
        void DestroyRT(std::shared_ptr<Engine::Render::RenderTexture>& texture)
        {
            if (texture == nullptr)
                return;
            texture->Release();
            texture.reset();
        }

        // Makes the texture match the clip's size, falling back to the default size when there is
        // no clip or either side is zero.
        void EnsureRT(std::shared_ptr<Engine::Render::RenderTexture>& texture, const ClipPtr& clip)
        {
            int width = clip != nullptr ? static_cast<int>(clip->Width) : 0;
            int height = clip != nullptr ? static_cast<int>(clip->Height) : 0;
            if (width <= 0 || height <= 0)
            {
                width = VideoOfferPrepareService::DefaultWidth;
                height = VideoOfferPrepareService::DefaultHeight;
            }
            // A texture of the right size is kept, so a view that already shows it need not fetch
            // it again. If the old one is 1280x720 and the new clip 720x1280, it is released and
            // replaced.
            if (texture != nullptr && texture->IsCreated() && texture->Width() == width && texture->Height() == height)
                return;
            DestroyRT(texture);
            texture = std::make_shared<Engine::Render::RenderTexture>(
                width, height, fmt::format("VideoOfferService_RT_{0}x{1}", width, height));
        }

        // Runs when the intro player reaches its end. The flag is set before ApplyAudioState,
        // which reads it to move the sound from the intro to the loop. Listeners are told last and
        // so find the loop started and audible, if sound is allowed.
        void HandleIntroEnded(State& state)
        {
            state.m_IntroFinished = true;
            if (VideoPlayer* loop = state.Loop(); loop != nullptr && loop->Clip() != nullptr)
                loop->Play();
            ApplyAudioState(state);
            state.OnIntroEnded.Invoke();
        }

        // Returns the clip for a key and loads it at most once at a time: the first caller does
        // the work, later ones wait for its result. On failure the entry is removed before the
        // error is passed on, so a later request starts a fresh load.
        Engine::Task<ClipPtr> PrepareInternalAsync(std::shared_ptr<State> self, std::string key,
                                                   Engine::AssetRef reference, Engine::CancellationToken ct)
        {
            if (auto found = self->m_Entries.find(key); found != self->m_Entries.end())
            {
                const std::shared_ptr<ClipEntry> entry = found->second;
                if (entry->IsReady)
                    co_return entry->Clip;
                // The token given here ends this caller's wait; the load itself runs under the
                // token of the request that started it.
                co_return co_await entry->TaskSource.GetTask().WithCancellation(ct);
            }
            // Stored before anything else, so that later requests join this load.
            auto entry = std::make_shared<ClipEntry>();
            self->m_Entries[key] = entry;
            std::exception_ptr failure;
            try
            {
                VideoClip::RegisterType();
                entry->Handle = AddressableManager::LoadAssetHandle<VideoClip>(reference, {}, "PrepareInternalAsync",
                                                                               __FILE__, __LINE__);
                const Engine::Task<ClipPtr> loading = entry->Handle->WaitAsync();
                // Checks once per frame instead of awaiting the load directly, so that a cancelled
                // token or a handle disposed by DeInitialize is noticed while the load is still
                // running.
                while (!loading.IsCompleted())
                {
                    ct.ThrowIfCancellationRequested();
                    if (entry->Handle == nullptr || !entry->Handle->IsValid())
                        throw std::logic_error("Addressable handle invalidated mid-load for '" + key + "'.");
                    co_await Engine::NextFrame();
                }
                // The token may have been cancelled in the very frame in which the load finished,
                // after the last check in the loop.
                ct.ThrowIfCancellationRequested();
                ClipPtr clip = loading.Result();
                if (clip == nullptr)
                    throw std::logic_error("No video clip could be resolved for '" + key + "'.");
                // The entry is complete before the waiters are released, so code that runs as a
                // result finds it ready.
                entry->Clip = clip;
                entry->IsReady = true;
                entry->TaskSource.TrySetResult(clip);
                co_return clip;
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error("{} prepare failed for '{}': {}",
                                                                              VideoOfferPrepareService::LogPrefix, key,
                                                                              Engine::DescribeException(failure));
            entry->TaskSource.TrySetException(failure);
            // The caller receives the error below; waiters, when there are any, receive it too.
            (void)entry->TaskSource.GetTask().Exception();
            // Compares the entry as well as the key. DeInitialize may have cleared the map during
            // a wait and a new request may have stored another entry under this key, which must
            // stay.
            if (auto found = self->m_Entries.find(key); found != self->m_Entries.end() && found->second == entry)
                self->m_Entries.erase(found);
            // The entry goes, and its handle with it: nothing else would ever release it.
            if (entry->Handle != nullptr)
            {
                entry->Handle->Dispose();
                entry->Handle.reset();
            }
            std::rethrow_exception(failure);
        }

        // Stores the clip list as given (an empty list: no video).
        void StoreClips(State& state, const std::string& offerId, std::vector<Engine::AssetRef> clips)
        {
            state.m_OfferClipRefs[offerId] = std::move(clips);
        }

        // An empty list takes the offer out of the map, so it is looked up from its prefab next
        // time. A list with nothing but invalid keys is different: it is stored as empty and means
        // that the offer has no video.
        void RegisterClips(State& state, const std::string& offerId, const std::vector<Engine::AssetRef>& clips)
        {
            if (offerId.empty())
                return;
            if (clips.empty())
            {
                state.m_OfferClipRefs.erase(offerId);
                return;
            }
            std::vector<Engine::AssetRef> valid;
            // Dropping an invalid key moves the later clips up: if the first of two is invalid,
            // the second ends up at index 0 and is played as the intro.
            for (const Engine::AssetRef& clip : clips)
                if (clip.IsValidKey())
                    valid.push_back(clip);
            StoreClips(state, offerId, std::move(valid));
        }

        // Finds the clip list of an unregistered offer by loading its view and asking the
        // IVideoOfferClipSource on it. True means the question is settled, with or without clips.
        // False means the load failed or was cancelled; nothing is stored then, so the next call
        // tries again.
        Engine::Task<bool> TryRegisterFromPrefabAsync(std::shared_ptr<State> self, ISpecialOffer& offer,
                                                      Engine::CancellationToken ct)
        {
            // The offer is read only before the first wait: it may be gone after it.
            const std::string id = offer.Id();
            auto* withView = dynamic_cast<ISpecialOfferWithPrefab*>(&offer);
            auto* ours = dynamic_cast<SpecialOfferWithPrefab*>(&offer);
            // HasVideo is asked only of a SpecialOfferWithPrefab. Another offer type that has a
            // valid prefab reference goes on to the load, where the missing component gives the
            // answer.
            if (withView == nullptr || (ours != nullptr && !ours->HasVideo()) ||
                !withView->PrefabReference().IsValidKey())
            {
                // Storing the empty list remembers the answer, so the offer is not examined again
                // at the next call.
                StoreClips(*self, id, {});
                co_return true;
            }
            const Engine::AssetRef view = withView->PrefabReference();
            std::exception_ptr failure;
            try
            {
                auto handle = AddressableManager::LoadAssetHandle<Engine::SceneObject>(
                    view, {}, "TryRegisterFromPrefab", __FILE__, __LINE__);
                // Stored before the wait, so DeInitialize can dispose the handle even while the
                // view is still loading. The check of IsValid in the loop then ends this task.
                self->KeptViews.push_back(handle);
                const Engine::Task<std::shared_ptr<Engine::SceneObject>> loading = handle->WaitAsync();
                while (!loading.IsCompleted())
                {
                    ct.ThrowIfCancellationRequested();
                    if (!handle->IsValid())
                        throw std::logic_error("Prefab handle invalidated mid-load for offer '" + id + "'.");
                    co_await Engine::NextFrame();
                }
                ct.ThrowIfCancellationRequested();
                const std::shared_ptr<Engine::SceneObject> asset = loading.Result();
                auto* source = asset != nullptr ? asset->GetComponent<IVideoOfferClipSource>() : nullptr;
                if (source == nullptr)
                {
                    StoreClips(*self, id, {});
                    co_return true;
                }
                const std::vector<Engine::AssetRef> clips = source->GetClipAssetReferences();
                // RegisterClips would erase the id for an empty list and the view would be looked
                // up again each time, so the empty case is stored directly.
                if (clips.empty())
                    StoreClips(*self, id, {});
                else
                    RegisterClips(*self, id, clips);
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Info(
                    "{} TryRegisterFromPrefab: lazily registered {} clip(s) for video offer '{}'.",
                    VideoOfferPrepareService::LogPrefix, clips.size(), id);
                co_return true;
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            // Cancellation is an expected end and is logged as information; other failures are
            // logged as errors.
            if (IsCancellation(failure))
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Info(
                    "{} TryRegisterFromPrefab: cancelled for offer '{}'.", VideoOfferPrepareService::LogPrefix, id);
            else
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error(
                    "{} TryRegisterFromPrefab: prefab load failed for offer '{}': {} {}",
                    VideoOfferPrepareService::LogPrefix, id, Backend::ErrorTypeName(failure),
                    Engine::DescribeException(failure));
            co_return false;
        }

        // Ends at the update phase after the player's next completed prepare, its destruction or the
        // token's cancellation, where a wait that looked at the player each frame would look again.
        Engine::Task<> NextPrepareOrEnd(VideoPlayer& player, Engine::CancellationToken ct)
        {
            // Taken before the wait, so that the last line can tell which frame the wait began in.
            const int64_t began = Engine::Time::FrameCount();
            // The reference is used after the wait instead of the parameter, as the player may
            // have been destroyed meanwhile.
            const Engine::ObjectRef<VideoPlayer> watched(&player);
            Engine::TaskCompletionSource<> ended;
            const Engine::Delegate<void(VideoPlayer*)> prepared([ended](VideoPlayer*) mutable
                                                                { ended.TrySetResult(); });
            player.prepareCompleted.Add(prepared);
            // Without this, destroying the player during the wait would leave the task waiting for
            // a prepare that cannot come.
            Engine::CancellationRegistration gone =
                player.DestroyToken().Register([ended]() mutable { ended.TrySetResult(); });
            try
            {
                const Engine::Task<> next = ended.GetTask().WithCancellation(ct);
                co_await next;
            }
            catch (const Engine::OperationCanceled&)
            {
                // The caller looks at the token once the frame has reached its update phase.
            }
            // Both hooks are taken off whichever way the wait ended. PrepareIntroAsync can call
            // this again and again for one player, and they would pile up.
            gone.Dispose();
            if (VideoPlayer* still = watched.Get())
                still->prepareCompleted.Remove(prepared);
            co_await Engine::NextUpdateAfter(began);
        }

        // Loads the clip into the intro player and waits until it stands at frame 0, without
        // playing it. Returns false when the player is gone or the timeout has passed;
        // cancellation is thrown. m_IntroRT must be set before the call, since it becomes the
        // player's target here.
        Engine::Task<bool> PrepareIntroAsync(std::shared_ptr<State> self, ClipPtr clip, Engine::CancellationToken ct)
        {
            VideoPlayer* intro = self->Intro();
            if (intro == nullptr)
                co_return false;
            intro->Stop();
            // Warms the decoder up on the loop clip first, as a real player needs a prepare of
            // another clip before the intro's first frames come quickly.
            if (VideoPlayer* loop = self->Loop(); loop != nullptr && loop->Clip() != nullptr && loop->Clip() != clip)
            {
                intro->SetClip(loop->Clip());
                intro->Prepare();
                // Fetches the player again on each turn, because it can be destroyed during the
                // wait.
                while ((intro = self->Intro()) != nullptr && !intro->IsPrepared())
                {
                    ct.ThrowIfCancellationRequested();
                    co_await NextPrepareOrEnd(*intro, ct);
                }
                if (intro == nullptr)
                    co_return false;
                // Ends the warm-up, so that the real clip is set on a stopped player.
                intro->Stop();
            }
            intro->TargetTexture = self->m_IntroRT;
            intro->SetClip(clip);
            intro->Prepare();
            // The timeout counts from here, so time spent on the warm-up does not use it up.
            const double started = self->Now();
            for (;;)
            {
                intro = self->Intro();
                if (intro == nullptr)
                    co_return false;
                // Tested before the token and the timeout, so a player that became ready in the
                // last frame still counts as a success.
                if (intro->IsPrepared())
                {
                    intro->SetFrame(0);
                    co_return true;
                }
                ct.ThrowIfCancellationRequested();
                if (self->Now() - started > VideoOfferPrepareService::PrepareTimeoutSec)
                    co_return false;
                co_await Engine::NextFrame();
            }
        }

        // Starts the player and waits until it has reported RequiredFrames frames, since a started
        // player does not yet mean that a picture is there. Returns false on timeout or when the
        // player is gone; cancellation is thrown after the cleanup.
        Engine::Task<bool> PlayAndWaitForFirstFrameAsync(std::shared_ptr<State> self,
                                                         Engine::ObjectRef<VideoPlayer> player,
                                                         Engine::CancellationToken ct)
        {
            VideoPlayer* target = player.Get();
            if (target == nullptr)
                co_return false;
            // Shared with the delegate, so the counter stays valid for as long as the player may
            // still hold that delegate.
            auto frames = std::make_shared<int>(0);
            const Engine::Delegate<void(VideoPlayer*, int64_t)> counter([frames](VideoPlayer*, int64_t) { ++*frames; });
            target->frameReady.Add(counter);
            // ConfigurePlayer leaves these events off; they are switched on for the count alone
            // and off again below. Without them the counter would stay at 0 and the wait would
            // time out.
            target->SetSendFrameReadyEvents(true);
            target->Play();
            const double started = self->Now();
            bool ready = false;
            std::exception_ptr failure;
            try
            {
                for (;;)
                {
                    if (*frames >= VideoOfferPrepareService::RequiredFrames)
                    {
                        ready = true;
                        break;
                    }
                    ct.ThrowIfCancellationRequested();
                    if (player.Get() == nullptr)
                        break;
                    if (self->Now() - started > VideoOfferPrepareService::FirstFrameTimeoutSec)
                    {
                        LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Warning(
                            "{} PlayAndWaitForFirstFrame: only {}/{} frames decoded within {}s; skipping show.",
                            VideoOfferPrepareService::LogPrefix, *frames, VideoOfferPrepareService::RequiredFrames,
                            VideoOfferPrepareService::FirstFrameTimeoutSec);
                        break;
                    }
                    co_await Engine::NextFrame();
                }
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            // Runs on success, timeout and error alike, which is why the error is stored above and
            // thrown only after this. A destroyed player has nothing left to clean up.
            if (VideoPlayer* still = player.Get())
            {
                still->frameReady.Remove(counter);
                still->SetSendFrameReadyEvents(false);
            }
            if (failure)
                std::rethrow_exception(failure);
            co_return ready;
        }

        // Steps 6 to 10 of making an offer ready; every error reaches the caller.
        Engine::Task<bool> BindAndPlayAsync(std::shared_ptr<State> self, std::string id,
                                            std::vector<Engine::AssetRef> clips, Engine::CancellationToken ct)
        {
            // The list must not be empty, as clips[0] is read unchecked; EnsureReadyAsync returns
            // early for an empty one.
            const ClipPtr intro =
                co_await PrepareInternalAsync(self, VideoOfferPrepareService::AddressableKey(clips[0]), clips[0], ct);
            ClipPtr loop;
            // With a single clip there is no loop to load; entries after the second are ignored.
            if (clips.size() > 1)
                loop = co_await PrepareInternalAsync(self, VideoOfferPrepareService::AddressableKey(clips[1]), clips[1],
                                                     ct);
            if (intro == nullptr && loop == nullptr)
            {
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error(
                    "{} EnsureReady: offer '{}' has no resolvable clips.", VideoOfferPrepareService::LogPrefix, id);
                co_return false;
            }
            // Comes after the loads, so what was playing goes on until the new clips are there,
            // and a failed load does not stop it at this point.
            StopPlayback(*self);
            self->m_IntroFinished = false;
            if (loop != nullptr)
            {
                if (VideoPlayer* player = self->Loop())
                {
                    // The texture must exist before it is set as the target, and the target is set
                    // before the player prepares.
                    EnsureRT(self->m_LoopRT, loop);
                    player->TargetTexture = self->m_LoopRT;
                    player->SetClip(loop);
                    player->Prepare();
                    // Runs, muted, behind the intro.
                    player->Play();
                }
            }
            // The loop player is the one to wait for unless an intro was loaded; then the intro
            // player takes its place.
            Engine::ObjectRef<VideoPlayer> first = self->m_LoopPlayer;
            if (intro != nullptr)
            {
                EnsureRT(self->m_IntroRT, intro);
                if (!co_await PrepareIntroAsync(self, intro, ct))
                {
                    LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error(
                        "{} EnsureReady: intro Prepare timed out for offer '{}'; skipping show.",
                        VideoOfferPrepareService::LogPrefix, id);
                    // The loop started above would otherwise run on for an offer that is not shown.
                    StopPlayback(*self);
                    co_return false;
                }
                first = self->m_IntroPlayer;
            }
            // Set before the wait for frames. If that wait fails, StopPlayback clears it again,
            // here or in EnsureReadyAsync after an error.
            self->m_ActivePlaybackOfferId = id;
            if (co_await PlayAndWaitForFirstFrameAsync(self, first, ct))
            {
                ApplyAudioState(*self);
                co_return true;
            }
            LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error(
                "{} EnsureReady: first frame didn't render for offer '{}'.", VideoOfferPrepareService::LogPrefix, id);
            StopPlayback(*self);
            co_return false;
        }

        // Decides whether an offer can be shown now. True covers offers without an id or without
        // video, which need no preparation, as well as those whose video is running. False means
        // the video could not be made ready.
        Engine::Task<bool> EnsureReadyAsync(std::shared_ptr<State> self, ISpecialOffer& offer,
                                            Engine::CancellationToken ct)
        {
            const std::string id = offer.Id();
            if (id.empty())
                co_return true;
            // The offer itself is not used after this line, since it may be gone once the lookup
            // has waited.
            if (!self->m_OfferClipRefs.contains(id) && !co_await TryRegisterFromPrefabAsync(self, offer, ct))
                co_return false;
            // Searched again after the lookup, because the map may have been changed or cleared
            // during its wait. A missing id is treated like an offer without video.
            const auto found = self->m_OfferClipRefs.find(id);
            if (found == self->m_OfferClipRefs.end() || found->second.empty())
                co_return true;
            // A copy, because the map can change while the clips load and a reference into it
            // might no longer be valid.
            const std::vector<Engine::AssetRef> clips = found->second;

            const auto playing = [](VideoPlayer* player) { return player != nullptr && player->IsPlaying(); };
            // The id alone is not enough: the players may have stopped since it was set. If
            // neither plays, the offer is bound again from the start.
            if (self->m_ActivePlaybackOfferId == id && (playing(self->Intro()) || playing(self->Loop())))
            {
                // Already bound: only an intro that has ended is played again.
                if (VideoPlayer* intro = self->Intro();
                    intro != nullptr && intro->Clip() != nullptr && !intro->IsPlaying())
                {
                    // Has to be reset before the replay, so that ApplyAudioState gives the sound
                    // back to the intro.
                    self->m_IntroFinished = false;
                    bool replayed = co_await PrepareIntroAsync(self, intro->Clip(), ct);
                    if (replayed)
                        replayed = co_await PlayAndWaitForFirstFrameAsync(self, self->m_IntroPlayer, ct);
                    if (!replayed)
                        LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Warning(
                            "{} EnsureReady: intro replay failed for offer '{}'.", VideoOfferPrepareService::LogPrefix,
                            id);
                }
                ApplyAudioState(*self);
                co_return true;
            }

            // Checked after the early returns, so offers without video are reported ready even
            // when Initialize has not run.
            if (self->m_PlayerHost.Get() == nullptr || self->Intro() == nullptr || self->Loop() == nullptr)
            {
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error(
                    "{} EnsureReady: service not initialized; skipping offer '{}'.",
                    VideoOfferPrepareService::LogPrefix, id);
                co_return false;
            }
            std::exception_ptr failure;
            try
            {
                co_return co_await BindAndPlayAsync(self, id, clips, ct);
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            if (IsCancellation(failure))
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Info(
                    "{} EnsureReady: cancelled for offer '{}'.", VideoOfferPrepareService::LogPrefix, id);
            else
                LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Error(
                    "{} EnsureReady: failed for offer '{}': {} {}", VideoOfferPrepareService::LogPrefix, id,
                    Backend::ErrorTypeName(failure), Engine::DescribeException(failure));
            // Loop or intro may already be running when the error comes, so both are stopped and
            // the offer id is cleared.
            StopPlayback(*self);
            co_return false;
        }
    } // namespace

    VideoOfferPrepareService::VideoOfferPrepareService() : m_State(std::make_shared<State>()) {}

    // A DeInitialize called earlier does no harm: this second pass finds empty maps and cleared
    // references.
    VideoOfferPrepareService::~VideoOfferPrepareService()
    {
        DeInitialize();
    }

    // Creates the host with its two players once and keeps it across scene loads. A second call
    // with a living host creates nothing and only applies the sound state again; if the host was
    // destroyed, a new one is built.
    void VideoOfferPrepareService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        (void)context;
        State& state = *m_State;
        if (state.m_PlayerHost.Get() == nullptr)
        {
            Engine::SceneObject* host = Engine::SceneObject::Create(HostName);
            Engine::KeepAcrossSceneLoads(host);
            state.m_PlayerHost = host;
            VideoPlayer* intro = host->AddComponent<VideoPlayer>();
            ConfigurePlayer(*intro, false);
            // The handler is stored in the state itself. A shared pointer captured in it would
            // form a cycle, and the state would never be freed.
            std::weak_ptr<State> weak = m_State;
            state.IntroEndedHandler = Engine::Delegate<void(VideoPlayer*)>(
                [weak](VideoPlayer*)
                {
                    if (auto alive = weak.lock())
                        HandleIntroEnded(*alive);
                });
            // The intro player does not loop, so this event marks the end of the clip.
            intro->loopPointReached.Add(state.IntroEndedHandler);
            VideoPlayer* loop = host->AddComponent<VideoPlayer>();
            ConfigurePlayer(*loop, true);
            state.m_IntroPlayer = intro;
            state.m_LoopPlayer = loop;
        }
        ApplyAudioState(state);
        LoggingConfiguration::GetLogger<VideoOfferPrepareService>().Info(
            "{} Created host '{}' with the intro and loop players; it survives scene changes.", LogPrefix, HostName);
    }

    // Cancels waiting requests, releases the loaded assets and destroys the players. The audio
    // setting, the clock and the listeners of OnIntroEnded stay, so a later Initialize goes on
    // with them.
    void VideoOfferPrepareService::DeInitialize()
    {
        State& state = *m_State;
        for (auto& [key, entry] : state.m_Entries)
        {
            // Has an effect on loads still in progress, whose waiters would otherwise wait on; an
            // entry that already has its result keeps it.
            entry->TaskSource.TrySetCanceled();
            if (entry->Handle != nullptr)
            {
                entry->Handle->Dispose();
                entry->Handle.reset();
            }
        }
        state.m_Entries.clear();
        state.m_OfferClipRefs.clear();
        // The views are held until now because they stay in use by whatever shows their offers.
        for (const auto& view : state.KeptViews)
            view->Dispose();
        state.KeptViews.clear();
        // Done before the host is destroyed, so that the player cannot report an intro end into
        // the state being cleared here.
        if (VideoPlayer* intro = state.Intro())
            intro->loopPointReached.Remove(state.IntroEndedHandler);
        if (Engine::SceneObject* host = state.m_PlayerHost.Get())
            Engine::Destroy(host);
        state.m_PlayerHost = nullptr;
        state.m_IntroPlayer = nullptr;
        state.m_LoopPlayer = nullptr;
        // The textures are released after the host was given up, as the players used them as
        // targets.
        DestroyRT(state.m_IntroRT);
        DestroyRT(state.m_LoopRT);
        state.m_ActivePlaybackOfferId.reset();
        state.m_IntroFinished = false;
    }

    Engine::Task<std::shared_ptr<VideoClip>> VideoOfferPrepareService::PrepareAsync(const Engine::AssetRef& clipRef,
                                                                                    Engine::CancellationToken token)
    {
        // Refused at the call, before anything is awaited.
        if (!clipRef.IsValidKey())
            throw std::invalid_argument("Invalid asset reference (Parameter 'clipRef')");
        // Passes the shared state and not the service, so the task can go on after the service is
        // destroyed.
        return PrepareInternalAsync(m_State, AddressableKey(clipRef), clipRef, std::move(token));
    }

    // Lets a caller supply the clips up front, so that EnsureReadyForOfferAsync need not load the
    // offer's view. The order matters: intro first, loop second. An empty id is ignored.
    void VideoOfferPrepareService::RegisterOfferClips(const std::string& offerId,
                                                      const std::vector<Engine::AssetRef>& clips)
    {
        RegisterClips(*m_State, offerId, clips);
    }

    Engine::Task<bool> VideoOfferPrepareService::EnsureReadyForOfferAsync(ISpecialOffer& offer,
                                                                          Engine::CancellationToken token)
    {
        return EnsureReadyAsync(m_State, offer, std::move(token));
    }

    // Remembers the wish and applies it at once. It can be called before Initialize, which applies
    // the stored value when the players exist.
    void VideoOfferPrepareService::SetAudioEnabled(bool enabled)
    {
        m_State->m_AudioEnabled = enabled;
        ApplyAudioState(*m_State);
    }

    // Null until an intro has been bound and again after DeInitialize. A clip of another size
    // replaces the texture, so fetch it again after each successful EnsureReadyForOfferAsync.
    std::shared_ptr<Engine::Render::RenderTexture> VideoOfferPrepareService::GetIntroRenderTexture() const
    {
        return m_State->m_IntroRT;
    }

    std::shared_ptr<Engine::Render::RenderTexture> VideoOfferPrepareService::GetLoopRenderTexture() const
    {
        return m_State->m_LoopRT;
    }

    // The event lives in the shared state, so the reference is good only while that state exists.
    Engine::Event<>& VideoOfferPrepareService::OnIntroEnded()
    {
        return m_State->OnIntroEnded;
    }

    void VideoOfferPrepareService::SetClock(std::function<double()> clock)
    {
        // An empty function is ignored, so the timeouts do not end up calling nothing.
        if (clock)
            m_State->Clock = std::move(clock);
    }

    // Builds the cache key: a reference with key "intro" gives "addr:intro". References with equal
    // keys therefore share one entry.
    std::string VideoOfferPrepareService::AddressableKey(const Engine::AssetRef& reference)
    {
        return "addr:" + reference.Key();
    }

    // Also true for an offer that was looked up and found to have no video.
    bool VideoOfferPrepareService::IsRegistered(const std::string& offerId) const
    {
        return m_State->m_OfferClipRefs.contains(offerId);
    }

    // Returns a copy. An empty result can mean an unknown offer or one without video; IsRegistered
    // tells the two apart.
    std::vector<Engine::AssetRef> VideoOfferPrepareService::RegisteredClips(const std::string& offerId) const
    {
        const auto found = m_State->m_OfferClipRefs.find(offerId);
        return found != m_State->m_OfferClipRefs.end() ? found->second : std::vector<Engine::AssetRef>{};
    }

    Engine::SceneObject* VideoOfferPrepareService::Host() const
    {
        return m_State->m_PlayerHost.Get();
    }

    VideoPlayer* VideoOfferPrepareService::IntroPlayer() const
    {
        return m_State->Intro();
    }

    VideoPlayer* VideoOfferPrepareService::LoopPlayer() const
    {
        return m_State->Loop();
    }

    // Counts clips still loading as well as loaded ones; failed loads have been removed.
    size_t VideoOfferPrepareService::EntryCount() const
    {
        return m_State->m_Entries.size();
    }
} // namespace Scripts::Runtime::Shop
