#pragma once

#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/PlayerArmy/IUnitsHealthManager.h"

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Player
{
    class IPlayerArmyDataSubservice;
    class UnitHealingSettingsCollection;

    // The army's healing: pays through the wallet, runs the timers through the health manager and
    // saves the army through its data subservice after every change of a count.
    class PlayerArmyHealingSubservice final : public IPlayerArmyHealingSubservice
    {
    public:
        // Without a health manager nothing heals over time; without a wallet nothing can be paid.
        PlayerArmyHealingSubservice(Boothstrap::IZelvanGameContext& context, IPlayerArmyDataSubservice& data,
                                    IUnitsHealthManager* health, Currencies::ICurrencyInventory* wallet);

        // Listens to the timers' ticks.
        void Initialize();
        void Deinitialize();

        void HealUnitStack(const Stack& stack) override;
        bool TryToHealUnitStack(const Stack& stack) override;
        CurrencyChange GetUnitHealCost(const Stack& stack) override;
        void HealArmy(const Stacks& units) override;
        bool TryToHealArmy(const Stacks& units) override;
        CurrencyChange GetArmyHealCost(const Stacks& units) override;
        void RefreshArmyHealing(const Stacks& army) override;
        void RefreshUnitHealing(const Stack& unit) override;
        bool IsHealedForFree(const Stack& unit) override;
        bool IsHealedForFree(const Stacks& units) override;
        std::shared_ptr<UnitHealingTimer> GetHealingTimer(const Stack& unit) override;
        std::shared_ptr<UnitHealingTimer> GetLastToBeHealedTimer(const Stacks& units) override;
        void PauseHealing(const Stacks& units) override;
        void ResumeHealing(const Stacks& units) override { RefreshArmyHealing(units); }

        // count + amount within 0 and MaxCount; saves nothing.
        static void HealUnitAmount(Units::CardUnitStack& stack, int32_t amount);

    private:
        // The registry's collection; std::logic_error when it holds none.
        UnitHealingSettingsCollection& Settings() const;
        bool Pay(const CurrencyChange& cost, const char* reason);
        void OnTimerUpdate(UnitHealingTimer& timer, const HealthTimerUpdateParams& update);

        Boothstrap::IZelvanGameContext& m_Context;
        IPlayerArmyDataSubservice& m_Data;
        IUnitsHealthManager* m_HealthManager;
        Currencies::ICurrencyInventory* m_Wallet;
    };
} // namespace Scripts::Runtime::Player
