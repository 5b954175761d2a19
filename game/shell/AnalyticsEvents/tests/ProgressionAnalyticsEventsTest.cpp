/*
 * Runs ten kinds of progression event against in-memory services and checks the exact text each
 * one sends. A World registers the services, starts the kinds and stops them again; a test then
 * publishes on the message bus, or raises a tutorial event, and reads what the fake analytics
 * received. The arena and map unlock kinds also keep a record in a slot repository owned by the
 * test, which lets a record pass from one World to the next. Since the bus is global, a message
 * reaches whatever is subscribed at that moment, so only one World may be alive at a time.
 */
#include "game/AnalyticsEvents/ProgressionAnalyticsEvents.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Goals/GoalValue.h"
#include "framework/Testing/ManualClock.h"
#include "framework/TutorialManager/ITutorialStep.h"
#include "framework/TutorialManager/Tutorial.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/Adventure/AdventureInfo.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/GameResult.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CinematicPlayedEventArgs.h"
#include "game/Events/InteractionEventArgs.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/QuestFinishedArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Map/MapInstance.h"
#include "game/MapGates/VipGateBehaviour.h"
#include "game/Merchant/MerchantBehaviour.h"
#include "game/Quests/ZelvanGoal.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapSettingsCollection.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;
using namespace Scripts::Runtime::AnalyticsEvents;
namespace Analytics = Scripts::Runtime::Analytics;
namespace Core = External_Assets::HexCombat::Scripts::Core;
namespace Map = Scripts::Runtime::Map;
using Value = Analytics::AnalyticsValue;

using EventKindTesting::SlotRepository;

namespace
{
    // Maps by id, each with its definition and progress record.
    class Maps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(Maps, Scripts::Testing::MapServiceStub);

        // Starts from the state the base stub gives and lays the definition and the new flag over
        // it. An id that was never added gets a null definition. The pointer is borrowed from
        // Definitions, so adding the same id again can leave an earlier state pointing at a
        // destroyed definition.
        Map::MapState GetMap(int32_t id) override
        {
            Map::MapState state = MapServiceStub::GetMap(id);
            const auto found = Definitions.find(id);
            state.Definition = found != Definitions.end() ? found->second.get() : nullptr;
            state.IsNew = New.count(id) > 0;
            return state;
        }
        Map::MapDefinition& Add(int32_t id, const std::string& scene, bool hidden = false)
        {
            auto definition = std::make_shared<Map::MapDefinition>();
            definition->Id = id;
            definition->SceneName = scene;
            definition->Hidden = hidden;
            Definitions[id] = definition;
            return *definition;
        }
        // The flag is set before GetMap builds the state, because the state takes its IsNew from
        // the set. It stays set until a later Load of the same id with isNew false.
        void Load(int32_t id, bool isNew)
        {
            if (isNew)
                New.insert(id);
            else
                New.erase(id);
            // Lives on the stack, so listeners may use the pointer only during the publish.
            Map::MapInstance instance(GetMap(id));
            Messages::Publish(ChannelId::Map::MAP_LOADED, id, &instance);
        }

        bool IsVipGate(int32_t objectId) const override { return VipGates.count(objectId) > 0; }
        // A map outside every group yields null, which the tap test relies on for its empty
        // place_type.
        Scripts::Runtime::Settings::MapSettingsCollection* GetMapCollection(int32_t id) const override
        {
            const auto found = Collections.find(id);
            return found != Collections.end() ? found->second : nullptr;
        }

        std::map<int32_t, std::shared_ptr<Map::MapDefinition>> Definitions;
        std::set<int32_t> New;
        std::set<int32_t> VipGates;
        std::map<int32_t, Scripts::Runtime::Settings::MapSettingsCollection*> Collections;
    };

    // A group of maps known to analytics by the name given.
    class NamedMaps final : public Scripts::Runtime::Settings::MapSettingsCollection
    {
    public:
        // The name is a member inherited from the collection, so a small subclass can set it
        // without loading an asset.
        explicit NamedMaps(std::string name) { m_AnalyticsName = std::move(name); }
    };

    // A map object step that is neither a merchant nor a gate.
    class OtherStep final : public Scripts::Runtime::Interaction::IInteractionBehaviour
    {
    public:
        void Setup(Scripts::Runtime::Interaction::IInteractable*) override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::IInteractionResult>> OnInteraction(
            Scripts::Runtime::Interaction::IInteractable*) override
        {
            co_return nullptr;
        }
    };

    // A step known by its place in its tutorial.
    class Step final : public Korvel::Framework::TutorialManager::ITutorialStep
    {
    public:
        // The tutorial is borrowed and may be null, which one test uses for a step that belongs to
        // none.
        Step(int index, Korvel::Framework::TutorialManager::Tutorial* tutorial) : m_Index(index), m_Tutorial(tutorial)
        {
        }
        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext&) override {}
        void DeInitialize() override {}
        int Index() const override { return m_Index; }
        void SetIndex(int index) override { m_Index = index; }
        bool Completed() const override { return true; }
        void SetCompleted(bool) override {}
        Korvel::Framework::TutorialManager::Tutorial* Tutorial() const override { return m_Tutorial; }
        Engine::Event<int>& OnCompleted() override { return m_Completed; }
        void Complete() override {}
        void Setup(Korvel::Framework::Screens::IScreenView*,
                   Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay*,
                   Korvel::Framework::TutorialManager::Tutorial*) override
        {
        }
        void Start() override {}
        Engine::Task<> StartAsync() override { co_return; }

    private:
        int m_Index;
        Korvel::Framework::TutorialManager::Tutorial* m_Tutorial;
        Engine::Event<int> m_Completed;
    };

    struct World
    {
        // The repository is borrowed, not copied: the slots must outlive the World, and what the
        // kinds save stays readable in them afterwards.
        explicit World(SlotRepository& slots) : repository(&slots)
        {
            // The services are registered before the kinds are initialized, since each kind is
            // handed this context when it starts.
            context.DependencyManager().Register(&maps);
            context.DependencyManager().Register(&progress);
            context.DependencyManager().Register(&clock);
            context.DependencyManager().Register(&tutorials);
            // For the kinds given the repository, the event name is also the key of their slot, so
            // the tests look up the record under the same text.
            kinds.push_back(std::make_unique<ArenaUnlockAnalyticEvent>(&analytics, repository, "arena_unlock"));
            kinds.push_back(std::make_unique<MapPlayAnalyticsEvent>(&analytics, "map_left"));
            kinds.push_back(std::make_unique<MapUnlockAnalyticsEvent>(&analytics, repository, "map_unlock"));
            kinds.push_back(std::make_unique<MapPremiumGateUnlockAnalyticsEvent>(&analytics, "premium_unlock"));
            kinds.push_back(std::make_unique<VideoWatchedEvent>(&analytics, "video_watched"));
            kinds.push_back(std::make_unique<ProgressResetEvent>(&analytics, "progress_reset"));
            kinds.push_back(std::make_unique<MapVipGateUnlockAnalyticsEvent>(&analytics, "vip_unlock"));
            kinds.push_back(std::make_unique<QuestCompletedAnalyticsEvent>(&analytics, "quest_completed"));
            kinds.push_back(std::make_unique<TutorialStepCompletedAnalyticsEvent>(&analytics, "tutorial_step"));
            kinds.push_back(std::make_unique<InteractionEvent>(&analytics, "tap_object"));
            EventKindTesting::InitializeAll(kinds, context);
        }
        // The kinds are stopped here, while the services they were started with still exist. The
        // bus is cleared as well, so nothing from this World hears the next one's messages.
        ~World() { EventKindTesting::DeInitializeAll(kinds); }
        std::vector<std::string> Sent() const { return EventKindTesting::SentTexts(analytics); }

        // Static because it touches no member: the battle travels over the bus to the kinds that
        // are subscribed. The result and its statistics are built anew for each call.
        static void Battle(std::shared_ptr<Core::BattleSourceData> source, bool won)
        {
            auto stats = std::make_shared<Analytics::BattleStatistics>();
            stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
            stats->PlayerOneResult->Win = won;
            Core::BattleResult result(stats);
            result.Source = std::move(source);
            Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, &result);
        }
        static void MoveArena(int32_t to, bool isNew)
        {
            Scripts::Events::PlayerMovedArenaArgs move;
            move.MovedTo = to;
            move.IsNewArena = isNew;
            Messages::Publish(ChannelId::ARENA_MOVED, &move);
        }

        Analytics::IAnalyticsRepository* repository;
        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        Maps maps;
        Scripts::Testing::InMemoryBattleProgress progress;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeTutorialManager tutorials;
        // Declared last and so destroyed first, before the analytics and the services the kinds
        // were given.
        std::vector<std::unique_ptr<GameAnalyticsEventBase>> kinds;
    };
} // namespace

TEST(ProgressionAnalyticsEventsTest, ANewArenaReportsTheArenaBattlesSinceTheLastOne)
{
    // Declared outside the block, so that the second World below starts from the record the first
    // one left.
    SlotRepository slots;
    {
        World world(slots);
        // With empty slots even the first move sends a report, so this one only starts the record,
        // and its event is cleared before the battles are fought.
        World::MoveArena(3, true);
        world.analytics.Backend.Events.clear();
        World::Battle(std::make_shared<Core::ArenaSourceData>(3), true);
        // A map battle in between must not count: were it included, the report would show two
        // losses and four battles.
        World::Battle(std::make_shared<Core::MapSourceData>(1, 1), false);
        World::Battle(std::make_shared<Core::ArenaSourceData>(3), false);
    }
    // The record outlives the run.
    World world(slots);
    // The saved win and loss plus this win make 2 won and 1 lost of 3 played, and 2 / 3 is rounded
    // to 0.67.
    World::Battle(std::make_shared<Core::ArenaSourceData>(3), true);
    World::MoveArena(4, true);
    // A move back to an arena that is not new sends nothing, so the list below still holds one
    // event.
    World::MoveArena(3, false);

    EXPECT_EQ(world.Sent(), std::vector<std::string>{"arena_unlock: session_guid=session, last_arena_battle_lost=1, "
                                                     "last_arena_battle_played=3, last_arena_battle_winrate=0.67, "
                                                     "last_arena_battle_won=2, arena_id=4"});
    // Checks the stored value as well as the text: the rate must be a float already rounded to
    // 0.67.
    EXPECT_EQ(*world.analytics.Backend.Events[0].Find("last_arena_battle_winrate"), Value(0.67f));
    // After the report the record starts again at zero for the new arena.
    EXPECT_NE(slots.Slots["arena_unlock"].find("\"BattlesWon\":0"), std::string::npos) << slots.Slots["arena_unlock"];
}

TEST(ProgressionAnalyticsEventsTest, TheFirstMoveOfARunReportsArenaZeroEvenToAnOldArena)
{
    SlotRepository slots;
    World world(slots);
    // With no record saved the report names arena 0, not arena 2, and a win rate of -1 stands for
    // no battles played, where 0 would mean that all were lost. The second move finds a record and
    // is not to a new arena, so it is silent.
    World::MoveArena(2, false);
    World::MoveArena(1, false);
    EXPECT_EQ(world.Sent(), std::vector<std::string>{"arena_unlock: session_guid=session, last_arena_battle_lost=0, "
                                                     "last_arena_battle_played=0, last_arena_battle_winrate=-1, "
                                                     "last_arena_battle_won=0, arena_id=0"});
}

TEST(ProgressionAnalyticsEventsTest, ANewMapReportsTheNewestMapBeforeItUnlessItIsHidden)
{
    SlotRepository slots;
    World world(slots);
    world.maps.Add(1, "Valley");
    world.maps.Add(2, "Secret", true);
    world.maps.Add(3, "Peaks");
    // The first new map has no earlier map to report, so it starts a record and sends nothing.
    world.maps.Load(1, true);
    // This win goes into Valley's record, which is dropped unreported when the hidden map replaces
    // it. The arena battle after it does not count towards a map.
    World::Battle(std::make_shared<Core::MapSourceData>(4, 1), true);
    World::Battle(std::make_shared<Core::ArenaSourceData>(1), false);
    world.maps.Load(2, true);
    EXPECT_TRUE(world.Sent().empty()) << "a hidden map starts a record without a report";
    World::Battle(std::make_shared<Core::MapSourceData>(4, 2), false);
    // Loading a known map again leaves the record with Secret, so the loss above is kept.
    world.maps.Load(1, false);
    World::Battle(std::make_shared<Core::MapSourceData>(4, 1), true) /* not the newest map: not counted */;
    // The report describes the map before the new one: Secret, with 1 loss in 1 battle. The rate
    // is 0 and not -1, because a battle was played. A hidden map can therefore appear in a report,
    // though loading it triggers none.
    world.maps.Load(3, true);

    EXPECT_EQ(world.Sent(), std::vector<std::string>{"map_unlock: session_guid=session, map_name=Secret, "
                                                     "last_map_battle_lost=1, last_map_battle_played=1, "
                                                     "last_map_battle_winrate=0, last_map_battle_won=0"});
    // The record has moved on to the map just loaded.
    EXPECT_NE(slots.Slots["map_unlock"].find("\"Map\":\"Peaks\""), std::string::npos);
}

TEST(ProgressionAnalyticsEventsTest, LeavingTheEnteredMapReportsItsProgressAndTime)
{
    SlotRepository slots;
    World world(slots);
    world.maps.Add(5, "Valley");
    world.maps.Add(6, "Secret", true);
    // A reference into the stub's own data, so the two fields set below belong to map 5 itself and
    // not to a copy.
    auto& data = world.maps.Data[5];
    data.ProgresInteractablesCount = 3;
    data.ActiveInteractables = {1, 2};
    world.clock.Frame = 10;
    Messages::Publish(ChannelId::Map::MAP_ENTER, 1, 5);
    // The clock moves 42.5 seconds on while the map is open. Leaving map 7 does not match the
    // entered map 5, so nothing is sent.
    world.clock.Frame = 52.5f;
    Messages::Publish(ChannelId::Map::MAP_LEFT, 7);
    // Entering again restarts the time at 52.5. The leave that follows comes at the same moment
    // and reports 0, where a start kept from the first entry would give 42.5.
    Messages::Publish(ChannelId::Map::MAP_ENTER, 1, 5);
    Messages::Publish(ChannelId::Map::MAP_LEFT, 5);
    // The first leave ended the visit, so a repeated one has nothing to report.
    Messages::Publish(ChannelId::Map::MAP_LEFT, 5);
    Messages::Publish(ChannelId::Map::MAP_ENTER, 1, 6);
    Messages::Publish(ChannelId::Map::MAP_LEFT, 6);

    const std::vector<std::string> sent = world.Sent();
    ASSERT_EQ(sent.size(), 1u) << "another map's id, a second leave and a hidden map send nothing";
    const auto& left = world.analytics.Backend.Events[0];
    EXPECT_EQ(*left.Find("map_name"), Value(std::string("Valley")));
    // The expected share comes from the same calculation the game uses, rounded to two places, so
    // this checks that the value is passed on and rounded, not the formula.
    EXPECT_EQ(*left.Find("progress"),
              Value(Engine::MathCs::Round(static_cast<double>(Map::MapState::CalculateProgress(data)), 2)));
    EXPECT_EQ(*left.Find("time_spent_in_map"), Value(0.0f)) << "entered again at 52.5";
}

TEST(ProgressionAnalyticsEventsTest, TheShareOfACinematicWatched)
{
    struct Case
    {
        double watched;
        double total;
        int32_t percent;
    };
    // Exactly 99 % stays 99: the threshold is the single-precision 0.99, a little above.
    for (const Case& c : std::vector<Case>{{9.95, 10, 100}, {9.9, 10, 99}, {9.8, 10, 98}, {0, 0, 0}, {5, 10, 50}})
        EXPECT_EQ(VideoWatchedEvent::PercentageWatched(c.watched, c.total), c.percent) << c.watched << "/" << c.total;

    SlotRepository slots;
    World world(slots);
    Scripts::Runtime::Events::CinematicPlayedEventArgs played;
    played.VideoName = "intro";
    played.CinematicSource = Scripts::Runtime::Events::CinematicSource::MapInfoPopup;
    played.CinematicSkipped = true;
    played.WatchedSeconds = 4.5;
    played.CinematicLengthSeconds = 9;
    played.WatchedFrames = 135;
    played.CinematicFramesCount = 270;
    Messages::Publish(ChannelId::Cinematic::CINEMATIC_PLAYED, &played);
    // The same arguments go out again with 11 as the source. That must neither throw nor send,
    // which is why the list below holds one event.
    played.CinematicSource = static_cast<Scripts::Runtime::Events::CinematicSource>(11);
    EXPECT_NO_THROW(Messages::Publish(ChannelId::Cinematic::CINEMATIC_PLAYED, &played));

    // No map name was set, so the field is sent empty and not left out. The share comes from the
    // seconds: 4.5 of 9 is 50.
    EXPECT_EQ(world.Sent(),
              std::vector<std::string>{"video_watched: session_guid=session, video_clip=intro, map_name=, "
                                       "trigger=map_info_popup, skipped=True, seconds_watched=4.5, "
                                       "seconds_total=9, frames_watched=135, frames_total=270, "
                                       "percentage_watched=50"});
    // The text alone cannot tell number types apart, so the frame count is also compared as an
    // unsigned 64-bit value.
    EXPECT_EQ(*world.analytics.Backend.Events[0].Find("frames_total"), Value(uint64_t{270}));
}

TEST(ProgressionAnalyticsEventsTest, PremiumGatesAndAProgressResetSendTheirFigures)
{
    SlotRepository slots;
    World world(slots);
    auto gems = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    gems->SetName("Gems");
    Korvel::Framework::Currencies::CurrencyChange price;
    price.Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems);
    price.Value = 150;
    Scripts::Runtime::Adventure::AdventureInfo adventure;
    adventure.AdventureGuid = "run-1";
    adventure.ArenaRank = 5;
    Map::MapDefinition definition;
    definition.SceneName = "Isles";
    Scripts::Runtime::Events::PremiumGateUnlockEventArgs opened;
    // The arguments borrow the definition, the adventure and the price from this test's stack, so
    // all three must stay alive during the publish.
    opened.MapDefinition = &definition;
    opened.AdventureInfo = &adventure;
    opened.Price = &price;
    opened.MapProgress = 0.5f;
    Messages::Publish(ChannelId::Map::PREMIUM_ZONE_OPENED, &opened);
    // Set before the message goes out, because the reset report reads the highest arena from the
    // progress service; the message itself carries no data.
    world.progress.State.ArenaProgres.MaxArenaReached = 7;
    Messages::Publish(ChannelId::User::CLEAR_USER_DATA);

    EXPECT_EQ(world.Sent(),
              (std::vector<std::string>{"premium_unlock: session_guid=session, map_name=Isles, adventure_uid=run-1, "
                                        "price_name=Gems, price_amount=150, arena_id=5, current_map_progress=0.5",
                                        "progress_reset: session_guid=session, max_arena_id=7"}));
}

TEST(ProgressionAnalyticsEventsTest, AVipGateOnTheLoadedMapAndAFinishedQuestAreReported)
{
    SlotRepository slots;
    World world(slots);
    world.maps.Add(5, "Valley");
    world.maps.VipGates = {40};
    Map::MapInstance loaded(world.maps.GetMap(5));
    // The gate message holds only an object id, so the map's name in the report has to come from
    // the service's current map.
    world.maps.Current = &loaded;
    // Object 41 is not among the VIP gates and must send nothing; 40 is, and gives the one report.
    Messages::Publish(ChannelId::Map::EXHAUST_INTERACTABLE, 41);
    Messages::Publish(ChannelId::Map::EXHAUST_INTERACTABLE, 40);
    auto goal = Engine::DataAsset::Create<Scripts::Runtime::Quests::ZelvanGoal>();
    // The goal's asset name is what arrives as quest_ID, while the type is the text handed to
    // Create.
    goal->SetName("Win_Three_Battles");
    Korvel::Framework::Goals::GoalValue<Scripts::Runtime::Quests::ZelvanGoal> quest(goal, {});
    Messages::Publish(ChannelId::QUEST_FINISHED, Scripts::Runtime::Events::QuestFinishedArgs::Create(&quest, "daily"));

    EXPECT_EQ(world.Sent(),
              (std::vector<std::string>{"vip_unlock: session_guid=session, map_name=Valley, current_map_progress=0",
                                        "quest_completed: session_guid=session, quest_type=daily, "
                                        "quest_ID=Win_Three_Battles"}));
}

TEST(ProgressionAnalyticsEventsTest, ACompletedTutorialStepNamesItsTutorialAndItsPlace)
{
    SlotRepository slots;
    World world(slots);
    auto definition = Engine::DataAsset::Create<Korvel::Framework::TutorialManager::TutorialDefinition>();
    definition->SetName("First_Battle");
    Korvel::Framework::TutorialManager::Tutorial tutorial(definition, {});
    Step step(2, &tutorial);
    world.tutorials.OnTutorialStepCompleted().Invoke(step);
    // A step without a tutorial has no name to report. It must be passed over without touching the
    // null pointer, so the list keeps one event.
    Step loose(0, nullptr);
    world.tutorials.OnTutorialStepCompleted().Invoke(loose);

    EXPECT_EQ(world.Sent(),
              std::vector<std::string>{"tutorial_step: session_guid=session, step_number=2, step_id=First_Battle"});
}

TEST(ProgressionAnalyticsEventsTest, ATappedMerchantOrGateNamesTheObjectAndItsPlace)
{
    namespace Behaviours = Scripts::Runtime::Interaction::Behaviours;
    // Comes before the objects because they are created in its main scene. They are shared by all
    // the cases below, while each case gets a fresh World.
    Engine::Testing::HeadlessRuntime runtime;
    auto* merchant =
        Engine::SceneObject::Create("Merchant", runtime.MainScene())->AddComponent<Behaviours::MerchantBehaviour>();
    auto* vipGate =
        Engine::SceneObject::Create("VipGate", runtime.MainScene())->AddComponent<Behaviours::VipGateBehaviour>();
    auto* premiumGate =
        Engine::SceneObject::Create("PremiumGate", runtime.MainScene())->AddComponent<Behaviours::VipGateBehaviour>();
    // Both gates use the same component class, and this flag alone makes the report say
    // premium_zone instead of vip_zone.
    premiumGate->m_PremiumZoneGateVariant = true;
    OtherStep other;
    NamedMaps campaign("main_campaign");

    struct Case
    {
        Scripts::Runtime::Interaction::IInteractionBehaviour* behaviour;
        int32_t map;
        std::vector<std::string> sent;
    };
    // The last two cases, a behaviour of another type and none at all, expect an empty list: such
    // taps are ignored without an error.
    const std::vector<Case> cases{
        {merchant, 5, {"tap_object: session_guid=session, object=merchant, place_type=main_campaign, place_id=Valley"}},
        {vipGate, 6, {"tap_object: session_guid=session, object=vip_zone, place_type=, place_id=Isles"}},
        {premiumGate,
         5,
         {"tap_object: session_guid=session, object=premium_zone, place_type=main_campaign, place_id=Valley"}},
        {&other, 5, {}},
        {nullptr, 5, {}},
    };
    for (const Case& c : cases)
    {
        SlotRepository slots;
        World world(slots);
        // Only map 5 belongs to a group, so the case on map 6 is sent with an empty place_type.
        world.maps.Collections[5] = &campaign;
        Map::MapDefinition& definition = world.maps.Add(c.map, c.map == 5 ? "Valley" : "Isles");
        int heardAfter = 0;
        auto after = [&heardAfter](Scripts::Runtime::Events::InteractionEventArgs*) { ++heardAfter; };
        Engine::Delegate<void(Scripts::Runtime::Events::InteractionEventArgs*)> listener(after);
        // Added after the kinds have subscribed, to show that the message still reaches other
        // listeners when the kind does not report the tap.
        Messages::Subscribe(ChannelId::Map::OBJECT_INTERACTED, listener);

        Scripts::Runtime::Events::InteractionEventArgs args;
        args.InteractionBehaviour = c.behaviour;
        args.MapDefinition = &definition;
        EXPECT_NO_THROW(Messages::Publish(ChannelId::Map::OBJECT_INTERACTED, &args));
        EXPECT_EQ(world.Sent(), c.sent) << (c.behaviour != nullptr ? "" : "no behaviour");
        EXPECT_EQ(heardAfter, 1) << "another object is not reported, and the map still hears the tap";
        // The listener refers to a counter local to this pass of the loop, so it is taken off the
        // bus before the counter goes out of scope.
        Messages::Unsubscribe(ChannelId::Map::OBJECT_INTERACTED, listener);
    }
}

TEST(ProgressionAnalyticsEventsTest, NothingIsSentAfterDeInitialize)
{
    SlotRepository slots;
    World world(slots);
    // The World's destructor stops the kinds once more, so DeInitialize has to bear being called
    // twice.
    for (auto& kind : world.kinds)
        kind->DeInitialize();
    // On a running World this move would send arena_unlock and the message after it
    // progress_reset. The bus has not been cleared yet, so the silence shows that the kinds let go
    // of their channels themselves.
    World::MoveArena(2, true);
    Messages::Publish(ChannelId::User::CLEAR_USER_DATA);
    EXPECT_TRUE(world.analytics.Backend.Events.empty());
}
