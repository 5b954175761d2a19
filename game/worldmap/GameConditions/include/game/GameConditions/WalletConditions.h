/*
 * Declares a test of a currency balance and a test of the first chest slot. The balance test is
 * fixed at construction by a value, a currency and a way to compare, while the slot test takes no
 * parameters. Both get the service they read in SetContexts, and their pointers are null until
 * then.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/Conditions/ConditionCompare.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // The balance of the currency compared with the constant.
    class HaveACurrency final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // std::invalid_argument without a currency.
        HaveACurrency(int32_t mValue, std::shared_ptr<const Korvel::Framework::Currencies::GameCurrency> mCurrency,
                      Korvel::Framework::Conditions::ConditionCompare mCompare);

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveACurrency"; }

    private:
        int32_t m_Value;
        // Shared ownership keeps the currency alive for as long as this condition needs it,
        // whatever the creator does with its own pointer.
        std::shared_ptr<const Korvel::Framework::Currencies::GameCurrency> m_Currency;
        // The relation asked for between the balance and m_Value.
        Korvel::Framework::Conditions::ConditionCompare m_Compare;
        const Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };

    // The first chest slot holds a chest; the others are not looked at.
    class HaveChestInSlot final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveChestInSlot"; }

    private:
        const ChestSlots::IZelvanChestSlotsService* m_SlotService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
