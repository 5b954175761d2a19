#pragma once

#include "engine/async/Task.h"
#include "game/Combat/ICombatController.h"
#include "game/Tutorials/Steps/CombatScreen/CombatStepSupport.h"

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    // Holds the player's taps and frames the turn order strip; the tap inside goes on, and
    // completing frees the taps.
    class TurnOrderStep final : public CombatStep
    {
    public:
        TurnOrderStep() : CombatStep(nullptr) {}

        void Complete() override;

    protected:
        // std::logic_error without the strip.
        void OnStart() override;
    };

    // The steps that let the battle play on: they take no taps and, but for the last, hide the
    // overlay while they wait. They stop listening to the battle however they end.
    class CombatWaitStep : public CombatStep
    {
    public:
        CombatWaitStep() : CombatStep(nullptr) {}
        ~CombatWaitStep() override;

        void Complete() override;
        void DeInitialize() override;

    protected:
        void OnTargetClick(Engine::Vector3) override {}
        void OnOutsideClick(Engine::Vector3) override {}

        // Until the step ends, UnitChanged reaches OnUnitChanged.
        void ListenToUnitChanges();
        virtual void OnUnitChanged(HexCore::IUnit* unit) = 0;
        void HideOverlay();

    private:
        void StopListening();
        void HandleUnitChanged(HexCore::IUnit* unit) { OnUnitChanged(unit); }

        HexCore::ICombatEvents* m_Events = nullptr;
    };

    // Until a unit of the player is ready to act: at once when one already waits for the
    // player's tap, else when the battle picks one of the player's units.
    class WaitForPlayerTurn final : public CombatWaitStep
    {
    public:
        bool IsPlayerReadyToAct() const;

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;
        void OnUnitChanged(HexCore::IUnit* unit) override;
    };

    // Until a ranged unit of the player starts its play; one already playing does not count.
    class WaitForArcherTurn final : public CombatWaitStep
    {
    protected:
        void OnStart() override;
        void OnUnitChanged(HexCore::IUnit* unit) override;
    };

    // Until the battle is decided.
    class WaitForCombatFinish final : public CombatWaitStep
    {
    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;
        void OnUnitChanged(HexCore::IUnit*) override {}
    };

    // Until the battle picks the next unit, of either side.
    class WaitToStartCombat final : public CombatWaitStep
    {
    protected:
        void OnStart() override { ListenToUnitChanges(); }
        void OnUnitChanged(HexCore::IUnit* unit) override;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
