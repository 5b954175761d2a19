/*
 * Highlights a target on screen, follows it as it moves, and lets tutorial code wait for taps
 * inside or outside it. The focus view draws the highlighted rectangle and raises the clicks,
 * which Attach connects to the two handlers. A handler informs its listeners, sets a flag and then
 * wakes the pending waits, which check the flags again. The flags stay up until
 * InvalidateLastClick, so clear them before waiting for a new tap. Masks belong after SetTarget,
 * which clears the earlier ones.
 */
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"

#include <cstdint>
#include <utility>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    namespace
    {
        // Exact comparison is intended for redraws: the slightest movement of the target counts as
        // a change.
        bool SameRect(const Engine::Rect& a, const Engine::Rect& b)
        {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        }
    } // namespace

    void TutorialOverlay::Awake()
    {
        Attach(true);
    }

    void TutorialOverlay::OnDestroy()
    {
        Attach(false);
    }

    void TutorialOverlay::Attach(bool attach)
    {
        Components::FocusedRectView* focus = m_FocusView.Get();
        if (focus == nullptr)
            return;
        // Built anew on both calls from the same object and method, which is what lets Remove
        // match what Add registered.
        const Engine::Delegate<void(Engine::Vector3)> inside(this, &TutorialOverlay::HandleClick);
        const Engine::Delegate<void(Engine::Vector3)> outside(this, &TutorialOverlay::HandleOutsideClick);
        if (attach)
        {
            focus->OnClickEvent.Add(inside);
            focus->OnClickOutsideEvent.Add(outside);
        }
        else
        {
            focus->OnClickEvent.Remove(inside);
            focus->OnClickOutsideEvent.Remove(outside);
        }
    }

    Engine::Rect TutorialOverlay::TargetRect() const
    {
        const Engine::UI::LayoutRect* target = m_Target.Get();
        const Components::FocusedRectView* focus = m_FocusView.Get();
        // With no live target, the stored rectangle applies: the one given to SetTarget(Rect), or
        // an empty one after Default or after a layout target that has gone.
        if (target == nullptr || focus == nullptr)
            return m_TargetRect;
        return TutorialHelper::TargetRect(*focus->Owner()->GetTransform(), *target, m_OverridenScale);
    }

    // Brings a reused or freshly made overlay to a neutral state: no remembered taps, masks,
    // guide, hint or target. The tracking routine is stopped too, and its handle replaced by an
    // empty one.
    void TutorialOverlay::Default()
    {
        InvalidateLastClick();
        ClearMasking();
        if (auto* navigation = NavigationHolder.Get())
            navigation->Reset();
        if (auto* guide = ClickGuideHolder.Get())
            guide->Hide();
        if (auto* hint = HintHolder.Get())
            hint->Hide();
        m_Target = nullptr;
        m_TargetRect = Engine::Rect{};
        if (m_AdjustingTarget->IsValid())
            StopRoutine(*m_AdjustingTarget);
        *m_AdjustingTarget = Engine::RoutineHandle{};
    }

    void TutorialOverlay::SetTarget(Engine::UI::LayoutRect* target, Engine::Vector3 overridenScale)
    {
        ClearMasking();
        m_TargetRect = Engine::Rect{};
        m_Target = target;
        m_OverridenScale = overridenScale;
        Refresh();
        *m_AdjustingTarget = StartRoutine(AdjustTarget());
    }

    void TutorialOverlay::SetTarget(Engine::Rect rect)
    {
        ClearMasking();
        // Dropping the target also ends a tracking routine still running, since AdjustTarget loops
        // just while there is one.
        m_Target = nullptr;
        m_TargetRect = rect;
        Refresh();
    }

    void TutorialOverlay::Refresh()
    {
        const Engine::Rect rect = TargetRect();
        Components::FocusedRectView* focus = m_FocusView.Get();
        if (focus == nullptr)
            return;
        // The clickable area and the background are created on the first refresh, so SetupMasking
        // finds no area to fill before a target has been set.
        if (focus->ClickAbleArea.Get() == nullptr)
        {
            focus->CreateClickAbleArea();
            focus->CreateBackground();
        }
        focus->SetRectangle(rect);
    }

    // Checks the target once per pass and redraws when its rectangle differs from the visible one,
    // so a target that moves or gets its layout late stays highlighted. The loop ends by itself
    // when the target is gone.
    Engine::Routine TutorialOverlay::AdjustTarget()
    {
        while (m_Target.Get() != nullptr)
        {
            const Engine::Rect rect = TargetRect();
            Components::FocusedRectView* focus = m_FocusView.Get();
            if (focus != nullptr && !SameRect(rect, focus->VisibleRect))
            {
                focus->SetRectangle(rect);
                ++*m_TrackingRedraws;
                TutorialClickGuide* guide = ClickGuideHolder.Get();
                if (guide != nullptr && guide->Visible() && guide->IsFollowing)
                {
                    const Engine::Vector3 point{rect.x, rect.y, 0};
                    // The rectangle's centre is the point for the guide; it is converted to the
                    // local space of the guide's parent before it is applied.
                    const Engine::Transform* guideParent = guide->Owner()->GetTransform()->Parent();
                    guide->WithLoacaPosition(guideParent != nullptr ? guideParent->InverseTransformPoint(point)
                                                                    : point);
                }
            }
            co_yield nullptr;
        }
    }

    void TutorialOverlay::SetMask(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        Components::FocusedRectView* focus = m_FocusView.Get();
        if (focus == nullptr)
            return;
        if (Engine::UI::Image* mask = focus->ClickAbleAreaMask.Get())
            mask->SetSprite(std::move(sprite));
    }

    void TutorialOverlay::SetupMasking(const std::vector<ImageMask>& masks)
    {
        Components::FocusedRectView* focus = m_FocusView.Get();
        if (focus == nullptr)
            return;
        // The single default mask is switched off, as the separate image masks take its place;
        // ClearMasking switches it on again.
        if (Engine::UI::Image* mask = focus->ClickAbleAreaMask.Get())
            mask->Owner()->SetActive(false);
        Engine::SceneObject* area = focus->ClickAbleArea.Get();
        if (area == nullptr)
            return;
        // A mask without a source image yields null and is skipped. The others are remembered, so
        // ClearMasking can destroy them.
        for (const ImageMask& mask : masks)
            if (Engine::UI::Image* image = TutorialHelper::CreateImageMask(mask, *area->GetTransform(), nullptr))
                m_Masking->push_back(image);
    }

    void TutorialOverlay::ClearMasking()
    {
        if (Components::FocusedRectView* focus = m_FocusView.Get())
            if (Engine::UI::Image* mask = focus->ClickAbleAreaMask.Get())
            {
                mask->Owner()->SetActive(true);
                mask->SetSprite(nullptr);
            }
        for (const auto& image : *m_Masking)
            if (Engine::UI::Image* alive = image.Get())
                Engine::Destroy(alive->Owner());
        m_Masking->clear();
    }

    void TutorialOverlay::SetAlpha(float alpha)
    {
        if (Components::FocusedRectView* focus = m_FocusView.Get())
        {
            // The value has to be stored before the refresh that applies it.
            focus->Alpha = alpha;
            focus->RefershAlpha();
        }
    }

    void TutorialOverlay::SetBlockRaycasts(bool blockingRaycast)
    {
        if (Components::FocusedRectView* focus = m_FocusView.Get())
        {
            focus->MouseBlock = blockingRaycast;
            focus->RedrawBackground();
        }
    }

    void TutorialOverlay::HandleOutsideClick(Engine::Vector3 position)
    {
        // Listeners run before the flag is set, so a listener that calls InvalidateLastClick does
        // not erase the tap being handled.
        OnClickOutsideEvent.Invoke(position);
        m_Clicked = true;
        Tapped();
    }

    void TutorialOverlay::HandleClick(Engine::Vector3 position)
    {
        OnClickEvent.Invoke(position);
        m_ClickedInsideArea = true;
        Tapped();
    }

    // Both kinds of tap come through here after setting their flag. That order matters, as a woken
    // wait reads the flags to decide whether to go on waiting.
    void TutorialOverlay::Tapped()
    {
        // Waits begun from now on wait for the tap after this one.
        std::exchange(*m_NextTap, {}).TrySetResult();
    }

    void TutorialOverlay::InvalidateLastClick()
    {
        m_Clicked = false;
        m_ClickedInsideArea = false;
    }

    Engine::Task<> TutorialOverlay::NextTapOrDestroyed(int64_t began)
    {
        try
        {
            // The destroy token ends the wait when the overlay goes away; without it, a caller
            // would hang on a tap that can no longer come.
            const Engine::Task<> tap = m_NextTap->GetTask().WithCancellation(DestroyToken());
            co_await tap;
        }
        catch (const Engine::OperationCanceled&)
        {
            // Destroyed: the caller reads it so.
        }
        co_await Engine::NextUpdateAfter(began);
    }

    // Gives true for a tap inside the area and false for a tap outside or a destroyed overlay. A
    // flag that is already up ends the wait without a new tap.
    Engine::Task<bool> TutorialOverlay::WaitForAnyClick()
    {
        const int64_t began = Engine::Time::FrameCount();
        while (!IsDestroyed() && !m_Clicked && !m_ClickedInsideArea)
            co_await NextTapOrDestroyed(began);
        // A tap inside counts even when an older outside tap was never cleared.
        co_return !IsDestroyed() && m_ClickedInsideArea;
    }

    Engine::Task<> TutorialOverlay::WaitForTargetClick()
    {
        const int64_t began = Engine::Time::FrameCount();
        // An outside tap wakes this wait too, but leaves m_ClickedInsideArea down, so the loop
        // waits again.
        while (!IsDestroyed() && !m_ClickedInsideArea)
            co_await NextTapOrDestroyed(began);
    }
} // namespace Korvel::Framework::TutorialManager::OnBoarding
