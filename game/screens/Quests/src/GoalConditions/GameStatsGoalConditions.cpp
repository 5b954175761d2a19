/*
 * Gives quest conditions their access to the tracked game statistics and computes the progress of
 * those that need only recorded totals. Initialize fetches the services, and each later query
 * reads the current statistics through Stats(), so nothing here needs updating between queries.
 */
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Quests/GoalConditions/GameStatsGoalCondition.h"
#include "game/Quests/GoalConditions/StatsGoalConditions.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"

#include <algorithm>

namespace Scripts::Game::GoalConditions
{
    using Runtime::Analytics::IdCount;

    void GameStatsGoalCondition::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_StatsService = context.ServiceLocator().Get<Runtime::Analytics::IGameStatsTrackingService>();
    }

    const TrackingStatistics& GameStatsGoalCondition::Stats() const
    {
        // An empty record stands in when there is no tracking service, so conditions can read
        // Stats() without a null check and arrive at 0. Being static, it outlives the returned
        // reference.
        static const TrackingStatistics none;
        return m_StatsService != nullptr ? m_StatsService->GameStats() : none;
    }

    void GameCardStatsGoalCondition::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        GameStatsGoalCondition::Initialize(context);
        // Only the repository itself looks cards up by id.
        m_UnitCardService = dynamic_cast<Runtime::Cards::Units::UnitCardsRepositoryService*>(
            context.ServiceLocator().Get<Runtime::Cards::Units::UnitCardsRepositoryBase>());
    }

    void GameCardStatsGoalCondition::DeInitialize()
    {
        GameStatsGoalCondition::DeInitialize();
        m_UnitCardService = nullptr;
    }

    int32_t SumOf(const std::vector<IdCount>& counts)
    {
        int32_t sum = 0;
        for (const IdCount& count : counts)
            sum += count.Count;
        return sum;
    }

    int32_t ChestOpenedCondition::GetGoalConditionValue()
    {
        const std::vector<IdCount>& opened = Stats().ChestTypesOpened;
        // An empty list means that any chest counts. With 2 of kind A and 3 of kind B opened, no
        // list gives 5 and a list of B alone gives 3.
        if (ChestTypes.empty())
            return SumOf(opened);
        int32_t sum = 0;
        // Looping over the records, not the list, adds each record at most once even if a type is
        // listed twice.
        for (const IdCount& count : opened)
            if (std::any_of(ChestTypes.begin(), ChestTypes.end(),
                            [&count](const auto& type) { return type && type->Value == count.Id; }))
                sum += count.Count;
        return sum;
    }

    int32_t ClaimedGoalCondition::GetGoalConditionValue()
    {
        if (!Goal)
            return 0;
        const std::vector<IdCount>& claimed = Stats().GoalsClaimed;
        auto found = std::find_if(claimed.begin(), claimed.end(),
                                  [this](const IdCount& count) { return count.Id == Goal->Id(); });
        // A goal that was never claimed has no record, which counts as 0.
        return found != claimed.end() ? found->Count : 0;
    }

    int32_t CurrencySpentGoalCondition::GetGoalConditionValue()
    {
        if (!Currency)
            return 0;
        // Spending is matched by the currency's caption, so the recorded name has to equal it
        // exactly. The first matching record is taken as the total.
        const std::string caption = Currency->GetCaption();
        for (const auto& spent : Stats().CurrencySpent)
            if (spent.Currency == caption)
                return spent.ValueSpent;
        return 0;
    }
} // namespace Scripts::Game::GoalConditions
