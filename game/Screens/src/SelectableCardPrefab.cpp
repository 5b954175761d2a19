/*
 * Switches a card between its selected and plain state, scaling it and showing or hiding its
 * buttons. Click toggles through Select and Deselect, and both return early when the card is
 * already in the wanted state.
 */
#include "game/Screens/SelectableCardPrefab.h"

#include "engine/tween/Shortcuts.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // An empty reference is skipped, so a card may lack some of the buttons.
        void Show(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(shown);
        }
    } // namespace

    void SelectableCardPrefab::Select()
    {
        if (m_Selected)
            return;
        // Raised while m_Selected is still false, so a listener that calls Deselect on this card
        // has no effect.
        OnSelected.Invoke(this, this);
        if (Owner() != nullptr)
            Engine::Tweening::ScaleTo(Owner()->GetTransform(), Engine::Vector3::One() * SelectedScale, MoveDuration);
        Show(InfoButton, true);
        // A SlotIndex of -1 offers Use; another value, say 2, offers Drop.
        SetUseDrop(SlotIndex != -1);
        m_Selected = true;
    }

    void SelectableCardPrefab::Deselect()
    {
        if (!m_Selected)
            return;
        if (Owner() != nullptr)
            Engine::Tweening::ScaleTo(Owner()->GetTransform(), Engine::Vector3::One(), DeselectDuration);
        m_Selected = false;
        Show(UseButton, false);
        Show(InfoButton, false);
        Show(UpgradeButton, false);
        Show(DropButton, false);
    }

    void SelectableCardPrefab::Click()
    {
        if (!Clickable)
            return;
        if (m_Selected)
            Deselect();
        else
            Select();
    }

    void SelectableCardPrefab::SetUseDrop(bool drop)
    {
        // Leaves both buttons as they are on a card that cannot be used.
        if (!Usable)
            return;
        Show(UseButton, !drop);
        Show(DropButton, drop);
    }
} // namespace Scripts::Runtime::Screens
