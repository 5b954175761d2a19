/*
 * Registers the one rule that carries an older animator's custom curve into
 * GlobalTimeSettings.EaseCurve, passing it between two lambdas as std::any.
 */
#include "framework/Animation/TransofmAnimatorMapper.h"

namespace Korvel::Framework::Animation::TransformAnimator
{
    void TransofmAnimatorMapper::CreateMapping()
    {
        CreateMap()
            .From([](const Migration::TransformAnimator& old) { return std::any(old.m_CustomCurve); })
            .To("t", "GlobalTimeSettings.EaseCurve",
                [](TransformAnimatorUltimate& animator, const std::any& value)
                {
                    // The pointer form returns null on a type mismatch, leaving the curve
                    // untouched rather than throwing.
                    if (const auto* curve = std::any_cast<Engine::AnimationCurve>(&value))
                        animator.GlobalTimeSettings.EaseCurve = *curve;
                });
    }
} // namespace Korvel::Framework::Animation::TransformAnimator
