#pragma once

#include "framework/Scrolling/Infinity/DetemineLocationType.h"
#include "framework/Scrolling/Infinity/InfinityBaseItem.h"
#include "framework/Scrolling/InfinityScroller/ScrollerAnchorCalculations.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Framework::Scrolling::Infinity
{
    // A long list shown with a small pool of rows. The content is sized for every item; as
    // the list scrolls, the row leaving one end of the window moves to the other end and is
    // re-bound. Rows are named "item_" + the index they show, which is how a window broken
    // by a jump is detected and rebuilt.
    class InfinityScrollView : public Engine::Behaviour<InfinityScrollView>
    {
    public:
        using InstantiatedEvent = Engine::Event<InfinityScrollView*, Engine::SceneObject*>;
        using InitialisedEvent = Engine::Event<InfinityScrollView*, int>;

        DetemineLocationType locationType = DetemineLocationType::OverrideLocation;
        float overrideX = 0;
        float overrideY = 0;
        int itemGenerate = 10;
        int totalNumberItem = 100;
        int lockIndex = 0;
        bool setupOnAwake = true;
        Engine::ObjectRef<ScrollerDetails> m_ScrollerDetails;
        Engine::ObjectRef<InfinityScroller::ScrollerItemDetails> m_ScrollItemDetails;

        // Raised for each new row, while it is still inactive.
        Engine::Transient<InstantiatedEvent> OnScrollItemInstantiated;
        // Raised at the end of every set-up, always with 0.
        Engine::Transient<InitialisedEvent> OnInitialised;

        void Setup(int numberItem);
        virtual void Setup();
        bool IsInitialized() const { return *m_isInit; }

        int GetCurrentIndex();
        Engine::SceneObject* GetItem(int index) const;
        template <typename T> T* GetItem(int index) const
        {
            Engine::SceneObject* row = GetItem(index);
            return row != nullptr ? row->GetComponent<T>() : nullptr;
        }
        Engine::Vector2 GetAnchoredPosition(int index, float shift);

        void SetCurrentIndex(int index);
        void SlideFrom(int fromIndex, int toIndex, float animationTime);
        // Scrolls now when set up, otherwise right after the first set-up.
        void SlideTo(int toIndex, float animationTime, float shift = 0, std::function<void()> onCompleted = {});
        void ScrollTo(int toIndex, float animationTime, float shift = 0, std::function<void()> onCompleted = {});
        void InternalReload();
        void ReloadCurrent();
        // Rebuilds the window at the index when a row inside it is missing or shows another
        // item; true when it did.
        bool FixFastReload(int index);
        void ForceReload(int index);
        void SetLockIndex(int index);
        void SetLockedIndex(int index) { lockIndex = index; }
        int GetLocaltionWithSkip(int index) const;
        int GetIndexRejectSkip(int index) const;
        float GetContentSize() const;
        void Deinit();

        virtual void Reload(Engine::SceneObject* row, int indexReload);
        virtual void ReloadScrollItem(int indexReload, InfinityBaseItem* baseItem);
        // What a designer's edit re-applies.
        virtual void OnValidate();

        // The scroll view's value-changed handler.
        void OnScrollChange(Engine::Vector2 position);

        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Pool() const { return *m_listItem; }

    protected:
        void Awake() override;
        void OnDestroy() override;

        InfinityScroller::ScrollerAnchorCalculations& AnchorCalculations();

    private:
        Engine::SceneObject* CreateScrollItem(int i);
        void SetupSkipItems(int add);
        void Place(Engine::SceneObject* row, int slot, Engine::Vector2 crossStart) const;
        Engine::UI::LayoutRect* ContentRect() const;
        void RunPendingSlides(InfinityScrollView* sender, int value);

        Engine::Transient<std::vector<Engine::ObjectRef<Engine::SceneObject>>> m_listItem;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::SceneObject>>> m_arrayCurrent;
        Engine::Transient<bool> m_arrayMade;
        int cacheOld = -1;
        Engine::Transient<bool> m_isInit;
        Engine::Transient<std::unique_ptr<InfinityScroller::ScrollerAnchorCalculations>> m_anchorCalculations;
        Engine::Transient<std::vector<std::function<void()>>> m_PendingSlides;
        Engine::Transient<bool> m_Listening;
    };
} // namespace Korvel::Framework::Scrolling::Infinity
