#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Tutorials/Steps/CombatScreen/CombatStepSupport.h"
#include "game/UI/CombatScreen/SpellSlot.h"

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    // Holds the player's taps and frames the spell book button; the tap inside presses it and
    // leaves the taps held for the spell the next step frames.
    class SpellbookClickTutorialStep final : public CombatStep
    {
    public:
        explicit SpellbookClickTutorialStep(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : CombatStep(definition)
        {
        }

    protected:
        // std::logic_error without a battle on screen or without the button.
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;
    };

    // Frames the book's first slot holding an attack spell the hero can pay for now; the tap
    // inside frees the player's taps and presses the slot's card, which starts the cast.
    class SpellSelectTutorialClick final : public CombatStep
    {
    public:
        explicit SpellSelectTutorialClick(const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : CombatStep(definition)
        {
        }

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

        // The framed slot; null before the start.
        ::Scripts::UI::CombatScreen::SpellSlot* Target() const { return m_Target.Get(); }
        // The slot such a spell lies in; null when the hero can pay for none.
        ::Scripts::UI::CombatScreen::SpellSlot* SelectSpell(CombatView& screen) const;

    protected:
        // std::logic_error without a battle on screen or without such a spell.
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;

    private:
        // The mana the cast is paid from: the battle's hero of the player, else the profile's.
        int CurrentMana(CombatView& screen) const;

        Player::IPlayerHeroes* m_Heroes = nullptr;
        Engine::ObjectRef<::Scripts::UI::CombatScreen::SpellSlot> m_Target;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
