/*
 * Shows a spell's card and cost outside the book and forwards clicks with the view and its spell.
 * SetSpell resets the availability look, so SetRemainingMana has to follow it to mark a spell the
 * mana does not cover.
 */
#include "game/UI/CombatScreen/HeroSpellPrefab.h"

#include "engine/text/NumberFormat.h"

namespace Scripts::UI::CombatScreen
{
    void HeroSpellPrefab::SetSpell(SpellPtr spell)
    {
        m_Spell = std::move(spell);
        // A null spell leaves the header as it was, while the cost below becomes 0.
        if (auto* header = CardDetails.Get(); header != nullptr && m_Spell)
            header->Show(m_Spell->Card.get());
        if (auto* cost = Cost.Get())
            cost->SetText(Engine::Text::Format("{0}", {m_Spell ? m_Spell->ManaCost() : 0}));
        ShowSpellAvailable(DesaturateOnUnactive, UnavailablePanel.Get());
    }

    void HeroSpellPrefab::SetRemainingMana(int mana)
    {
        if (m_Spell)
            MarkSpellUnavailable(mana, m_Spell->ManaCost(), DesaturateOnUnactive, UnavailablePanel.Get(),
                                 DeactivatedBrightness);
    }

    void HeroSpellPrefab::OnClick()
    {
        if (!OnSpellClick.Empty())
            OnSpellClick.Invoke(this, m_Spell);
    }

    void HeroSpellPrefab::InfoClick()
    {
        if (!OnSpellInfoClick.Empty())
            OnSpellInfoClick.Invoke(this, m_Spell);
    }

    void HeroSpellSlot::RemoveClick()
    {
        // The spell is the one inherited from HeroSpellPrefab, set through its SetSpell.
        if (!OnRemoveClick.Empty())
            OnRemoveClick.Invoke(this, m_Spell);
    }
} // namespace Scripts::UI::CombatScreen
