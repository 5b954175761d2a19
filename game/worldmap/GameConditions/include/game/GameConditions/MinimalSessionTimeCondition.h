/*
 * Answers whether enough whole minutes have passed by the time service's clock. SetContexts gets
 * the service and stamps the start, and IsTrue subtracts that stamp from the present time, so
 * setting the contexts again restarts the count. Asked before SetContexts, it answers false.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/ITimeService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

#include <cstdint>

namespace Scripts::Runtime::Commands::Conditions
{
    // At least that many whole minutes since the contexts were set (the session's start for a
    // command registered at start-up).
    class MinimalSessionTimeCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit MinimalSessionTimeCondition(int32_t minutes) : m_Minutes(minutes) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            m_TimeService = &RequiredService<Korvel::Framework::Core::ITimeService>(locator, TypeName());
            m_SessionStart = m_TimeService->Now();
        }
        bool IsTrue() override
        {
            if (ContextUnset(m_TimeService, TypeName()))
                return false;
            // The integer division drops the part minute: with m_Minutes at 5, an elapsed 4 min 59
            // s gives 4 and is still false, while 5 min 0 s gives 5 and is true.
            const int64_t elapsed = (m_TimeService->Now() - m_SessionStart).Ticks() / Engine::TimeSpan::TicksPerMinute;
            return elapsed >= m_Minutes;
        }
        std::string_view TypeName() const override { return "MinimalSessionTimeCondition"; }

    private:
        int32_t m_Minutes;
        Engine::DateTime m_SessionStart;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
