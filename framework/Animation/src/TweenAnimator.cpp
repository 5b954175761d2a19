/*
 * Rebuilds and plays one tween sequence at a time, killing the active one before a replay and on
 * destruction.
 */
#include "framework/Animation/TweenAnimator.h"

namespace Korvel::Framework::Animation
{
    void TweenAnimator::PlaySequence(float speedModifier)
    {
        Engine::Sequence& current = *m_Current;
        if (current.IsActive())
            current.Kill();
        // Emptied before the builder check, so a missing builder leaves no killed sequence behind.
        current = Engine::Sequence();
        if (!SequenceBuilder)
            return;
        current = SequenceBuilder();
        current.Target(Owner());
        current.TimeScale(speedModifier);
        current.Play();
    }

    void TweenAnimator::OnDestroy()
    {
        if (m_Current->IsActive())
            m_Current->Kill();
    }
} // namespace Korvel::Framework::Animation
