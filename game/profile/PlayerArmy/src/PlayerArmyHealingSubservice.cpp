/*
 * Heals the army's stacks in two ways: creature by creature as timer ticks arrive, or at once
 * against payment. Prices and times come from the healing settings, timers from the health
 * manager, and each change of a count is saved through the data subservice. The health manager may
 * be null, in which case timers are skipped and paid healing still works. Initialize subscribes to
 * the ticks and Deinitialize must undo it before this object goes away, because the subscription
 * holds a pointer to it.
 */
#include "game/PlayerArmy/PlayerArmyHealingSubservice.h"

#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Scripts::Runtime::Player
{
    PlayerArmyHealingSubservice::PlayerArmyHealingSubservice(Boothstrap::IZelvanGameContext& context,
                                                             IPlayerArmyDataSubservice& data,
                                                             IUnitsHealthManager* health,
                                                             Currencies::ICurrencyInventory* wallet)
        : m_Context(context), m_Data(data), m_HealthManager(health), m_Wallet(wallet)
    {
    }

    void PlayerArmyHealingSubservice::Initialize()
    {
        if (m_HealthManager != nullptr)
            m_HealthManager->OnTimerUpdate() += {this, &PlayerArmyHealingSubservice::OnTimerUpdate};
    }

    void PlayerArmyHealingSubservice::Deinitialize()
    {
        if (m_HealthManager != nullptr)
            m_HealthManager->OnTimerUpdate() -= {this, &PlayerArmyHealingSubservice::OnTimerUpdate};
    }

    // Looked up again on each call and not kept, so callers always work with the collection the
    // registry holds now.
    UnitHealingSettingsCollection& PlayerArmyHealingSubservice::Settings() const
    {
        auto* settings = UnitHealingSettingsCollection::FromRegistry();
        if (settings == nullptr)
            throw std::logic_error("The settings registry holds no unit healing settings (UnitHealingSettings).");
        return *settings;
    }

    // The count stays between 0 and MaxCount: 8 of 10 plus 5 gives 10. The inner max keeps the
    // upper bound from falling below 0, since std::clamp is undefined when its bounds are
    // reversed.
    void PlayerArmyHealingSubservice::HealUnitAmount(Units::CardUnitStack& stack, int32_t amount)
    {
        stack.SetCount(std::clamp(stack.Count() + amount, 0, std::max(0, stack.MaxCount())));
    }

    void PlayerArmyHealingSubservice::OnTimerUpdate(UnitHealingTimer&, const HealthTimerUpdateParams& update)
    {
        if (update.Stack == nullptr)
            return;
        // Compared after clamping, so a tick that finds the stack already full does not save
        // either.
        const int32_t before = update.Stack->Count();
        HealUnitAmount(*update.Stack, update.HealAmount);
        // Ticks come ten times a second; only a creature gained is worth a save.
        if (update.Stack->Count() != before)
            m_Data.FlushData();
    }

    void PlayerArmyHealingSubservice::HealUnitStack(const Stack& stack)
    {
        stack->SetCount(std::max(0, stack->MaxCount()));
        m_Data.FlushData();
    }

    // Returns false when the wallet refuses the spending. A cost of 0 takes the same path, so even
    // free healing through the TryTo methods throws without a wallet.
    bool PlayerArmyHealingSubservice::Pay(const CurrencyChange& cost, const char* reason)
    {
        if (m_Wallet == nullptr)
            throw std::logic_error("Healing cannot be paid for: no currency inventory (ICurrencyInventory) is "
                                   "registered.");
        return m_Wallet->WithReason(std::string(reason), std::nullopt)->TrySpend(cost);
    }

    bool PlayerArmyHealingSubservice::TryToHealUnitStack(const Stack& stack)
    {
        // The price has to be taken before healing, because a full stack has no damage left to
        // charge for. The same object is then spent and published, so listeners get the amount
        // really paid. It is a local, so its address must not be kept after this method returns.
        CurrencyChange cost = GetUnitHealCost(stack);
        if (!Pay(cost, Currencies::CurrencyReasons::HealUnitStack))
            return false;
        HealUnitStack(stack);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CURRENCY_SPENT_ON_HEAL, &cost);
        return true;
    }

    PlayerArmyHealingSubservice::CurrencyChange PlayerArmyHealingSubservice::GetUnitHealCost(const Stack& stack)
    {
        return Settings().GetStackHealingCost(m_Context, stack);
    }

    void PlayerArmyHealingSubservice::HealArmy(const Stacks& units)
    {
        for (const auto& stack : units)
        {
            HealUnitStack(stack);
            // A running timer still counts from the old number of creatures; this makes it count
            // from the full stack.
            RefreshUnitHealing(stack);
        }
    }

    bool PlayerArmyHealingSubservice::TryToHealArmy(const Stacks& units)
    {
        CurrencyChange cost = GetArmyHealCost(units);
        if (!Pay(cost, Currencies::CurrencyReasons::HealArmy))
            return false;
        HealArmy(units);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CURRENCY_SPENT_ON_HEAL, &cost);
        return true;
    }

    PlayerArmyHealingSubservice::CurrencyChange PlayerArmyHealingSubservice::GetArmyHealCost(const Stacks& units)
    {
        return Settings().GetArmyHealingCost(m_Context, units);
    }

    // Brings the timers in line with the counts: a damaged stack gets a timer, or takes over its
    // saved one, and a full stack loses its timer. Resume then sets timers paused by PauseHealing
    // going again. The save at the end runs even without a health manager, and
    // PlayerArmyService::OnStart relies on it.
    void PlayerArmyHealingSubservice::RefreshArmyHealing(const Stacks& army)
    {
        if (m_HealthManager != nullptr)
        {
            for (const auto& stack : army)
            {
                if (stack->Count() < stack->MaxCount())
                    m_HealthManager->AddUnitToHeal(
                        stack, static_cast<float>(Settings().GetStackHealingCost(m_Context, stack).Value),
                        Settings().GetHealingTimeOfOneUnit(m_Context, stack));
                else
                    m_HealthManager->CancelTimer(stack);
            }
            m_HealthManager->Resume();
        }
        m_Data.FlushData();
    }

    // To be called after the count has changed, as the timer reads the new count from the stack.
    // GetTimer finds running timers only, so a paused one is left as it is.
    void PlayerArmyHealingSubservice::RefreshUnitHealing(const Stack& unit)
    {
        if (m_HealthManager == nullptr)
            return;
        if (auto timer = m_HealthManager->GetTimer(unit))
            timer->UnitCountChanged();
    }

    bool PlayerArmyHealingSubservice::IsHealedForFree(const Stack& unit)
    {
        return Settings().IsHealedForFree(m_Context, unit);
    }

    bool PlayerArmyHealingSubservice::IsHealedForFree(const Stacks& units)
    {
        return Settings().IsHealedForFree(m_Context, units);
    }

    // Null when there is no health manager or no running timer for the stack.
    std::shared_ptr<UnitHealingTimer> PlayerArmyHealingSubservice::GetHealingTimer(const Stack& unit)
    {
        return m_HealthManager != nullptr ? m_HealthManager->GetTimer(unit) : nullptr;
    }

    std::shared_ptr<UnitHealingTimer> PlayerArmyHealingSubservice::GetLastToBeHealedTimer(const Stacks& units)
    {
        return m_HealthManager != nullptr ? m_HealthManager->GetLastToBeHealedUnit(units) : nullptr;
    }

    // The timers stay paused until RefreshArmyHealing resumes them.
    void PlayerArmyHealingSubservice::PauseHealing(const Stacks& units)
    {
        if (m_HealthManager == nullptr)
            return;
        for (const auto& stack : units)
            m_HealthManager->PauseTimer(stack);
    }
} // namespace Scripts::Runtime::Player
