/*
 * Keeps a tab's index, state and selection, and derives the button and the three marker objects
 * from them. The setters and Initialize store their value and then call Refresh, which redraws
 * everything from the fields, so their order does not matter. A click passes the index to the
 * callback and changes nothing in the tab itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The tab of one month of the daily-login calendar.
    class DailyRewardNavigationTab : public Engine::Behaviour<DailyRewardNavigationTab>
    {
    public:
        enum class TabState : int32_t
        {
            Locked = 0,
            // Shows neither the locked nor the claimed marker.
            Normal = 1,
            Claimed = 2,
        };

        // Writing this or m_Selected directly does not redraw the tab; SetState and SetSelected
        // do.
        TabState m_TabState = TabState::Normal;
        bool m_Selected = false;
        Engine::ObjectRef<Engine::SceneObject> m_SelectedGO;
        Engine::ObjectRef<Engine::SceneObject> m_ClaimedGO;
        Engine::ObjectRef<Engine::SceneObject> m_LockedGO;
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::Delegate<void(int32_t)> m_OnClickedCallback;
        int32_t m_Index = 0;

        void Initialize(int32_t index, Engine::Delegate<void(int32_t)> onClicked)
        {
            m_Index = index;
            // Replaces any earlier callback, so a tab reports to one receiver at a time.
            m_OnClickedCallback = std::move(onClicked);
            Refresh();
        }
        void SetSelected(bool selected)
        {
            m_Selected = selected;
            Refresh();
        }
        void SetState(TabState state)
        {
            m_TabState = state;
            Refresh();
        }
        // Bound to the tab's button.
        void OnClick()
        {
            // An empty delegate is skipped, so a click before Initialize does nothing.
            if (m_OnClickedCallback)
                m_OnClickedCallback(m_Index);
        }

    private:
        void Refresh()
        {
            // The selected tab cannot be pressed again. State plays no part here, so a locked tab
            // that is not selected still reports its clicks.
            if (Engine::UI::Button* button = m_Button.Get())
                button->SetInteractable(!m_Selected);
            if (Engine::SceneObject* locked = m_LockedGO.Get())
                locked->SetActive(m_TabState == TabState::Locked);
            if (Engine::SceneObject* claimed = m_ClaimedGO.Get())
                claimed->SetActive(m_TabState == TabState::Claimed);
            // Selection is independent of state: a tab both Claimed and selected shows both
            // markers, with the locked one hidden.
            if (Engine::SceneObject* selected = m_SelectedGO.Get())
                selected->SetActive(m_Selected);
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
