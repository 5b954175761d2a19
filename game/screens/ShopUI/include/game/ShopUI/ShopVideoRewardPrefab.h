/*
 * Declares a tile component that is handed its services through a game context and then shows one
 * reward portion at a time. EventShopPanel creates tiles for the video rewards in its shop
 * settings, calls Initialize, then SetPortion, later calls Refresh to bring them up to date, and
 * calls DeInitialize before destroying them. A tap enters through Click and the ad layer's answer
 * through OnClaim, while RemainingTime and PortionExpired have the shape of timer and portion
 * callbacks. These paths share the current portion and the service pointers.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <string>

namespace Scripts::Runtime
{
    // The services are held by pointer or taken by reference here, so forward declarations are
    // enough and includers do not pull in their headers.
    class IAdEventRequest;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}
namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}
namespace Scripts::Runtime::Rewards::TimedRewards
{
    class IVideoRewardsService;
    class VideoRewardWithDelayPortion;
} // namespace Scripts::Runtime::Rewards::TimedRewards
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}
namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::UI::Shop
{
    // A shop tile that gives one video reward portion for a rewarded ad, or for free, once per
    // wait: its name, icon and possible amount, the countdown while it waits, and the ad marker.
    class ShopVideoRewardPrefab : public Engine::Behaviour<ShopVideoRewardPrefab>,
                                  public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShopVideoRewardPrefab, Runtime::Boothstrap::IInitializableContext);

        using Portion = Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion;

        static constexpr const char* NoVideoCaptionTerm = "GenericPopup/GenericPopup_Caption_NoVideo";
        static constexpr const char* NoVideoDescriptionTerm = "GenericPopup/GenericPopup_Description_NoVideo";

        Engine::ObjectRef<Engine::UI::Image> IconImage;
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> Remainig;
        Engine::ObjectRef<Engine::UI::Text> RewarAmountCount;
        Engine::ObjectRef<Engine::UI::LayoutRect> Watched;
        Engine::ObjectRef<Engine::SceneObject> AdIndicator;
        // (this tile, the claimed portion).
        Engine::Transient<Engine::Event<const void*, Portion&>> OnPortionClaim;

        ShopVideoRewardPrefab() = default;
        ShopVideoRewardPrefab(const ShopVideoRewardPrefab& other);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Waits for the icon before it returns.
        void SetPortion(Portion* portion, std::string source);
        void RefreshValue();
        void Refresh();
        void SetExpired(bool expired);
        // Bound to the tile's button.
        void Click();
        // The ad layer's answer; whether the ad was watched is not asked.
        void OnClaim(bool showed);

        // May be null; the caller gets a borrowed pointer.
        Portion* CurrentPortion() const { return portion; }

    private:
        void RemainingTime(Runtime::Timers::ITimer& timer, Engine::TimeSpan remaining);
        void PortionExpired(const void* sender, Portion& expired);
        void ReleaseSprite();

        // Not owned. Null until a portion is set; EventShopPanel passes on what the video rewards
        // service returns, so the portion has to outlive its use here.
        Portion* portion = nullptr;
        std::string m_Source;
        // The service pointers start out null, so a tile that has not been initialised holds no
        // services.
        Runtime::Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Runtime::Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Runtime::Competitions::ICompetitionsService* m_CompetitionsService = nullptr;
        Runtime::Rewards::TimedRewards::IVideoRewardsService* m_VideoRewardManager = nullptr;
        Runtime::IAdEventRequest* m_AdsService = nullptr;
        Runtime::RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        // Sole owner of the sprite's asset reference: replacing or resetting the pointer destroys
        // the reference held before.
        Engine::Transient<std::unique_ptr<Engine::AssetRef>> m_LoadedSpriteReference;
        bool m_IsFree = false;
    };
} // namespace Scripts::UI::Shop
