#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // The pointer that shows where to tap, at or beside the hole; it may follow the target.
    class TutorialClickGuide : public Engine::Behaviour<TutorialClickGuide>
    {
    public:
        bool IsFollowing = false;

        bool Visible() const;
        Engine::Vector3 Offset() const { return m_Offset; }

        // Positions get the offset added.
        virtual TutorialClickGuide& WithLoacaPosition(Engine::Vector3 localPosition);
        virtual TutorialClickGuide& WithWorldPosition(Engine::Vector3 worldPosition);
        virtual TutorialClickGuide& WithFollowing();
        virtual TutorialClickGuide& WithOffset(Engine::Vector3 offset);
        virtual void Show();
        // Also stops following and forgets the offset.
        virtual void Hide();

    protected:
        Engine::Vector3 m_Offset;
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
