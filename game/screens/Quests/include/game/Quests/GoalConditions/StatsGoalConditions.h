/*
 * Turns the game statistics into the single int32_t that a goal compares its progress by. The
 * simple conditions are stamped out by a macro: each generated class fetches the statistics
 * through Stats() and returns one expression over them. Three more conditions carry an asset field
 * that narrows what is counted, so their value functions are only declared here. The last
 * condition reads no statistics and derives straight from the framework's GoalCondition. Every
 * class also has a reflection description, either as a private Describe member or as a
 * specialization at the end, and its fields and base must be kept in step with the class.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Goals/Goal.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Quests/GoalConditions/GameStatsGoalCondition.h"

#include <cstdint>
#include <vector>

// The conditions that read one number of the game statistics.
namespace Scripts::Game::GoalConditions
{
    using Runtime::Analytics::TrackingStatistics;

    // A condition whose value is one function of the statistics.
#define ZELVAN_STATS_CONDITION(Name, expression)                                                                       \
    class Name : public Engine::DataAssetOf<Name, GameStatsGoalCondition>                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        ENGINE_DECLARE_BASES(Name, GameStatsGoalCondition);                                                            \
                                                                                                                       \
        int32_t GetGoalConditionValue() override                                                                       \
        {                                                                                                              \
            const TrackingStatistics& stats = Stats();                                                                 \
            return expression;                                                                                         \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        friend struct Engine::Reflect::Access;                                                                         \
        static constexpr auto Describe()                                                                               \
        {                                                                                                              \
            return Engine::Reflect::Record<Name>(#Name).Base<GameStatsGoalCondition>();                                \
        }                                                                                                              \
    };

    // Reduces per-id entries to one number for the conditions below. It has to be declared ahead
    // of them, because the generated member bodies are not templates and call it by name.
    int32_t SumOf(const std::vector<Runtime::Analytics::IdCount>& counts);

    // Each line expands to a whole class, and its expression can use the local name stats from the
    // generated body. Nothing is cached, so each call reads the statistics again. With
    // SpellsUpgraded at 3 and UnitsUpgraded at 4, CardUpgradedGoalCondition returns 7 while
    // SpellUpgradedGoalCondition returns 3. The class name is also turned into the reflected name,
    // so renaming a class here renames its record too.
    ZELVAN_STATS_CONDITION(AdventureCastleDefeatedCondition, stats.AdventureCastlesDefeated)
    ZELVAN_STATS_CONDITION(BuyShopCardOfferCondition, SumOf(stats.CardOffersBought))
    ZELVAN_STATS_CONDITION(CardUpgradedGoalCondition, stats.SpellsUpgraded + stats.UnitsUpgraded)
    // Different spells the player has cast.
    ZELVAN_STATS_CONDITION(DifferentSpellCastGoalCondition, static_cast<int32_t>(stats.SpellsUsed.size()))
    ZELVAN_STATS_CONDITION(SpellCastCondition, SumOf(stats.SpellsUsed))
    ZELVAN_STATS_CONDITION(LevelUpHeroGoalCondition, stats.HeroLevelUps)
    ZELVAN_STATS_CONDITION(SpellUpgradedGoalCondition, stats.SpellsUpgraded)
    ZELVAN_STATS_CONDITION(TrophyObtainedGoalCondition, stats.CumulativeScore)
    ZELVAN_STATS_CONDITION(UnitOrSpellAcquired, stats.UnitsAcquired + stats.SpellsAcquired)
    ZELVAN_STATS_CONDITION(UnitsKilledCondition, stats.UnitsKilled)
    ZELVAN_STATS_CONDITION(UnitsUpgradedContidition, stats.UnitsUpgraded)
#undef ZELVAN_STATS_CONDITION

    // Chests opened of the listed types; of every type when none is listed.
    class ChestOpenedCondition : public Engine::DataAssetOf<ChestOpenedCondition, GameStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(ChestOpenedCondition, GameStatsGoalCondition);

        // The class holds only the filter and no counter of its own.
        int32_t GetGoalConditionValue() override;

        // Emptying this list widens the condition to every chest instead of switching it off.
        std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>> ChestTypes;
    };

    // How often the goal was claimed.
    class ClaimedGoalCondition : public Engine::DataAssetOf<ClaimedGoalCondition, GameStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(ClaimedGoalCondition, GameStatsGoalCondition);

        int32_t GetGoalConditionValue() override;

        // The member shares its name with the goal type, so inside this class the type has to be
        // written with its namespace.
        Engine::AssetLink<Korvel::Framework::Goals::Goal> Goal;
    };

    // The amount spent of the currency, matched by its caption.
    class CurrencySpentGoalCondition : public Engine::DataAssetOf<CurrencySpentGoalCondition, GameStatsGoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(CurrencySpentGoalCondition, GameStatsGoalCondition);

        int32_t GetGoalConditionValue() override;

        // Since captions decide the match and not asset identity, two currency assets with the
        // same caption count as one currency here.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
    };

    // Never advances.
    class LevelsCompletedGoalCondition
        : public Engine::DataAssetOf<LevelsCompletedGoalCondition, Korvel::Framework::Goals::GoalCondition>
    {
    public:
        ENGINE_DECLARE_BASES(LevelsCompletedGoalCondition);

        // The result is constant, so no play and no loaded statistics can change it.
        int32_t GetGoalConditionValue() override { return 0; }

    private:
        // Describe below is private, and this friendship is what lets the reflection code call it.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // The base named here has to be the real one, GoalCondition, and not
            // GameStatsGoalCondition as in the other classes.
            return Engine::Reflect::Record<LevelsCompletedGoalCondition>("LevelsCompletedGoalCondition")
                .Base<Korvel::Framework::Goals::GoalCondition>();
        }
    };
} // namespace Scripts::Game::GoalConditions

// The specialization stands outside the Scripts namespace because C++ accepts it only in a
// namespace that encloses Engine::Reflect. It must also be seen before anything uses the
// description of this type.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::ChestOpenedCondition>()
{
    using T = Scripts::Game::GoalConditions::ChestOpenedCondition;
    // The quoted field name is separate from the member pointer beside it, so renaming the member
    // alone does not change the reflected name.
    return Record<T>("ChestOpenedCondition")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>()
        .Field("ChestTypes", &T::ChestTypes);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::ClaimedGoalCondition>()
{
    using T = Scripts::Game::GoalConditions::ClaimedGoalCondition;
    // The goal link is the only field added to what the base describes.
    return Record<T>("ClaimedGoalCondition")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>()
        .Field("Goal", &T::Goal);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Game::GoalConditions::CurrencySpentGoalCondition>()
{
    using T = Scripts::Game::GoalConditions::CurrencySpentGoalCondition;
    // A further designer field on this class would need its own Field entry here to be part of the
    // description.
    return Record<T>("CurrencySpentGoalCondition")
        .Base<Scripts::Game::GoalConditions::GameStatsGoalCondition>()
        .Field("Currency", &T::Currency);
}
