/*
 * Checks how conditions behave when their services are absent, in two different ways. Setting one
 * up from an empty locator must throw a logic error naming the condition and the service; asking
 * one that was never set up must answer false and log one warning. The tests build lists of
 * conditions through their common base class and run the same checks on each entry. A new
 * condition that reads a service is covered only once it is added to these lists.
 */
#include "game/GameConditions/AppWasUpdated.h"
#include "game/GameConditions/ArmyConditions.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/GameConditions/ConditionTopScreenView.h"
#include "game/GameConditions/DayOfTheWeekCondition.h"
#include "game/GameConditions/GameModeConditions.h"
#include "game/GameConditions/HaveUnitToUpgrade.h"
#include "game/GameConditions/IsAnyOfSpecificDates.h"
#include "game/GameConditions/IsChristmasWeek.h"
#include "game/GameConditions/IsSpecificDate.h"
#include "game/GameConditions/MapConditions.h"
#include "game/GameConditions/MinimalSessionTimeCondition.h"
#include "game/GameConditions/OfferConditions.h"
#include "game/GameConditions/OutsideServiceConditions.h"
#include "game/GameConditions/RemoteConfigConditions.h"
#include "game/GameConditions/RewardKeyConditions.h"
#include "game/GameConditions/TutorialConditions.h"
#include "game/GameConditions/WalletConditions.h"

#include "engine/log/Log.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Currencies/GameCurrency.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Commands::Conditions;
using Korvel::Framework::Conditions::ConditionCompare;

// Set up without the service it reads, a condition fails at once, naming itself and the service.
TEST(ConditionContextsTest, EachConditionNamesItselfAndTheServiceItLacks)
{
    // Pairs a condition with the service name its failure message must contain.
    struct Case
    {
        // Owned by the case, so the conditions live until the list goes out of scope at the end of
        // the test.
        std::unique_ptr<Korvel::Framework::Conditions::Condition> Condition;
        // Points to a string literal, which needs no owner. It is searched for as part of the
        // message, so the bare type name also matches inside a qualified one.
        const char* Service;
    };
    std::vector<Case> cases;
    // The constructor arguments here just have to be valid: the test calls SetContexts and never
    // asks for an answer.
    cases.push_back({std::make_unique<IsTutorialRunning>(false), "ITutorialDataStorage"});
    cases.push_back({std::make_unique<EntryTutorialCompleted>(true), "ITutorialManager"});
    cases.push_back(
        {std::make_unique<ConditionTopScreenView>(ConditionScreenType::Limit, std::vector<const Engine::TypeInfo*>{}),
         "IScreenHolderLocator"});
    cases.push_back({std::make_unique<MapRankReached>(1, false), "IMapDataManager"});
    cases.push_back({std::make_unique<IsCurrentMapCampaign>(1), "IMapService"});
    cases.push_back({std::make_unique<CampaignUnlocked>(1), "ICampaignService"});
    cases.push_back({std::make_unique<HaveDungeonAccessible>(1), "IDungeonService"});
    cases.push_back({std::make_unique<ArenaReached>(ConditionCompare::GREAT, 0), "IBattleProgressService"});
    cases.push_back({std::make_unique<HaveChestInSlot>(), "IZelvanChestSlotsService"});
    cases.push_back({std::make_unique<HaveUnitToUpgrade>(), "IPlayerArmy"});
    cases.push_back({std::make_unique<DayOfTheWeekCondition>(Engine::DayOfWeek::Monday), "ITimeService"});
    cases.push_back({std::make_unique<OffersABTestCondition>(true), "IZelvanRemoteConfigService"});
    cases.push_back({std::make_unique<HaveActiveSpecialOffer>(true), "ISpecialOffersAggregator"});
    cases.push_back({std::make_unique<ShouldShowOfferwallCredits>(), "IOfferWallRewardService"});
    cases.push_back({std::make_unique<IsCrossPromoInstalled>(), "IZelvanCrossPromoService"});
    cases.push_back({std::make_unique<ShouldShowRateUs>(), "IZelvanRateUsService"});
    cases.push_back({std::make_unique<HavePreviousSignInInfo>(), "IFirebaseDBService"});
    // Needs its full name, because GDPRAgreed is declared outside the Conditions namespace that
    // the using directive opens.
    cases.push_back({std::make_unique<Scripts::Runtime::Commands::GDPRAgreed>(true), "IPlayerSettingsService"});
    cases.push_back({std::make_unique<AdventureInProgressCondition>(false), "IAdventureService"});
    cases.push_back({std::make_unique<AdventureUnlockedCondition>(), "IAdventureService"});
    cases.push_back({std::make_unique<AdventureMapOpenedCondition>(), "IMapService"});
    cases.push_back({std::make_unique<CompetitionsActiveCondition>(), "ICompetitionsService"});
    // Nothing is registered in this locator, so the lookup in each SetContexts has to fail. One
    // locator can serve all cases.
    const Korvel::Framework::Core::DependencyLocator<Engine::RootType> empty(false);
    for (Case& c : cases)
    {
        const std::string name(c.Condition->TypeName());
        // Adds the condition's name to any failure reported in this pass, since all cases share
        // the same assertion lines.
        SCOPED_TRACE(name);
        try
        {
            c.Condition->SetContexts(empty);
            // Reached only if SetContexts returned without throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "set up without its service";
        }
        catch (const std::logic_error& error)
        {
            // Types derived from std::logic_error are accepted as well. Any other exception is not
            // caught here and ends the test with a failure, leaving later cases unchecked.
            const std::string what = error.what();
            // find gives npos when the text is missing, so both names must appear in the message;
            // the message is printed if one does not.
            EXPECT_NE(what.find(name), std::string::npos) << what;
            EXPECT_NE(what.find(c.Service), std::string::npos) << what;
        }
    }
}

// Asked before SetContexts, the game-mode conditions have no service to read: each answers false
// and the warning names it.
TEST(ConditionContextsTest, AGameModeConditionAskedBeforeItsContextsAnswersFalseNamingItself)
{
    std::vector<std::unique_ptr<Korvel::Framework::Conditions::Condition>> conditions;
    // Both expected values are listed, because a guard that merely treated the missing service as
    // "not running" would answer true for this one.
    conditions.push_back(std::make_unique<AdventureInProgressCondition>(false));
    conditions.push_back(std::make_unique<AdventureInProgressCondition>(true));
    conditions.push_back(std::make_unique<AdventureUnlockedCondition>());
    conditions.push_back(std::make_unique<AdventureMapOpenedCondition>());
    conditions.push_back(std::make_unique<CompetitionsActiveCondition>());
    for (const auto& condition : conditions)
    {
        const std::string name(condition->TypeName());
        SCOPED_TRACE(name);
        // Created anew in each pass, so the count below concerns one condition alone.
        Engine::Log::ScopedCapture capture;
        EXPECT_FALSE(condition->IsTrue());
        // Exactly one warning is required, so a missing report and a doubled one both fail. ASSERT
        // leaves the test function at once, and the conditions after a failing one are then not
        // run.
        ASSERT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.Contains(name));
    }
}

// Asked before SetContexts, every condition that reads a service has nothing to read: each answers
// false, with one warning naming it, rather than reading through null.
TEST(ConditionContextsTest, EveryServiceConditionAskedBeforeItsContextsAnswersFalseNamingItself)
{
    using Korvel::Framework::Conditions::Condition;
    // Accepts every stack, so a false answer cannot come from the predicate turning a unit down.
    const auto anyStack = [](const Scripts::Runtime::Units::CardUnitStack&) { return true; };
    std::vector<std::unique_ptr<Condition>> conditions;
    conditions.push_back(std::make_unique<AppWasUpdated>(-1));
    conditions.push_back(std::make_unique<HaveUnitInCurrentHeroArmyPredicateCondition>(anyStack));
    conditions.push_back(std::make_unique<HaveFreeUnitPredicateCondition>(anyStack));
    conditions.push_back(std::make_unique<HaveFreeUnitAndSlotPredicateCondition>(anyStack));
    conditions.push_back(std::make_unique<HaveCastableSpellPredicateCondition>(
        [](const Scripts::Runtime::Spells::DynamicHeroSpell&) { return true; }));
    // This predicate ignores its pointer, so it would accept even a null hero.
    conditions.push_back(std::make_unique<PlayerHeroPredicateCondition>(
        [](const Scripts::Cards::CardsPlayerHero*) { return true; }, true));
    conditions.push_back(std::make_unique<HaveUnitToUpgrade>());
    // The arguments in this list often describe something that a zero or empty state would
    // satisfy. Here an arena of 0 would pass the comparison, so false points to the guard and not
    // to a failed comparison.
    conditions.push_back(std::make_unique<ArenaReached>(ConditionCompare::GREAT_EQUALS, 0));
    // Zero wins is in the list, and the threshold of the next condition is 0 as well; a missing
    // service read as zero wins would make both answer true.
    conditions.push_back(std::make_unique<BattlesWonCondition>(std::vector<int32_t>{0}));
    conditions.push_back(std::make_unique<MinimalBattlesWonCondition>(0));
    // Limit with an empty list would answer true for any top screen, since no screen is listed.
    conditions.push_back(
        std::make_unique<ConditionTopScreenView>(ConditionScreenType::Limit, std::vector<const Engine::TypeInfo*>{}));
    // With the year ignored, a tolerance of 400 days covers every day of the year, because a
    // neighbouring 1 January is never more than 366 days away. Given a time service, this would
    // answer true on any ordinary date.
    conditions.push_back(std::make_unique<IsSpecificDate>(Engine::DateTime(2024, 1, 1), false, 400));
    conditions.push_back(std::make_unique<IsAnyOfSpecificDates>(std::vector<Engine::DateTime>{}, 400));
    conditions.push_back(std::make_unique<DayOfTheWeekCondition>(Engine::DayOfWeek::Monday));
    conditions.push_back(std::make_unique<MinimalSessionTimeCondition>(0));
    conditions.push_back(std::make_unique<IsChristmasWeek>());
    conditions.push_back(std::make_unique<MapObjectExhaustedCondition>(1, 1, false, false));
    conditions.push_back(std::make_unique<MapRankReached>(0, false));
    conditions.push_back(std::make_unique<IsCurrentMapCampaign>(1));
    conditions.push_back(std::make_unique<CampaignUnlocked>(1));
    conditions.push_back(std::make_unique<HaveDungeonAccessible>(1));
    // Expects no offer, so treating the missing service as having no offers would wrongly give
    // true.
    conditions.push_back(std::make_unique<HaveActiveSpecialOffer>(false));
    conditions.push_back(std::make_unique<ShouldShowOfferwallCredits>());
    conditions.push_back(std::make_unique<IsCrossPromoAvailable>());
    conditions.push_back(std::make_unique<IsCrossPromoInstalled>());
    conditions.push_back(std::make_unique<ShouldShowRateUs>());
    conditions.push_back(std::make_unique<HavePreviousSignInInfo>());
    conditions.push_back(std::make_unique<Scripts::Runtime::Commands::GDPRAgreed>(false));
    conditions.push_back(std::make_unique<ChallengesEnabledRemoteConfigCondition>());
    conditions.push_back(std::make_unique<QuarnOffersABTestCondition>());
    conditions.push_back(std::make_unique<FirstTimeOfferVariantEnabledCondition>(""));
    conditions.push_back(std::make_unique<HolidayOffersEnabledCondition>(false));
    conditions.push_back(std::make_unique<OffersABTestCondition>(false));
    conditions.push_back(std::make_unique<RewardNotClaimed>("gift"));
    conditions.push_back(std::make_unique<HasRewardCondition>("gift"));
    conditions.push_back(std::make_unique<IsTutorialRunning>(false));
    // Expects the tutorial to be incomplete, which a tutorial without data would satisfy; only the
    // context check makes this false.
    conditions.push_back(std::make_unique<TutorialCompletedCondition>("intro", false));
    conditions.push_back(std::make_unique<EntryTutorialCompleted>(false));
    // A real currency object is needed even here, since the constructor throws on a null one. The
    // comparison of an amount of 0 with 0 would pass.
    conditions.push_back(std::make_unique<HaveACurrency>(
        0, std::make_shared<Korvel::Framework::Currencies::GameCurrency>(), ConditionCompare::GREAT_EQUALS));
    conditions.push_back(std::make_unique<HaveChestInSlot>());
    for (const auto& condition : conditions)
    {
        const std::string name(condition->TypeName());
        SCOPED_TRACE(name);
        Engine::Log::ScopedCapture capture;
        // Called without any SetContexts before it, which is the state under test.
        EXPECT_FALSE(condition->IsTrue());
        // Some entries, such as the empty date list, could answer false with a service too; for
        // them it is the warning that shows the context check was reached.
        ASSERT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
        // Matches the start of the message written by ContextUnset, with the name directly in
        // front. Rewording that message means changing this text too.
        EXPECT_TRUE(capture.Contains(name + " was asked before its contexts were set"));
    }
}
