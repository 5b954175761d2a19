/*
 * Tests the current date from the time service against a span of December days. SetContexts must
 * run before IsTrue, which uses the stored service without a null check.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"
#include "game/Commands/Conditions/RequiredService.h"

namespace Scripts::Runtime::Commands::Conditions
{
    // From 24 to 31 December of the local calendar.
    class IsChristmasWeek final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            // RequiredService throws when the locator has no time service, so a normal return
            // leaves a usable pointer.
            m_time = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
        }
        bool IsTrue() override
        {
            // Read once, so month and day come from the same moment even around midnight.
            const Engine::DateTime today = m_time->Now();
            return today.Month() == 12 && today.Day() > 23 && today.Day() < 32;
        }
        std::string_view TypeName() const override { return "IsChristmasWeek"; }

    private:
        const Korvel::Framework::Core::ITimeService* m_time = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
