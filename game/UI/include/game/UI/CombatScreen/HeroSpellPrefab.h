#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/Screens/GameCardHeader.h"
#include "game/UI/CombatScreen/SpellSlot.h"

namespace Scripts::UI::CombatScreen
{
    // A spell card view outside battle, with the spell book's unavailable look.
    class HeroSpellPrefab : public Engine::Behaviour<HeroSpellPrefab>
    {
    public:
        Engine::ObjectRef<Scripts::Runtime::Screens::GameCardHeader> CardDetails;
        Engine::ObjectRef<Engine::UI::Text> Cost;
        Engine::ObjectRef<Engine::SceneObject> UnavailablePanel;
        SpellMaterials DesaturateOnUnactive;
        float DeactivatedBrightness = -0.2f;

        Engine::Event<HeroSpellPrefab*, SpellPtr> OnSpellClick;
        Engine::Event<HeroSpellPrefab*, SpellPtr> OnSpellInfoClick;

        // Unlike a book slot it keeps its listeners.
        virtual void SetSpell(SpellPtr spell);
        void SetRemainingMana(int mana);
        void OnClick();
        void InfoClick();
        const SpellPtr& Spell() const { return m_Spell; }

    protected:
        SpellPtr m_Spell;
    };

    // The view of the hero spells panel, which can also be taken off the hero.
    class HeroSpellSlot : public Engine::Behaviour<HeroSpellSlot, HeroSpellPrefab>
    {
    public:
        Engine::Event<HeroSpellSlot*, SpellPtr> OnRemoveClick;
        void RemoveClick();
    };
} // namespace Scripts::UI::CombatScreen
