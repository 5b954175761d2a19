/*
 * Checks the command lists that CommandService builds on Initialize: which commands are
 * registered, what is left out when a service is absent, and in which order they are planned, run
 * or taken out. Fake services supply the game's state, and a StepJournal writes down steps such as
 * "plan X", "run X" and "dispose X" for comparison. A test sets the fakes and the journal first,
 * then initializes the service and calls GameStarted, BeforeGameStarted or OnScreenChange to start
 * a pass. Some conditions read the fakes afresh when asked, while values such as the holiday keys
 * are fixed when the list is built.
 */
#include "game/Commands/CommandService.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "StepJournal.h"
#include "engine/core/DescribeException.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/ICommandEventJournal.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/FillerChest.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/Campaing/CampaignMapService.h"
#include "game/Campaing/CampaingState.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/Commands/Commands/CheckOfferWallCreditsCommand.h"
#include "game/Commands/ScreenCommands/ShopSpecialOfferCommand.h"
#include "game/Commands/ScreenCommands/ShowChristmasRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewYearRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowRateUsPopupCommand.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Commands/TutorialCommands/MapIntroTutorialCommand.h"
#include "game/Commands/TutorialCommands/TutorialCommand.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/GameConditions/RewardKeyConditions.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/TimedRewards/GameplayRewardService.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/Utils/NestedComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace CommandListsTesting
{
    using CommandsTesting::StepJournal;
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;
    using Korvel::HashString;
    using Korvel::Framework::Commands::Command;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;

    // Holds one host, one set of fakes and one service. Initialize is left to the tests, so that
    // they can change the fakes before the list is built. Tests needing several lists make further
    // services on the same host or on a partial one.
    class CommandListsTest : public ::testing::Test
    {
    protected:
        // The journal is attached before any Initialize, so steps are recorded from the first pass
        // on.
        CommandListsTest()
        {
            Korvel::Framework::Core::Messages::Reset();
            services.RegisterIn(host.DependencyManager());
            service.SetEventJournal(&journal);
        }
        // Runs while the members are still alive. The journal is declared after the service and
        // destroyed before it, so the service has to be done with it here.
        ~CommandListsTest() override
        {
            service.DeInitialize();
            Korvel::Framework::Core::Messages::Reset();
        }

        // Collects the registered commands of type T, derived types included, in the processor's
        // order. The pointers do not own: a command taken out of the list may be gone, so tests
        // call this again after a pass instead of keeping the old result.
        template <typename T> std::vector<T*> Registered() const
        {
            std::vector<T*> found;
            for (const auto& command : service.Processor()->AllCommands())
                if (auto* typed = dynamic_cast<T*>(command.get()))
                    found.push_back(typed);
            return found;
        }

        Engine::Testing::HeadlessRuntime runtime;
        CommandsTesting::FakeCommandServiceHost host;
        CommandsTesting::ListServices services;
        Scripts::Runtime::Commands::CommandService service;
        StepJournal journal;
    };
} // namespace CommandListsTesting

using namespace CommandListsTesting;

TEST_F(CommandListsTest, AFreshStartPlaysTheMapIntroFirstAndADoneIntroIsTakenOutUnplayed)
{
    // Also due at the start: the entry tutorial is done, so the cross-promotion popups may come.
    services.Tutorials.SetCompleted("RepairCastle", true);
    service.Initialize(host);
    // Registered at Initialize, before anything has been weighed. Whether it plays is settled in
    // the pass below.
    EXPECT_EQ(Registered<Scripts::Runtime::Commands::TutorialCommands::MapIntroTutorialCommand>().size(), 1u);
    Engine::Log::ScopedCapture log;
    service.GameStarted();
    ASSERT_FALSE(journal.Steps.empty());
    // The first step of the whole start, so the intro is planned ahead of the popups that are due
    // as well.
    EXPECT_EQ(journal.Steps.front(), "plan MapIntro Tutorial_P1099");
    EXPECT_THAT(journal.Steps, ::testing::Contains("run MapIntro Tutorial_P1099"));
    // Having run, the intro has left the list, and no other tutorial command with its id remains.
    EXPECT_TRUE(std::ranges::none_of(Registered<Scripts::Runtime::Commands::TutorialCommands::TutorialCommand>(),
                                     [](const auto* command) { return command->TutorialId() == "MapIntro"; }))
        << "played once";

    // A second service on the same host and fakes, with a journal of its own, so its steps do not
    // mix with those above.
    Scripts::Runtime::Commands::CommandService again;
    StepJournal second;
    again.SetEventJournal(&second);
    services.Tutorials.SetCompleted("MapIntro", true);
    again.Initialize(host);
    again.GameStarted();
    // The intro is registered even when done; the first pass disposes of it instead of running it.
    EXPECT_THAT(second.Steps, ::testing::Contains("dispose MapIntro Tutorial_P1099"));
    EXPECT_THAT(second.Steps, ::testing::Not(::testing::Contains("run MapIntro Tutorial_P1099")));
    // The fixture's destructor covers its own service alone. This one has to let go before second,
    // declared later, is destroyed.
    again.DeInitialize();
}

TEST_F(CommandListsTest, TheHolidayGiftsCheckTheKeyOfTheYearTheListWasBuiltIn)
{
    services.Clock.Utc = Engine::DateTime(2025, 12, 30, 10, 0, 0);
    service.Initialize(host);
    // The year turns after the list was built. Keys worked out on demand would now say 2026, but
    // those of 2025 are expected.
    services.Clock.Utc = Engine::DateTime(2026, 1, 2, 10, 0, 0);
    const auto christmas = Registered<Scripts::Runtime::Commands::ScreenCommands::ShowChristmasRewardPopupCommand>();
    const auto newYear = Registered<Scripts::Runtime::Commands::ScreenCommands::ShowNewYearRewardPopupCommand>();
    ASSERT_EQ(christmas.size(), 1u);
    ASSERT_EQ(newYear.size(), 1u);
    EXPECT_EQ(christmas[0]->RewardKey(), "ChristmasReward_2025");
    // Compared through the command's own key function, so the test does not depend on how that key
    // is spelled.
    EXPECT_EQ(newYear[0]->RewardKey(),
              Scripts::Runtime::Commands::ScreenCommands::ShowNewYearRewardPopupCommand::NewYearRewardKey(2025));
}

TEST_F(CommandListsTest, ACommandReadingAServiceTheGameLacksIsLeftOutWithAnErrorAndTheRestStays)
{
    CommandsTesting::FakeCommandServiceHost partial;
    CommandsTesting::ListServices others;
    // The second argument names the one service to leave out of the registration.
    others.RegisterIn(partial.DependencyManager(), &others.Competitions);
    Scripts::Runtime::Commands::CommandService lacking;
    // Opened before Initialize, since the missing service is reported while the list is built.
    Engine::Log::ScopedCapture log;
    lacking.Initialize(partial);
    std::vector<std::string> names;
    for (const auto& command : lacking.Processor()->AllCommands())
        names.push_back(command->CmdName());
    EXPECT_THAT(names, ::testing::Not(::testing::Contains("Competitions Tutorial")));
    // These two show that the error costs one command and the building of the list goes on.
    EXPECT_THAT(names, ::testing::Contains("MapIntro Tutorial"));
    EXPECT_THAT(names, ::testing::Contains("AdventureShop Tutorial"));
    // The message names both the command and the condition that needed the service, so the cause
    // can be found from the log.
    EXPECT_TRUE(log.Contains("Competitions Tutorial is left out: CompetitionsActiveCondition needs"));
    lacking.DeInitialize();
}

TEST_F(CommandListsTest, AFeatureThisBuildLacksIsToldOnceAtInfoAndItsCommandsAreLeftOutWithoutAWarning)
{
    // One set of fakes serves both cases; the host and the service are new in each round, so
    // nothing registered for one case reaches the next.
    CommandsTesting::ListServices others;
    struct Case
    {
        // Compared by address with the fakes in others, so it must point into that same object.
        const Korvel::Framework::Core::IService* Missing;
        std::string Told;
        std::vector<std::string> LeftOut;
    };
    const Case cases[] = {
        {&others.RateUs, "The rate-us prompt is not in this build", {"ShowRateUsPopupCommand"}},
        // Two commands, one line.
        {&others.CrossPromo,
         "Cross-promotion is not in this build",
         {"ShowCrossPromoOfferCommand", "ShowCrossPromoRewardPopupCommand"}},
    };
    for (const Case& c : cases)
    {
        CommandsTesting::FakeCommandServiceHost partial;
        others.RegisterIn(partial.DependencyManager(), c.Missing);
        Scripts::Runtime::Commands::CommandService lacking;
        Engine::Log::ScopedCapture log;
        // The whole check rests on what this call logs and registers; no pass is started.
        lacking.Initialize(partial);
        std::vector<std::string> names;
        for (const auto& command : lacking.Processor()->AllCommands())
            names.push_back(command->CmdName());
        for (const std::string& name : c.LeftOut)
            EXPECT_THAT(names, ::testing::Not(::testing::Contains(name))) << c.Told;
        EXPECT_THAT(names, ::testing::Contains("MapIntro Tutorial")) << c.Told;
        // The fakes here lack the migrations' services too; those stay warnings.
        for (const auto& entry : log.Entries())
            for (const std::string& name : c.LeftOut)
                EXPECT_FALSE(entry.Level >= Engine::LogLevel::Warning && entry.Message.find(name) != std::string::npos)
                    << entry.Message;
        const auto lines = log.Messages();
        // Exactly one line may start with the told text. In the cross-promotion case two commands
        // are left out, so a line for each would give 2 and fail.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.starts_with(c.Told); }),
                  1)
            << ::testing::PrintToString(lines);
        lacking.DeInitialize();
    }
}

TEST_F(CommandListsTest, TheMigrationsOfAnUpdateFollowTheVersionItCameFromAndRunAfterTheTutorialFix)
{
    // The migrations read these further services. They are registered before the loop, because
    // each round's Initialize builds its list from this host.
    Scripts::Testing::PlayerDetailsStub player;
    Scripts::Testing::FakeConfiguration configuration;
    host.DependencyManager().Register(&player);
    host.DependencyManager().Register(&configuration);
    // Without a persistence manager: its migration runs and fails.
    using Scripts::Runtime::Rewards::TimedRewards::GameplayRewardService;
    GameplayRewardService rewards;
    host.DependencyManager().Register(&rewards);
    using Scripts::Runtime::Campaing::CampaignMapService;
    CampaignMapService campaignMaps(nullptr);
    host.DependencyManager().Register(&campaignMaps);
    struct Row
    {
        // The version the profile comes from and the one now running. Both go into the version
        // data with the flag set for an update.
        int32_t From;
        int32_t To;
        std::vector<std::string> Migrations;
    };
    const std::string unlock = "run MigrationRudoridadCampaignUnlockCommand_P1501";
    const std::string revert = "run MigrationTutorialRevertCommand_P1501";
    const std::string reworked = "run ReworkedMapProgressResetMigrationCommand_P1501";
    const std::string arenas = "run MigrationNewArenasUpdateCommand_P1501";
    const std::string daily = "run MigrationDailyRewardsCommand_P1501";
    const std::string power = "run MigrationCampaignPowerOffsetCommand_P1501";
    // Rows sit on both sides of each limit. Coming from 251 still brings power and unlock, 252
    // does not; daily ends between 299 and 300, reworked between 409 and 410. Revert belongs to
    // 320 and 321 alone, with 319 and 322 as neighbours. In the last row daily and reworked are
    // due although the target is 241, so they go by the version left behind.
    const std::vector<Row> rows{
        {251, 500, {power, unlock, daily, reworked}},
        {252, 500, {daily, reworked}},
        {299, 500, {daily, reworked}},
        {300, 500, {reworked}},
        {319, 500, {reworked}},
        {320, 500, {revert, reworked}},
        {321, 500, {revert, reworked}},
        {322, 500, {reworked}},
        {409, 500, {reworked}},
        {410, 500, {}},
        {240, 241, {arenas, power, unlock, daily, reworked}},
    };
    for (const Row& row : rows)
    {
        services.Versions.Data = {row.From, row.To, true};
        // New for each row, since commands that have run leave the list and would be absent from
        // the next row.
        Scripts::Runtime::Commands::CommandService updated;
        StepJournal steps;
        updated.SetEventJournal(&steps);
        updated.Initialize(host);
        updated.BeforeGameStarted();
        std::vector<std::string> runs;
        for (const auto& step : steps.Steps)
            if (step.rfind("run ", 0) == 0)
                runs.push_back(step);
        ASSERT_FALSE(runs.empty()) << row.From;
        // The fix has priority 2005 and the migrations 1501, so it comes first whatever the row.
        EXPECT_EQ(runs.front(), "run FixTutorialDataForExistingProfileCommand_P2005") << row.From;
        // Takes off the fix just checked, so a row lists its migrations and nothing else.
        runs.erase(runs.begin());
        // The migrations share one priority, so their order among themselves is left open.
        EXPECT_THAT(runs, ::testing::UnorderedElementsAreArray(row.Migrations)) << "from " << row.From;
        updated.DeInitialize();
    }

    // A first install: both versions are equal and the update flag is off, so no migration is due.
    services.Versions.Data = {500, 500, false};
    Scripts::Runtime::Commands::CommandService installed;
    StepJournal steps;
    installed.SetEventJournal(&steps);
    installed.Initialize(host);
    installed.BeforeGameStarted();
    std::vector<std::string> runs;
    for (const auto& step : steps.Steps)
        if (step.rfind("run ", 0) == 0)
            runs.push_back(step);
    EXPECT_THAT(runs, ::testing::ElementsAre("run FixTutorialDataForExistingProfileCommand_P2005"))
        << "a first install only has its tutorials fixed";
    installed.DeInitialize();
}

TEST_F(CommandListsTest, TheRateUsPopupIsDueOnlyAtTheListedCountsOfBattlesWonAndStaysRegistered)
{
    using Scripts::Runtime::Boothstrap::Commands::ShowRateUsPopupCommand;
    service.Initialize(host);
    const auto rateUs = Registered<ShowRateUsPopupCommand>();
    ASSERT_EQ(rateUs.size(), 1u);
    // It is due at several counts, so it has to outlive a run.
    EXPECT_TRUE(rateUs[0]->Repeatable());
    std::vector<int32_t> due;
    // Goes past the last listed count, so a rule that repeats for ever would show up: 500 is due,
    // 600 is not.
    for (int32_t won = 0; won <= 600; ++won)
    {
        // The list is not rebuilt. The condition reads the count when asked, so changing the fake
        // is enough.
        services.Progress.State.BattlesWon = won;
        const auto status = rateUs[0]->DEBUG_GetConditionInfo();
        // The info is a variant; get_if gives null if it holds something other than the tree.
        const auto* tree = std::get_if<std::vector<Korvel::Framework::Conditions::ConditionInfo>>(&status);
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->size(), 1u);
        ASSERT_TRUE(tree->front().Childs.has_value());
        // Looks at this operand alone, because the popup's other conditions are not met here and
        // would hide the counts.
        for (const auto& operand : *tree->front().Childs)
            if (operand.Name == "BattlesWonCondition" && operand.Status)
                due.push_back(won);
    }
    EXPECT_THAT(due, ::testing::ElementsAre(15, 25, 50, 100, 150, 200, 300, 400, 500));
}

TEST_F(CommandListsTest, TheOfferWallIsAskedAtEveryHubOrMapEntryOnceTheEntryTutorialIsDoneAndStaysRegistered)
{
    using Scripts::Runtime::Commands::Commands::CheckOfferWallCreditsCommand;
    service.Initialize(host);
    const auto checks = Registered<CheckOfferWallCreditsCommand>();
    ASSERT_EQ(checks.size(), 1u);
    // P95 is the priority, the same number passed to the constructor further down, and C lists the
    // categories in which it is weighed.
    EXPECT_EQ(checks[0]->ToString(), "CheckOfferWallCreditsCommand_P95_CEnterMainScreen,EnterMapScreen_RTrue_BFalse");
    const auto status = checks[0]->DEBUG_GetConditionInfo();
    const auto* tree = std::get_if<std::vector<Korvel::Framework::Conditions::ConditionInfo>>(&status);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->front().Childs.has_value());
    std::vector<std::string> operands;
    // The operands are checked in order: first the tutorial, then the screen on top.
    for (const auto& operand : *tree->front().Childs)
        operands.push_back(operand.Name);
    EXPECT_THAT(operands,
                ::testing::ElementsAre("EntryTutorialCompleted", "ConditionTopScreenView[BattleScreen, MapScreen]"));

    // Each run asks once and finishes at once; a failed one leaves it registered too.
    int32_t finished = 0;
    std::vector<std::string> failures;
    // Calls Execute directly, past the processor and the conditions, so the outcome shows in the
    // two callbacks alone. The error's text is kept, as the last check looks for the service's
    // name in it.
    auto run = [&](Command& command)
    {
        command.Execute(
            HashString("EnterMainScreen"), [&](const HashString&) { ++finished; },
            [&](const HashString&, std::exception_ptr error) { failures.push_back(Engine::DescribeException(error)); });
    };
    run(*checks[0]);
    run(*checks[0]);
    // Two runs, two questions asked: the command does not remember that it has already checked.
    EXPECT_EQ(services.OfferWall.Checks, 2);
    EXPECT_EQ(finished, 2);

    CheckOfferWallCreditsCommand alone(95, {CommandCategories::EnterMainScreen}, nullptr);
    // An empty locator stands in for a game without the service, so the run has to end in the
    // failure callback.
    alone.SetContexts(Korvel::Framework::Core::DependencyLocator<Engine::RootType>{false});
    run(alone);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], ::testing::HasSubstr("offer-wall reward service"));
}

TEST_F(CommandListsTest, BeforeTheFirstScreenTheTutorialFixRunsThenTheSignInPopupOfADeviceSignedInBefore)
{
    Scripts::Runtime::SignIn::SignInServiceProfileInfo previous;
    // Filled in so that the optional below holds a usable earlier sign-in.
    previous.Type = static_cast<decltype(previous.Type)>(1);
    previous.ProfileId = "player-7";
    // Both rounds have the same version data, so the popup is the sole difference between their
    // runs.
    for (const bool signedInBefore : {false, true})
    {
        // An empty optional means that no earlier sign-in is known on the device.
        services.CloudProfile.Previous = signedInBefore ? std::optional(previous) : std::nullopt;
        // An update from 409: the reworked maps' repair is due too.
        services.Versions.Data = {409, 500, true};
        Scripts::Runtime::Commands::CommandService started;
        StepJournal steps;
        started.SetEventJournal(&steps);
        started.Initialize(host);
        started.BeforeGameStarted();
        std::vector<std::string> runs;
        for (const auto& step : steps.Steps)
            if (step.rfind("run ", 0) == 0)
                runs.push_back(step);
        // Without maps settings or a screen holder here both runs fail, and the start goes on.
        if (signedInBefore)
            EXPECT_THAT(runs, ::testing::ElementsAre("run FixTutorialDataForExistingProfileCommand_P2005",
                                                     "run ShowScreenCommand`1 - SignInInfoPopup_P2000",
                                                     "run ReworkedMapProgressResetMigrationCommand_P1501"));
        else
            EXPECT_THAT(runs, ::testing::ElementsAre("run FixTutorialDataForExistingProfileCommand_P2005",
                                                     "run ReworkedMapProgressResetMigrationCommand_P1501"));
        started.DeInitialize();
    }
}

TEST_F(CommandListsTest, TheStartUpOfferWaitsForAnOfferOnTheHubAndIsTakenOutOnceNoneIsOnSale)
{
    using Scripts::Runtime::Boothstrap::Commands::ShopSpecialOfferCommand;
    service.Initialize(host);
    const auto offers = Registered<ShopSpecialOfferCommand>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->ToString(), "ShopSpecialOfferCommand - SpecialOfferPopup_P50_CEnterMainScreen_RFalse_BFalse");
    // With an offer on sale but no hub on top the command has to wait: it may not run, yet it must
    // not be thrown away.
    services.Offers.OnSale = 1;
    EXPECT_FALSE(offers[0]->CanExecute()) << "only over the hub";
    EXPECT_FALSE(offers[0]->ShouldBeDisposed());

    services.Offers.OnSale = 0;
    // Merely the command's answer. It stays in the list until a pass acts on it.
    EXPECT_TRUE(offers[0]->ShouldBeDisposed());
    // Entering the hub starts the pass that takes the command out.
    service.OnScreenChange(nullptr, &Engine::TypeInfo::Of<Scripts::Runtime::Screens::BattleScreen>());
    EXPECT_THAT(journal.Steps, ::testing::Contains("dispose ShopSpecialOfferCommand - SpecialOfferPopup_P50"));
    // Asks the list anew, since the pointer in offers may no longer be valid.
    EXPECT_TRUE(Registered<ShopSpecialOfferCommand>().empty());
}

// The shipped list's campaign intros, weighed as the hub or the map screen comes on top: the
// campaigns' states, the map played, the app's update and arena and the intros done decide.
TEST_F(CommandListsTest, TheCampaignIntrosFollowTheCampaignsTheMapPlayedAndTheIntrosDone)
{
    // Reads the settings that ship with the game, so a change to the tutorial rows there can
    // change the expected steps.
    std::ifstream tutorials(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
    // Loaded before the lookup below, which gets its maps from these settings.
    const Scripts::Testing::SettingsRegistryLoad settings(std::map<std::string, Json>{
        {"TutorialSettings", Json::parse(tutorials)}, {"Maps", CommandsTesting::CampaignMaps()}});
    auto* maps = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
        Scripts::Runtime::Settings::SettingsManager::MapsSettings());
    ASSERT_NE(maps, nullptr);
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    Scripts::Testing::TestScreenStack stack;
    stack.RegisterPlain<BattleScreen>("Hub");
    stack.RegisterPlain<MapScreen>("Map");
    // The screen conditions look at this holder, so it is set before the screens are started and
    // shown.
    services.Screens.Holder = stack.holder;
    stack.Start(host, runtime);

    // The two map intros share priority 94 and differ by name; the hub intro has 99.
    const std::string toMap = "NewCampaingIntro_GoToMap Tutorial_P99";
    const std::string inMap = "NewCampaingIntro_InMap Tutorial_P94";
    const std::string pantheon = "NewCampaignPantheonIntro_InMap Tutorial_P94";
    const auto plan = [](const std::string& command) { return "plan " + command; };
    const auto drop = [](const std::string& command) { return "dispose " + command; };
    struct Row
    {
        const char* Name;
        // The map played, over the map screen; 0 on the hub.
        int32_t Map;
        CampaingState Rudoridad;
        CampaingState Pantheon;
        std::vector<std::string> Done;
        Korvel::Tracking::Versions::VersionInfoData Versions;
        int32_t Arena;
        // What the processor planned and took out of the campaign intros, in order.
        std::vector<std::string> Steps;
    };
    const auto U = CampaingState::Unlocked;
    const auto L = CampaingState::Locked;
    // The intros on the map wait for this one, so most of the map rows start with it done.
    const std::vector<std::string> hub{"NewCampaingIntro_GoToMap"};
    const Korvel::Tracking::Versions::VersionInfoData old{251, 500, true};
    const Korvel::Tracking::Versions::VersionInfoData fresh{500, 500, false};
    // Both hub rows apply when coming from 251 with an arena above 4; changing either, to 252 or
    // to arena 4, leaves one plan. Maps 2, 8 and 15 are Main, Rudoridad and Pantheon. Being on a
    // campaign's map already drops the intro leading to it. Keep the hub rows ahead of the map
    // rows: the map screen is never closed again.
    const std::vector<Row> rows{
        {"updated from 251, above arena 4: both rows", 0, U, L, {}, old, 5, {plan(toMap), plan(toMap)}},
        {"updated from 252", 0, U, L, {}, {252, 500, true}, 5, {plan(toMap)}},
        {"arena 4", 0, U, L, {}, old, 4, {plan(toMap)}},
        {"a first install", 0, U, L, {}, fresh, 0, {plan(toMap)}},
        {"Rudoridad locked", 0, L, L, {}, old, 5, {}},
        {"Rudoridad completed", 0, CampaingState::Completed, L, {}, old, 5, {}},
        {"Rudoridad finished", 0, CampaingState::Finished, L, {}, old, 5, {}},
        {"the hub intro done", 0, U, L, hub, old, 5, {drop(toMap), drop(toMap)}},
        {"on Main after the hub intro", 2, U, L, hub, fresh, 0, {plan(inMap)}},
        {"on Main before the hub intro", 2, U, L, {}, fresh, 0, {}},
        {"on Main, Rudoridad completed", 2, CampaingState::Completed, L, hub, fresh, 0, {}},
        {"on Rudoridad already", 8, U, L, hub, fresh, 0, {drop(inMap)}},
        // The map intro of Rudoridad need not be done, only the hub intro.
        {"on Rudoridad, Pantheon unlocked", 8, U, U, hub, fresh, 0, {drop(inMap), plan(pantheon)}},
        {"on Pantheon already", 15, U, U, hub, fresh, 0, {drop(pantheon)}},
        {"the Pantheon intro done",
         8,
         U,
         U,
         {hub[0], "NewCampaignPantheonIntro_InMap"},
         fresh,
         0,
         {drop(inMap), drop(pantheon)}},
    };
    // Waits until the hub is really shown, since the conditions ask for the screen on top.
    runtime.Await(stack.holder->Show(BattleScreen::ID, true)->WaitForShow());
    bool mapShown = false;
    Engine::Log::ScopedCapture log;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.Name);
        // Shown once, at the first map row, and kept on top for the rows after it.
        if (row.Map > 0 && !mapShown)
        {
            runtime.Await(
                stack.holder->Show(MapScreen::ID, Scripts::Runtime::Screens::MapScreenData{}, true)->WaitForShow());
            mapShown = true;
        }
        // The first number is the campaign's, not the map's: Rudoridad is campaign 2 but is played
        // on map 8.
        services.Campaigns.All = {{1, CampaingState::Completed}, {2, row.Rudoridad}, {3, row.Pantheon}};
        // Clears the intros done in the row before, which would otherwise add up from row to row.
        services.Tutorials.Records.clear();
        for (const std::string& done : row.Done)
            services.Tutorials.SetCompleted(done);
        services.Versions.Data = row.Versions;
        services.Progress.State.ArenaProgres.MaxArenaReached = row.Arena;
        Scripts::Runtime::Map::MapState state;
        if (row.Map > 0)
        {
            // Fills in the definition the map instance is built from, and stops the test if the
            // settings lack the map.
            ASSERT_TRUE(maps->TryGetMap(row.Map, state.Definition));
        }
        // No current map on the hub. The instance of the row before is freed by the assignment.
        services.Maps.Current = row.Map > 0 ? std::make_unique<Scripts::Runtime::Map::MapInstance>(state) : nullptr;

        Scripts::Runtime::Commands::CommandService commands;
        StepJournal steps;
        commands.SetEventJournal(&steps);
        commands.Initialize(host);
        // Reports the screen that is really on top, so the category weighed and the screen
        // conditions agree.
        commands.OnScreenChange(nullptr, row.Map > 0 ? &Engine::TypeInfo::Of<MapScreen>()
                                                     : &Engine::TypeInfo::Of<BattleScreen>());
        std::vector<std::string> campaignSteps;
        // Walks the steps in order and keeps plans and disposals of the three intros. Runs and
        // other commands are passed over.
        for (const std::string& step : steps.Steps)
            for (const std::string& intro : {toMap, inMap, pantheon})
                if (step == "plan " + intro || step == "dispose " + intro)
                    campaignSteps.push_back(step);
        // Compares as lists, so order and repeats count: one plan of the hub intro where two are
        // expected fails.
        EXPECT_EQ(campaignSteps, row.Steps);
        commands.DeInitialize();
    }
    // Lets go of the last row's map before the screens are stopped.
    services.Maps.Current = nullptr;
    stack.Stop();
}
