#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"

#include <cstdint>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Conditions
{
    // The ISO 8601 week of the clock's now falls on every Divider-th week, at Modulo.
    class WeekOfYearModuloCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        WeekOfYearModuloCondition(int32_t modulo, int32_t divider) : Modulo(modulo), Divider(divider) {}

        // The week rule the weekly schedules share: `week mod divider` (truncating, so a
        // negative week never meets a non-negative modulo) equals the modulo; divider 0
        // compares the week itself, -1 always leaves 0.
        static bool WeekMatches(int32_t week, int32_t modulo, int32_t divider);

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "WeekOfYearModuloCondition"; }

        int32_t Modulo;
        int32_t Divider;

    private:
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
    };

    class WeekOfYearModuloConditionDefinition final : public ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(WeekOfYearModuloConditionDefinition, ConditionDefinition);

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            return std::make_shared<WeekOfYearModuloCondition>(Modulo, Divider);
        }

        int32_t Modulo = 0;
        int32_t Divider = 0;
    };
} // namespace Scripts::Runtime::Conditions

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Conditions::WeekOfYearModuloConditionDefinition>()
{
    using T = Scripts::Runtime::Conditions::WeekOfYearModuloConditionDefinition;
    return Record<T>("WeekOfYearModuloConditionDefinition").Field("Modulo", &T::Modulo).Field("Divider", &T::Divider);
}
