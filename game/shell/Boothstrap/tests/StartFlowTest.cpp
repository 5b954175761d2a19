/*
 * Checks the game's start-up from the first loading step to the hub screen by running it frame by
 * frame in a simulated engine. A test prepares the world first (reachability, streaming assets,
 * platform settings, recorders), then calls Start, then advances frames until the game runs or a
 * condition holds. What happened is read from the log, the recorded loading-bar steps, the service
 * locator and the flow's task handle. Preparation has to come before Start, because the flow acts
 * on it within the first frames. Small JSON fragments spliced into the start-up document add
 * installers, and generated manifests supply downloadable packs.
 */
#include "StartFixture.h"

#include "engine/platform/Attribution.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/Battle/IBattleService.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Boothstrap/ConnectivityStatusIcon.h"
#include "game/Boothstrap/PersistenceInstaller.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/CommandLogging/CrashlyticsCommandExceptionsJournal.h"
#include "game/CommandLogging/LoggingConfigService.h"
#include "game/Commands/CommandService.h"
#include "game/Commands/TutorialCommands/TutorialCommand.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/Input/IInputService.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/Extensions/IMapExtensionsService.h"
#include "game/Map/IDataPathProvider.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Utils/VeyraRandom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

using namespace StartTesting;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
    using Step = std::pair<std::string, float>;

    // Adds a recorder for the loading bar to the shared fixture. A test that needs the steps calls
    // Start, then RecordSteps, then runs frames.
    class StartFlowTest : public StartFixture
    {
    protected:
        // The bar's texts in order, each with the last progress shown with it.
        void RecordSteps()
        {
            // The bar must already exist here, so this runs after Start. It also has to run before
            // the first frames, or the early texts would go unrecorded.
            Find<SceneLoadingBar>()->ProgressChanged().Add(Engine::Event<const std::string&, float>::Handler(
                [this](const std::string& text, float progress)
                {
                    // Repeated reports under one text collapse into one entry that keeps the
                    // latest progress: "Loading Assets..." at 0.7 and then 0.8 leaves a single
                    // entry with 0.8. Only the last entry is compared, so a text that returns
                    // after a different one gets a second entry.
                    if (m_Steps.empty() || m_Steps.back().first != text)
                        m_Steps.emplace_back(text, progress);
                    else
                        m_Steps.back().second = progress;
                }));
        }

        std::vector<std::string> StepTexts() const
        {
            std::vector<std::string> texts;
            for (const auto& step : m_Steps)
                texts.push_back(step.first);
            return texts;
        }

        // Stays empty until RecordSteps has been called and the bar has reported something.
        std::vector<Step> m_Steps;
    };

    // Strips the namespaces, so "A::B::C" gives "C", and a name without "::" comes back whole.
    // Types from different namespaces can therefore end up with the same short name.
    std::string LastName(const std::string& full)
    {
        // Searching from the right finds the last separator; adding 2 steps over both of its
        // colons.
        const size_t colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }

    // Ends in a comma because it is placed ahead of other objects in the document's list. "a2" has
    // no priority on purpose: it is expected to start after "a1" with 1 and before "b2" with -2.
    const char* EarlyInstaller =
        R"({ "name": "Early", "components": [ { "$type": "RecordingInstaller",
               "services": [ { "name": "a1", "priority": 1 }, { "name": "a2" } ] } ] },)";
    // Starts with a comma because it is appended after the last object of the list. Its
    // priorities, 2 and -2, put one service at the very front of the start order and the other at
    // the very end.
    const char* LateInstaller =
        R"(, { "name": "Late", "components": [ { "$type": "RecordingInstaller",
                 "services": [ { "name": "b1", "priority": 2 }, { "name": "b2", "priority": -2 } ] } ] })";
} // namespace

TEST_F(StartFlowTest, TheLoadingBarWalksThroughItsStepsToTheFirstScreen)
{
    Start();
    RecordSteps();
    ASSERT_TRUE(RunUntilRunning());

    // ElementsAre fixes both the order and the number of steps, so a new, renamed or repeated
    // loading text fails here.
    EXPECT_THAT(StepTexts(), ElementsAre("Initializing...", "Loading Settings...", "Registering Services...",
                                         "Checking Content...", "Initializing Audio...", "Loading Assets...",
                                         "Starting Services...", "Starting the Game..."));
    // "Loading Assets..." is left out because its last progress is not one fixed value; the range
    // check after the loop covers it.
    const std::vector<std::pair<std::string, float>> fractions = {
        {"Initializing...", 0.0f},      {"Loading Settings...", 0.05f},  {"Registering Services...", 0.15f},
        {"Checking Content...", 0.2f},  {"Initializing Audio...", 0.7f}, {"Starting Services...", 0.95f},
        {"Starting the Game...", 1.0f},
    };
    // The value compared is the last progress seen under a text, not the first, because the
    // recorder overwrites it.
    for (const auto& [text, fraction] : fractions)
    {
        auto step = std::find_if(m_Steps.begin(), m_Steps.end(), [&](const Step& s) { return s.first == text; });
        ASSERT_NE(step, m_Steps.end()) << text;
        EXPECT_FLOAT_EQ(step->second, fraction) << text;
    }
    const auto loading =
        std::find_if(m_Steps.begin(), m_Steps.end(), [](const Step& s) { return s.first == "Loading Assets..."; });
    EXPECT_GE(loading->second, 0.7f);
    EXPECT_LE(loading->second, 0.9f);

    // The hub is the top screen, the loading screen is gone and the start scene's camera is off.
    auto* holder = Find<Scripts::Runtime::Screens::ZelvanScreenHolder>();
    // The hub is looked up by type, and a stack count of one then shows that nothing lies above or
    // below it.
    EXPECT_NE(holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true), nullptr);
    EXPECT_EQ(holder->StackCount(), 1);
    EXPECT_EQ(Find<SceneLoadingBar>(), nullptr);
    EXPECT_EQ(Context()->m_MainCamera->CullingMask(), 0);
    EXPECT_NE(Korvel::Framework::Settings::BaseSettingsManager::GetSelf(), nullptr)
        << "the designer settings are loaded";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

TEST_F(StartFlowTest, ServicesRegisterInitializeAndStartInTheFlowsOrder)
{
    // The first fragment goes ahead of the document's own installers and the second behind them,
    // which is what makes the registration and start orders below tell the two apart.
    Start(StartupDocument(EarlyInstaller, LateInstaller));
    ASSERT_TRUE(RunUntilRunning());

    EXPECT_THAT(JournalWith("register:"), ElementsAre("Early", "Late"));
    // Registration order is initialization order: the installers in hierarchy order, then the scene roots.
    EXPECT_THAT(JournalWith("init:"), ElementsAre("a1", "a2", "b1", "b2", "scene"));
    // Descending priority; equal priorities keep registration order.
    EXPECT_THAT(JournalWith("start:"), ElementsAre("b1", "a1", "a2", "scene", "b2"));

    // Collected in the order the locator returns the descriptors, without removing duplicates, so
    // a type registered several times appears several times.
    std::vector<std::string> registered;
    for (const auto& entry : Context()->ServiceLocator().GetAllDescriptors<IService>())
        registered.push_back(LastName(entry.Type()->Name()));
    // The recording services show where the fragments land. "a1" has a priority and appears as
    // PrioritizedRecordingService, "a2" has none and appears as RecordingService; "b1" and "b2"
    // both have one and give the two prioritized entries near the end. Adding a service to the
    // start-up document means adding its name here at its place in the registration order.
    EXPECT_THAT(
        registered,
        ElementsAre(
            "ConnectivityService", "PlayerIdentityService", "ZelvanRemoteConfigService", "PrioritizedRecordingService",
            "RecordingService", "CountingService", "GameStateDataService", "CurrenciesProcessingService",
            "ProfileAvatarInventoryService", "TutorialService", "CommandService", "BattleProgressService",
            "UnitsHealthTimersSystem", "VeyraInputService", "VeyraPersistentDataPathProvider", "VeyraRandomService",
            "VersionUpdateService", "PlayerSettingsService", "GameSessionService", "ScreenHolderLocator",
            "ArmyAutoHealService", "PlayerMapMovementPointsService", "HeroCardsService", "PreFightPopupPrompt",
            "PreFightPopupEvents", "AnalyticsDefaultParams", "AnalyticsCatalogue", "GameStatsTrackingService",
            "SessionStatisticsTracker", "DollarConversionService", "PlayerDatabaseIsNewCardResolver",
            "SerializedRewardFactoryService", "BattleService", "CloudSaveFacts", "FirebaseService", "BackendService",
            "BackendNotificationService", "BackendEventQueueService", "GameBackendConnectionService",
            "LoggingConfigService", "CompetitionsService", "CompetitionsMarketService", "FeatureFlagsService",
            "GameBackendRemoteLogger", "VideoOfferPrepareService", "MiniNotificationsService",
            "LocalNotificationService", "NotificationsProcessingService", "GameplayRewardService",
            "OfferWallRewardService", "CloudProfileHost", "MerchantService", "CampfireSeenService", "ChallengesService",
            "QuestsPopupOpener", "CardInfoPopupOpener", "ShopScreenOpener", "DungeonClassLocks",
            "ZelvanCrossPromoService", "ShopCardOffersManager", "ShopCardOfferManagerInstaller", "FirebaseService",
            "MigrationObjectDefinitionFactory", "PersitenceManagerWithMigration", "ZelvanAssetDeliveryService",
            "MapDataManager", "MapService", "MapExtensionsService", "DungeonService", "AdventureService",
            "CampaignService", "CampaignMapService", "PerksService", "AdventureMapChoosingService",
            "CampaignDeliveryCampaigns", "PrioritizedRecordingService", "PrioritizedRecordingService",
            "CountingService", "AnalyticsService", "ZelvanScreenHolder", "RecordingSceneService", "TooltipPanel"));
    // The general locator holds every service of the locator (the asset delivery, which is in
    // the locator only, among them).
    ASSERT_NE(Context()->GeneralLocator(), nullptr);
    // Compares counts only, asking for the root type so that no descriptor is filtered out.
    EXPECT_EQ(Context()->GeneralLocator()->GetAllDescriptors<Engine::RootType>().size(), registered.size());
    // The random source is fetched as the random service, and as any random source.
    EXPECT_NE(Context()->ServiceLocator().Get<Scripts::Runtime::Utils::IRandomService>(), nullptr);
    EXPECT_NE(Context()->GeneralLocator()->Get<Korvel::Framework::Core::Randomization::IRandom>(), nullptr);
    EXPECT_NE(Context()->ServiceLocator().Get<Scripts::Runtime::Input::IInputService>(), nullptr);
    EXPECT_NE(Context()->ServiceLocator().Get<Scripts::Runtime::Map::IMapExtensionsService>(), nullptr);
    // Installed although the battle scene's services are not there yet: the start goes on.
    EXPECT_NE(Context()->ServiceLocator().Get<Scripts::Runtime::Battle::IBattleService>(), nullptr);
    // The map progress is loaded in the start pass: a fresh install plays map 1.
    auto* maps = Context()->ServiceLocator().Get<Scripts::Runtime::Map::Data::IMapDataManager>();
    // Ends the test here on null, since the next check calls through the pointer.
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(maps->PlayingMap(), 1);
    EXPECT_NE(Context()->ServiceLocator().Get<Scripts::Runtime::Map::IDataPathProvider>(), nullptr);
    // The start pass installed the command journal: "remote_logs" is off on a fresh profile.
    auto* logging = dynamic_cast<Scripts::Runtime::Commands::LoggingConfigService*>(
        Context()->ServiceLocator().Get<Scripts::Runtime::Commands::ILoggingConfigService>());
    ASSERT_NE(logging, nullptr);
    // The cast gives null both for no journal and for a journal of another type, so one check
    // covers installation and kind.
    EXPECT_NE(
        dynamic_cast<Scripts::Runtime::Commands::Journals::CrashlyticsCommandExceptionsJournal*>(logging->Journal()),
        nullptr);
}

TEST_F(StartFlowTest, AnalyticsTrackTheStartWithItsParameters)
{
    // Both recorders are created before Start so that they are in place when app_start is sent
    // during the flow.
    Engine::Platform::CloudAnalytics::Recording cloud;
    Engine::Platform::Attribution::Recording attribution;
    // The 12 is the remote config version; it has to come out again as remote_config_version=12 in
    // the logged event.
    Start(StartupDocument({}, {}, 12));
    ASSERT_TRUE(RunUntilRunning());

    const auto appStart = LogLines("ANALYTICS : | app_start |");
    ASSERT_EQ(appStart.size(), 1u);
    EXPECT_THAT(appStart[0], HasSubstr("build=release, debug_menu=False, remote_config_version=12, app_version="));
    EXPECT_THAT(appStart[0], HasSubstr("system_memory_mb="));
    const auto cloudStart = cloud.Events("app_start");
    ASSERT_EQ(cloudStart.size(), 1u);
    std::vector<std::string> names;
    for (const auto& parameter : cloudStart[0].Parameters)
        names.push_back(parameter.Name);
    // The parameter order is part of the check, and the index used below relies on it.
    EXPECT_THAT(names, ElementsAre("session_guid", "build", "debug_menu", "remote_config_version", "app_version",
                                   "veyra_version", "platform", "system_language", "device_model", "device_type",
                                   "operating_system", "system_memory_mb", "graphics_device", "graphics_memory_mb",
                                   "processor_type", "processor_count", "screen_width", "screen_height", "screen_dpi"));
    // Index 2 is debug_menu, after session_guid and build. It is sent as the text "False", not as
    // a boolean value.
    EXPECT_EQ(cloudStart[0].Parameters[2].Value,
              Engine::Platform::CloudAnalytics::ParameterValue(std::string("False")));
    // One matching event is enough; other attribution events may be sent as well, and their number
    // is not checked.
    bool attributed = false;
    for (const auto& call : attribution.OfKind("SendEvent"))
        attributed = attributed || call.Name == "app_start";
    EXPECT_TRUE(attributed);

    // The prefix ends right after "session_guid=", so its length is also the offset at which the
    // identifier begins.
    const std::string startPrefix = "ANALYTICS : | initial_downloading_start | - parameters : session_guid=";
    const auto started = LogLines(startPrefix);
    const auto ended = LogLines("ANALYTICS : | initial_downloading_end |");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    // A GUID in text form takes 36 characters. The uid therefore starts 36 + 6 = 42 characters
    // after the prefix, the 6 being the length of ", uid=", and is 36 characters long itself.
    const std::string uid = started[0].substr(startPrefix.size() + 36 + std::string(", uid=").size(), 36);
    // The four dashes of a GUID confirm that the offsets above cut out the identifier and not
    // neighbouring text.
    EXPECT_EQ(std::count(uid.begin(), uid.end(), '-'), 4);
    // Reusing the uid from the start event ties the two events to the same download. With nothing
    // to fetch, the end event is still sent, with size and time 0.
    EXPECT_THAT(ended[0], HasSubstr("uid=" + uid +
                                    ", download_size=0, download_time=0, iteration=1, "
                                    "error_code=, error_info=, network_type="));
    EXPECT_THAT(ended[0], HasSubstr("connectivity_state=connected, is_connected=True"));
    const auto gameStart = LogLines("ANALYTICS : | game_start |");
    ASSERT_EQ(gameStart.size(), 1u);
    EXPECT_THAT(gameStart[0], HasSubstr("session_guid=" + started[0].substr(startPrefix.size(), 36)))
        << "one session for the run";
    EXPECT_THAT(LogLines("#### ROI360"), ElementsAre("#### ROI360: False"));
}

TEST_F(StartFlowTest, ServicesAreUpdatedOnlyOnceTheGameRuns)
{
    Start(StartupDocument(EarlyInstaller));
    RecordingInstaller* installer = Find<RecordingInstaller>();
    // The condition doubles as a check: whenever it is evaluated before the game runs, both
    // counters must still be zero. Testing only after the run began would not show updates that
    // came too early.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            if (!Running())
            {
                EXPECT_EQ(installer->Counter.Updates + installer->Updates, 0);
            }
            return Running();
        }));
    // The counts are taken as a baseline because updates may already have happened by the time the
    // wait ends. Ten more frames must then add exactly ten to each, which rules out skipped and
    // doubled updates.
    const int services = installer->Counter.Updates;
    const int installers = installer->Updates;
    Runtime().RunFrames(10);
    EXPECT_EQ(installer->Counter.Updates, services + 10);
    EXPECT_EQ(installer->Updates, installers + 10);
}

TEST_F(StartFlowTest, PauseAndQuitPublishTheExitMessageButResumeDoesNot)
{
    int exits = 0;
    // The handler holds a reference to the local counter, and the subscription is made before
    // Start so that no exit message can be missed.
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::APPLICATION_EXIT,
                                                 Engine::Delegate<void()>([&exits] { ++exits; }));
    Start();
    ASSERT_TRUE(RunUntilRunning());
    // The numbers are running totals, not counts per step: pause brings 1, resume leaves it at 1,
    // the second pause makes 2 and quit makes 3. Quit comes last because it ends the application.
    const std::vector<std::pair<const char*, int>> steps = {{"pause", 1}, {"resume", 1}, {"pause", 2}, {"quit", 3}};
    for (const auto& [what, expected] : steps)
    {
        if (std::string(what) == "pause")
            Engine::Application::SimulatePause(true);
        else if (std::string(what) == "resume")
            Engine::Application::SimulatePause(false);
        else
            Engine::Application::RequestQuit();
        Runtime().RunFrames(1);
        EXPECT_EQ(exits, expected) << what;
    }
}

TEST_F(StartFlowTest, TheSavePolicyFollowsScreenChangesPauseAndQuit)
{
    // A step of 0.25 s keeps every clock value exact.
    Start(StartupDocument(), 0.25);
    // Paused and resumed before the flow has run a frame, while the loading screen is still up.
    Engine::Application::SimulatePause(true);
    Engine::Application::SimulatePause(false);
    ASSERT_TRUE(RunUntilRunning());
    // The search text is also the beginning of the "async" message, so an empty result excludes
    // both kinds of save.
    EXPECT_TRUE(LogLines("Saving persistence objects").empty()) << "a pause on the loading screen saves nothing";

    auto* installer = Find<PersistenceInstaller>();
    auto* holder = Find<Scripts::Runtime::Screens::ZelvanScreenHolder>();
    auto* cloudSave = Scripts::Runtime::Firebase::FirebaseBoothstrap::Instance()->FirebasePersistentService();
    // Raises the holder's event directly, so the save policy sees a screen change although no
    // screen is opened or closed.
    const auto changeScreen = [&]
    {
        holder->OnScreenChange().Invoke(&Engine::TypeInfo::Of<Scripts::Runtime::Screens::BattleScreen>(),
                                        &Engine::TypeInfo::Of<Scripts::Runtime::Screens::BattleScreen>());
    };
    // The lambdas below capture these two by reference, so assigning them later moves the point
    // from which uploads and saves are counted.
    int64_t uploadsBefore = 0;
    size_t asyncSavesBefore = 0;
    // Every cloud-write attempt raises the data counter by one.
    const auto uploads = [&] { return static_cast<size_t>(cloudSave->DataCounter() - uploadsBefore); };
    // Returns the number of messages since the baseline. While the baseline is still 0 that is the
    // total for the whole run.
    const auto asyncSaves = [&] { return LogLines("Saving persistence objects async").size() - asyncSavesBefore; };
    // Compares whole messages, because a search by text would count the "async" lines too. It has
    // no baseline and counts from the start of the run.
    const auto saves = [&]
    {
        const auto messages = Log().Messages();
        return std::count(messages.begin(), messages.end(), std::string("Saving persistence objects"));
    };

    // The start waits on real threads, so on a busy machine it can take enough frames for the
    // first save interval to run out: a screen change then saves and starts the interval the
    // checks below count from.
    if (Engine::Time::ScaledTime() > installer->NextUpdate())
    {
        // The extra frame lets the deferred cloud write happen now, so that it falls before the
        // baselines taken below.
        changeScreen();
        Runtime().RunFrames(1);
        ASSERT_GT(installer->NextUpdate(), Engine::Time::ScaledTime());
    }
    uploadsBefore = cloudSave->DataCounter();
    // Works because the baseline is still 0: with one save logged this stores 1 - 0 = 1. A second
    // such assignment would store 1 - 1 = 0 and lose the baseline.
    asyncSavesBefore = asyncSaves();
    // Advances one frame at a time to stop on the first clock value that is not before the save
    // time.
    while (Engine::Time::ScaledTime() < installer->NextUpdate())
        Runtime().RunFrames(1);
    // Exact equality is intended, as the next check is about the boundary itself. It can hold
    // because 0.25 is a power of two, so adding it up brings no rounding error.
    ASSERT_EQ(Engine::Time::ScaledTime(), installer->NextUpdate());
    changeScreen();
    Runtime().RunFrames(1);
    EXPECT_EQ(asyncSaves(), 0u) << "a change exactly at the save time does not save";

    // The frame run above has moved the clock 0.25 s past the save time, so the same event now
    // does save.
    changeScreen();
    // No frame has run since the event, so the message must have been logged during the call
    // itself, while the cloud write waits for the next frame.
    EXPECT_EQ(asyncSaves(), 1u);
    EXPECT_EQ(uploads(), 0u) << "the save runs on the next frame";
    Runtime().RunFrames(1);
    EXPECT_EQ(uploads(), 1u);

    Runtime().RunFrames(8); // 2 s later
    // One frame ran after the save and eight more here, so this change comes 9 x 0.25 = 2.25 s
    // after it.
    changeScreen();
    Runtime().RunFrames(1);
    EXPECT_EQ(asyncSaves(), 1u) << "within the save interval";

    const int64_t flushed = cloudSave->DataCounter();
    Engine::Application::SimulatePause(true);
    // Read without running a frame: the pause saves within the call. The total of 1 also confirms
    // that no earlier event in the run used the plain save.
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(cloudSave->DataCounter(), flushed + 1);
    Engine::Application::SimulatePause(false);
    Runtime().RunFrames(1);
    // The counter moved once during the pause call; neither the resume nor the following frame may
    // move it again.
    EXPECT_EQ(cloudSave->DataCounter(), flushed + 1) << "a pause never starts a cloud write";

    Engine::Application::RequestQuit();
    Runtime().RunFrames(1);
    EXPECT_EQ(saves(), 2) << "quitting saves before the application ends";
}

TEST_F(StartFlowTest, WithoutAConnectionThePopupHoldsTheFlowUntilAProbeSucceeds)
{
    // Set before Start, so that the very first connection check already fails.
    Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::NotReachable);
    Start();
    RecordSteps();
    // Long enough for the flow to reach its wait and stay in it, which gives a repeated log line
    // or a second loading step time to show up.
    Runtime().RunFrames(120);

    auto* popup = Find<ZelvanStandAloneErrorPopup>();
    ASSERT_NE(popup->CurrentEntry(), nullptr);
    EXPECT_EQ(popup->CurrentEntry()->Caption.Value(), "No connection");
    EXPECT_EQ(popup->CurrentEntry()->Message.Value(), "Check the connection.");
    // With no retry callback the player cannot dismiss the wait; it ends when the connection is
    // found again.
    EXPECT_FALSE(popup->CurrentEntry()->RetryCallback);
    EXPECT_TRUE(popup->Owner()->ActiveSelf());
    EXPECT_EQ(Find<ConnectivityStatusIcon>()->State(), ConnectivityIconState::Lost);
    EXPECT_THAT(StepTexts(), ElementsAre("Initializing..."));
    EXPECT_TRUE(LogLines("cloud SDK:").empty()) << "the cloud SDK waits for the connection";
    // One line for the whole wait.
    EXPECT_EQ(LogLines("No connection: waiting for the network").size(), 1u);
    EXPECT_TRUE(LogLines("Connection back").empty());

    // Nothing else is done here: the flow has to notice the change by itself, close the popup and
    // carry on to the running game.
    Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(RunUntilRunning());
    EXPECT_EQ(popup->CurrentEntry(), nullptr);
    // An empty list shows that the entry was removed and not merely hidden, so nothing reappears
    // later.
    EXPECT_TRUE(popup->Entries().empty());
    EXPECT_FALSE(popup->Owner()->ActiveSelf());
    EXPECT_EQ(LogLines("No connection: waiting for the network").size(), 1u);
    EXPECT_EQ(LogLines("Connection back").size(), 1u);
}

TEST_F(StartFlowTest, InTheRunningGameAReportedProblemRunsTheNoInternetCommandUntilItIsWithdrawn)
{
    Start();
    ASSERT_TRUE(RunUntilRunning());
    // The interface is cast to the concrete service because the command processor is reached
    // through it.
    auto* service = dynamic_cast<Scripts::Runtime::Commands::CommandService*>(
        Context()->ServiceLocator().Get<Scripts::Runtime::Commands::ICommandService>());
    ASSERT_NE(service, nullptr);
    auto& noInternet = Context()->GetNoInternetCommand();
    // The tutorials come first, then the start-up list, led by the no-internet command.
    const auto& all = service->Processor()->AllCommands();
    // Skips the leading tutorial commands by type instead of by a fixed index, so adding a
    // tutorial does not break the check.
    const auto first =
        std::find_if(all.begin(), all.end(),
                     [](const auto& command) {
                         return dynamic_cast<Scripts::Runtime::Commands::TutorialCommands::TutorialCommand*>(
                                    command.get()) == nullptr;
                     });
    ASSERT_NE(first, all.end());
    EXPECT_EQ(first->get(), &noInternet) << "first of the start-up list";

    // Only the address matters: it identifies who reported the problem, and Pop must be given the
    // same address as Push. The value is not read.
    const int backend = 0;
    Scripts::Runtime::Commands::Commands::NoInternetPrompt prompt;
    prompt.Priority = 2;
    prompt.Caption = Korvel::Framework::Core::Localization::TextReference::Create("Server problem");
    prompt.Message = Korvel::Framework::Core::Localization::TextReference::Create("The server does not answer.");
    prompt.ErrorCode = "503";
    prompt.Track = true;
    noInternet.Push(&backend, prompt);
    auto* popup = Find<ZelvanStandAloneErrorPopup>();
    ASSERT_NE(popup->CurrentEntry(), nullptr);
    // The error code is appended to the message in parentheses after a space, so "503" gives "...
    // answer. (503)".
    EXPECT_EQ(popup->CurrentEntry()->Message.Value(), "The server does not answer. (503)");
    // No frame has run since Push, so the command must start within that call.
    EXPECT_EQ(service->Processor()->RunningCommand().get(), &noInternet);
    EXPECT_THAT(LogLines("ANALYTICS : | connectivity_error |"), ElementsAre(HasSubstr("error_code=503")));

    Runtime().RunFrames(10);
    EXPECT_EQ(service->Processor()->RunningCommand().get(), &noInternet) << "it holds while the problem lasts";
    noInternet.Pop(&backend);
    // Withdrawing the problem takes effect with the next frame, so the checks wait for one.
    Runtime().RunFrames(1);
    EXPECT_EQ(service->Processor()->RunningCommand(), nullptr);
    EXPECT_EQ(popup->CurrentEntry(), nullptr);
}

TEST_F(StartFlowTest, QuittingDuringTheFlowEndsItQuietly)
{
    // Being offline keeps the flow waiting, so the quit is certain to arrive before the start has
    // finished.
    Engine::Net::Reachability::Force(Engine::Net::NetworkReachability::NotReachable);
    int exits = 0;
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::APPLICATION_EXIT,
                                                 Engine::Delegate<void()>([&exits] { ++exits; }));
    Start();
    Runtime().RunFrames(30);
    // The two tasks are held in locals so that their final state can be read after the quit.
    const Engine::Task<> flow = Context()->StartFlow();
    const Engine::Task<> watch = Context()->ConnectivityWatch();
    ASSERT_TRUE(flow.IsPending());

    Engine::Application::RequestQuit();
    Runtime().RunFrames(1);
    // Cancelled, not faulted: this difference is what keeps a quit from being reported as a failed
    // start in the checks below.
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_TRUE(watch.IsCanceled());
    // The exit message is published even though the game never reached its running state.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    EXPECT_FALSE(Engine::StartFailure::Happened()) << "a quit is no failure";
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
}

namespace
{
    // One row of test content. Tests fill it by position, so the field order matters: {"fast", 2,
    // 0, 0, 3u << 20} is type 2, policy 0, rank 0 and 3 MB. Size is in bytes.
    struct StorePack
    {
        std::string Name;
        int32_t Type;
        int32_t Policy;
        int32_t UnlockMapRank;
        uint64_t Size;
    };

    // Streaming assets whose bundle manifest and pack table hold these packs, one bundle each.
    class PackContent
    {
    public:
        // Writes two JSON files that must agree with each other: a pack "fast" gets the bundle
        // "fast_b" in both, and its Type appears again as DeliveryType. Names go in without
        // escaping, so they must need none.
        explicit PackContent(const std::vector<StorePack>& packs)
        {
            std::string bundles;
            std::string assetPacks;
            std::string entries;
            for (const StorePack& pack : packs)
            {
                // The three lists grow together, so one emptiness test serves them all. It has to
                // be made before the first append, otherwise the first entry would already get a
                // leading comma.
                const std::string comma = bundles.empty() ? "" : ",";
                bundles += comma + R"({"Name": ")" + pack.Name + R"(_b", "Size": )" + std::to_string(pack.Size) +
                           R"(, "AssetPack": ")" + pack.Name + R"("})";
                assetPacks += comma + R"({"Name": ")" + pack.Name + R"(", "Type": )" + std::to_string(pack.Type) +
                              R"(, "Policy": )" + std::to_string(pack.Policy) + R"(, "UnlockMapRank": )" +
                              std::to_string(pack.UnlockMapRank) + "}";
                entries += comma + R"({"AssetPackName": ")" + pack.Name + R"(", "DeliveryType": )" +
                           std::to_string(pack.Type) + R"(, "AssetBundles": [")" + pack.Name + R"(_b"]})";
            }
            // Each stream is a temporary that closes at the end of its statement, so both files
            // are completely written when the constructor returns.
            std::ofstream(m_Folder.Path() / "bundle_runtime_manifest.json")
                << R"({"Bundles": [)" << bundles << R"(], "AssetPacks": [)" << assetPacks << "]}";
            std::ofstream(m_Folder.Path() / "CustomAssetPacksData.json") << R"({"Entries": [)" << entries << "]}";
        }

        std::string Path() const { return m_Folder.Path().string(); }

    private:
        // Owns the folder that Path points to, so the tests keep the object as a local for as long
        // as the game runs.
        Engine::Testing::TemporaryFolder m_Folder;
    };
} // namespace

TEST_F(StartFlowTest, QuittingDuringTheDownloadsStillReportsTheirEnd)
{
    const PackContent content({{"fast", 2, 0, 0, 3u << 20}});
    StreamingAssets = content.Path();
    EditPlatform([](PlatformSettings& platform) { platform.PackStore.NotInstalled = {{"fast", 3u << 20, 1000}}; });
    Start();
    // Waiting for the start event places the quit between the two download events, where the end
    // event still has to be sent.
    ASSERT_TRUE(RunUntil([&] { return !LogLines("ANALYTICS : | initial_downloading_start |").empty(); }));
    Runtime().RunFrames(3);
    const Engine::Task<> flow = Context()->StartFlow();

    Engine::Application::RequestQuit();
    Runtime().RunFrames(1);
    EXPECT_TRUE(flow.IsCanceled());
    const auto ended = LogLines("ANALYTICS : | initial_downloading_end |");
    ASSERT_EQ(ended.size(), 1u);
    // The size is the full 3 MB although the download was cut short, and the empty error fields
    // show that quitting is not reported as a download error.
    EXPECT_THAT(ended[0], HasSubstr("download_size=3, download_time=0, iteration=1, error_code=, error_info=,"));
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A critical pack whose download fails holds the start behind the retry prompt: the start
// neither fails nor goes on.
TEST_F(StartFlowTest, AFailedCriticalDownloadHoldsTheStartBehindItsPrompt)
{
    const PackContent content({{"fast", 2, 0, 0, 1u << 20}});
    StreamingAssets = content.Path();
    EditPlatform(
        [](PlatformSettings& platform) {
            platform.PackStore.NotInstalled = {
                {"fast", 1u << 20, 1, false, 1, Engine::Platform::PackError::NetworkError}};
        });
    Start();
    Runtime().RunFrames(1);
    const Engine::Task<> flow = Context()->StartFlow();
    // The event marks the moment the failure has reached the prompt. The 30 frames after it give
    // the flow time to end wrongly, if it were going to.
    ASSERT_TRUE(RunUntil([&] { return !LogLines("ANALYTICS : | connectivity_error |").empty(); }));
    Runtime().RunFrames(30);
    // Pending excludes every way of ending: completed, faulted and cancelled.
    EXPECT_TRUE(flow.IsPending());
    EXPECT_THAT(LogLines("ANALYTICS : | connectivity_error |").back(), HasSubstr("NetworkError"));
    EXPECT_TRUE(LogLines("ANALYTICS : | game_start |").empty());
    EXPECT_FALSE(Engine::StartFailure::Happened());
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

TEST_F(StartFlowTest, DownloadSizesAddUpInWholeMegabytes)
{
    // Two of the four packs count towards the start: 3 MB plus 2 MB and 1000 bytes. The odd 1000
    // bytes check the rounding, as the total must come out as 5 and not 6.
    const PackContent content({
        {"fast", 2, 0, 0, 3u << 20},
        {"first", 3, 0, 1, (2u << 20) + 1000},
        // Not one of the first maps, and the late download finds no unlocked campaign.
        {"later", 3, 0, 2, 7u << 20},
        {"optional", 3, 1, 0, 5u << 20},
    });
    StreamingAssets = content.Path();
    EditPlatform(
        [](PlatformSettings& platform)
        {
            // All four are marked as not installed, so "later" and "optional" stay out of the
            // total because the start does not fetch them, not because they are already there.
            platform.PackStore.NotInstalled = {{"fast", 3u << 20, 1},
                                               {"first", (2u << 20) + 1000, 1},
                                               {"later", 7u << 20, 1},
                                               {"optional", 5u << 20, 1}};
        });
    Start();
    RecordSteps();
    ASSERT_TRUE(RunUntilRunning());
    const auto ended = LogLines("ANALYTICS : | initial_downloading_end |");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_THAT(ended[0], HasSubstr("download_size=5,"));
    const std::vector<std::string> steps = StepTexts();
    // The two fetched packs show up as separate steps with their own totals, not as one step of 5
    // MB. Contains leaves their order open.
    EXPECT_THAT(steps, Contains("Downloading Content 3 MB / 3 MB..."));
    EXPECT_THAT(steps, Contains("Downloading Content 2 MB / 2 MB..."));
    // Guards the iterator arithmetic below, which steps back four entries from the end.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_THAT(
        std::vector<std::string>(steps.end() - 4, steps.end()),
        ElementsAre("Initializing Audio...", "Loading Assets...", "Starting Services...", "Starting the Game..."));
}

namespace
{
    struct FirstScreenCase
    {
        bool RepairCastleCompleted;
        int32_t MaxArenaReached;
        // Whether the first run should lead to the tutorial map. With this fixture's content that
        // shows as a log line, not as a screen.
        bool MapOnTop;
    };

    // Takes the plain fixture, as the loading steps play no part here, and adds the case as the
    // test parameter.
    class FirstScreenTest : public StartFixture, public ::testing::WithParamInterface<FirstScreenCase>
    {
    };
} // namespace

TEST_P(FirstScreenTest, ANewPlayerGetsTheTutorialMapOverTheHub)
{
    const FirstScreenCase& c = GetParam();
    // The std::string around the conditional is needed: without it the + would join two character
    // pointers, which does not compile.
    Start(StartupDocument(R"({ "name": "Progress", "components": [ { "$type": "ProgressInstaller",
        "repairCastleCompleted": )" +
                          std::string(c.RepairCastleCompleted ? "true" : "false") + R"(, "maxArenaReached": )" +
                          std::to_string(c.MaxArenaReached) + " } ] },"));
    ASSERT_TRUE(RunUntilRunning());
    auto* holder = Find<Scripts::Runtime::Screens::ZelvanScreenHolder>();
    // Holds for all four cases, since the hub is on the stack whichever way the progress is
    // judged.
    EXPECT_NE(holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true), nullptr);
    // The fixture's maps folder names no tutorial map: a first run says so and stays on the hub.
    EXPECT_EQ(LogLines("The maps settings name no tutorial map: the first run stays on the hub.").size(),
              c.MapOnTop ? 1u : 0u);
}

// Only no castle together with arena 0 counts as a new player. The second and third cases change
// one value each, showing that either alone is enough to skip the tutorial map; the last changes
// both.
INSTANTIATE_TEST_SUITE_P(Progress, FirstScreenTest,
                         ::testing::Values(FirstScreenCase{false, 0, true}, FirstScreenCase{true, 0, false},
                                           FirstScreenCase{false, 1, false}, FirstScreenCase{true, 3, false}));

TEST_F(StartFlowTest, AServiceThatNeverRegistersEndsTheFlowWithAnError)
{
    std::string startup = StartupDocument();
    // Must match the document's text character for character. The trailing comma belongs to it, so
    // that the list remains valid JSON once the object is cut out.
    const std::string installer =
        R"({ "name": "AssetDelivery", "components": [ { "$type": "AssetDeliveryInstaller" } ] },)";
    // If the fixture's text changes, the test stops here with a clear failure; erasing from a
    // position that was not found would throw.
    ASSERT_NE(startup.find(installer), std::string::npos);
    startup.erase(startup.find(installer), installer.size());
    // At 0.25 s a frame, ten seconds of game time pass in 40 frames.
    Start(startup, 0.25);
    Runtime().RunFrames(1);
    const Engine::Task<> flow = Context()->StartFlow();
    // A faulted task also counts as completed, so this wait ends on failure as well, and the next
    // line tells the two apart.
    ASSERT_TRUE(RunUntil([&] { return flow.IsCompleted(); }));
    EXPECT_TRUE(flow.IsFaulted());
    EXPECT_THAT(Engine::StartFailure::Reason(), HasSubstr("The asset-delivery service was not registered within 10 s"));
    EXPECT_FALSE(Running());
}

TEST_F(StartFlowTest, AtInfoLevelTheStartSaysItsOwnTextsAndListsTheStandInsOnce)
{
    Start();
    ASSERT_TRUE(RunUntilRunning());
    std::vector<std::string> info;
    for (const auto& entry : Log().Entries())
    {
        // The backend session's requests (after the sign-in) run beside the start, in their own time.
        const bool sessionRequest =
            entry.Logger == "Scripts.Runtime.Backend.BackendHttpClient" && entry.Message != "POST /public/auth/token";
        // Checked first, so that these entries are held to debug level and never enter the list,
        // whatever their level.
        if (entry.Logger == "Scripts.Runtime.Boothstrap.StandIns")
            EXPECT_EQ(entry.Level, Engine::LogLevel::Debug) << entry.Message;
        else if (entry.Level == Engine::LogLevel::Info && !sessionRequest)
            info.push_back(entry.Message);
    }
    // The exact sequence is required, so a new info message in the start has to be added here at
    // its place. The remote config line is matched by its beginning because its ending varies.
    EXPECT_THAT(info,
                ElementsAre("Start game flow", HasSubstr("ZelvanRemoteConfigService: RemoteConfig fetch status:"),
                            "#### ROI360: False", "The rate-us prompt is not in this build; its commands are left out",
                            "[VideoOfferPrepareService] Created host '[VideoOfferPrepareService_Host]' with the intro "
                            "and loop players; it survives scene changes.",
                            "POST /public/auth/token",
                            "Local stand-ins in use: consent, cloud SDK, analytics, local notifications."));
    // The search looks at the log whatever the level, which is why it finds an event that the info
    // list above does not contain.
    EXPECT_FALSE(LogLines("ANALYTICS : | game_start |").empty())
        << "the stand-ins' own lines are still there, at debug";
}
