#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Goals/GoalCondition.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Quests
{
    class IZelvanQuestSystem;
}

// The conditions that read the battle progress or the quest sets.
namespace Scripts::Game::GoalConditions
{
    class BattlesWonGoalCondition
        : public Engine::DataAssetOf<BattlesWonGoalCondition, Korvel::Framework::Goals::GoalCondition>,
          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BattlesWonGoalCondition, Runtime::Boothstrap::IInitializableContext);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t GetGoalConditionValue() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BattlesWonGoalCondition>("BattlesWonGoalCondition")
                .Base<Korvel::Framework::Goals::GoalCondition>();
        }

        Runtime::Arena::IBattleProgressService* m_Progress = nullptr;
    };

    enum class QuestPeriod
    {
        Daily,
        Weekly,
        Monthly,
    };

    // The claimed quests in the current period of one quest set.
    class QuestsClaimedCondition : public Korvel::Framework::Goals::GoalCondition,
                                   public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(QuestsClaimedCondition, Runtime::Boothstrap::IInitializableContext);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t GetGoalConditionValue() override;

    protected:
        explicit QuestsClaimedCondition(QuestPeriod period) : m_Period(period) {}
        QuestsClaimedCondition(const QuestsClaimedCondition&) = default;

    private:
        QuestPeriod m_Period;
        Runtime::Quests::IZelvanQuestSystem* m_Quests = nullptr;
    };

#define ZELVAN_QUESTS_CLAIMED_CONDITION(Name, period)                                                                  \
    class Name : public Engine::DataAssetOf<Name, QuestsClaimedCondition>                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        ENGINE_DECLARE_BASES(Name, QuestsClaimedCondition);                                                            \
                                                                                                                       \
        Name() : Engine::DataAssetOf<Name, QuestsClaimedCondition>(period) {}                                          \
                                                                                                                       \
    private:                                                                                                           \
        friend struct Engine::Reflect::Access;                                                                         \
        static constexpr auto Describe()                                                                               \
        {                                                                                                              \
            return Engine::Reflect::Record<Name>(#Name).Base<Korvel::Framework::Goals::GoalCondition>();               \
        }                                                                                                              \
    };

    ZELVAN_QUESTS_CLAIMED_CONDITION(DailyGoalsFinishedCondition, QuestPeriod::Daily)
    ZELVAN_QUESTS_CLAIMED_CONDITION(WeeklyGoalsFinishedCondition, QuestPeriod::Weekly)
    ZELVAN_QUESTS_CLAIMED_CONDITION(MonthlyGoalsFinishedCondition, QuestPeriod::Monthly)
#undef ZELVAN_QUESTS_CLAIMED_CONDITION
} // namespace Scripts::Game::GoalConditions
