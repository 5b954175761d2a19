/*
 * Raises a card when selected and lowers it again, animating scale, shadow and the parts that
 * slide to make room for a shelf. Click toggles between the two states, and Select and Deselect do
 * nothing when the card is already in the state they lead to. The selected flag is also what the
 * delayed shelf step reads to decide whether the shelf stays.
 */
#include "game/CardWidgets/SelectableCardPrefab.h"

#include "engine/tween/Shortcuts.h"
#include "framework/Components/SoundEffect.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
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
        // Listeners run before the card changes: the selected flag is still false and no animation
        // has begun.
        OnSelected.Invoke(this, this);
        if (Owner() != nullptr)
            Engine::Tweening::ScaleTo(Owner()->GetTransform(), Engine::Vector3::One() * SelectedScale, MoveDuration);
        if (Engine::UI::LayoutRect* shadow = Shadow.Get())
            Engine::Tweening::ScaleTo(shadow, Engine::Vector3{SelectedScale, SelectedScale, 1}, MoveDuration);
        Show(InfoButton, true);
        // A slot index of -1 means the card is in no slot, so it offers use; any other index
        // offers drop.
        SetUseDrop(SlotIndex != -1);
        ShowShelf(true);
        const Engine::UI::LayoutRect* shelf = Shelf.Get();
        // Parts slide down by the shelf's height: a shelf 80 high moves them to y = -80. Without a
        // shelf they go to 0.
        const float drop = shelf != nullptr ? -shelf->GetRect().height : 0;
        for (const auto& part : moveOnSelect)
            if (Engine::UI::LayoutRect* rect = part.Get())
                Engine::Tweening::AnchorTo(rect, Engine::Vector2{rect->AnchoredPosition().x, drop}, MoveDuration);
        if (auto* sound = ExpandSound.Get())
            sound->Play();
        m_Selected = true;
    }

    void SelectableCardPrefab::Deselect()
    {
        if (!m_Selected)
            return;
        if (Owner() != nullptr)
            Engine::Tweening::ScaleTo(Owner()->GetTransform(), Engine::Vector3::One(), DeselectDuration);
        if (Engine::UI::LayoutRect* shadow = Shadow.Get())
            Engine::Tweening::ScaleTo(shadow, Engine::Vector3::One(), DeselectDuration);
        for (const auto& part : moveOnSelect)
            if (Engine::UI::LayoutRect* rect = part.Get())
            {
                Engine::Tweening::AnchorTo(rect, Engine::Vector2{rect->AnchoredPosition().x, 0}, DeselectDuration);
                // The shelf goes once the parts are back, unless the card rose again meanwhile;
                // a card gone by then is left alone.
                Engine::ObjectRef<SelectableCardPrefab> card(this);
                // The callback holds a reference rather than the raw pointer, and reads the flag
                // when it runs, not when it is scheduled.
                Engine::Tweening::DelayedCall(DeselectDuration,
                                              [card]
                                              {
                                                  if (SelectableCardPrefab* self = card.Get())
                                                      self->ShowShelf(self->m_Selected);
                                              });
            }
        m_Selected = false;
        // The buttons disappear at once, without waiting for the animation, and regardless of
        // Usable.
        Show(UseButton, false);
        Show(InfoButton, false);
        Show(UpgradeButton, false);
        Show(DropButton, false);
    }

    void SelectableCardPrefab::ShowShelf(bool shown)
    {
        if (Engine::UI::LayoutRect* shelf = Shelf.Get())
            shelf->Owner()->SetActive(shown);
    }

    void SelectableCardPrefab::Click()
    {
        // This blocks clicks alone; code calling Select or Deselect directly is not held back.
        if (!Clickable)
            return;
        if (m_Selected)
            Deselect();
        else
            Select();
    }

    void SelectableCardPrefab::SetUseDrop(bool drop)
    {
        // For a card that cannot be used, both buttons keep their state. Otherwise exactly one of
        // the two is requested to show.
        if (!Usable)
            return;
        Show(UseButton, !drop);
        Show(DropButton, drop);
    }
} // namespace Scripts::Runtime::Screens
