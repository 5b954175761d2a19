#pragma once

#include "framework/Events/VeyraEvents.h"
#include "framework/Scrolling/Infinity/InfinityScrollView.h"
#include "framework/Scrolling/InfinityScroller/ScrollerAnchorCalculations.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerEvent.h"

#include <memory>

namespace Korvel::Framework::Scrolling
{
    // A paged one-axis list: on release it glides to one page; a flick faster than
    // VelocityForSnap moves exactly one page by the sign of the axis velocity. Pages are the
    // content's children, or the items and extra rows of a linked infinite list, whose window
    // it rebuilds at each new page.
    class SnapScroller : public Engine::Behaviour<SnapScroller>
    {
    public:
        float LerpSpeed = 50;
        float VelocityForSnap = 1000;
        float SnapTreshold = 5;
        Engine::ObjectRef<ScrollerDetails> ScrollDetails;
        Engine::ObjectRef<InfinityScroller::ScrollerItemDetails> ScrollItemDetails;
        Engine::ObjectRef<Infinity::InfinityScrollView> m_InfinityScroller;
        // Raised with the page whenever a glide ends or is interrupted.
        Core::Events::IntVeyraEvent OnGroupChanged;
        Engine::Transient<Engine::Event<SnapScroller*>> OnInitialised;

        int ScrollObjectsCount() const { return _scrollObjectsCount; }
        int CurrentGroup() const { return currentIndex; }
        bool IsRunning() const { return isRunning; }
        bool IsLerping() const { return isLerping; }

        void Init(int index);
        int GetObjectsCount() const;
        void GoToGroup(int index);
        void GoToGroup();
        void NextGroup();
        void PreviousGroup();
        Engine::Vector2 GetEndAnchoredPosition();
        void SnapToGroup();
        void DisableLerping();
        void OnDragBegin() { DisableLerping(); }
        void OnDragEnd();
        // What a designer's edit re-applies.
        void OnValidate();

        // Set by the navigation's pointers.
        int currentIndex = 0;

    protected:
        void Start() override;
        void Update() override;

    private:
        InfinityScroller::ScrollerAnchorCalculations& AnchorCalculations();
        void OnInfinityInitialised(Infinity::InfinityScrollView* sender, int value);
        void OnBeginDragEvent(Engine::Input::PointerEvent&) { OnDragBegin(); }
        void OnEndDragEvent(Engine::Input::PointerEvent&) { OnDragEnd(); }

        bool isRunning = false;
        bool isLerping = false;
        int _scrollObjectsCount = 0;
        Engine::Vector2 tempAnchoredPostion;
        Engine::Transient<std::unique_ptr<InfinityScroller::ScrollerAnchorCalculations>> m_anchorCalculations;
    };
} // namespace Korvel::Framework::Scrolling
