/*
 * Drives AdventureService against fakes, a hand-moved clock and a scoped preference store. The
 * fixture keeps the settings and fakes for the whole test, while Start builds a new persistence
 * manager, timers manager and service over them, so a second Start acts as a restart of the game.
 * Tests usually prepare settings, fakes or a saved record first, then start, roll a run, move time
 * with Tick, and compare the live service with the record read back from preferences. The stats
 * formula is a static function and is checked without the fixture.
 */
#include "game/AdventureMode/AdventureService.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Testing/ManualClock.h"
#include "game/Adventure/IAdventureMapChoosingService.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/ConditionDefinitions/BattleProgressConditionDefinitions.h"
#include "game/ConditionDefinitions/RemoteConfigConditionDefinitions.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Heroes/Fraction.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/ProfileTesting/FakePerksService.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/UnlockedFactionCards.h"
#include "game/Rewards/PerksSettings.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Settings/AdventureSettings.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/TimersManager.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitTemplateConstrains.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Engine::Storage::Prefs;
using Scripts::Runtime::Adventure::AdventureData;
using Scripts::Runtime::Adventure::AdventureService;
using Scripts::Runtime::Adventure::AdventureState;
using Scripts::Runtime::Adventure::AdventureStats;
using Scripts::Runtime::Adventure::AdventureUserData;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Takes chance out of the choice of map: a roll gets 101 unless a test changes Map, so the
    // expected map id can be written down.
    class FixedMapChoice final : public Scripts::Runtime::Adventure::IAdventureMapChoosingService
    {
    public:
        ENGINE_DECLARE_BASES(FixedMapChoice, IAdventureMapChoosingService);
        int32_t ChooseMap() override { return Map; }
        int32_t Map = 101;
    };

    // Records the cleared map ids in call order and completes without suspending, so a test can
    // tell both which map a roll cleared and how often.
    class ClearingMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ClearingMaps, MapServiceStub);
        Engine::Task<void> ClearMapAsync(int32_t mapId, Engine::CancellationToken) override
        {
            Cleared.push_back(mapId);
            co_return;
        }
        std::vector<int32_t> Cleared;
    };

    // Each Start hands this same key to its new timers manager, so a timer saved by one start is
    // found again by the next.
    constexpr const char* TimersKey = "AdventureTestTimers";

    // The test's context with a general locator, which the unlock conditions read.
    class LocatingContext final : public Scripts::Runtime::Boothstrap::IZelvanGameContext
    {
    public:
        // Both arguments are kept by reference and must outlive this object. Everything except
        // GeneralLocator is forwarded to the inner context, so services registered there are the
        // ones found through this wrapper.
        LocatingContext(Scripts::Testing::FakeGameContext& inner,
                        Korvel::Framework::Core::ILocator<Engine::RootType>& general)
            : m_Inner(inner), m_General(general)
        {
        }

        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& ServiceLocator() const override
        {
            return m_Inner.ServiceLocator();
        }
        Scripts::Runtime::Boothstrap::IZelvanGameState* GameState() const override { return m_Inner.GameState(); }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return &m_General; }
        Korvel::Framework::Services::IDependencyManager<Korvel::Framework::Core::IService>& DependencyManager()
            const override
        {
            return m_Inner.DependencyManager();
        }

    private:
        Scripts::Testing::FakeGameContext& m_Inner;
        Korvel::Framework::Core::ILocator<Engine::RootType>& m_General;
    };

    class AdventureServiceTest : public ::testing::Test
    {
    protected:
        AdventureServiceTest()
        {
            // Five slots and 2400 for the best ten stacks; a straight curve over one arena whose
            // opponents are 1000 strong at every score.
            Army.Slots = 5;
            Army.Score = 2400;
            Settings.ArmyGeneratorSetup.bezier_p1 = {0.5f, 0.5f};
            // An advantage of 200 over the arena is handed back at 200 / 4 = 50 a run.
            Settings.GraceRuns = 4;
            Settings.AdventureLength = Engine::TimeSpan::FromHours(24);
            // Each entry is an arena rank, the adventure rank it gives and its resource modifier.
            // An arena past the list takes the last entry, so arena 5 gives rank 20 and 0.5.
            Settings.AdventureRankConfiguration = {{1, 10, 0.3f}, {2, 20, 0.5f}};
            auto ranks = Engine::DataAsset::Create<Scripts::Runtime::Arena::ArenaRankConfiguration>();
            Scripts::Runtime::Opponents::RankProgressDefinition rank;
            rank.Rank = 1;
            rank.TrophiesTo = 100;
            rank.OponentRange = {1000, 1000};
            ranks->RanksDefinition.push_back(rank);
            m_Arena->_rankConfiguration = ranks;
            Configuration.Arena = m_Arena.get();
            Progress.State.ArenaProgres.ArenaRank = 1;
            Progress.State.ArenaProgres.MaxArenaReached = 1;
            // Faction 5 has no perks; the second faction 2 is never found.
            for (int32_t id : {1, 2, 3, 4, 5, 2})
            {
                auto fraction = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
                fraction->m_Id = id;
                Factions.m_Fractions.emplace_back(fraction);
                // The perk factions end up as 1, 2, 3 and 4: the second 2 comes when four are
                // already listed, so the size limit keeps the repeat out.
                if (id != 5 && Perks.PerkFractions.size() < 4)
                    Perks.PerkFractions.emplace_back(fraction);
            }
            Remote.Record.AdventureEnabled = true;
            // Conditions look these two up in the general locator, while the service gets the same
            // objects through the descriptors in Start. A test that changes Progress or Remote
            // therefore changes what both see.
            m_General.Register(&Progress);
            m_General.Register(&Remote);
        }
        // The service and timers are shut down while the fakes and the preference store still
        // exist. The random source is shared by the whole process, so it is reset to keep one test
        // from affecting the next.
        ~AdventureServiceTest() override
        {
            Stop();
            Engine::Random::Reset();
        }

        // One start of the game over what the last one saved: the timers first, then the service.
        AdventureService& Start()
        {
            Stop();
            // Stop has already ended the old service, so the objects it used can be replaced. The
            // new manager has loaded nothing yet, so the service's state has to come from
            // preferences, as it would after a real restart.
            m_Context = std::make_unique<Scripts::Testing::FakeGameContext>();
            m_Manager =
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(m_Factory);
            m_Timers = std::make_unique<Scripts::Runtime::Timers::TimersManager>(&Clock, m_Manager.get(), TimersKey);
            m_Timers->Initialize();
            m_Timers->OnStart();
            m_Service = std::make_unique<AdventureService>(&Settings, nullptr, &Perks);
            // The manager and timers are new on every start, but the fakes are the same objects,
            // so their counters and state carry over. PerkList.Resets, for example, keeps counting
            // across restarts.
            m_Context->DependencyManager().Register(
                {Descriptor(m_Manager.get()), Descriptor(m_Timers.get()), Descriptor(&Choice), Descriptor(&Maps),
                 Descriptor(&PerkList), Descriptor(&Army), Descriptor(&Progress), Descriptor(&Configuration),
                 Descriptor(&Details), Descriptor(&Remote), Descriptor(&Cards), Descriptor(&Factions)});
            // This wrapper lives only until Start returns. The inner context and the general
            // locator behind it are fixture members and stay valid for as long as the service
            // runs.
            LocatingContext context(*m_Context, m_General);
            m_Service->Initialize(context);
            m_Service->OnStart();
            return *m_Service;
        }

        // The service is shut down before the timers it depends on. Only the service pointer is
        // cleared, so a second Stop, such as the one inside Start, skips the service but calls
        // DeInitialize on the same timers manager again.
        void Stop()
        {
            if (m_Service != nullptr)
                m_Service->DeInitialize();
            if (m_Timers != nullptr)
                m_Timers->DeInitialize();
            m_Service.reset();
        }

        // The timers manager's pass after the clock moved.
        void Tick(Engine::TimeSpan by)
        {
            Clock.Advance(by);
            Clock.Frame += 0.2f;
            m_Timers->OnUpdate();
        }

        // Blocks until the roll's task has finished, so the caller can check its results on the
        // next line.
        void Roll(AdventureService& service) { m_Runtime.Await(service.InitAdventureAsync({})); }

        // Reads the stored text rather than the service's memory, so a check on the result proves
        // that the service really saved.
        static AdventureData Saved()
        {
            return Engine::Reflect::FieldJson::FromJson<AdventureData>(
                Prefs::GetString(AdventureUserData::PersistenceKey));
        }

        // Plants a record as if an earlier session had written it. Call it before Start, because a
        // service that has already loaded its record would not pick this one up.
        static void Save(const AdventureData& data)
        {
            Prefs::SetString(AdventureUserData::PersistenceKey, Engine::Reflect::FieldJson::ToJson(data));
        }

        // Declared first so that it is built before, and destroyed after, everything that may
        // touch preferences.
        Engine::Storage::Testing::ScopedPrefs ScopedStore;
        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Runtime::Settings::AdventureSettings Settings;
        Scripts::Runtime::Settings::PerksSettings Perks;
        Scripts::Runtime::Heroes::FractionService Factions;
        Korvel::Framework::Testing::ManualClock Clock;
        FixedMapChoice Choice;
        ClearingMaps Maps;
        Scripts::Testing::FakePerksService PerkList;
        Scripts::Testing::InMemoryArmy Army;
        Scripts::Testing::InMemoryBattleProgress Progress;
        Scripts::Testing::FakeConfiguration Configuration;
        Scripts::Testing::PlayerDetailsStub Details;
        Scripts::Testing::FakeRemoteConfig Remote;
        Scripts::Testing::UnlockedFactionCards Cards;

    private:
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService m_Backend;
        // Built from m_Backend, so it has to be declared after it.
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory m_Factory{m_Backend};
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> m_Arena =
            Engine::DataAsset::Create<Scripts::Runtime::Configuration::ArenaConfiguration>();
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_General{false};
        // Members are destroyed in reverse order: the service goes first, then the timers, the
        // manager and the context. Reordering these lines would let an object outlive something it
        // points to.
        std::unique_ptr<Scripts::Testing::FakeGameContext> m_Context;
        std::unique_ptr<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration> m_Manager;
        std::unique_ptr<Scripts::Runtime::Timers::TimersManager> m_Timers;
        std::unique_ptr<AdventureService> m_Service;
    };

    // Builds a previous run from the two figures that carry over: the arena power, against which a
    // rise is measured, and the disadvantage still being paid back.
    AdventureStats Stats(float arenaPower, float disadvantage)
    {
        AdventureStats stats;
        stats.ArenaPower = arenaPower;
        stats.Disadvantage = disadvantage;
        return stats;
    }
} // namespace

// The carried disadvantage shrinks by the arena's rise, not below zero, then grows by advantage /
// grace runs and is capped at the advantage. With 1200 against 1000 after Stats(900, 150): 150 -
// 100 = 50, plus 200 / 4 = 50, gives 100 and a power of 1100. After Stats(1000, 190) the sum is
// 190 + 50 = 240, capped at 200. A player at or below the arena gets no disadvantage and plays at
// their own power.
TEST(AdventureStatsTest, TheDisadvantageAddsTheAdvantageBackOverTheGraceRuns)
{
    struct Case
    {
        const char* Name;
        float Player;
        float Arena;
        AdventureStats Previous;
        int32_t GraceRuns;
        float Disadvantage;
        float Power;
    };
    for (const Case& test : {
             Case{"carried 150 - 100, plus 200 / 4", 1200, 1000, Stats(900, 150), 4, 100, 1100},
             Case{"the first run", 1200, 1000, Stats(0, 0), 4, 50, 1050},
             Case{"a weaker player", 800, 1000, Stats(900, 150), 4, 0, 800},
             Case{"an even player", 1000, 1000, Stats(1000, 150), 4, 0, 1000},
             Case{"no grace run: the whole advantage at once", 1200, 1000, Stats(0, 0), 0, 200, 1200},
             Case{"no grace run and no advantage", 1000, 1000, Stats(0, 0), 0, 0, 1000},
             Case{"a negative grace count", 1200, 1000, Stats(0, 0), -3, 200, 1200},
             Case{"an arena rise beyond the carried part", 1200, 1000, Stats(800, 150), 4, 50, 1050},
             Case{"never above the advantage", 1200, 1000, Stats(1000, 190), 4, 200, 1200},
         })
    {
        const AdventureStats stats =
            AdventureService::CalculateStats(test.Player, test.Arena, test.Previous, test.GraceRuns);
        EXPECT_FLOAT_EQ(stats.Disadvantage, test.Disadvantage) << test.Name;
        EXPECT_FLOAT_EQ(stats.AdventurePower, test.Power) << test.Name;
        // Guards the division by the grace count: with 0 grace runs and no advantage, 0 / 0 would
        // give NaN.
        EXPECT_FALSE(std::isnan(stats.AdventurePower)) << test.Name;
        EXPECT_EQ(stats.PlayerPower, test.Player) << test.Name;
        EXPECT_EQ(stats.ArenaPower, test.Arena) << test.Name;
    }
}

TEST_F(AdventureServiceTest, ARollClearsTheMapResetsThePerksStartsTheTimerAndSavesTheRun)
{
    // The arena rises from 900 to 1000 between this run and the next, which uses up 100 of the 150
    // carried and leaves 50.
    AdventureData previous;
    previous.Info.AdventureStats = Stats(900, 150);
    Save(previous);
    Army.Score = 2400;
    Army.Slots = 5;
    Progress.State.ArenaProgres.MaxArenaReached = 1;
    AdventureService& service = Start();

    Roll(service);

    EXPECT_EQ(Maps.Cleared, std::vector<int32_t>{101});
    EXPECT_EQ(PerkList.Resets, 1);
    const AdventureData saved = Saved();
    EXPECT_EQ(saved.State, AdventureState::Initialized);
    EXPECT_EQ(saved.Info.MapId, 101);
    EXPECT_EQ(saved.Info.ArenaRank, 1);
    // 2400 / 10 x 5 slots against an arena of 1000: advantage 200, 50 carried and 50 new.
    EXPECT_FLOAT_EQ(saved.Info.AdventureStats.PlayerPower, 1200);
    EXPECT_FLOAT_EQ(saved.Info.AdventureStats.ArenaPower, 1000);
    EXPECT_FLOAT_EQ(saved.Info.AdventureStats.Disadvantage, 100);
    EXPECT_FLOAT_EQ(saved.Info.AdventureStats.AdventurePower, 1100);
    // Refers into the local copy taken after the first roll, so the comparison at the end still
    // holds the first run's id.
    const std::string& guid = saved.Info.AdventureGuid;
    ASSERT_EQ(guid.size(), 36u);
    // A 36-character id has its hyphens at 8, 13, 18 and 23, giving groups of 8, 4, 4, 4 and 12.
    // The remaining characters must be lowercase hex digits. The cast matters because isxdigit is
    // undefined for a negative char.
    for (size_t i = 0; i < guid.size(); ++i)
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-') << guid;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(guid[i])) && !std::isupper(guid[i])) << guid;
    ASSERT_NE(service.GetAdventureTimer(), nullptr);
    EXPECT_TRUE(service.GetAdventureTimer()->Running());
    EXPECT_EQ(service.GetAdventureTimer()->Expire(),
              service.GetAdventureTimer()->Started() + Settings.AdventureLength.TimeSpan());

    // A run exists: a second roll changes nothing.
    Roll(service);
    // The counts still stand at one, so the second roll neither cleared the map nor reset the
    // perks again.
    EXPECT_EQ(Maps.Cleared.size(), 1u);
    EXPECT_EQ(PerkList.Resets, 1);
    EXPECT_EQ(Saved().Info.AdventureGuid, guid);
}

// Restricted factions are drawn from those that are both unlocked and perk factions, without
// repeats. Unlocking 2, 9, 3, 2 leaves 2 and 3, so both are taken. Unlocking 4, 1, 2, 3, 9 leaves
// four candidates for three places, so the test checks membership and count rather than exact ids.
TEST_F(AdventureServiceTest, UpToThreeOfThePlayersPerkFactionsAreRestricted)
{
    struct Case
    {
        std::vector<int32_t> Unlocked;
        std::set<int32_t> RestrictedAmong;
        size_t Count;
    };
    // Faction 9 is no perk faction and stays playable.
    for (const Case& test : {Case{{2, 9, 3, 2}, {2, 3}, 2}, Case{{9}, {}, 0}, Case{{1, 2, 3}, {1, 2, 3}, 3},
                             Case{{4, 1, 2, 3, 9}, {1, 2, 3, 4}, 3}})
    {
        Cards.Unlock(test.Unlocked);
        AdventureService& service = Start();
        // The previous case's run was saved and comes back on Start. Without clearing it the roll
        // would do nothing and the old restrictions would be checked.
        service.ClearData();
        Roll(service);
        const std::vector<int32_t> restricted = service.GetAdventureInfo().RestrictedFractions;
        EXPECT_EQ(restricted.size(), test.Count);
        EXPECT_EQ(std::set<int32_t>(restricted.begin(), restricted.end()).size(), restricted.size()) << "no repeats";
        for (int32_t id : restricted)
            EXPECT_TRUE(test.RestrictedAmong.contains(id)) << id;
        const auto fractions = service.GetRestrictedFractions();
        ASSERT_EQ(fractions.size(), restricted.size());
        // The unit constraint must carry the same factions in the same order as
        // GetRestrictedFractions, so the two views of the restriction cannot drift apart.
        auto constraint = std::dynamic_pointer_cast<Scripts::Runtime::Units::FractionUnitTemplateConstrain>(
            service.GetUnitConstraints());
        ASSERT_NE(constraint, nullptr);
        std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> constrained;
        for (const auto& fraction : constraint->Fractions)
            constrained.push_back(fraction.Shared());
        EXPECT_EQ(constrained, fractions);
    }
}

// Stored ids are looked up one by one, and an unknown id keeps its place as null instead of being
// dropped. The fixture's list is 1, 2, 3, 4, 5, 2, so ids 3, 7, 5, 2 give entry 2, null, entry 4
// and entry 1. Callers must expect null entries.
TEST_F(AdventureServiceTest, TheRestrictedFactionsAreTheFactionServicesInStoredOrder)
{
    AdventureData data;
    data.Info.RestrictedFractions = {3, 7, 5, 2};
    data.State = AdventureState::Started;
    Save(data);
    AdventureService& service = Start();

    const auto& all = Factions.GetAllFractions();
    const std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> expected{all[2], nullptr, all[4], all[1]};
    EXPECT_EQ(service.GetRestrictedFractions(), expected) << "7 is no faction's id; 2 is the first faction 2";
    auto constraint =
        std::dynamic_pointer_cast<Scripts::Runtime::Units::FractionUnitTemplateConstrain>(service.GetUnitConstraints());
    ASSERT_NE(constraint, nullptr);
    std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> constrained;
    for (const auto& fraction : constraint->Fractions)
        constrained.push_back(fraction.Shared());
    EXPECT_EQ(constrained, expected);
    EXPECT_EQ(service.GetAdventureInfo().RestrictedFractions, data.Info.RestrictedFractions) << "the ids stay";
}

// A battle's power is a percentage of the run's modified power, times its own modifier. Here 2000
// x 0.5 = 1000, so the first battle gets 80 / 100 x 1000 x 1.2 = 960 and the second 50 / 100 x
// 1000 = 500.
TEST_F(AdventureServiceTest, TheMapsBattlesScaleByTheRunsPowerAndItsResourcesByTheArenasModifier)
{
    auto unscaled = Engine::DataAsset::Create<Scripts::Runtime::Interaction::PickableItemType>();
    unscaled->m_PickupId = 7;
    Settings.UnscaledResources.emplace_back(unscaled);
    Settings.AdventurePowerModifier = 0.5f;
    AdventureService& service = Start();
    // The getter returns a reference into the record, so the power can be set directly without
    // rolling a run.
    service.GetAdventureStats().AdventurePower = 2000;

    Scripts::Runtime::Map::Interactables::MapInteractablesSettings authored;
    authored.Battles.resize(2);
    authored.Battles[0].Power = 80;
    authored.Battles[0].DifficultyModificator = 1.2f;
    authored.Battles[1].Power = 50;
    authored.Battles[1].DifficultyModificator = 1;
    // Only the battle that names a hero is expected to come back with OverrideHeroStats set.
    authored.Battles[1].HeroReference = "heroes/Paladin";
    struct Case
    {
        int32_t ArenaRank;
        int32_t Type;
        int32_t Value;
        int32_t Scaled;
    };
    // Arena 1 gives 0.3; arena 5 has no configuration and takes the last one's 0.5.
    const std::vector<Case> cases{{1, 1, 1, 1}, {1, 1, 10, 3}, {5, 1, 9, 4}, {5, 1, 11, 6}, {5, 7, 9, 9}, {1, 7, 1, 1}};
    for (const Case& test : cases)
    {
        authored.Resources.clear();
        authored.Resources.emplace_back();
        authored.Resources[0].Type = test.Type;
        authored.Resources[0].Value = test.Value;
        // Changed after Start on purpose: the modifier follows the current arena rank on each
        // call, not the rank at start.
        Progress.State.ArenaProgres.ArenaRank = test.ArenaRank;

        const auto copy = service.GetMapInteractableSettingsOverride(authored);

        EXPECT_EQ(copy->Resources[0].Value, test.Scaled) << test.Value << " at arena " << test.ArenaRank;
        EXPECT_FLOAT_EQ(copy->Battles[0].Power, 960);
        EXPECT_FALSE(copy->Battles[0].OverrideHeroStats);
        EXPECT_FLOAT_EQ(copy->Battles[1].Power, 500);
        EXPECT_TRUE(copy->Battles[1].OverrideHeroStats);
    }
    EXPECT_EQ(authored.Battles[0].Power, 80) << "the authored records stay";
    Progress.State.ArenaProgres.ArenaRank = 1;
    EXPECT_EQ(service.GetAdventureRank(), 10);
    Progress.State.ArenaProgres.ArenaRank = 5;
    EXPECT_EQ(service.GetAdventureRank(), 20);
}

// Walks a run from Uninitialized through Initialized to Started and back. Finishing saves the
// state but keeps the figures, which the next roll needs for its carried disadvantage; only
// ClearData wipes them.
TEST_F(AdventureServiceTest, TheRunMovesThroughItsStates)
{
    Engine::Log::ScopedCapture log;
    AdventureService& service = Start();
    EXPECT_FALSE(service.IsAdventureInitialized());

    // Entering without a rolled run logs an error and leaves the state alone; it does not throw.
    m_Runtime.Await(service.EnterAdventureAsync({}));
    EXPECT_TRUE(log.Contains(AdventureService::InvalidStateError));
    EXPECT_EQ(service.State(), AdventureState::Uninitialized);

    Roll(service);
    EXPECT_TRUE(service.IsAdventureInitialized());
    EXPECT_FALSE(service.IsAdventureInProgress());

    // The run is started and saved before its map is looked up; this one names no map.
    EXPECT_THROW(m_Runtime.Await(service.EnterAdventureAsync({})), std::logic_error);
    EXPECT_TRUE(service.IsAdventureInProgress());
    EXPECT_EQ(Saved().State, AdventureState::Started);

    // A copy, not a reference, so the later comparison is against the values from before
    // FinishAdventure.
    const AdventureStats figures = service.GetAdventureStats();
    // Counted relative to this point because the roll has already reset the perks once.
    const int32_t resets = PerkList.Resets;
    service.FinishAdventure();
    EXPECT_EQ(PerkList.Resets, resets + 1);
    EXPECT_EQ(Saved().State, AdventureState::Uninitialized);
    EXPECT_FLOAT_EQ(Saved().Info.AdventureStats.AdventurePower, figures.AdventurePower) << "the figures stay";

    service.ClearData();
    EXPECT_EQ(Saved().Info.AdventureStats.AdventurePower, 0);
    EXPECT_TRUE(Saved().Info.AdventureGuid.empty());
}

TEST_F(AdventureServiceTest, TheTimerRunningOutEndsTheRunAlsoAcrossAStart)
{
    AdventureService& service = Start();
    // A timer never saved expires at the first pass, which ends no run here.
    Tick(Engine::TimeSpan::FromSeconds(1));
    Roll(service);
    // 23 hours is still inside the 24-hour run; the 2 hours below bring it to 25 and past the end.
    Tick(Engine::TimeSpan::FromHours(23));
    EXPECT_TRUE(service.IsAdventureInitialized());
    Tick(Engine::TimeSpan::FromHours(2));
    EXPECT_FALSE(service.IsAdventureInitialized());
    EXPECT_EQ(Saved().State, AdventureState::Uninitialized);

    // A run whose time ran out while the game was closed ends at the first pass.
    AdventureService& again = Start();
    Tick(Engine::TimeSpan::FromSeconds(1));
    Roll(again);
    // Shutting down before the clock moves means no pass sees the 30 hours go by, as when the game
    // is closed.
    Stop();
    Clock.Advance(Engine::TimeSpan::FromHours(30));
    AdventureService& restarted = Start();
    // Start alone does not end an overdue run. Until the first timers pass the service still
    // reports it as initialized.
    EXPECT_TRUE(restarted.IsAdventureInitialized());
    Tick(Engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(restarted.IsAdventureInitialized());

    // A new roll restarts the dropped timer.
    Roll(restarted);
    Tick(Engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(restarted.IsAdventureInitialized());
}

// Pins the stored format as well as the values: key names, their order and the number for Started,
// which is 2. Renaming or reordering fields, or renumbering the states, would break this test, and
// records already saved with the old form would be affected.
TEST_F(AdventureServiceTest, TheSavedRecordComesBackFieldForField)
{
    AdventureData data;
    data.Info.AdventureGuid = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    data.Info.MapId = 101;
    data.Info.ArenaRank = 3;
    data.Info.AdventureStats = {1200, 1000, 100, 1100};
    data.Info.RestrictedFractions = {3, 1};
    data.State = AdventureState::Started;
    const std::string json = Engine::Reflect::FieldJson::ToJson(data);
    size_t at = 0;
    for (const char* key :
         {"\"Info\"", "\"AdventureGuid\"", "\"MapId\":101", "\"ArenaRank\":3", "\"AdventureStats\"", "\"PlayerPower\"",
          "\"ArenaPower\"", "\"Disadvantage\"", "\"AdventurePower\"", "\"RestrictedFractions\":[3,1]", "\"State\":2"})
    {
        // Each search begins where the last key was found, so the keys must appear in this order
        // and not merely somewhere in the text.
        const size_t found = json.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in " << json;
        at = found;
    }
    Save(data);
    // Before the timers' first pass the start keeps the run.
    AdventureService& service = Start();
    EXPECT_TRUE(service.IsAdventureInProgress());
    EXPECT_EQ(service.GetAdventureInfo().AdventureGuid, data.Info.AdventureGuid);
    EXPECT_EQ(service.GetAdventureInfo().RestrictedFractions, data.Info.RestrictedFractions);
    EXPECT_FLOAT_EQ(service.GetModifiedAdventurePower(), 1100);
    service.GetAdventureStats().Disadvantage = 5;
    EXPECT_EQ(service.GetAdventureInfo().AdventureStats.Disadvantage, 5) << "the stats are the record's own";
    // No timer was saved with the run (a lost timer, a fresh install): the first pass ends it.
    Tick(Engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(service.IsAdventureInitialized());
    EXPECT_EQ(Saved().Info.AdventureGuid, data.Info.AdventureGuid) << "the finished run's record stays";
}

// The fixture turns the remote switch on and sets no unlock condition, which is enough to unlock
// the mode. Turning the switch off locks it again without a restart. With no arena condition the
// unlock arena is 0.
TEST_F(AdventureServiceTest, TheModeIsUnlockedOnlyByTheRemoteSwitchAndTheConditions)
{
    AdventureService& service = Start();
    EXPECT_TRUE(service.IsUnlocked());
    Remote.Record.AdventureEnabled = false;
    EXPECT_FALSE(service.IsUnlocked());
    EXPECT_EQ(service.GetUnlockArenaRank(), 0);
}

// The set is searched in order and the first arena condition decides, whatever the other entries
// are and whether the set joins them with And or Or. With a remote condition, arena 3 and arena 5
// the answer is 3, not the highest.
TEST_F(AdventureServiceTest, TheUnlockArenaIsTheFirstArenaConditionOfTheUnlockSet)
{
    using Scripts::Runtime::Conditions::ConditionCollection;
    using Scripts::Runtime::Conditions::ConditionEntry;
    const auto arena = [](int32_t number)
    {
        auto condition = std::make_shared<Scripts::Runtime::ConditionDefinitions::ArenaReachedCondition>();
        condition->Arena = number;
        return ConditionEntry{condition, true};
    };
    // A condition of another kind, placed before or after the arena ones to show that it is
    // skipped.
    const ConditionEntry remote{std::make_shared<Scripts::Runtime::ConditionDefinitions::IsOffersABTestEnabled>(),
                                false};
    struct Case
    {
        const char* Name;
        ConditionCollection Unlock;
        int32_t Arena;
    };
    using Scripts::Runtime::Rewards::ConditionType;
    for (const Case& test : {
             Case{"no condition set", {}, 0},
             Case{"no arena condition", {ConditionType::And, {remote}}, 0},
             Case{"the first of two, after another kind", {ConditionType::And, {remote, arena(3), arena(5)}}, 3},
             Case{"in an either-or set", {ConditionType::Or, {arena(7), remote}}, 7},
         })
    {
        // Set before Start, so that each case is read by a newly built service.
        Settings.AdventureUnlockCondition = test.Unlock;
        EXPECT_EQ(Start().GetUnlockArenaRank(), test.Arena) << test.Name;
    }
}
