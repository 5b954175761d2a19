#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/Players/Hero.h"
#include "game/Heroes/Fraction.h"
#include "game/Quests/GoalConditions/GameStatsGoalCondition.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitType.h"

#include <cstdint>
#include <vector>

namespace Scripts::Cards
{
    class IHeroCardsService;
}

// The conditions on which cards and heroes the player took into battle, and on the units killed.
namespace Scripts::Game::GoalConditions
{
    // 1 once the hero has led a battle.
    class UseHeroCondition : public Engine::DataAssetOf<UseHeroCondition, GameStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(UseHeroCondition, GameStatsGoalCondition);

        int32_t GetGoalConditionValue() override;

        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::Hero> Hero;
    };

    // 1 once the unit was in the army at a battle start.
    class UseUnitsCondition : public Engine::DataAssetOf<UseUnitsCondition, GameStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(UseUnitsCondition, GameStatsGoalCondition);

        int32_t GetGoalConditionValue() override;

        Engine::AssetLink<Scripts::Cards::UnitCard> Unit;
    };

    // The counts of the units listed by type, by faction and by rarity, summed over the three
    // lists: a unit in two lists counts twice.
    class UnitCategoryCondition : public GameCardStatsGoalCondition
    {
    public:
        ENGINE_DECLARE_BASES(UnitCategoryCondition, GameCardStatsGoalCondition);

        std::vector<Engine::AssetLink<Runtime::Units::UnitType>> m_UnitTypes;
        std::vector<Engine::AssetLink<Runtime::Heroes::Fraction>> m_Fractions;
        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> m_Rarities;

    protected:
        struct Entry
        {
            int32_t CardId;
            int32_t Count;
        };
        int32_t CategorySum(const std::vector<Entry>& entries) const;
    };

    // Battle starts of the listed units.
    class UnitUsedDynamicCondition : public Engine::DataAssetOf<UnitUsedDynamicCondition, UnitCategoryCondition>
    {
    public:
        ENGINE_DECLARE_BASES(UnitUsedDynamicCondition, UnitCategoryCondition);

        int32_t GetGoalConditionValue() override;
    };

    // Opponent units of the listed kinds killed.
    class UnitsKilledDynamicCondition : public Engine::DataAssetOf<UnitsKilledDynamicCondition, UnitCategoryCondition>
    {
    public:
        ENGINE_DECLARE_BASES(UnitsKilledDynamicCondition, UnitCategoryCondition);

        int32_t GetGoalConditionValue() override;
    };

    // Factions among the units used since the application started.
    class UseDifferentFractionsInSession
        : public Engine::DataAssetOf<UseDifferentFractionsInSession, GameCardStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(UseDifferentFractionsInSession, GameCardStatsGoalCondition);

        int32_t GetGoalConditionValue() override;
    };

    // Factions among the heroes used since the application started.
    class UseDifferentFractionsHeroesInSession
        : public Engine::DataAssetOf<UseDifferentFractionsHeroesInSession, GameStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(UseDifferentFractionsHeroesInSession, GameStatsGoalCondition);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        int32_t GetGoalConditionValue() override;

    private:
        Scripts::Cards::IHeroCardsService* m_HeroCards = nullptr;
    };
} // namespace Scripts::Game::GoalConditions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UseHeroCondition>()
{
    using T = Scripts::Game::GoalConditions::UseHeroCondition;
    return Record<T>("UseHeroCondition")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>()
        .Field("Hero", &T::Hero);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UseUnitsCondition>()
{
    using T = Scripts::Game::GoalConditions::UseUnitsCondition;
    return Record<T>("UseUnitsCondition")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>()
        .Field("Unit", &T::Unit);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UnitCategoryCondition>()
{
    using T = Scripts::Game::GoalConditions::UnitCategoryCondition;
    return Record<T>("UnitCategoryCondition")
        .Base<Scripts::Game::GoalConditions::GameCardStatsGoalCondition>()
        .Field("m_UnitTypes", &T::m_UnitTypes)
        .Field("m_Fractions", &T::m_Fractions)
        .Field("m_Rarities", &T::m_Rarities);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UnitUsedDynamicCondition>()
{
    return Record<Scripts::Game::GoalConditions::UnitUsedDynamicCondition>("UnitUsedDynamicCondition")
        .Base<Scripts::Game::GoalConditions::UnitCategoryCondition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UnitsKilledDynamicCondition>()
{
    return Record<Scripts::Game::GoalConditions::UnitsKilledDynamicCondition>("UnitsKilledDynamicCondition")
        .Base<Scripts::Game::GoalConditions::UnitCategoryCondition>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UseDifferentFractionsInSession>()
{
    return Record<Scripts::Game::GoalConditions::UseDifferentFractionsInSession>("UseDifferentFractionsInSession")
        .Base<Scripts::Game::GoalConditions::GameCardStatsGoalCondition>();
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::UseDifferentFractionsHeroesInSession>()
{
    return Record<Scripts::Game::GoalConditions::UseDifferentFractionsHeroesInSession>(
               "UseDifferentFractionsHeroesInSession")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>();
}
