#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/SoundEffect.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // A card view that rises while selected and shows its buttons: use (or drop, while it stands
    // for a slot), information and upgrade.
    class SelectableCardPrefab : public Engine::Behaviour<SelectableCardPrefab>
    {
    public:
        static constexpr float SelectedScale = 1.15f;

        // The card's place in its list.
        int Index = 0;
        // The army or spell slot the card stands for; -1 for none.
        int SlotIndex = -1;
        Engine::ObjectRef<Engine::SceneObject> UseButton;
        Engine::ObjectRef<Engine::SceneObject> InfoButton;
        // Both optional.
        Engine::ObjectRef<Engine::SceneObject> UpgradeButton;
        Engine::ObjectRef<Engine::SceneObject> DropButton;
        // Optional: the strip under the card holding the buttons; the parts in moveOnSelect
        // slide down by its height to uncover it.
        Engine::ObjectRef<Engine::UI::LayoutRect> Shelf;
        std::vector<Engine::ObjectRef<Engine::UI::LayoutRect>> moveOnSelect;
        // Optional: scaled with the card.
        Engine::ObjectRef<Engine::UI::LayoutRect> Shadow;
        // Optional: played as the card rises.
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> ExpandSound;
        float MoveDuration = 0.2f;
        float DeselectDuration = 0.1f;
        // Only a usable card touches its use and drop buttons.
        bool Usable = false;
        bool Clickable = true;

        // (view, view) when a view that was not selected becomes selected.
        Engine::Event<SelectableCardPrefab*, SelectableCardPrefab*> OnSelected;

        bool IsSelected() const { return m_Selected; }

        virtual void Select();
        virtual void Deselect();
        // A tap toggles a clickable card.
        virtual void Click();
        // The base information action only deselects.
        virtual void InfoClick() { Deselect(); }
        virtual void UseClick() {}
        // Offers "drop" instead of "use".
        void SetUseDrop(bool drop);

    private:
        void ShowShelf(bool shown);

        bool m_Selected = false;
    };
} // namespace Scripts::Runtime::Screens
