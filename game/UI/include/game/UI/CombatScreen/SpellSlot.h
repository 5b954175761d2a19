/*
 * Shows one spell with its card, cost and mana state, or an empty look, and passes button clicks
 * on to listeners together with the slot and its spell. SetSpell fills the slot and Clear empties
 * it; both drop the click listeners, so whoever listens has to subscribe after SetSpell.
 * SetRemainingMana also belongs after SetSpell, which resets the availability look.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Screens/GameCardHeader.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UI/CombatScreen/SpellAvailability.h"

#include <memory>

namespace Scripts::UI::CombatScreen
{
    using SpellPtr = std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>;

    // One place on a spell book page: a spell with its cost, or the empty look.
    class SpellSlot : public Engine::Behaviour<SpellSlot>
    {
    public:
        Engine::ObjectRef<Scripts::Runtime::Screens::GameCardHeader> CardDetails;
        Engine::ObjectRef<Engine::UI::Text> Cost;
        Engine::ObjectRef<Engine::SceneObject> UnavailablePanel;
        SpellMaterials DesaturateOnUnactive;
        float DeactivatedBrightness = -0.2f;
        Engine::ObjectRef<Engine::SceneObject> m_SpellGraphics;
        Engine::ObjectRef<Engine::SceneObject> m_EmptySlot;
        Engine::ObjectRef<Engine::UI::Button> m_SpellButton;
        Engine::ObjectRef<Engine::UI::Button> m_InfoButton;

        // Listeners get the spell held at the moment of the click, which is null if a null spell
        // was set.
        Engine::Event<SpellSlot*, SpellPtr> OnSpellClick;
        Engine::Event<SpellSlot*, SpellPtr> OnSpellInfoClick;

        // Drops every listener of both clicks; the book subscribes again.
        void SetSpell(SpellPtr spell);
        void SetRemainingMana(int mana);
        void Clear();
        void OnClick();
        void InfoClick();
        const SpellPtr& Spell() const { return m_Spell; }

    protected:
        void Awake() override;

    private:
        // Shared with the click listeners. Clear does not touch it, so Spell() goes on returning
        // the last spell set.
        SpellPtr m_Spell;
    };
} // namespace Scripts::UI::CombatScreen
