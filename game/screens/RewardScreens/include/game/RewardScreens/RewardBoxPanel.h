#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/RewardScreens/RewardLayout.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::VeyraComponents::Goals
{
    // A box of rewards already granted: it lands, opens on a tap, bursts once per reward, slides
    // away and lays the rewards out.
    class RewardBoxPanel : public Engine::Behaviour<RewardBoxPanel>
    {
    public:
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

        static const int Land;
        static const int OpenTrigger;
        static const int HideTrigger;
        static constexpr float OpenButtonDelay = 0.6f;
        static constexpr float SlideDelay = 1.0f;
        static constexpr float SlideSeconds = 0.2f;
        static constexpr float SlideX = -400.0f;
        static constexpr float LayoutDelay = 1.5f;

        Engine::ObjectRef<Engine::Animator> _BoxAnimator;
        Engine::ObjectRef<Engine::Render::ParticleSystem> _RewadrdSpawnPArticles;
        Engine::ObjectRef<Scripts::Runtime::Screens::Rewards::RewardLayout> _RewardLayout;
        Engine::ObjectRef<Engine::UI::Button> _OpenButon;

        // The host gives the rewards before the box opens.
        void Init(RewardList rewards) { *m_rewards = std::move(rewards); }
        // Bound to the open button.
        void Open();
        // Called by the box's opening animation.
        void Uncover();

    protected:
        void OnEnable() override;

    private:
        void ShowOpenButton(bool shown);
        void Emit();

        Engine::Transient<RewardList> m_rewards;
    };
} // namespace Korvel::Framework::VeyraComponents::Goals
