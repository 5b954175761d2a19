/*
 * Drives a spell book slot between its filled and empty looks and turns button presses into slot
 * events. Awake connects the buttons to OnClick and InfoClick, which raise the events only while
 * someone listens. SetSpell and Clear both empty the listener lists, so a slot reused for another
 * page carries no old subscribers.
 */
#include "game/UI/CombatScreen/SpellSlot.h"

#include "engine/text/NumberFormat.h"

namespace Scripts::UI::CombatScreen
{
    void SpellSlot::Awake()
    {
        // The buttons are connected here once and not in SetSpell, which may run many times and
        // would add a further listener each time.
        if (auto* button = m_SpellButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &SpellSlot::OnClick));
        if (auto* button = m_InfoButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &SpellSlot::InfoClick));
    }

    void SpellSlot::SetSpell(SpellPtr spell)
    {
        m_Spell = std::move(spell);
        if (auto* graphics = m_SpellGraphics.Get())
            graphics->SetActive(true);
        if (auto* empty = m_EmptySlot.Get())
            empty->SetActive(false);
        // Without this, a book that subscribes again after each SetSpell would be called several
        // times for one click.
        OnSpellClick.Clear();
        OnSpellInfoClick.Clear();
        if (auto* header = CardDetails.Get(); header != nullptr && m_Spell)
            header->Show(m_Spell->Card.get());
        if (auto* cost = Cost.Get())
            cost->SetText(Engine::Text::Format("{0}", {m_Spell ? m_Spell->ManaCost() : 0}));
        ShowSpellAvailable(DesaturateOnUnactive, UnavailablePanel.Get());
    }

    void SpellSlot::SetRemainingMana(int mana)
    {
        // With no spell there is no cost to compare, so the look stays as it is.
        if (m_Spell)
            MarkSpellUnavailable(mana, m_Spell->ManaCost(), DesaturateOnUnactive, UnavailablePanel.Get(),
                                 DeactivatedBrightness);
    }

    void SpellSlot::Clear()
    {
        if (auto* empty = m_EmptySlot.Get())
            empty->SetActive(true);
        if (auto* graphics = m_SpellGraphics.Get())
            graphics->SetActive(false);
        if (auto* panel = UnavailablePanel.Get())
            panel->SetActive(false);
        // With no listeners left, a press on the emptied slot does nothing.
        OnSpellClick.Clear();
        OnSpellInfoClick.Clear();
    }

    void SpellSlot::OnClick()
    {
        if (!OnSpellClick.Empty())
            OnSpellClick.Invoke(this, m_Spell);
    }

    void SpellSlot::InfoClick()
    {
        if (!OnSpellInfoClick.Empty())
            OnSpellInfoClick.Invoke(this, m_Spell);
    }
} // namespace Scripts::UI::CombatScreen
