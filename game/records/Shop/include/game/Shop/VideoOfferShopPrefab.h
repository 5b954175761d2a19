#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/IVideoOfferClipSource.h"
#include "game/Shop/SingleProductSpecialOfferPrefab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Shop
{
    class IVideoOfferPrepareService;

    // The single-product view of an offer that plays videos: the intro once, then the loop, from
    // the render textures of the video preparation service, with the pictures the two image
    // elements carry in the view asset as the fallback. Inside the special-offer popup the intro
    // plays first with its sound (the game's music paused meanwhile) and the rewards panel pops
    // in at its end; anywhere else the loop shows at once, silently, with the rewards visible.
    class VideoOfferShopPrefab : public Engine::Behaviour<VideoOfferShopPrefab, SingleProductSpecialOfferPrefab>,
                                 public IVideoOfferClipSource,
                                 public Boothstrap::IInitializableContext
    {
    public:
        // Devices with this much system memory or less never play offer videos here.
        static constexpr int64_t LOW_END_MEMORY_THRESHOLD_MB = 4096;
        static constexpr const char* LogTag = "[VideoOfferShopPrefab]";
        // The rewards panel's pop-in.
        static constexpr float RewardsStartScale = 0.7f;
        static constexpr float RewardsOvershootScale = 1.1f;
        static constexpr float RewardsOvershootSeconds = 0.18f;
        static constexpr float RewardsSettleSeconds = 0.07f;

        Engine::ObjectRef<Engine::UI::RawImage> m_IntroImage;
        Engine::AssetRef m_IntroClipRef;
        Engine::ObjectRef<Engine::UI::RawImage> m_LoopImage;
        Engine::AssetRef m_LoopClipRef;
        // Inside the popup, the rewards panel is visible from the start.
        bool DisplayRewardsOnStart = true;
        Engine::ObjectRef<Engine::SceneObject> m_RewardsPanel;

        VideoOfferShopPrefab() = default;
        VideoOfferShopPrefab(const VideoOfferShopPrefab& other) = default;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // The intro, then the loop, each only when it is set and has a valid key.
        std::vector<Engine::AssetRef> GetClipAssetReferences() const override;
        void Show(ISpecialOffer& offer) override;

        bool IsInPopup() const { return *m_IsInPopup; }
        bool IntroFinished() const { return *m_IntroFinished; }
        bool PausedMusic() const { return *m_PausedMusic; }

    protected:
        void Awake() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        static Engine::Task<> EnsurePlaybackAndRebindAsync(Engine::ObjectRef<VideoOfferShopPrefab> self,
                                                           IVideoOfferPrepareService* service, ISpecialOffer& offer);
        IVideoOfferPrepareService* FindService();
        void CaptureFallbacks();
        // The service's textures, or the fallbacks where it has none; the intro in front inside
        // the popup, the loop in front elsewhere.
        void BindTextures(IVideoOfferPrepareService& service);
        void ShowStaticFallbackState();
        void HandleIntroEnded();
        void ShowRewardsPanelAnimated();
        static void SetOpacity(Engine::UI::RawImage* image, float alpha);

        Engine::Transient<IVideoOfferPrepareService*> m_PrepareService{nullptr};
        Engine::Transient<bool> m_IntroFinished{false};
        Engine::Transient<bool> m_SubscribedToIntroEnd{false};
        Engine::Transient<bool> m_IsInPopup{false};
        Engine::Transient<bool> m_PausedMusic{false};
        Engine::Transient<std::shared_ptr<Engine::Render::Texture2D>> m_IntroFallbackTexture;
        Engine::Transient<std::shared_ptr<Engine::Render::Texture2D>> m_LoopFallbackTexture;
        Engine::Transient<bool> m_FallbackCaptured{false};
    };
} // namespace Scripts::Runtime::Shop
