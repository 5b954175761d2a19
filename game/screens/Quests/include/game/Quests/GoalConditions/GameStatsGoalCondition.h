#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Goals/GoalCondition.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>

namespace Scripts::Runtime::Cards::Units
{
    class UnitCardsRepositoryService;
}

namespace Scripts::Game::GoalConditions
{
    // A condition that reads the player's game statistics.
    class GameStatsGoalCondition : public Korvel::Framework::Goals::GoalCondition,
                                   public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GameStatsGoalCondition, Runtime::Boothstrap::IInitializableContext);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_StatsService = nullptr; }

    protected:
        // An empty record while not initialized.
        const Runtime::Analytics::TrackingStatistics& Stats() const;
        const Runtime::Analytics::IGameStatsTrackingService* StatsService() const { return m_StatsService; }

    private:
        Runtime::Analytics::IGameStatsTrackingService* m_StatsService = nullptr;
    };

    // A statistics condition that also looks unit cards up in the card repository.
    class GameCardStatsGoalCondition : public GameStatsGoalCondition
    {
    public:
        ENGINE_DECLARE_BASES(GameCardStatsGoalCondition, GameStatsGoalCondition);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        const Runtime::Cards::Units::UnitCardsRepositoryService* UnitCards() const { return m_UnitCardService; }

    private:
        Runtime::Cards::Units::UnitCardsRepositoryService* m_UnitCardService = nullptr;
    };
} // namespace Scripts::Game::GoalConditions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::GameStatsGoalCondition>()
{
    return Record<Scripts::Game::GoalConditions::GameStatsGoalCondition>("GameStatsGoalCondition")
        .Base<Korvel::Framework::Goals::GoalCondition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::GameCardStatsGoalCondition>()
{
    return Record<Scripts::Game::GoalConditions::GameCardStatsGoalCondition>("GameCardStatsGoalCondition")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>();
}
