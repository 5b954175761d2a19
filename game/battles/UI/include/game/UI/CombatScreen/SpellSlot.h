#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "game/UI/CombatScreen/SpellView.h"

namespace Scripts::UI::CombatScreen
{
    // One place on a spell book page: a spell with its cost, or the empty look.
    class SpellSlot : public Engine::Behaviour<SpellSlot, SpellView<SpellSlot>>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> m_SpellGraphics;
        Engine::ObjectRef<Engine::SceneObject> m_EmptySlot;
        Engine::ObjectRef<Engine::UI::Button> m_SpellButton;
        Engine::ObjectRef<Engine::UI::Button> m_InfoButton;

        // Drops every listener of both clicks; the book subscribes again.
        void SetSpell(SpellPtr spell);
        void Clear();

    protected:
        void Awake() override;
    };
} // namespace Scripts::UI::CombatScreen
