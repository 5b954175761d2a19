#pragma once

#include "engine/core/Event.h"
#include "game/UI/CombatScreen/SpellView.h"

namespace Scripts::UI::CombatScreen
{
    // A spell card view outside battle, with the spell book's unavailable look.
    class HeroSpellPrefab : public Engine::Behaviour<HeroSpellPrefab, SpellView<HeroSpellPrefab>>
    {
    public:
        // Unlike a book slot it keeps its listeners.
        void SetSpell(SpellPtr spell) { ShowSpell(std::move(spell)); }
    };

    // The view of the hero spells panel, which can also be taken off the hero.
    class HeroSpellSlot : public Engine::Behaviour<HeroSpellSlot, HeroSpellPrefab>
    {
    public:
        Engine::Event<HeroSpellSlot*, SpellPtr> OnRemoveClick;
        void RemoveClick()
        {
            if (!OnRemoveClick.Empty())
                OnRemoveClick.Invoke(this, m_Spell);
        }
    };
} // namespace Scripts::UI::CombatScreen
