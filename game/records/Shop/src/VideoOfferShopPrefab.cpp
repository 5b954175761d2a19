/*
 * Shows a special offer with an intro clip followed by a looping clip, and falls back to still
 * images when video cannot be used. Show works out whether the view sits in a popup, binds
 * whatever textures the prepare service already has, then starts a coroutine that waits for the
 * offer's video and binds again. In a popup the intro is visible first, and HandleIntroEnded swaps
 * to the loop and reveals the rewards panel; elsewhere the loop is visible at once.
 * ShowStaticFallbackState is the shared exit for low memory, a missing service, an offer that is
 * not ready and errors.
 */
#include "game/Shop/VideoOfferShopPrefab.h"

#include "engine/async/OperationCanceled.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/ILocator.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/Shop/ISpecialOfferPopupView.h"
#include "game/Shop/IVideoOfferPrepareService.h"

#include <exception>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Gives the bare type name for log lines by cutting everything up to the last "::". For
        // "std::runtime_error" the separator is found at index 3, so the name starts at index 5
        // and "runtime_error" is returned; a name without "::" comes back whole.
        std::string TypeName(const std::exception& error)
        {
            const std::string name = Engine::DemangledName(typeid(error));
            const size_t last = name.rfind("::");
            return last == std::string::npos ? name : name.substr(last + 2);
        }

        IVideoOfferPrepareService* ServiceOf(Boothstrap::IZelvanGameContext* context)
        {
            return context != nullptr ? context->ServiceLocator().Get<IVideoOfferPrepareService>() : nullptr;
        }
    } // namespace

    void VideoOfferShopPrefab::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // May store null when the locator has no such service; Awake and FindService look it up
        // again through the running context.
        m_PrepareService = ServiceOf(&context);
    }

    std::vector<Engine::AssetRef> VideoOfferShopPrefab::GetClipAssetReferences() const
    {
        std::vector<Engine::AssetRef> clips;
        // Intro comes before loop, and references without a valid key are left out, so the list
        // holds zero to two entries.
        for (const Engine::AssetRef* clip : {&m_IntroClipRef, &m_LoopClipRef})
            if (clip->IsValidKey())
                clips.push_back(*clip);
        return clips;
    }

    void VideoOfferShopPrefab::Awake()
    {
        SingleProductSpecialOfferPrefab::Awake();
        CaptureFallbacks();
        if (*m_PrepareService == nullptr)
            m_PrepareService = ServiceOf(Boothstrap::RunningGameContext::Get());
    }

    // Repeats the lookup on each call until a service is found, then keeps that pointer for later
    // calls.
    IVideoOfferPrepareService* VideoOfferShopPrefab::FindService()
    {
        if (*m_PrepareService == nullptr)
            m_PrepareService = ServiceOf(Boothstrap::RunningGameContext::Get());
        return *m_PrepareService;
    }

    void VideoOfferShopPrefab::CaptureFallbacks()
    {
        // Captures once only. BindTextures later replaces the images' textures, so a second
        // capture could store a video texture as the still fallback.
        if (*m_FallbackCaptured)
            return;
        if (Engine::UI::RawImage* intro = m_IntroImage.Get())
            m_IntroFallbackTexture = intro->GetTexture();
        if (Engine::UI::RawImage* loop = m_LoopImage.Get())
            m_LoopFallbackTexture = loop->GetTexture();
        m_FallbackCaptured = true;
    }

    void VideoOfferShopPrefab::Show(ISpecialOffer& offer)
    {
        SingleProductSpecialOfferPrefab::Show(offer);
        SetProduct(offer.GetProduct(), false);
        // Must run before BindTextures, which overwrites the textures being remembered here. It
        // does nothing if Awake has already captured them.
        CaptureFallbacks();

        m_IsInPopup = false;
        // The search starts at the parent, so a popup view on this object itself does not count.
        // Without an owner the loop is skipped and the view is treated as not in a popup.
        for (Engine::SceneObject* up = Owner() != nullptr ? Owner()->Parent() : nullptr; up != nullptr;
             up = up->Parent())
            if (up->GetComponent<ISpecialOfferPopupView>() != nullptr)
            {
                m_IsInPopup = true;
                break;
            }
        // Outside a popup the panel is visible from the start. In a popup it stays hidden until
        // the intro ends or the fallback is shown, unless DisplayRewardsOnStart is set.
        if (Engine::SceneObject* panel = m_RewardsPanel.Get())
            panel->SetActive(!*m_IsInPopup || DisplayRewardsOnStart);
        m_IntroFinished = false;

        // The limit is inclusive: a device with exactly the threshold amount of memory gets the
        // still images, and the service is not touched.
        if (Engine::Platform::Device::SystemMemorySizeMb() <= LOW_END_MEMORY_THRESHOLD_MB)
        {
            ShowStaticFallbackState();
            return;
        }
        IVideoOfferPrepareService* service = FindService();
        if (service == nullptr)
        {
            LoggingConfiguration::GetLogger<VideoOfferShopPrefab>().Warning(
                "{} no prepare service available; showing fallback image without video.", LogTag);
            ShowStaticFallbackState();
            return;
        }
        // This first binding gives the images something to show while the coroutine below waits;
        // the coroutine binds again once the video is ready.
        BindTextures(*service);
        if (*m_IsInPopup)
        {
            // Show can run more than once on the same view, and the flag keeps the handler from
            // being added twice. OnDestroy uses the same flag to decide whether to remove it.
            if (!*m_SubscribedToIntroEnd)
            {
                service->OnIntroEnded().Add({this, &VideoOfferShopPrefab::HandleIntroEnded});
                m_SubscribedToIntroEnd = true;
            }
            service->SetAudioEnabled(true);
            // Music that is already paused is left alone and the flag is not set, so OnDisable
            // resumes only what this view paused.
            if (!Engine::Audio::SoundManager::IsMusicPaused())
            {
                Engine::Audio::SoundManager::PauseMusic();
                m_PausedMusic = true;
            }
        }
        EnsurePlaybackAndRebindAsync(Engine::ObjectRef<VideoOfferShopPrefab>(this), service, offer).Forget();
    }

    void VideoOfferShopPrefab::SetOpacity(Engine::UI::RawImage* image, float alpha)
    {
        if (image == nullptr)
            return;
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }

    // Picks a texture for each image separately: the service's render texture if there is one,
    // otherwise the captured still. Visibility is set by alpha alone, so the hidden image is
    // already bound when HandleIntroEnded swaps the two.
    void VideoOfferShopPrefab::BindTextures(IVideoOfferPrepareService& service)
    {
        const bool inPopup = *m_IsInPopup;
        if (Engine::UI::RawImage* intro = m_IntroImage.Get())
        {
            if (auto texture = service.GetIntroRenderTexture())
                intro->SetRenderTexture(std::move(texture));
            else
                intro->SetTexture(*m_IntroFallbackTexture);
            SetOpacity(intro, inPopup ? 1.0f : 0.0f);
        }
        if (Engine::UI::RawImage* loop = m_LoopImage.Get())
        {
            if (auto texture = service.GetLoopRenderTexture())
                loop->SetRenderTexture(std::move(texture));
            else
                loop->SetTexture(*m_LoopFallbackTexture);
            SetOpacity(loop, inPopup ? 0.0f : 1.0f);
        }
    }

    Engine::Task<> VideoOfferShopPrefab::EnsurePlaybackAndRebindAsync(Engine::ObjectRef<VideoOfferShopPrefab> self,
                                                                      IVideoOfferPrepareService* service,
                                                                      ISpecialOffer& offer)
    {
        // The offer is handed on before the first wait and not read after it.
        const std::string id = offer.Id();
        // Taken before the wait because the view may be gone afterwards, while this local token
        // can still be asked.
        const Engine::CancellationToken destroyed = self->DestroyToken();
        try
        {
            const bool ready = co_await service->EnsureReadyForOfferAsync(offer, destroyed);
            VideoOfferShopPrefab* view = self.Get();
            // From here on the view is reached only through the re-fetched pointer, as it may have
            // been destroyed during the wait.
            if (view == nullptr || destroyed.IsCancellationRequested())
                co_return;
            if (!ready)
            {
                LoggingConfiguration::GetLogger<VideoOfferShopPrefab>().Warning(
                    "{} offer '{}' video not ready; showing fallback image.", LogTag, id);
                view->ShowStaticFallbackState();
                co_return;
            }
            // One render texture is enough to go on; BindTextures fills the other image with its
            // still. Only when both are missing is the whole view put into the fallback state.
            if (service->GetIntroRenderTexture() == nullptr && service->GetLoopRenderTexture() == nullptr)
            {
                LoggingConfiguration::GetLogger<VideoOfferShopPrefab>().Warning(
                    "{} offer '{}' reported ready but produced no render textures; showing fallback image.", LogTag,
                    id);
                view->ShowStaticFallbackState();
                co_return;
            }
            view->BindTextures(*service);
        }
        catch (const Engine::OperationCanceled&)
        {
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<VideoOfferShopPrefab>().Error(
                "{} EnsurePlaybackAndRebind failed for offer '{}': {} {}", LogTag, id, TypeName(error), error.what());
            // The reference is resolved again because the exception may have arrived after the
            // view was destroyed.
            if (VideoOfferShopPrefab* view = self.Get())
                view->ShowStaticFallbackState();
        }
    }

    void VideoOfferShopPrefab::ShowStaticFallbackState()
    {
        // Marks the intro as over, so an intro-ended event that arrives later is ignored by
        // HandleIntroEnded.
        m_IntroFinished = true;
        if (Engine::UI::RawImage* intro = m_IntroImage.Get())
        {
            intro->SetTexture(*m_IntroFallbackTexture);
            SetOpacity(intro, 0.0f);
        }
        if (Engine::UI::RawImage* loop = m_LoopImage.Get())
        {
            loop->SetTexture(*m_LoopFallbackTexture);
            SetOpacity(loop, 1.0f);
        }
        // A panel that is already active is left as it is, so repeated fallbacks do not replay its
        // entrance.
        if (Engine::SceneObject* panel = m_RewardsPanel.Get(); panel != nullptr && !panel->ActiveSelf())
            ShowRewardsPanelAnimated();
    }

    void VideoOfferShopPrefab::HandleIntroEnded()
    {
        // Makes the swap happen once per Show, which resets the flag, and not at all after a
        // fallback.
        if (*m_IntroFinished)
            return;
        m_IntroFinished = true;
        SetOpacity(m_IntroImage.Get(), 0.0f);
        SetOpacity(m_LoopImage.Get(), 1.0f);
        if (m_RewardsPanel.Get() != nullptr)
            ShowRewardsPanelAnimated();
    }

    // Plays the panel's entrance: it fades in while scaling from the start size to the overshoot
    // size, then settles at scale 1. Running tweens on the transform and the group are killed
    // first, so a restarted entrance does not compete with an earlier one.
    void VideoOfferShopPrefab::ShowRewardsPanelAnimated()
    {
        Engine::SceneObject* panel = m_RewardsPanel.Get();
        if (panel == nullptr)
            return;
        auto* group = panel->GetComponent<Engine::UI::AlphaGroup>();
        if (group == nullptr)
            group = panel->AddComponent<Engine::UI::AlphaGroup>();
        Engine::Transform* transform = panel->GetTransform();
        Engine::Tweens::Kill(transform);
        Engine::Tweens::Kill(group);
        // Alpha and scale are set before the panel is activated, so it does not appear at full
        // size before the animation begins.
        group->SetAlpha(0.0f);
        transform->SetLocalScale({RewardsStartScale, RewardsStartScale, RewardsStartScale});
        panel->SetActive(true);
        // Join runs the scale alongside the fade, and the second Append waits for both. Unscaled
        // keeps the entrance independent of game time scale, and the target is the same transform
        // that the Kill calls use.
        Engine::Sequence::Create()
            .Append(Engine::Tweening::FadeTo(group, 1.0f, RewardsOvershootSeconds))
            .Join(Engine::Tweening::ScaleTo(transform,
                                            {RewardsOvershootScale, RewardsOvershootScale, RewardsOvershootScale},
                                            RewardsOvershootSeconds)
                      .Ease(Engine::Ease::OutQuad))
            .Append(Engine::Tweening::ScaleTo(transform, {1.0f, 1.0f, 1.0f}, RewardsSettleSeconds)
                        .Ease(Engine::Ease::InOutQuad))
            .Unscaled()
            .Target(transform);
    }

    void VideoOfferShopPrefab::OnDisable()
    {
        SingleProductSpecialOfferPrefab::OnDisable();
        // Audio and music are touched by Show only in a popup, so there is nothing to undo
        // elsewhere.
        if (!*m_IsInPopup)
            return;
        // Uses the stored pointer rather than FindService, so disabling the view does not start a
        // new lookup.
        if (IVideoOfferPrepareService* service = *m_PrepareService)
            service->SetAudioEnabled(false);
        if (*m_PausedMusic)
        {
            Engine::Audio::SoundManager::ResumeMusic();
            m_PausedMusic = false;
        }
    }

    void VideoOfferShopPrefab::OnDestroy()
    {
        // The handler is bound to this object, so it has to leave the service's event before the
        // object goes away.
        if (*m_SubscribedToIntroEnd)
        {
            if (IVideoOfferPrepareService* service = *m_PrepareService)
                service->OnIntroEnded().Remove({this, &VideoOfferShopPrefab::HandleIntroEnded});
            m_SubscribedToIntroEnd = false;
        }
        if (Engine::SceneObject* panel = m_RewardsPanel.Get())
        {
            // Stops the entrance on both objects it animates, the transform and the alpha group,
            // if it is still running.
            Engine::Tweens::Kill(panel->GetTransform());
            if (auto* group = panel->GetComponent<Engine::UI::AlphaGroup>())
                Engine::Tweens::Kill(group);
        }
        SingleProductSpecialOfferPrefab::OnDestroy();
    }
} // namespace Scripts::Runtime::Shop
