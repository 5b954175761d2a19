#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Ease.h"

namespace Scripts::Runtime::Units
{
    // Designer settings of the attack animation's rhythm, in seconds; the unit animator reads
    // them and says when each applies.
    class AttackAnimationTimings : public Engine::DataAssetOf<AttackAnimationTimings>
    {
    public:
        // Added to the opponent's turn-around when it is not shorter than the attacker's own.
        float OpponentFlipDelay = 0.2f;
        // After an attack for which the attacker turned around, while the target can still
        // strike back.
        float FlippedoponentCounterDelay = 1.2f;
        // After such an attack, before the attacker turns back.
        float AfterHitBeforeFlipDelay = 0.2f;
        Engine::Ease StepInEase = Engine::Ease::InOutCubic;
        Engine::Ease StepOutEase = Engine::Ease::InOutCubic;
        // Without an attack clip.
        float DefaultHitTime = 0.3f;
        float DefaultAttackLength = 0.6f;
        // Without a turn-around clip.
        float DefaultFlipTime = 0.3f;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::AttackAnimationTimings>()
{
    using T = Scripts::Runtime::Units::AttackAnimationTimings;
    return Record<T>("AttackAnimationTimings")
        .Field("OpponentFlipDelay", &T::OpponentFlipDelay)
        .Field("FlippedoponentCounterDelay", &T::FlippedoponentCounterDelay)
        .Field("AfterHitBeforeFlipDelay", &T::AfterHitBeforeFlipDelay)
        .Field("StepInEase", &T::StepInEase)
        .Field("StepOutEase", &T::StepOutEase)
        .Field("DefaultHitTime", &T::DefaultHitTime)
        .Field("DefaultAttackLength", &T::DefaultAttackLength)
        .Field("DefaultFlipTime", &T::DefaultFlipTime);
}
