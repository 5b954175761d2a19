#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Enum.h"
#include "framework/Commands/Conditions/Condition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Commands::Conditions
{
    enum class ConditionScreenType : int32_t
    {
        // The top screen is one of the listed screens.
        Prerequisite = 0,
        // The top screen is none of them.
        Limit = 1,
    };

    // Tests the exact class of the screen on top of the stack (a derived screen is not its base);
    // an empty stack is false either way.
    class ConditionTopScreenView final : public Korvel::Framework::Conditions::Condition
    {
    public:
        ConditionTopScreenView(ConditionScreenType conditionScreenType, std::vector<const Engine::TypeInfo*> screens)
            : m_ConditionScreenType(conditionScreenType), m_Screens(std::move(screens))
        {
        }

        ConditionScreenType ScreenType() const { return m_ConditionScreenType; }
        const std::vector<const Engine::TypeInfo*>& Screens() const { return m_Screens; }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        // "ConditionTopScreenView[<screen>, <screen>]" with the screens' short names.
        void GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status) override;
        std::string_view TypeName() const override { return "ConditionTopScreenView"; }

    private:
        ConditionScreenType m_ConditionScreenType;
        std::vector<const Engine::TypeInfo*> m_Screens;
        const Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Commands::Conditions::ConditionScreenType>()
{
    using E = Scripts::Runtime::Commands::Conditions::ConditionScreenType;
    return Enum<E>("ConditionScreenType").Value("Prerequisite", E::Prerequisite).Value("Limit", E::Limit);
}
