/*
 * Manages the spell cards of a library list, some of which can sit in slots outside it. A
 * SlotIndex of -1 marks a card that is in the list; for such cards the entry index is also the
 * position among siblings. SetupPrefab prepares a new view and subscribes to it, while
 * UpdatePrefab only refreshes the content and order. PutBack returns a slotted card to the list,
 * and both RefreshFilled methods use it.
 */
#include "game/CardScreens/PlayerSpellLibraryPanel.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::CardScreens
{
    void PlayerSpellLibraryPanel::SetupPrefab(const CardPointer& card, HeroSpellCardPrefab* view)
    {
        // The current number of instances serves as the index: with 4 instances the view gets 4.
        SetupPrefab(card, view, static_cast<int>(m_Instances->size()));
    }

    void PlayerSpellLibraryPanel::SetupPrefab(const CardPointer& card, HeroSpellCardPrefab* view, int index)
    {
        view->Owner()->SetActive(true);
        UpdatePrefab(card, view, index);
        // The handlers are added here and not in UpdatePrefab, which can run repeatedly on a kept
        // view and would otherwise stack them.
        view->OnSelected.Add({this, &PlayerSpellLibraryPanel::Selected});
        view->OnUseClick.Add({this, &PlayerSpellLibraryPanel::Used});
        view->OnInfoClick.Add({this, &PlayerSpellLibraryPanel::Informed});
    }

    void PlayerSpellLibraryPanel::UpdatePrefab(const CardPointer& card, HeroSpellCardPrefab* view)
    {
        view->SetSpellCard(card);
    }

    void PlayerSpellLibraryPanel::UpdatePrefab(const CardPointer& card, HeroSpellCardPrefab* view, int index)
    {
        // The list order is the entries' order, also for views kept from an earlier fill.
        view->Index = index;
        // A slotted card gets its new index but is not moved, because its siblings are not the
        // list's cards. The stored index is used when it is put back.
        if (view->SlotIndex == -1)
            view->Owner()->SetSiblingIndex(index);
        UpdatePrefab(card, view);
    }

    void PlayerSpellLibraryPanel::Refresh(const CardPointer& card)
    {
        if (card == nullptr)
            return;
        if (HeroSpellCardPrefab* view = GetPrefabInstance(card))
            view->SetSpellCard(card);
    }

    HeroSpellCardPrefab* PlayerSpellLibraryPanel::GetUnselectedCard(int32_t id) const
    {
        // The same id may belong to a card in a slot, so the slot test is needed to find one still
        // in the list.
        for (HeroSpellCardPrefab* view : *m_Instances)
            if (view->Id() == id && view->SlotIndex == -1)
                return view;
        return nullptr;
    }

    void PlayerSpellLibraryPanel::RefreshFilled()
    {
        for (HeroSpellCardPrefab* view : *m_Instances)
            if (view->SlotIndex != -1)
                PutBack(*view, view->Index);
    }

    void PlayerSpellLibraryPanel::RefreshFilled(const HeroSpellCardPrefab& card)
    {
        const auto& views = *m_Instances;
        // Only the first view with this id is considered, and it returns to its position in
        // m_Instances. If it is already in the list, nothing moves.
        for (size_t i = 0; i < views.size(); ++i)
            if (views[i]->Id() == card.Id())
            {
                if (views[i]->SlotIndex != -1)
                    PutBack(*views[i], static_cast<int>(i));
                return;
            }
    }

    void PlayerSpellLibraryPanel::PutBack(HeroSpellCardPrefab& view, int siblingIndex)
    {
        view.SlotIndex = -1;
        // The parent is set before the sibling index, since the index counts within the current
        // parent.
        view.Owner()->SetParent(Content());
        view.Owner()->SetSiblingIndex(siblingIndex);
    }

    Engine::SceneObject* PlayerSpellLibraryPanel::Content()
    {
        return PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
    }

    void PlayerSpellLibraryPanel::Used(CardBase* view, CardPointer card)
    {
        // The cast is unchecked. It relies on this handler being added only to HeroSpellCardPrefab
        // views, as SetupPrefab does.
        OnUseClick.Invoke(static_cast<HeroSpellCardPrefab*>(view), std::move(card));
    }

    void PlayerSpellLibraryPanel::Informed(CardBase* view, CardPointer card)
    {
        if (OnInfoClick)
            OnInfoClick(static_cast<HeroSpellCardPrefab*>(view), card);
    }
} // namespace Scripts::Runtime::CardScreens
