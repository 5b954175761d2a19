/*
 * Pairs a designer-set arena range with the runtime condition that tests it. The definition
 * carries the range as data, and GetCondition copies it into a new condition. That condition has
 * no service at first, so SetContexts has to run before IsTrue.
 */
#pragma once

#include "engine/core/Vector2Int.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/Conditions/ConditionDefinition.h"

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Conditions
{
    // The best arena the player has reached lies between x and y, both included.
    class IsInArenaRangeCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit IsInArenaRangeCondition(Engine::Vector2Int arenaRange) : m_Arena(arenaRange) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "IsInArenaRangeCondition"; }

    private:
        Engine::Vector2Int m_Arena;
        // Null until SetContexts, and not owned: the service has to outlive the condition.
        const Arena::IBattleProgressService* m_BattleProgress = nullptr;
    };

    class IsInArenaRange final : public ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(IsInArenaRange, ConditionDefinition);

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            // The range is copied, so a later change to the definition does not reach conditions
            // already made.
            return std::make_shared<IsInArenaRangeCondition>(ArenaRange);
        }

        Engine::Vector2Int ArenaRange;
    };
} // namespace Scripts::Runtime::Conditions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Conditions::IsInArenaRange>()
{
    using T = Scripts::Runtime::Conditions::IsInArenaRange;
    // The string is the key in stored sets, as in "ArenaRange": {"x": 3, "y": 5}.
    return Record<T>("IsInArenaRange").Field("ArenaRange", &T::ArenaRange);
}
