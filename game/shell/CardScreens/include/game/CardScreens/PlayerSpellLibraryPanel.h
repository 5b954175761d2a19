#pragma once

#include "engine/core/Event.h"
#include "framework/Components/Panels/GenericRecyclablePrefabPanel.h"
#include "game/CardScreens/HeroSpellCardPrefab.h"

#include <functional>
#include <memory>
#include <vector>

namespace Scripts::Runtime::CardScreens
{
    // The player's spell cards, one view per card, kept by card id. A view an owner moved into a
    // spell slot is put back into the list by RefreshFilled. Its listeners on the views end with
    // the panel: they are held weakly.
    class PlayerSpellLibraryPanel
        : public Engine::Behaviour<PlayerSpellLibraryPanel,
                                   Korvel::Framework::Components::Panels::GenericRecyclablePrefabPanel<
                                       std::shared_ptr<Spells::ZelvanSpellCard>, HeroSpellCardPrefab>>
    {
    public:
        using CardPointer = std::shared_ptr<Spells::ZelvanSpellCard>;
        using SelectableCardPrefab = Scripts::Runtime::Screens::SelectableCardPrefab;

        // (view, view) when a view rose.
        Engine::Event<SelectableCardPrefab*, SelectableCardPrefab*> OnSelectClick;
        Engine::Event<HeroSpellCardPrefab*, CardPointer> OnUseClick;
        std::function<void(HeroSpellCardPrefab*, const CardPointer&)> OnInfoClick;

        const std::vector<HeroSpellCardPrefab*>& Cards() const { return *m_Instances; }

        // Redraws the view of that card, after an upgrade.
        void Refresh(const CardPointer& card);
        // The view of the card while it lies in the list; none while it stands in a slot.
        HeroSpellCardPrefab* GetUnselectedCard(int32_t id) const;
        // Every view standing in a slot goes back to its place in the list.
        void RefreshFilled();
        void RefreshFilled(const HeroSpellCardPrefab& card);

    protected:
        void SetupPrefab(const CardPointer& card, HeroSpellCardPrefab* view) override;
        void SetupPrefab(const CardPointer& card, HeroSpellCardPrefab* view, int index) override;
        void UpdatePrefab(const CardPointer& card, HeroSpellCardPrefab* view) override;
        void UpdatePrefab(const CardPointer& card, HeroSpellCardPrefab* view, int index) override;

    private:
        using CardBase = Scripts::UI::Prefabs::CardBasePrefab<CardPointer>;

        void Selected(SelectableCardPrefab* sender, SelectableCardPrefab* view) { OnSelectClick.Invoke(sender, view); }
        void Used(CardBase* view, CardPointer card);
        void Informed(CardBase* view, CardPointer card);
        void PutBack(HeroSpellCardPrefab& view, int siblingIndex);
        Engine::SceneObject* Content();
    };
} // namespace Scripts::Runtime::CardScreens
