/*
 * Shows a long list with a small pool of rows that are moved and refilled as the content scrolls.
 * m_listItem owns the order of the pool, and m_arrayCurrent has one entry per item, holding the
 * row that shows it or nothing. Setup fills both; after that OnScrollChange moves a single row
 * when the index changes by one, and ForceReload lays out the whole window after a jump. Extra
 * rows take up places between the items, so an item's index and its place on the axis differ, and
 * the two skip methods convert between them.
 */
#include "framework/Scrolling/Infinity/InfinityScrollView.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Korvel::Framework::Scrolling::Infinity
{
    using InfinityScroller::ScrollerAnchorCalculations;

    namespace
    {
        // The name is also a record of which item a row shows: FixFastReload compares it, so
        // renaming a pool row elsewhere makes the window be rebuilt.
        std::string RowName(int index)
        {
            return "item_" + std::to_string(index);
        }
    } // namespace

    void InfinityScrollView::Awake()
    {
        if (m_ScrollerDetails.Get() != nullptr && m_ScrollerDetails->ScrollRect.Get() != nullptr)
        {
            m_ScrollerDetails->ScrollRect->onValueChanged.AddListener({this, &InfinityScrollView::OnScrollChange});
            *m_Listening = true;
        }
        if (setupOnAwake)
            Setup();
    }

    // The flag set in Awake keeps this from removing a listener that was never added, for example
    // when the details were filled in later.
    void InfinityScrollView::OnDestroy()
    {
        if (*m_Listening && m_ScrollerDetails.Get() != nullptr && m_ScrollerDetails->ScrollRect.Get() != nullptr)
            m_ScrollerDetails->ScrollRect->onValueChanged.RemoveListener({this, &InfinityScrollView::OnScrollChange});
        *m_Listening = false;
    }

    // The missing references are looked up before AnchorCalculations is called, because the helper
    // is built from them.
    void InfinityScrollView::OnValidate()
    {
        if (m_ScrollerDetails.Get() == nullptr)
            m_ScrollerDetails = GetComponent<ScrollerDetails>();
        if (m_ScrollItemDetails.Get() == nullptr)
            m_ScrollItemDetails = GetComponent<InfinityScroller::ScrollerItemDetails>();
        AnchorCalculations();
    }

    // Builds the helper on first use from the two references as they are then. Later calls return
    // the same object, so replacing a reference afterwards does not reach it.
    ScrollerAnchorCalculations& InfinityScrollView::AnchorCalculations()
    {
        if (!*m_anchorCalculations)
            *m_anchorCalculations =
                std::make_unique<ScrollerAnchorCalculations>(m_ScrollerDetails.Get(), m_ScrollItemDetails.Get());
        return **m_anchorCalculations;
    }

    Engine::UI::LayoutRect* InfinityScrollView::ContentRect() const
    {
        return m_ScrollerDetails->Content.Get();
    }

    void InfinityScrollView::Setup(int numberItem)
    {
        // A negative count is treated as an empty list.
        totalNumberItem = std::max(numberItem, 0);
        Setup();
    }

    // Can be called again with another count: rows in the pool are reused and the surplus is
    // hidden, not destroyed. With itemGenerate 8 and 3 items, rows 0 to 2 are shown and any rows
    // from 3 on are switched off; a later count of 10 brings the pool up to 8.
    void InfinityScrollView::Setup()
    {
        AnchorCalculations().SetTotalSize(totalNumberItem);
        m_arrayCurrent->assign(static_cast<size_t>(totalNumberItem), {});
        *m_arrayMade = true;
        auto& pool = *m_listItem;
        for (int k = 0; k < itemGenerate; ++k)
        {
            const auto at = static_cast<size_t>(k);
            if (k < totalNumberItem)
            {
                // The loop runs up from 0, so the pool is at most one row short here and appending
                // keeps row k at position k.
                if (at == pool.size())
                {
                    // The first set-up makes a row per item up to the pool size; later ones
                    // add rows one at a time as a larger count needs them.
                    Engine::SceneObject* made = CreateScrollItem(k);
                    pool.emplace_back(made);
                    AnchorCalculations().SetupObjectAnchors(made);
                }
                Engine::SceneObject* row = pool[at].Get();
                if (row == nullptr)
                    continue;
                row->SetActive(true);
                Reload(row, k);
                (*m_arrayCurrent)[at] = row;
            }
            else if (at < pool.size() && pool[at].Get() != nullptr)
                pool[at]->SetActive(false);
        }
        *m_isInit = true;
        SetupSkipItems(0);
        // Raised last, on each set-up, so that listeners such as RunPendingSlides find the rows
        // and extra rows in place.
        OnInitialised->Invoke(this, 0);
    }

    Engine::SceneObject* InfinityScrollView::CreateScrollItem(int i)
    {
        Engine::SceneObject* reference = m_ScrollItemDetails->ItemReference.Get();
        // The copy is made from an inactive reference so that it starts inactive, and listeners of
        // OnScrollItemInstantiated can prepare it before it is switched on. The reference ends up
        // active, whatever it was before.
        reference->SetActive(false);
        Engine::SceneObject* clone = Engine::Instantiate(reference, ContentRect()->Owner(), false);
        clone->SetName(RowName(i));
        clone->GetTransform()->SetLocalScale({1, 1, 1});
        OnScrollItemInstantiated->Invoke(this, clone);
        clone->SetActive(true);
        reference->SetActive(true);
        return clone;
    }

    // Places a row by its slot, which counts extra rows as well as items. With an ItemSize of 100,
    // slot 3 lies at -300 in a top-to-bottom list and at 300 in a bottom-to-top one. The other
    // coordinate comes from crossStart unless the location is overridden.
    void InfinityScrollView::Place(Engine::SceneObject* row, int slot, Engine::Vector2 crossStart) const
    {
        const bool horizontal = m_ScrollerDetails->IsHorizontal();
        float axis = m_ScrollItemDetails->ItemSize * static_cast<float>(slot);
        if (horizontal ? m_ScrollerDetails->HorizontalType == HorizontalType::RigthToLeft
                       : m_ScrollerDetails->VerticalType == VerticalType::TopToBottom)
            axis = -axis;
        const bool override = locationType == DetemineLocationType::OverrideLocation;
        if (horizontal)
            row->GetTransform()->SetLocalPosition({axis, override ? overrideY : crossStart.y, 0});
        else
            row->GetTransform()->SetLocalPosition({override ? overrideX : crossStart.x, axis, 0});
    }

    // Makes a row show another item: name, place, then contents. The row's present position is
    // passed on so that its cross-axis coordinate is kept. A row without an InfinityBaseItem is
    // only renamed and moved.
    void InfinityScrollView::Reload(Engine::SceneObject* row, int indexReload)
    {
        row->SetName(RowName(indexReload));
        const Engine::Vector3 current = row->GetTransform()->LocalPosition();
        Place(row, GetLocaltionWithSkip(indexReload), {current.x, current.y});
        if (auto* item = row->GetComponent<InfinityBaseItem>())
            ReloadScrollItem(indexReload, item);
    }

    void InfinityScrollView::ReloadScrollItem(int indexReload, InfinityBaseItem* baseItem)
    {
        baseItem->Reload(this, indexReload);
    }

    // Each placed entry pushes the later ones on by one slot, so entries should be in ascending
    // order of Index. With 10 items and entries at 2 and 5, the extra rows take slots 2 and 6, and
    // item 5 moves to slot 7. An Index beyond the item count puts the row after the last item.
    void InfinityScrollView::SetupSkipItems(int add)
    {
        Engine::UI::LayoutRect* content = ContentRect();
        for (InfinityScroller::ScrollerItemSkip& entry : m_ScrollItemDetails->CustomSkipItems)
        {
            Engine::SceneObject* object = entry.Object.Get();
            if (object == nullptr)
                continue;
            // Read before the parent changes, so that the designer's scale can be put back
            // afterwards.
            const Engine::Vector3 scale = object->GetTransform()->LocalScale();
            if (!object->ActiveInHierarchy() && object->GetTransform()->Parent() != content)
            {
                // A template: the row shown is a copy of it.
                object = Engine::Instantiate(object);
                object->SetActive(true);
                // The copy replaces the template in the entry. It is then a child of the content,
                // so the next set-up reuses it instead of copying again.
                entry.Object = object;
            }
            object->GetTransform()->SetParent(content, false);
            object->GetTransform()->SetLocalScale(scale);
            AnchorCalculations().SetupObjectAnchors(object);
            const int slot = add + std::min(entry.Index, totalNumberItem);
            ++add;
            Engine::Vector2 crossStart{};
            if (!m_listItem->empty() && m_listItem->front().Get() != nullptr)
            {
                const Engine::Vector3 first = m_listItem->front()->GetTransform()->LocalPosition();
                crossStart = {first.x, first.y};
            }
            Place(object, slot, crossStart);
        }
    }

    // Counts in slots, extra rows included; the callers here pass the result through
    // GetIndexRejectSkip to get an item.
    int InfinityScrollView::GetCurrentIndex()
    {
        return AnchorCalculations().GetAnchorBasedIndex(totalNumberItem, false);
    }

    // Null for an index outside the list, and also for a valid item that no pool row shows at the
    // moment.
    Engine::SceneObject* InfinityScrollView::GetItem(int index) const
    {
        if (index < 0 || index >= totalNumberItem || index >= static_cast<int>(m_arrayCurrent->size()))
            return nullptr;
        return (*m_arrayCurrent)[static_cast<size_t>(index)].Get();
    }

    Engine::Vector2 InfinityScrollView::GetAnchoredPosition(int index, float shift)
    {
        return AnchorCalculations().CalculateAnchorPosition(index, totalNumberItem, shift, false);
    }

    void InfinityScrollView::SetCurrentIndex(int index)
    {
        if (index < 0 || index > totalNumberItem - 1)
            return;
        ContentRect()->SetAnchoredPosition(GetAnchoredPosition(index, 0));
        // Checks the window for the requested item first, then for the index read back from the
        // content's position, which has the last word if the two differ.
        FixFastReload(index);
        InternalReload();
    }

    void InfinityScrollView::SlideFrom(int fromIndex, int toIndex, float animationTime)
    {
        Engine::UI::LayoutRect* content = ContentRect();
        Engine::Tweens::Kill(content);
        content->SetAnchoredPosition(GetAnchoredPosition(fromIndex, 0));
        Engine::Tweening::AnchorTo(content, GetAnchoredPosition(toIndex, 0), animationTime)
            .OnComplete(
                [this, toIndex]
                {
                    // Stops what is left of the scroll view's own motion, so that it doesn't carry
                    // the content past the target.
                    m_ScrollerDetails->ScrollRect->StopMovement();
                    FixFastReload(toIndex);
                    InternalReload();
                });
    }

    void InfinityScrollView::SlideTo(int toIndex, float animationTime, float shift, std::function<void()> onCompleted)
    {
        if (IsInitialized())
        {
            ScrollTo(toIndex, animationTime, shift, std::move(onCompleted));
            return;
        }
        // Only the first waiting slide registers the listener, so one set-up runs the queue once.
        if (m_PendingSlides->empty())
            OnInitialised->Add({this, &InfinityScrollView::RunPendingSlides});
        m_PendingSlides->push_back([this, toIndex, animationTime, shift, done = std::move(onCompleted)]
                                   { ScrollTo(toIndex, animationTime, shift, done); });
    }

    void InfinityScrollView::RunPendingSlides(InfinityScrollView*, int)
    {
        OnInitialised->Remove({this, &InfinityScrollView::RunPendingSlides});
        // The queue is emptied before the slides run. Each ScrollTo kills the tween before it, so
        // of several waiting slides the last one decides where the content goes.
        auto pending = std::move(*m_PendingSlides);
        m_PendingSlides->clear();
        for (auto& slide : pending)
            slide();
    }

    void InfinityScrollView::ScrollTo(int toIndex, float animationTime, float shift, std::function<void()> onCompleted)
    {
        Engine::UI::LayoutRect* content = ContentRect();
        Engine::Tweens::Kill(content);
        Engine::Tweening::AnchorTo(content, GetAnchoredPosition(toIndex, shift), animationTime)
            .OnComplete(
                [this, toIndex, done = std::move(onCompleted)]
                {
                    m_ScrollerDetails->ScrollRect->StopMovement();
                    FixFastReload(toIndex);
                    InternalReload();
                    if (done)
                        done();
                });
    }

    void InfinityScrollView::InternalReload()
    {
        FixFastReload(GetIndexRejectSkip(GetCurrentIndex()));
    }

    void InfinityScrollView::ReloadCurrent()
    {
        const int a = GetIndexRejectSkip(GetCurrentIndex());
        if (Engine::SceneObject* row = GetItem(a))
            if (auto* item = row->GetComponent<InfinityBaseItem>())
                item->Reload(this, a);
    }

    void InfinityScrollView::OnScrollChange(Engine::Vector2)
    {
        // Before the first set-up there is no window to keep.
        if (!IsInitialized() || m_arrayCurrent->empty())
            return;
        const int a = GetIndexRejectSkip(GetCurrentIndex());
        if (a == cacheOld)
            return;
        // Stored before the window is changed, so further events at the same index return early.
        cacheOld = a;

        // A lockIndex below 1 means no lock. Past the lock the content glides back within a
        // second, and the window is left as it is for this event.
        if (lockIndex >= 1 && a > lockIndex)
        {
            m_ScrollerDetails->ScrollRect->StopMovement();
            Engine::Vector2 target = GetAnchoredPosition(lockIndex + 1, 0);
            if (m_ScrollerDetails->IsHorizontal())
                target.x -= 100.0f - static_cast<float>(Engine::Screen::Width());
            else
                target.y -= 150.0f - static_cast<float>(Engine::Screen::Height());
            Engine::Tweening::AnchorTo(ContentRect(), target, 1.0f);
            return;
        }

        // After a jump the whole window has been laid out again and no single row is left to move.
        if (FixFastReload(a))
            return;

        auto& slots = *m_arrayCurrent;
        const int last = totalNumberItem - 1;
        if (slots[static_cast<size_t>(a)].Get() == nullptr)
        {
            // Moved back by one: the row past the window's end comes to its start.
            const int from = a + itemGenerate;
            if (from <= last && slots[static_cast<size_t>(from)].Get() != nullptr)
            {
                Engine::SceneObject* row = slots[static_cast<size_t>(from)].Get();
                slots[static_cast<size_t>(from)] = {};
                slots[static_cast<size_t>(a)] = row;
                Reload(row, a);
            }
        }
        else
        {
            // Moved forward by one: the row before the window goes to its end.
            const int to = a + itemGenerate - 1;
            // With 8 rows showing items 3 to 10, a step to 4 gives a target of 4 + 8 - 1 = 11, and
            // the row of item 3 goes there. Near the end of the list the target lies past the last
            // item and nothing moves.
            if (a >= 1 && slots[static_cast<size_t>(a - 1)].Get() != nullptr && to <= last &&
                slots[static_cast<size_t>(to)].Get() == nullptr)
            {
                Engine::SceneObject* row = slots[static_cast<size_t>(a - 1)].Get();
                // The old entry is cleared first, so that a row is never listed under two items.
                slots[static_cast<size_t>(a - 1)] = {};
                slots[static_cast<size_t>(to)] = row;
                Reload(row, to);
            }
        }
    }

    // Checks only the inner rows of the window, since the rows at its two ends may be out of place
    // after a normal step of one. With 8 rows and index 4 it looks at items 5 to 10, which a
    // window of 3 to 10 still has; index 5 needs item 11 and causes a rebuild. Returns true if it
    // rebuilt.
    bool InfinityScrollView::FixFastReload(int index)
    {
        const auto& slots = *m_arrayCurrent;
        for (int i = index + 1; i < index + itemGenerate - 1 && i < totalNumberItem; ++i)
        {
            if (i < 0 || i >= static_cast<int>(slots.size()))
                continue;
            Engine::SceneObject* row = slots[static_cast<size_t>(i)].Get();
            if (row == nullptr || row->Name() != RowName(i))
            {
                ForceReload(index);
                return true;
            }
        }
        return false;
    }

    void InfinityScrollView::ForceReload(int index)
    {
        if (index < 0 || !IsInitialized())
            return;
        auto& slots = *m_arrayCurrent;
        for (auto& slot : slots)
            slot = {};
        // The window is pulled back at the end of the list so that the whole pool stays in use:
        // with 20 items and 8 rows, index 15 starts at 12 and shows 12 to 19.
        int start = index;
        if (index + itemGenerate > totalNumberItem)
            start = totalNumberItem - itemGenerate;
        // A list shorter than the pool starts at its first item.
        start = std::max(start, 0);
        const auto& pool = *m_listItem;
        for (int k = 0;
             start + k < static_cast<int>(slots.size()) && k < static_cast<int>(pool.size()) && k < itemGenerate; ++k)
        {
            Engine::SceneObject* row = pool[static_cast<size_t>(k)].Get();
            if (row == nullptr)
                continue;
            slots[static_cast<size_t>(start + k)] = row;
            Reload(row, start + k);
        }
    }

    // Sizes the content for index + 1 items, so 4 leaves room for five. The item count is
    // unchanged, and the next Setup restores the full size.
    void InfinityScrollView::SetLockIndex(int index)
    {
        AnchorCalculations().SetTotalSize(index + 1);
    }

    // Turns an item into its slot by adding the extra rows at or before it: with entries at 2 and
    // 5, item 1 stays at 1, item 2 goes to 3 and item 5 to 7.
    int InfinityScrollView::GetLocaltionWithSkip(int index) const
    {
        const auto& skips = m_ScrollItemDetails->CustomSkipItems;
        return index + static_cast<int>(std::count_if(skips.begin(), skips.end(),
                                                      [index](const auto& skip) { return skip.Index <= index; }));
    }

    // Goes from a slot towards an item. With one entry at 2, slot 3 gives item 2, and the extra
    // row's own slot 2 gives item 1. An entry at 0 would turn slot 0 into -1, which the lower
    // bound makes 0.
    int InfinityScrollView::GetIndexRejectSkip(int index) const
    {
        const auto& skips = m_ScrollItemDetails->CustomSkipItems;
        const int before = static_cast<int>(
            std::count_if(skips.begin(), skips.end(), [index](const auto& skip) { return skip.Index <= index; }));
        return std::max(index - before, 0);
    }

    float InfinityScrollView::GetContentSize() const
    {
        return ContentRect()->GetRect().height;
    }

    void InfinityScrollView::Deinit()
    {
        // Slides are tweens on the content rect, so killing by that target also reaches the glide
        // back from the lock.
        Engine::Tweens::Kill(ContentRect(), false);
    }
} // namespace Korvel::Framework::Scrolling::Infinity
