#pragma once

#include "game/Combat/IUnit.h"
#include "game/Tutorials/Steps/CombatScreen/CombatStepSupport.h"

#include <string>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    // Holds the player's taps and frames one unit with a hint that can name it ({0}, the
    // unit's label); a tap inside frees the taps. Built with completeOnClick, any tap goes on
    // and no click guide shows.
    class UnitBasedStep : public CombatStep
    {
    public:
        explicit UnitBasedStep(const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : CombatStep(definition)
        {
        }
        UnitBasedStep(bool completeOnClick,
                      const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : CombatStep(completeOnClick, definition)
        {
        }

        // The unit to frame; null when the battle has none.
        virtual HexCore::IUnit* GetTarget(HexCore::BattleContext& battle) = 0;
        // The definition's hint with the unit's label as {0}.
        virtual std::string GetDescription(HexCore::IUnit& unit);

    protected:
        // std::logic_error without a battle on screen or without the unit.
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;

        virtual void SetDescription(HexCore::IUnit& unit);
        virtual void SetTarget(HexCore::IUnit& unit);

        // The object the unit is drawn under: its graphic root, else the unit's own object.
        static Engine::SceneObject* GraphicOf(const HexCore::IUnit& unit);
    };

    // The unit now playing.
    class HighlightUnitTutorialStep final : public UnitBasedStep
    {
    public:
        using UnitBasedStep::UnitBasedStep;

        HexCore::IUnit* GetTarget(HexCore::BattleContext& battle) override { return battle.CurrentPlayingUnit; }
    };

    // The size of the stack now playing. The battle's units draw their count on the unit
    // itself, so the frame is the unit, without a click guide.
    class HighlightStackTutorialStep final : public UnitBasedStep
    {
    public:
        using UnitBasedStep::UnitBasedStep;

        HexCore::IUnit* GetTarget(HexCore::BattleContext& battle) override { return battle.CurrentPlayingUnit; }

    protected:
        void SetTarget(HexCore::IUnit& unit) override;
    };

    // The first unit of the other sides in the battle's order, living or not; the tap inside is
    // also a tap on that unit for the battle.
    class HightlighPossibleTargetStep final : public UnitBasedStep
    {
    public:
        using UnitBasedStep::UnitBasedStep;

        HexCore::IUnit* GetTarget(HexCore::BattleContext& battle) override;

    protected:
        void OnTargetClick(Engine::Vector3 clickPosition) override;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
