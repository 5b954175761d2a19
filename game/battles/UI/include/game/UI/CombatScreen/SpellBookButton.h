#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "framework/Visuals/DynamicMaterial.h"

namespace Scripts::UI::CombatScreen
{
    // The battle display's button that shows the hero's mana and opens the spell book.
    class SpellBookButton : public Engine::Behaviour<SpellBookButton>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> Button;
        Engine::ObjectRef<Engine::SceneObject> Opened;
        Engine::ObjectRef<Engine::SceneObject> Closed;
        Engine::ObjectRef<Engine::UI::Text> ManaText;
        Engine::ObjectRef<Engine::UI::Image> MannaFill;
        Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> ManaDM;
        // False at each turn start; the recharge sound plays once while it is false.
        bool AlreadyShown = false;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> BookRechargeSound;

        Engine::Event<SpellBookButton*, SpellBookButton*> OnSpellBooClick;

        void Refresh(int mana, int maxMana, bool animate);
        void SetInteractable(bool interactable);
        void SpellBookClick();
        int CurrentMana() const { return m_CurrentMana; }

    private:
        int m_CurrentMana = 0;
    };
} // namespace Scripts::UI::CombatScreen
