/*
 * Reports progress from the battle record and from the quests of a chosen period. Each condition
 * looks up its source once in Initialize and reads the live value at every query, giving 0 if the
 * source wasn't found.
 */
#include "game/Quests/GoalConditions/ProgressGoalConditions.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/Quests/ZelvanQuestSystemService.h"

#include <algorithm>

namespace Scripts::Game::GoalConditions
{
    void BattlesWonGoalCondition::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_Progress = context.ServiceLocator().Get<Runtime::Arena::IBattleProgressService>();
    }

    int32_t BattlesWonGoalCondition::GetGoalConditionValue()
    {
        return m_Progress != nullptr ? m_Progress->Progress().BattlesWon : 0;
    }

    void QuestsClaimedCondition::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // The service is looked up by its interface. If it isn't registered, m_Quests is left
        // untouched and no period is chosen.
        auto* service = context.ServiceLocator().Get<Runtime::Quests::IZelvanQuestSystemService>();
        if (service == nullptr)
            return;
        switch (m_Period)
        {
        case QuestPeriod::Daily:
            // Keeps a plain pointer to a system owned elsewhere, so the condition must not be
            // queried after that system is gone.
            m_Quests = &service->DailyQuests();
            break;
        case QuestPeriod::Weekly:
            m_Quests = &service->WeeklyQuests();
            break;
        case QuestPeriod::Monthly:
            m_Quests = &service->MonthlyQuest();
            break;
        }
    }

    int32_t QuestsClaimedCondition::GetGoalConditionValue()
    {
        if (m_Quests == nullptr)
            return 0;
        // Only the active goals are examined, so claims from a set that has since been replaced
        // don't count. With 5 active quests of which 2 are claimed, the value is 2.
        const auto& goals = m_Quests->ActiveGoals();
        return static_cast<int32_t>(
            std::count_if(goals.begin(), goals.end(), [](const auto& goal) { return goal->Value.IsClaimed; }));
    }
} // namespace Scripts::Game::GoalConditions
