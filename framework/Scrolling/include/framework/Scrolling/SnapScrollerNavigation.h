/*
 * Ties buttons and pointers to a snap scroller in both directions: clicks come in through
 * PointerClick, PreviousClick and NextClick, and page changes come back through OnGroupChanged.
 * The handlers' parameters match the events of Pointer and SnapScroller, so a change to one of
 * those events has to be made here too.
 */
#pragma once

#include "framework/Scrolling/Pointer.h"
#include "framework/Scrolling/SnapScroller.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Korvel::Framework::Scrolling
{
    // Previous and next buttons and a row of page pointers for a snap scroller.
    class SnapScrollerNavigation : public Engine::Behaviour<SnapScrollerNavigation>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> NextButton;
        Engine::ObjectRef<Engine::UI::Button> PreviousButton;
        bool UsePointers = false;
        Engine::ObjectRef<Pointer> PointerPrefab;
        Engine::ObjectRef<Engine::SceneObject> PointerParent;
        Engine::ObjectRef<SnapScroller> m_SnapScroller;

        void RefreshNavigation(SnapScroller* sender);
        void InitializePointers();
        void ClearPointers();
        void OnGroupChanged(int index);
        void RefreshPointers();
        void PointerClick(Pointer* sender, int e);
        void PreviousClick();
        void NextClick();
        void OnValidate();

        // The reference is to the live list, so pointers added or cleared later show through it.
        const std::vector<Engine::ObjectRef<Pointer>>& Pointers() const { return *m_pointers; }

    protected:
        void Awake() override;
        void Start() override;
        void OnDestroy() override;

    private:
        Engine::Transient<std::vector<Engine::ObjectRef<Pointer>>> m_pointers;
    };
} // namespace Korvel::Framework::Scrolling
