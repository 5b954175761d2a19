/*
 * Registers the goal, the goal settings and the goal conditions with DataAssetTypes, each under a
 * string equal to its class name. RegisterQuestTypes does this in one pass and keeps no state of
 * its own. The goal and its settings come from the surrounding namespace, while the conditions are
 * made visible by the using directive inside the function.
 */
#include "game/Quests/QuestTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/Quests/GoalConditions/CardUseGoalConditions.h"
#include "game/Quests/GoalConditions/ProgressGoalConditions.h"
#include "game/Quests/GoalConditions/StatsGoalConditions.h"
#include "game/Quests/ZelvanGoalSettings.h"

namespace Scripts::Runtime::Quests
{
    // Nothing here discovers types by itself, so a new condition class needs a line of its own as
    // well as the header that declares it. Each type is given twice, as a template argument and as
    // a string, and the compiler does not check that the two agree.
    void RegisterQuestTypes()
    {
        using namespace Scripts::Game::GoalConditions;
        using Engine::DataAssetTypes;
        DataAssetTypes::Register<ZelvanGoal>("ZelvanGoal");
        DataAssetTypes::Register<ZelvanGoalSettings>("ZelvanGoalSettings");
        DataAssetTypes::Register<AdventureCastleDefeatedCondition>("AdventureCastleDefeatedCondition");
        DataAssetTypes::Register<BattlesWonGoalCondition>("BattlesWonGoalCondition");
        DataAssetTypes::Register<BuyShopCardOfferCondition>("BuyShopCardOfferCondition");
        DataAssetTypes::Register<CardUpgradedGoalCondition>("CardUpgradedGoalCondition");
        DataAssetTypes::Register<ChestOpenedCondition>("ChestOpenedCondition");
        DataAssetTypes::Register<ClaimedGoalCondition>("ClaimedGoalCondition");
        DataAssetTypes::Register<CurrencySpentGoalCondition>("CurrencySpentGoalCondition");
        DataAssetTypes::Register<DailyGoalsFinishedCondition>("DailyGoalsFinishedCondition");
        DataAssetTypes::Register<WeeklyGoalsFinishedCondition>("WeeklyGoalsFinishedCondition");
        DataAssetTypes::Register<MonthlyGoalsFinishedCondition>("MonthlyGoalsFinishedCondition");
        DataAssetTypes::Register<DifferentSpellCastGoalCondition>("DifferentSpellCastGoalCondition");
        DataAssetTypes::Register<SpellCastCondition>("SpellCastCondition");
        DataAssetTypes::Register<LevelUpHeroGoalCondition>("LevelUpHeroGoalCondition");
        DataAssetTypes::Register<LevelsCompletedGoalCondition>("LevelsCompletedGoalCondition");
        DataAssetTypes::Register<SpellUpgradedGoalCondition>("SpellUpgradedGoalCondition");
        DataAssetTypes::Register<TrophyObtainedGoalCondition>("TrophyObtainedGoalCondition");
        DataAssetTypes::Register<UnitOrSpellAcquired>("UnitOrSpellAcquired");
        DataAssetTypes::Register<UnitsKilledCondition>("UnitsKilledCondition");
        // The string repeats the spelling of the class name exactly. Whatever refers to the type
        // by its registered name has to use this same spelling, so changing one side alone breaks
        // the match.
        DataAssetTypes::Register<UnitsUpgradedContidition>("UnitsUpgradedContidition");
        DataAssetTypes::Register<UseHeroCondition>("UseHeroCondition");
        DataAssetTypes::Register<UseUnitsCondition>("UseUnitsCondition");
        DataAssetTypes::Register<UnitUsedDynamicCondition>("UnitUsedDynamicCondition");
        DataAssetTypes::Register<UnitsKilledDynamicCondition>("UnitsKilledDynamicCondition");
        DataAssetTypes::Register<UseDifferentFractionsInSession>("UseDifferentFractionsInSession");
        DataAssetTypes::Register<UseDifferentFractionsHeroesInSession>("UseDifferentFractionsHeroesInSession");
    }
} // namespace Scripts::Runtime::Quests
