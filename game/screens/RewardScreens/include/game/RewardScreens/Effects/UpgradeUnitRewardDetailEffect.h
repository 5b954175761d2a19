/*
 * Declares the reward detail effect for a unit upgrade, with labels, two unit icons, an animation
 * clip and a stats panel. Setup receives the reward and Play is a cancellable task, while
 * OnChangeEvent is reached by name through the animation event table. The destination template,
 * its stats and its power are members, so the event handler and the task can both read them.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <optional>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnitTemplate;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // A unit card promoted to its next variant: its own clip turns the unit into the variant
    // (calling OnChangeEvent at the moment it changes), then the stats panel takes the
    // variant's figures. Never skipped by a tap.
    class UpgradeUnitRewardDetailEffect final
        : public Engine::Behaviour<UpgradeUnitRewardDetailEffect,
                                   Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>,
          public Engine::ReceivesAnimationEvents<UpgradeUnitRewardDetailEffect>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UpgradeUnitRewardDetailEffect, Scripts::Runtime::Rewards::Details::RewardDetailEffectBase,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Text> NameLabel;
        Engine::ObjectRef<Engine::UI::Text> RarityLabel;
        Engine::ObjectRef<Engine::UI::Image> UnitFromIcon;
        Engine::ObjectRef<Engine::UI::Image> UnitToIcon;
        // Pointer to const, so the clip can be played from here but not altered for others that
        // share it.
        std::shared_ptr<const Engine::AnimationClip> clip;
        Engine::ObjectRef<UnitStatsPanel> UnitStats;

        static void DescribeAnimationEvents(Engine::AnimationEvents<UpgradeUnitRewardDetailEffect>& events)
        {
            // The string is the link to the clip: an event there must carry exactly this name, and
            // renaming the method alone does not change it.
            events.Receive("OnChangeEvent", &UpgradeUnitRewardDetailEffect::OnChangeEvent);
        }

        bool Skipable() const override { return false; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(const std::shared_ptr<IRewardAmount>& reward,
                   Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward) override;
        Engine::Task<> Play(Engine::CancellationToken cancel) override;
        void OnChangeEvent();

        // Tells whether destination stats are held. Check it before reading m_DestinationStats,
        // since dereferencing an empty optional is undefined.
        bool HasDestination() const { return m_DestinationStats.has_value(); }

    private:
        Engine::ObjectRef<Engine::Animator> m_Animator;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> m_DestinationUpgrade;
        // Optional, so having no destination stays distinct from a destination whose figures are
        // all zero.
        std::optional<Scripts::Runtime::Units::UnitStats> m_DestinationStats;
        float m_DestiantionPower = 0.0f;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        AI::Power::IPowerCalculatorService* m_Power = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
