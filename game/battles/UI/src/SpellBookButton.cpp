/*
 * Keeps the spell book button's mana text and fill up to date and switches its look between open
 * and closed. Refresh either sets the fill at once or animates it together with a brightness
 * flash.
 */
#include "game/UI/CombatScreen/SpellBookButton.h"

#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"

namespace Scripts::UI::CombatScreen
{
    void SpellBookButton::Refresh(int mana, int maxMana, bool animate)
    {
        m_CurrentMana = mana;
        if (auto* text = ManaText.Get())
            text->SetText(Engine::Text::Format("{0}", {mana}));
        auto* fill = MannaFill.Get();
        // The text is already written at this point; without a fill image both the fill animation
        // and the flash are skipped.
        if (fill == nullptr)
            return;
        const float fraction = HeroSpellBookPanel::ManaFraction(mana, maxMana);
        if (!animate)
        {
            fill->SetFillAmount(fraction);
            return;
        }
        Engine::Tweening::FillAmountTo(fill, fraction, 0.5f);
        if (auto* material = ManaDM.Get())
        {
            // A short flash: up to full brightness, then back to where it was.
            const float current = material->BrightnessAddictive;
            // The old brightness must be read before this line, as it is the value the tween
            // returns to over 0.3 seconds. The tween holds a reference, so a destroyed material is
            // simply skipped.
            material->SetBrightnessAddictive(1);
            Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> ref(material);
            Engine::Tweening::ValueTo(1.0f, current, 0.3f,
                                      [ref](float value)
                                      {
                                          if (auto* present = ref.Get())
                                              present->SetBrightnessAddictive(value);
                                      })
                .Target(material);
        }
    }

    void SpellBookButton::SetInteractable(bool interactable)
    {
        if (auto* button = Button.Get())
            button->SetInteractable(interactable);
        if (auto* opened = Opened.Get())
            opened->SetActive(interactable);
        if (auto* closed = Closed.Get())
            closed->SetActive(!interactable);
        // AlreadyShown is set at the end of every call, whatever the interactable value, so later
        // calls stay silent for as long as it remains true.
        if (auto* sound = BookRechargeSound.Get(); sound != nullptr && !AlreadyShown)
            sound->Play();
        AlreadyShown = true;
    }

    void SpellBookButton::SpellBookClick()
    {
        OnSpellBooClick.Invoke(this, this);
    }
} // namespace Scripts::UI::CombatScreen
