#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ScriptableAssets/GraphicLookups.h"

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class TimedRewardPortion;

    // One portion of the timed chest rewards: the chest it gives, and whether it waits in line,
    // counts down, may be claimed or was claimed. Its owner hands it the portion and listens to
    // its click.
    class TimedRewardPrefab : public Engine::Behaviour<TimedRewardPrefab>
    {
    public:
        Engine::AssetLink<Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic> ProgressIcon;
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;
        Engine::ObjectRef<Engine::UI::Image> LockImage;
        Engine::ObjectRef<Engine::UI::Text> Text;
        Engine::ObjectRef<Engine::SceneObject> InTimeOverlay;
        TimedRewardPortion* RewardPortion = nullptr;
        Engine::ObjectRef<Engine::UI::Button> ClaimButton;
        Engine::Event<TimedRewardPortion&> OnClick;

        // The portion must outlive the view, or be cleared from it first.
        void Setup(TimedRewardPortion& portion);
        void ClearPortions();
        void Refresh();
        void UpdateTimer(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void PortionExpired(const void* sender, TimedRewardPortion& portion);
        // Bound to the claim button.
        void Click();

    protected:
        void OnDestroy() override { ClearPortions(); }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
