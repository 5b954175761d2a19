/*
 * Glides a scroll view's content until one group, or page, is in place, and picks the next group
 * from the speed of a released drag. Every move sets currentIndex first and then GoToGroup starts
 * the glide; Update advances it frame by frame, and OnGroupChanged fires once it arrives. Init has
 * to run first, because it counts the groups and sets isRunning, without which Update does
 * nothing. With an infinite list attached, Init waits until that list is set up.
 */
#include "framework/Scrolling/SnapScroller.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace Korvel::Framework::Scrolling
{
    using InfinityScroller::ScrollerAnchorCalculations;

    // Built on first use from the two detail components as they are then, and kept. Fields
    // assigned later do not reach it, which is why OnValidate looks the components up before
    // calling this.
    InfinityScroller::ScrollerAnchorCalculations& SnapScroller::AnchorCalculations()
    {
        if (!*m_anchorCalculations)
            *m_anchorCalculations =
                std::make_unique<ScrollerAnchorCalculations>(ScrollDetails.Get(), ScrollItemDetails.Get());
        return **m_anchorCalculations;
    }

    void SnapScroller::OnValidate()
    {
        if (m_InfinityScroller.Get() == nullptr)
            m_InfinityScroller = GetComponent<Infinity::InfinityScrollView>();
        if (ScrollDetails.Get() == nullptr)
            ScrollDetails = GetComponent<ScrollerDetails>();
        if (ScrollItemDetails.Get() == nullptr)
            ScrollItemDetails = GetComponent<InfinityScroller::ScrollerItemDetails>();
        AnchorCalculations();
    }

    void SnapScroller::Start()
    {
        AnchorCalculations();
        if (auto* trigger = GetComponent<Engine::UI::EventTrigger>())
        {
            using Kind = Engine::UI::EventTrigger::EventTriggerType;
            trigger->AddEntry(Kind::BeginDrag, {this, &SnapScroller::OnBeginDragEvent});
            trigger->AddEntry(Kind::EndDrag, {this, &SnapScroller::OnEndDragEvent});
        }
        Infinity::InfinityScrollView* infinity = m_InfinityScroller.Get();
        // An infinite list that is not set up yet has no final item count, so Init is left to its
        // event. Otherwise the start is at group 0.
        if (infinity != nullptr && !infinity->IsInitialized())
            infinity->OnInitialised->Add({this, &SnapScroller::OnInfinityInitialised});
        else
            Init(0);
    }

    void SnapScroller::OnInfinityInitialised(Infinity::InfinityScrollView*, int value)
    {
        Init(value);
    }

    void SnapScroller::Init(int index)
    {
        // Counted before GoToGroup, which checks the index against this number. An index outside
        // the range starts no glide, but OnInitialised is still raised.
        _scrollObjectsCount = GetObjectsCount();
        isRunning = true;
        if (index >= 0 && index < _scrollObjectsCount)
            GoToGroup(index);
        OnInitialised->Invoke(this);
    }

    int SnapScroller::GetObjectsCount() const
    {
        // An infinite list holds only a window of rows, so its children cannot be counted; the
        // total plus the skip rows is used instead.
        if (Infinity::InfinityScrollView* infinity = m_InfinityScroller.Get())
            return infinity->totalNumberItem + ScrollItemDetails->SkipItems();
        return static_cast<int>(ScrollDetails->Content->ChildCount());
    }

    void SnapScroller::GoToGroup(int index)
    {
        if (index < 0 || index >= _scrollObjectsCount)
            return;
        currentIndex = index;
        GoToGroup();
    }

    // Starts from wherever the content is now, so a call during a glide changes its course without
    // a jump. The caller must have put a valid index in currentIndex.
    void SnapScroller::GoToGroup()
    {
        tempAnchoredPostion = ScrollDetails->Content->AnchoredPosition();
        isLerping = true;
        // Rebuilds the row window around the target so that its rows exist when the glide gets
        // there.
        if (Infinity::InfinityScrollView* infinity = m_InfinityScroller.Get())
            infinity->ForceReload(currentIndex);
    }

    void SnapScroller::NextGroup()
    {
        if (currentIndex < _scrollObjectsCount - 1)
            GoToGroup(currentIndex + 1);
    }

    void SnapScroller::PreviousGroup()
    {
        if (currentIndex > 0)
            GoToGroup(currentIndex - 1);
    }

    Engine::Vector2 SnapScroller::GetEndAnchoredPosition()
    {
        // Extra rows are pages here, so no offset is added for them.
        return AnchorCalculations().CalculateAnchorPosition(currentIndex, _scrollObjectsCount, 0, true);
    }

    void SnapScroller::Update()
    {
        if (isRunning && isLerping)
            SnapToGroup();
    }

    // Covers a fraction of the remaining distance each frame, so the glide slows as it nears the
    // target. With 100 left and t at 0.16 it moves 16 and leaves 84.
    void SnapScroller::SnapToGroup()
    {
        if (_scrollObjectsCount <= 0)
            return;
        // Brings pending layout up to date before the target is computed from it; the target is
        // worked out afresh each frame.
        Engine::UI::Canvas::ForceUpdateCanvases();
        const Engine::Vector2 target = GetEndAnchoredPosition();
        // The upper limit keeps a long frame from carrying the content past the target.
        const float t = std::clamp(LerpSpeed * Engine::Time::SmoothDeltaTime(), 0.0f, 1.0f);
        tempAnchoredPostion = tempAnchoredPostion + (target - tempAnchoredPostion) * t;
        ScrollDetails->Content->SetAnchoredPosition(tempAnchoredPostion);
        // Steps that shrink in proportion would approach the target without reaching it, so the
        // last stretch is closed in one move.
        if ((tempAnchoredPostion - target).Magnitude() <= SnapTreshold)
        {
            DisableLerping();
            ScrollDetails->Content->SetAnchoredPosition(target);
        }
    }

    void SnapScroller::DisableLerping()
    {
        ScrollDetails->ScrollRect->StopMovement();
        isLerping = false;
        OnGroupChanged.Invoke(currentIndex);
    }

    void SnapScroller::OnDragEnd()
    {
        if (isLerping)
            return;
        // Read before StopMovement, which clears the velocity.
        const float v = ScrollDetails->GetVelocity();
        ScrollDetails->ScrollRect->StopMovement();
        int target = 0;
        // With a VelocityForSnap of 200, a release at 250 goes one group forward, -250 one back,
        // and 100 to the group nearest the current position.
        if (v > VelocityForSnap)
        {
            if (currentIndex >= _scrollObjectsCount - 1)
                return;
            target = currentIndex + 1;
        }
        else if (v < -VelocityForSnap)
        {
            if (currentIndex <= 0)
                return;
            target = currentIndex - 1;
        }
        else
            target = AnchorCalculations().GetAnchorBasedIndex(_scrollObjectsCount, true);
        currentIndex = target;
        GoToGroup();
    }
} // namespace Korvel::Framework::Scrolling
