#pragma once

#include "framework/Core/ITimeService.h"
#include "game/PlayerArmy/IUnitsHealthManager.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Timers/BaseManagedTimersSystem.h"
#include "game/Timers/ITimersManager.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Player
{
    // The healing timers of the army's stacks, matched to their stacks by identity: running ones
    // and ones paused while their stacks fight.
    class UnitsHealthTimersSystem final : public IUnitsHealthManager,
                                          public Timers::BaseManagedTimersSystem<UnitHealingTimer>
    {
    public:
        ENGINE_DECLARE_BASES(UnitsHealthTimersSystem, IUnitsHealthManager,
                             Timers::BaseManagedTimersSystem<UnitHealingTimer>);

        // The timers manager and the clock come from the service locator at Initialize.
        UnitsHealthTimersSystem() = default;
        UnitsHealthTimersSystem(Timers::ITimersManager& manager, Korvel::Framework::Core::ITimeService& clock);

        // A missing timers manager or clock is logged; healing then fails with an error naming it.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { BaseManagedTimersSystem::DeInitialize(); }

        Engine::Event<Stack>& OnHealed() override { return m_OnHealed; }
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&>& OnTimerUpdate() override
        {
            return m_OnTimerUpdate;
        }

        std::shared_ptr<UnitHealingTimer> AddUnitToHeal(const Stack& unitToHeal, float healcost,
                                                        double healTime) override;
        bool IsHealing(const Stack& stack) const override { return GetTimer(stack) != nullptr; }
        bool IsHealingPaused(const Stack& stack) const override { return Find(PausedTimers, stack) != nullptr; }
        void CancelTimer(const Stack& stack) override;
        void PauseTimer(const Stack& stack) override;
        void Resume() override { BaseManagedTimersSystem::Resume(); }
        std::shared_ptr<UnitHealingTimer> GetTimer(const Stack& stack) const override
        {
            return Find(RunningTimers, stack);
        }
        std::shared_ptr<UnitHealingTimer> GetLastToBeHealedUnit(const Stacks& fromUnits) const override;

    private:
        using Timers_ = std::vector<std::shared_ptr<UnitHealingTimer>>;
        static std::shared_ptr<UnitHealingTimer> Find(const Timers_& timers, const Stack& stack);
        static void Erase(Timers_& timers, const UnitHealingTimer* timer);
        Timers::ITimersManager& Manager() const;
        void Healed(const Stack& stack);

        Timers::ITimersManager* m_Manager = nullptr;
        // The last finished timer, kept alive past its own finishing call.
        std::shared_ptr<UnitHealingTimer> m_Finished;
        Engine::Event<Stack> m_OnHealed;
        Engine::Event<UnitHealingTimer&, const HealthTimerUpdateParams&> m_OnTimerUpdate;
    };
} // namespace Scripts::Runtime::Player
