/*
 * Answers questions about currency amounts and chest slots. SetContexts stores the service each
 * condition reads, and IsTrue queries it at the time of the call. HaveACurrency also depends on
 * its constructor, which refuses a null currency.
 */
#include "game/GameConditions/WalletConditions.h"

#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/GameConditions/ConditionsExtensions.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

#include <stdexcept>

namespace Scripts::Runtime::Commands::Conditions
{
    HaveACurrency::HaveACurrency(int32_t mValue,
                                 std::shared_ptr<const Korvel::Framework::Currencies::GameCurrency> mCurrency,
                                 Korvel::Framework::Conditions::ConditionCompare mCompare)
        : m_Value(mValue), m_Currency(std::move(mCurrency)), m_Compare(mCompare)
    {
        // Tests the member, because the parameter has already been moved from. IsTrue dereferences
        // m_Currency without a check and relies on this one.
        if (m_Currency == nullptr)
            throw std::invalid_argument("HaveACurrency needs a currency");
    }

    void HaveACurrency::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_CurrencyInventory = &RequiredService<Currencies::ICurrencyInventory>(locator, TypeName());
    }

    bool HaveACurrency::IsTrue()
    {
        if (ContextUnset(m_CurrencyInventory, TypeName()))
            return false;
        // The amount held goes in before the required value, which matters to one-sided
        // comparisons.
        return Compare(m_Compare, (*m_CurrencyInventory)[*m_Currency], m_Value);
    }

    void HaveChestInSlot::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_SlotService = &RequiredService<ChestSlots::IZelvanChestSlotsService>(locator, TypeName());
    }

    bool HaveChestInSlot::IsTrue()
    {
        if (ContextUnset(m_SlotService, TypeName()))
            return false;
        // Only the slot with index 0 is asked about; a chest in another slot does not make this
        // true.
        return m_SlotService->IsSlotFilled(0);
    }
} // namespace Scripts::Runtime::Commands::Conditions
