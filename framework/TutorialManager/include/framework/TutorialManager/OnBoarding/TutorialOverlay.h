#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/FocusedRectView.h"
#include "framework/TutorialManager/ImageMask.h"
#include "framework/TutorialManager/OnBoarding/TutorialClickGuide.h"
#include "framework/TutorialManager/OnBoarding/TutorialHint.h"
#include "framework/TutorialManager/OnBoarding/TutorialNavigation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // What the player sees of a tutorial: the screen dimmed but for a hole over the step's
    // target, a hint, a click guide and next and previous buttons. It reports taps inside and
    // outside the hole and keeps the hole over a target that moves. One overlay serves every
    // step of a run.
    class TutorialOverlay : public Engine::Behaviour<TutorialOverlay>
    {
    public:
        Engine::ObjectRef<Components::FocusedRectView> m_FocusView;
        Engine::ObjectRef<TutorialHint> HintHolder;
        Engine::ObjectRef<TutorialClickGuide> ClickGuideHolder;
        Engine::ObjectRef<TutorialNavigation> NavigationHolder;

        // Raised with the tap's screen position.
        Engine::Event<Engine::Vector3> OnClickEvent;
        Engine::Event<Engine::Vector3> OnClickOutsideEvent;

        TutorialHint* WithHint() const { return HintHolder.Get(); }
        TutorialClickGuide* WithClickGuide() const { return ClickGuideHolder.Get(); }
        TutorialNavigation* WithNavigation() const { return NavigationHolder.Get(); }
        const std::vector<Engine::ObjectRef<Engine::UI::Image>>& Masking() const { return *m_Masking; }
        Components::FocusedRectView* FocusView() const { return m_FocusView.Get(); }

        // The framed element's rectangle, computed afresh while it lives; else the stored one.
        Engine::Rect TargetRect() const;

        // Back to an empty overlay: no target, no masks, hint, guide and buttons hidden, no
        // tap remembered. The alpha and the tap blocking stay.
        void Default();
        // Frames an element and keeps the hole over it while it moves; a zero scale means the
        // element's own scale.
        void SetTarget(Engine::UI::LayoutRect* target, Engine::Vector3 overridenScale);
        // Frames a fixed rectangle (centre and size in the focus view's space).
        void SetTarget(Engine::Rect rect);
        // The hole's shape; none gives a plain rectangle.
        void SetMask(std::shared_ptr<Engine::Render::Sprite> sprite);
        // Cuts several image shapes into the dimming instead of the hole's mask.
        void SetupMasking(const std::vector<ImageMask>& masks);
        void ClearMasking();
        void SetAlpha(float alpha);
        // Off: the dimmed area lets taps through to the screen below.
        void SetBlockRaycasts(bool blockingRaycast);
        virtual void Refresh();

        // True for a tap inside the hole, false for one outside; a tap nobody cleared ends it
        // at once. A destroyed overlay ends it with false.
        Engine::Task<bool> WaitForAnyClick();
        Engine::Task<> WaitForTargetClick();
        void InvalidateLastClick();

        virtual void HandleOutsideClick(Engine::Vector3 position);
        virtual void HandleClick(Engine::Vector3 position);

        // How many times the tracking redrew the hole (it redraws only on a change).
        int TrackingRedraws() const { return *m_TrackingRedraws; }

    protected:
        void Awake() override;
        void OnDestroy() override;

        Engine::ObjectRef<Engine::UI::LayoutRect> m_Target;
        Engine::Rect m_TargetRect;
        Engine::Vector3 m_OverridenScale;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::UI::Image>>> m_Masking;
        bool m_Clicked = false;
        bool m_ClickedInsideArea = false;
        // Completed by the next tap, inside or outside; the waits for a tap await it.
        Engine::Transient<Engine::TaskCompletionSource<>> m_NextTap;
        Engine::Transient<Engine::RoutineHandle> m_AdjustingTarget;
        Engine::Transient<int> m_TrackingRedraws;

    private:
        Engine::Routine AdjustTarget();
        void Attach(bool attach);
        void Tapped();
        // Ends at the update phase after a frame past `began`, once the next tap came or the overlay
        // was destroyed, where a wait that looked at the taps each frame would look again.
        Engine::Task<> NextTapOrDestroyed(int64_t began);
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
