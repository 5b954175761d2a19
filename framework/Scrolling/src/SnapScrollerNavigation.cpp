/*
 * Connects a SnapScroller to its previous and next buttons and to an optional row of pointers, one
 * per group. The scroller's OnInitialised event rebuilds the pointers, and OnGroupChanged then
 * updates buttons and pointers from the scroller's current index. Clicks go the other way: they
 * move the scroller and refresh the controls at once, without waiting for the glide to end.
 */
#include "framework/Scrolling/SnapScrollerNavigation.h"

#include "Children.h"

#include "engine/core/Transform.h"

namespace Korvel::Framework::Scrolling
{
    void SnapScrollerNavigation::OnValidate()
    {
        if (m_SnapScroller.Get() == nullptr)
            m_SnapScroller = GetComponent<SnapScroller>();
    }

    void SnapScrollerNavigation::Awake()
    {
        // Subscribed here and not in Start, because SnapScroller may raise OnInitialised from its
        // own Start, and a handler added after that would miss it.
        if (m_SnapScroller.Get() != nullptr)
            m_SnapScroller->OnInitialised->Add({this, &SnapScrollerNavigation::RefreshNavigation});
    }

    void SnapScrollerNavigation::OnDestroy()
    {
        if (m_SnapScroller.Get() != nullptr)
        {
            m_SnapScroller->OnInitialised->Remove({this, &SnapScrollerNavigation::RefreshNavigation});
            m_SnapScroller->OnGroupChanged.RemoveListener({this, &SnapScrollerNavigation::OnGroupChanged});
        }
    }

    void SnapScrollerNavigation::Start()
    {
        if (m_SnapScroller.Get() != nullptr)
            m_SnapScroller->OnGroupChanged.AddListener({this, &SnapScrollerNavigation::OnGroupChanged});
        if (NextButton.Get() != nullptr)
            NextButton->onClick.AddListener({this, &SnapScrollerNavigation::NextClick});
        if (PreviousButton.Get() != nullptr)
            PreviousButton->onClick.AddListener({this, &SnapScrollerNavigation::PreviousClick});
    }

    // Can run again whenever the scroller is initialised anew, so the old pointers go before new
    // ones are made. The final call gives the buttons their first state.
    void SnapScrollerNavigation::RefreshNavigation(SnapScroller*)
    {
        ClearPointers();
        if (UsePointers)
            InitializePointers();
        OnGroupChanged(m_SnapScroller->currentIndex);
    }

    // Without a prefab or a parent no pointers are made, and the buttons work on their own.
    void SnapScrollerNavigation::InitializePointers()
    {
        if (PointerPrefab.Get() == nullptr || PointerParent.Get() == nullptr)
            return;
        for (int i = 0; i < m_SnapScroller->ScrollObjectsCount(); ++i)
        {
            Pointer* pointer = Engine::Instantiate(PointerPrefab.Get(), PointerParent.Get());
            // The index ties a pointer to its group, and PointerClick uses the index it receives
            // as the group to go to.
            pointer->Index = i;
            pointer->SetState(i == m_SnapScroller->currentIndex);
            pointer->OnPointerClick->Add({this, &SnapScrollerNavigation::PointerClick});
            m_pointers->emplace_back(pointer);
        }
    }

    void SnapScrollerNavigation::ClearPointers()
    {
        // Detached at once so that the pointers made next are the only children.
        if (Engine::SceneObject* parent = PointerParent.Get())
            DestroyChildrenNow(parent);
        m_pointers->clear();
    }

    // With five groups, index 0 disables the previous button and index 4 the next one. With no
    // groups and index 0 both are disabled, since 0 is not below -1.
    void SnapScrollerNavigation::OnGroupChanged(int index)
    {
        if (PreviousButton.Get() != nullptr)
            PreviousButton->SetInteractable(index != 0);
        if (NextButton.Get() != nullptr)
            NextButton->SetInteractable(index < m_SnapScroller->ScrollObjectsCount() - 1);
        RefreshPointers();
    }

    void SnapScrollerNavigation::RefreshPointers()
    {
        auto& pointers = *m_pointers;
        // The list may be empty when pointers are off, or differ in length from the present group
        // count, so only the part they share is updated.
        const int count = std::min(static_cast<int>(pointers.size()), m_SnapScroller->ScrollObjectsCount());
        for (int i = 0; i < count; ++i)
            if (Pointer* pointer = pointers[static_cast<size_t>(i)].Get())
                pointer->SetState(i == m_SnapScroller->currentIndex);
    }

    void SnapScrollerNavigation::PointerClick(Pointer*, int e)
    {
        if (e >= 0 && e < m_SnapScroller->ScrollObjectsCount())
        {
            // GoToGroup without an argument takes its target from currentIndex, so the index is
            // set first.
            m_SnapScroller->currentIndex = e;
            m_SnapScroller->GoToGroup();
        }
        OnGroupChanged(e);
    }

    // At the first group PreviousGroup does nothing, and the refresh then just repeats the present
    // state.
    void SnapScrollerNavigation::PreviousClick()
    {
        m_SnapScroller->PreviousGroup();
        OnGroupChanged(m_SnapScroller->currentIndex);
    }

    void SnapScrollerNavigation::NextClick()
    {
        m_SnapScroller->NextGroup();
        OnGroupChanged(m_SnapScroller->currentIndex);
    }
} // namespace Korvel::Framework::Scrolling
