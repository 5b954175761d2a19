/*
 * Shows the predicted turns as rows of empty placeholders, while the visible portraits hang under
 * a separate graphics parent and follow those placeholders, so a change of order moves a
 * placeholder and the portrait comes after it. Create builds the rows, entries and portraits, and
 * Clear takes them down. An entry's Slot and Following lists grow in pairs: one index names a
 * portrait and its placeholder, and the front pair is the unit's earliest one. SetPlayingUnit
 * moves the front portrait to the active spot and scrolls the content, using up the shift that
 * UnitDied may have left in m_VisibleShift.
 */
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"

#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/FollowComponent.h"

#include <algorithm>

namespace Scripts::UI::CombatScreen
{
    using Korvel::Framework::Components::FollowComponent;

    namespace
    {
        // Null is let through, so callers can pass on what a reference's Get returns without
        // testing it first.
        void DestroyObject(Engine::SceneObject* object)
        {
            if (object != nullptr)
                Engine::Destroy(object);
        }

        // Removes the whole scene object that carries the component, not just the component.
        template <typename T> void DestroyOwner(const Engine::ObjectRef<T>& reference)
        {
            if (T* present = reference.Get())
                DestroyObject(present->Owner());
        }
    } // namespace

    Engine::Vector2 UnitTurnOrderPanel::ScrollPosition(float slotWidth, float spacing, int index)
    {
        // One slot width is taken off even at index 0, so the slot at that index ends up left of
        // the origin. With width 100 and spacing 10, index 0 gives -100 and index 2 gives -100 -
        // 220 = -320. The clamp matters because SetPlayingUnit may pass -1, which then also gives
        // -100.
        return {-slotWidth - (slotWidth + spacing) * static_cast<float>(std::max(index, 0)), 0.0f};
    }

    void UnitTurnOrderPanel::TakeSlotSize()
    {
        // The size is measured once and kept. If the prefab or its rect is absent the flag stays
        // false, and the next Create tries again.
        if (m_SlotSizeTaken || SlotPrefab.Get() == nullptr)
            return;
        if (const auto* rect = SlotPrefab.Get()->GetComponent<Engine::UI::LayoutRect>())
        {
            const Engine::Rect size = rect->GetRect();
            m_SlotSize = {size.width, size.height};
            m_SlotSizeTaken = true;
        }
    }

    float UnitTurnOrderPanel::Spacing() const
    {
        const auto* row = TurnOrderPrefab.Get();
        return row != nullptr ? row->Spacing() : 0.0f;
    }

    // The result points into m_Units, so it must not be kept across a call that adds or removes
    // entries.
    UnitScrollSlot* UnitTurnOrderPanel::Find(const IUnit* unit)
    {
        for (auto& entry : *m_Units)
            if (entry.Unit == unit)
                return &entry;
        return nullptr;
    }

    void UnitTurnOrderPanel::Create(const External_Assets::HexCombat::Scripts::Core::BattleContext& context)
    {
        // Starting from empty lists keeps row numbers equal to indices in m_TurnsLayputs, which
        // the fill loop below relies on.
        Clear();
        TakeSlotSize();
        const int unitCount = context.Units ? context.Units->Count() : 0;
        const float spacing = Spacing();
        for (int row = 0; row < TurnsPredicted; ++row)
        {
            if (TurnOrderPrefab.Get() == nullptr || LayoutParent.Get() == nullptr)
                break;
            auto* layout = Engine::Instantiate(TurnOrderPrefab.Get(), LayoutParent.Get());
            layout->SetSpacing(spacing);
            // The row is made wide enough for all units of the battle: 3 units with slots of 100
            // and spacing 10 give 330.
            if (auto* rect = layout->GetComponent<Engine::UI::LayoutRect>())
                rect->SetSizeDelta({static_cast<float>(unitCount) * (m_SlotSize.x + spacing), 0.0f});
            layout->Owner()->GetTransform()->SetLocalScale({1, 1, 1});
            m_TurnsLayputs->push_back(Engine::ObjectRef<Engine::UI::HorizontalLayout>(layout));
            // The marker goes into the same parent right after its row, so the children alternate
            // row, marker, row, marker.
            if (EndTurnPrefab.Get() != nullptr)
                m_EndTurner->push_back(Engine::ObjectRef<Engine::SceneObject>(
                    Engine::Instantiate(EndTurnPrefab.Get(), LayoutParent.Get())));
        }
        // Entries come before portraits because the queues are matched through Find; a queued unit
        // that is not in context.Units gets no portrait.
        if (context.Units)
            for (IUnit* unit : *context.Units)
                m_Units->push_back(UnitScrollSlot{unit, {}, {}});
        for (int row = 0; row < static_cast<int>(m_TurnsLayputs->size()); ++row)
        {
            if (!context.Turn)
                break;
            // Row 0 shows the running turn and all later rows repeat the next turn's queue. A unit
            // that stands in both queues gets a pair in each row, with the current turn's pair in
            // front.
            const auto& queue = row == 0 ? context.Turn->TurnQueue : context.Turn->NextTurnQueue;
            for (IUnit* unit : queue)
                if (UnitScrollSlot* entry = Find(unit))
                    AddToRow(*entry, row);
        }
        // AddToRow leaves the follow time at the component's own value; the portraits built here
        // are switched to AnimationTime once they all exist.
        for (auto& entry : *m_Units)
            for (auto& portrait : entry.Slot)
                if (auto* present = portrait.Get())
                    if (auto* follow = present->GetComponent<FollowComponent>())
                        follow->FolowingTime = AnimationTime;
    }

    // The row must be a valid index into m_TurnsLayputs, as it is not checked. The early return
    // comes before either list grows, which keeps Slot and Following paired.
    void UnitTurnOrderPanel::AddToRow(UnitScrollSlot& entry, int row)
    {
        auto* layout = (*m_TurnsLayputs)[static_cast<size_t>(row)].Get();
        if (layout == nullptr || SlotPrefab.Get() == nullptr)
            return;
        // The placeholder draws nothing; it takes up a portrait's space in the row, and its place
        // among its siblings is the unit's place in the order.
        auto* placeholder = Engine::SceneObject::Create(entry.Unit->Name(), layout->Owner());
        auto* placeholderRect = placeholder->AddComponent<Engine::UI::LayoutRect>();
        placeholderRect->SetSizeDelta(m_SlotSize);
        entry.Following.push_back(Engine::ObjectRef<Engine::Transform>(placeholder->GetTransform()));

        Engine::SceneObject* graphics = GraphicsParent.Get() != nullptr ? GraphicsParent.Get()->Owner() : nullptr;
        auto* portrait = Engine::Instantiate(SlotPrefab.Get(), graphics);
        // Starting on the placeholder keeps a new portrait from travelling in from wherever the
        // prefab was instantiated.
        portrait->Owner()->GetTransform()->SetPosition(placeholder->GetTransform()->Position());
        portrait->Unit = entry.Unit;
        portrait->Refresh();
        // The handler holds a reference instead of this, because the portrait lives on another
        // object and a click may come after the panel is gone.
        Engine::ObjectRef<UnitTurnOrderPanel> self(this);
        portrait->OnSlotClicked = [self](UnitTurnOrderSlot* clicked)
        {
            if (UnitTurnOrderPanel* panel = self.Get())
                panel->OnSlotClicked.Invoke(clicked);
        };
        auto* follow = portrait->Owner()->AddComponent<FollowComponent>();
        follow->SetObjectToFollow(placeholder->GetTransform(), {});
        entry.Slot.push_back(Engine::ObjectRef<UnitTurnOrderSlot>(portrait));
    }

    void UnitTurnOrderPanel::Resize()
    {
        const float spacing = Spacing();
        // The width counts entries of m_Units, not the children of a row, so all rows get the same
        // width. Call this after the list has changed: going from 3 to 4 units with slots of 100
        // and spacing 10 widens rows from 330 to 440.
        const float width = static_cast<float>(m_Units->size()) * (m_SlotSize.x + spacing);
        for (auto& row : *m_TurnsLayputs)
            if (auto* layout = row.Get())
                if (auto* rect = layout->GetComponent<Engine::UI::LayoutRect>())
                    rect->SetSizeDelta({width, m_SlotSize.y});
    }

    void UnitTurnOrderPanel::ScrollTo(int index)
    {
        Engine::UI::ScrollView* scroller = UnitsScroller.Get();
        if (scroller == nullptr || scroller->Content() == nullptr)
            return;
        // The position is absolute, so scrolling twice to the same index changes nothing.
        if (auto* content = scroller->Content()->GetComponent<Engine::UI::LayoutRect>())
            content->SetAnchoredPosition(ScrollPosition(m_SlotSize.x, Spacing(), index));
    }

    // Only redirects a follower that is already there; the target may be null and is handed on as
    // it is.
    void UnitTurnOrderPanel::Follow(UnitTurnOrderSlot* portrait, Engine::Transform* target)
    {
        if (portrait == nullptr)
            return;
        if (auto* follow = portrait->GetComponent<FollowComponent>())
            follow->SetObjectToFollow(target, {});
    }

    void UnitTurnOrderPanel::SetPlayingUnit(IUnit* unit)
    {
        if (m_CurrentUnit != nullptr && unit != nullptr && unit->Alive())
        {
            // The previous unit's portrait is put down before the new one is lifted: refreshed,
            // shrunk, hung back under the graphics parent and pointed at its own placeholder
            // again.
            if (UnitScrollSlot* marked = Find(m_CurrentUnit))
            {
                for (auto& portrait : marked->Slot)
                    if (auto* present = portrait.Get())
                        present->Refresh();
                UnitTurnOrderSlot* first = marked->Slot.empty() ? nullptr : marked->Slot.front().Get();
                if (first != nullptr)
                {
                    first->SetAsInactive();
                    first->Owner()->GetTransform()->SetParent(GraphicsParent.Get());
                    Follow(first, marked->Following.empty() ? nullptr : marked->Following.front().Get());
                }
            }
        }
        UnitScrollSlot* entry = Find(unit);
        // A unit without an entry is not remembered, so m_CurrentUnit is either null or a unit
        // that had an entry at this moment.
        m_CurrentUnit = entry != nullptr ? unit : nullptr;
        if (entry == nullptr || entry->Slot.empty() || entry->Following.empty())
            return;
        UnitTurnOrderSlot* portrait = entry->Slot.front().Get();
        Engine::Transform* placeholder = entry->Following.front().Get();
        if (portrait == nullptr || placeholder == nullptr)
            return;
        portrait->SetAsActive();
        // The sibling index is the unit's place within its row, which PushUnitToindex may have
        // changed since Create.
        const int index = placeholder->Owner()->SiblingIndex();
        const int shift = m_VisibleShift;
        portrait->Owner()->GetTransform()->SetParent(ActiveUnit.Get());
        Follow(portrait, ActiveUnit.Get());
        // After a death out of view the shift is 1, so index 2 scrolls to 1: with slots of 100 and
        // spacing 10 that is -210 instead of -320. The shift counts for this one scroll and is
        // then reset.
        ScrollTo(index - shift);
        m_VisibleShift = 0;
    }

    void UnitTurnOrderPanel::PushUnitToindex(IUnit* unit, int index)
    {
        UnitScrollSlot* entry = Find(unit);
        if (entry == nullptr || entry->Following.empty())
            return;
        // Just the front placeholder moves, so the unit's places in later rows stay as they were.
        // Its portrait follows without further work unless it is in the active spot.
        if (Engine::Transform* placeholder = entry->Following.front().Get())
            placeholder->Owner()->SetSiblingIndex(index);
        if (unit == m_CurrentUnit && !entry->Slot.empty())
            if (UnitTurnOrderSlot* portrait = entry->Slot.front().Get())
            {
                // The playing unit's portrait follows the active spot, not its placeholder, so it
                // has to be hung back and redirected to join the row.
                portrait->Owner()->GetTransform()->SetParent(GraphicsParent.Get());
                Follow(portrait, entry->Following.front().Get());
            }
    }

    bool UnitTurnOrderPanel::OutOfView(Engine::Transform* placeholder) const
    {
        const Engine::UI::ScrollView* scroller = UnitsScroller.Get();
        Engine::SceneObject* viewport = scroller != nullptr ? scroller->Viewport() : nullptr;
        if (viewport == nullptr)
            return false;
        const auto* rect = viewport->GetComponent<Engine::UI::LayoutRect>();
        if (rect == nullptr)
            return false;
        const Engine::Vector3 local = rect->InverseTransformPoint(placeholder->Position());
        // Tests the left side only. With a viewport rect starting at -270 and slots of 100, a
        // local x of -220 gives -220 + 270 - 50 = 0 and counts as out of view, while -219 gives 1
        // and does not. A missing scroller or viewport counts as in view.
        return local.x - rect->GetRect().x - m_SlotSize.x / 2 <= 0;
    }

    void UnitTurnOrderPanel::UnitDied(IUnit* unit)
    {
        auto found = std::find_if(m_Units->begin(), m_Units->end(),
                                  [unit](const UnitScrollSlot& entry) { return entry.Unit == unit; });
        if (found == m_Units->end())
            return;
        // The entry is moved out before the erase, so Find no longer returns the unit while its
        // portraits are still dropping.
        UnitScrollSlot entry = std::move(*found);
        m_Units->erase(found);
        for (size_t i = 0; i < entry.Slot.size(); ++i)
        {
            UnitTurnOrderSlot* portrait = entry.Slot[i].Get();
            Engine::Transform* placeholder = i < entry.Following.size() ? entry.Following[i].Get() : nullptr;
            // Nobody would see this portrait fall, so the pair goes at once and the next scroll is
            // told about it through m_VisibleShift.
            if (placeholder != nullptr && OutOfView(placeholder))
            {
                m_VisibleShift = 1;
                DestroyOwner(entry.Slot[i]);
                DestroyObject(placeholder->Owner());
                continue;
            }
            if (portrait == nullptr)
            {
                if (placeholder != nullptr)
                    DestroyObject(placeholder->Owner());
                continue;
            }
            // Under the panel itself, the local height DropHeight means the same for a portrait
            // from the row and one from the active spot.
            portrait->Owner()->GetTransform()->SetParent(Owner()->GetTransform());
            // The follower has to go first, or it would keep pulling the portrait back to its
            // placeholder against the tween.
            if (auto* follow = portrait->GetComponent<FollowComponent>())
                Engine::Destroy(follow);
            Engine::Transform* transform = portrait->Owner()->GetTransform();
            Engine::Vector3 target = transform->LocalPosition();
            target.y = DropHeight;
            // The entry is gone by the time the tween ends, so the callback carries its own
            // references and copes with objects destroyed meanwhile. The placeholder is kept until
            // then, which holds the gap in the row open during the drop.
            Engine::ObjectRef<Engine::SceneObject> dropping(portrait->Owner());
            Engine::ObjectRef<Engine::Transform> place(placeholder);
            Engine::Tweening::LocalMoveTo(transform, target, AnimationTime)
                .OnComplete(
                    [dropping, place]
                    {
                        DestroyObject(dropping.Get());
                        if (auto* present = place.Get())
                            DestroyObject(present->Owner());
                    });
        }
        if (unit == m_CurrentUnit)
        {
            m_CurrentUnit = nullptr;
            m_VisibleShift = 0;
        }
        Resize();
    }

    Engine::Task<> UnitTurnOrderPanel::UnitSummoned(IUnit* unit)
    {
        // The panel may be destroyed during the wait, so the reference is taken before suspending
        // and members are reached through it afterwards, not through this.
        Engine::ObjectRef<UnitTurnOrderPanel> self(this);
        co_await Engine::EndOfFrame();
        UnitTurnOrderPanel* panel = self.Get();
        // A strip cleared in the meantime has no current turn's row to join.
        if (panel == nullptr || unit == nullptr || panel->m_TurnsLayputs->empty() ||
            panel->m_TurnsLayputs->front().Get() == nullptr)
            co_return;
        panel->m_Units->push_back(UnitScrollSlot{unit, {}, {}});
        // The summoned unit joins the end of the current turn's row alone. The reference from
        // back() stays valid because AddToRow does not touch m_Units.
        panel->AddToRow(panel->m_Units->back(), 0);
        panel->Resize();
    }

    void UnitTurnOrderPanel::Refresh(IUnit* unit)
    {
        if (UnitScrollSlot* entry = Find(unit))
            for (auto& portrait : entry->Slot)
                if (auto* present = portrait.Get())
                    present->Refresh();
    }

    void UnitTurnOrderPanel::Clear()
    {
        m_CurrentUnit = nullptr;
        // Portraits hang outside the rows, so destroying the rows would not remove them; both
        // lists of an entry are walked.
        for (auto& entry : *m_Units)
        {
            for (auto& portrait : entry.Slot)
                DestroyOwner(portrait);
            for (auto& placeholder : entry.Following)
                DestroyOwner(placeholder);
        }
        m_Units->clear();
        for (auto& marker : *m_EndTurner)
            DestroyObject(marker.Get());
        for (auto& row : *m_TurnsLayputs)
            DestroyOwner(row);
        m_EndTurner->clear();
        m_TurnsLayputs->clear();
        if (auto* scroller = UnitsScroller.Get(); scroller != nullptr && scroller->Content() != nullptr)
            if (auto* content = scroller->Content()->GetComponent<Engine::UI::LayoutRect>())
                content->SetAnchoredPosition({0, 0});
        // Forces the layout at once, so that what follows does not start from the measurements of
        // the old rows.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Owner());
    }
} // namespace Scripts::UI::CombatScreen
