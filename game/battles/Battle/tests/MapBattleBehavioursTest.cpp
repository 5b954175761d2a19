/*
 * Runs the steps of a map battle, from loading an army's record to paying out after the fight,
 * against in-memory services in a headless runtime. The fixture puts one interactable object with
 * a battle behaviour in a scene and registers recording fakes that share one journal, so a test
 * can check the order of calls across services. A test sets the outcome first, then runs the
 * interaction to see what the battle service was given, or runs the object's after-steps over a
 * result, or both in that order. The second fixture adds dungeons and promotions for the steps
 * that end a battle in their own way. Most expectations compare pointers, so they tell a shared
 * object from a copy of it.
 */
#include "engine/assets/Catalog.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/CardRewardAfterBattleWon.h"
#include "game/Battle/ChestRewardForBattleWon.h"
#include "game/Battle/CurrencyRewardsForBattleFinishedBehaviour.h"
#include "game/Battle/DungeonRewardForBattleFinished.h"
#include "game/Battle/IBattleService.h"
#include "game/Battle/ShowBattleResultFinishedBehaviour.h"
#include "game/Battle/StartBattleBehaviour.h"
#include "game/Battle/UnitPromotionRewardForBattleFinished.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/ICombatModification.h"
#include "game/Combat/Players/Hero.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/Behaviours/IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour.h"
#include "game/Interaction/Behaviours/SuddenEngagementBehaviour.h"
#include "game/Interaction/CardPickableItemType.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/Extensions/IMapExtensionsService.h"
#include "game/Map/Interactables/InteractableSettings.h"
#include "game/Map/MapInstance.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/RewardsSetupCollection.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/ScreensTesting/ChestSlotsServiceStub.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/UnitTemplateConstrains.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
namespace Core = External_Assets::HexCombat::Scripts::Core;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
using Scripts::Runtime::Map::Interactables::BattleInteractableSettings;

namespace
{
    // An effect that does nothing when applied and declines to apply at all, so the tests can
    // follow it through lists by identity without it changing a combat.
    class Buff final : public Core::IUnitCombatEffect
    {
    public:
        std::string Name() const override { return "Buff"; }
        bool Bonus() const override { return true; }
        void FillViewContext(Scripts::Runtime::Presentation::CombatModificatorViewContext&) override {}
        bool ShouldApply(Core::BattleContext&, Core::IUnit*) override { return false; }
        Engine::Task<void> ApplyAsync(Core::BattleContext&, Core::IUnit*, Engine::CancellationToken) override
        {
            // The co_return makes this a coroutine, so the caller gets a task that completes
            // instead of a function without a return value.
            co_return;
        }
    };

    // Each call makes a new object. Lists of effects are compared by shared pointer, so two buffs
    // with the same name still count as different, and an expected list proves which buff came
    // from where.
    std::shared_ptr<Core::IUnitCombatEffect> NewBuff()
    {
        return std::make_shared<Buff>();
    }

    // The battle service as a map battle sees it: it writes down what it is asked and answers
    // the set-up and the result the test gives it.
    class RecordingBattles final : public Scripts::Runtime::Battle::IBattleService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingBattles, Scripts::Runtime::Battle::IBattleService);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        // There is no co_return in this body, so it is a plain function and the exception leaves
        // the call itself rather than waiting in a task. A map battle that strays into the arena
        // path fails at once.
        Engine::Task<> ArenaCombat() override { throw std::logic_error("not a map battle"); }
        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup> setup,
                                                                std::shared_ptr<BattleSourceData> source) override
        {
            // Result is read when the fight starts, so a test must set it before it runs the
            // interaction. Left unset, the behaviour would receive a null result.
            Journal->push_back("start");
            Started = setup;
            StartSource = source;
            co_return Result;
        }
        Engine::Task<> ProcessBattleRewards(std::shared_ptr<BattleResult> result) override
        {
            // The pointer comparison puts an identity check into the journal: a step that passes
            // on a copy, or the result of an earlier battle, writes "grant another" and fails the
            // comparison of the whole journal.
            Journal->push_back(result == Result ? "grant" : "grant another");
            co_return;
        }
        // Closing without the popup takes a reference and writes the same word for any result, so
        // unlike "show" and "grant" this entry says nothing about which result was passed.
        void CloseCombat(const BattleResult&) override { Journal->push_back("close"); }
        Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult> result) override
        {
            Journal->push_back(result == Result ? "show" : "show another");
            co_return;
        }
        // The direct way to a set-up. It is handed no battle source, so PrepareSource stays as it
        // was when a battle goes through here.
        std::shared_ptr<CombatSetup> CreateCombatSetup(const BattleSetup& setup, const HeroSetup&,
                                                       std::shared_ptr<BattleEnvironmentSetup> arena) override
        {
            Journal->push_back("create");
            Record(setup, arena);
            return Setup;
        }
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const BattleSetup& setup, const HeroSetup&,
                                                                 std::shared_ptr<BattleEnvironmentSetup> arena,
                                                                 std::shared_ptr<BattleSourceData> source) override
        {
            Journal->push_back("prepare");
            Record(setup, arena);
            PrepareSource = source;
            // Setup stands for the player's answer to the pre-fight: the default object means the
            // battle goes ahead, and a test that sets it to null makes the player back out.
            co_return Setup;
        }
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const Scripts::AI::Opponents::GeneratedOpponent&,
                                                                 std::shared_ptr<BattleEnvironmentSetup>,
                                                                 std::shared_ptr<BattleSourceData>) override
        {
            // Opponents generated by the AI do not belong to a battle on the map, so reaching this
            // overload fails the test instead of passing unnoticed.
            throw std::logic_error("not a map battle");
        }
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards&) override {}
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>&, int32_t) override {}
        void SetCardRewards(const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>&) override
        {
        }

        // Points into the fixture and is null until the fixture's constructor sets it. Every
        // recorded call dereferences it without a check.
        std::vector<std::string>* Journal = nullptr;
        std::shared_ptr<CombatSetup> Setup = std::make_shared<CombatSetup>();
        std::shared_ptr<BattleResult> Result;
        std::shared_ptr<Scripts::Runtime::Rewards::RewardsSetupCollection> Offered;
        // Tells "no set-up was asked for" from "a set-up was asked for with null rewards", which
        // Offered alone cannot do because it is null in both cases.
        bool OfferedSet = false;
        std::shared_ptr<BattleEnvironmentSetup> Arena;
        std::shared_ptr<BattleSourceData> PrepareSource;
        std::shared_ptr<BattleSourceData> StartSource;
        std::shared_ptr<CombatSetup> Started;

    private:
        // Shared by both ways of building a set-up, so a test can read Offered and Arena whether
        // or not the pre-fight was skipped. A later battle overwrites what an earlier one left.
        void Record(const BattleSetup& setup, std::shared_ptr<BattleEnvironmentSetup> arena)
        {
            Offered = setup.PossibleRewards;
            OfferedSet = true;
            Arena = std::move(arena);
        }
    };

    // Map extensions that add one buff before the battle and write down what they are told.
    class BuffingExtensions final : public Scripts::Runtime::Map::IMapExtensionsService
    {
    public:
        ENGINE_DECLARE_BASES(BuffingExtensions, Scripts::Runtime::Map::IMapExtensionsService);

        void PreBattle(const BattleSetup&, const HeroSetup&, Core::BattleEnvironmentSetup& environment) override
        {
            Journal->push_back("pre");
            // The buff list is optional. It must exist before the push below, since dereferencing
            // an empty optional is undefined behaviour.
            if (!environment.Unitbuffs)
                environment.Unitbuffs.emplace();
            // The same object is added before every battle. If two battles shared one environment
            // it would appear twice in the list, which is how a leak from one battle into the next
            // shows up.
            environment.Unitbuffs->push_back(Added);
        }
        void PostBattle(const BattleSetup&, const HeroSetup&, Core::BattleEnvironmentSetup&,
                        const Core::BattleResult* result) override
        {
            // The pointer is null when no battle was fought, and the two journal entries keep that
            // case apart from a finished battle.
            Journal->push_back(result != nullptr ? "post with result" : "post without result");
        }

        std::vector<std::string>* Journal = nullptr;
        std::shared_ptr<Core::IUnitCombatEffect> Added = NewBuff();
    };

    // An adventure in progress whose chests rank 6.
    class RankedAdventure final : public Scripts::Testing::FakeAdventureService
    {
    public:
        ENGINE_DECLARE_BASES(RankedAdventure, Scripts::Testing::FakeAdventureService);
        // The three fields are inherited, so they are assigned in the body; a constructor's
        // initializer list cannot name members of a base class.
        RankedAdventure()
        {
            InProgress = true;
            Unlocked = true;
            AdventureRank = 6;
        }
    };

    constexpr const char* EnvironmentAddress = "maps/test/BattleEnvironment";

    // Holds one complete map with one army on it. The services are members handed out by address,
    // so tests change their fields directly and the behaviour sees the change on its next call.
    class StartBattleBehaviourTest : public ::testing::Test
    {
    protected:
        StartBattleBehaviourTest()
        {
            Environment = Engine::DataAsset::Create<Core::BattleEnvironmentAsset>();
            // The designer's environment starts with one buff of its own, so a test can tell it
            // from the one the extensions add and notice when the asset itself was changed.
            Environment->Setup.Unitbuffs.emplace(std::vector{NewBuff()});
            Engine::Catalog::Current().Add(EnvironmentAddress, Environment);
            Definition = Engine::DataAsset::Create<Scripts::Runtime::Map::MapDefinition>();
            Definition->Id = 4;
            // The map rank of 3, the highest arena of 5 and the adventure rank of 6 are all
            // different, so a chest's rank shows which source it was read from. The map's id is 4,
            // so mixing up id and rank shows as well.
            Definition->MapRank = 3;
            Definition->m_BattleEnvironmentReference = Engine::AssetRef(EnvironmentAddress);
            Scripts::Runtime::Map::MapState state;
            // The state takes a raw pointer. Definition is declared before Instance, and members
            // are destroyed in reverse order, so the definition outlives the map instance that was
            // built from it.
            state.Definition = Definition.get();
            Instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            Maps.Current = Instance.get();
            Maps.Loaded = 4;
            // Both fakes write into one list. With a journal each, a test could not tell whether
            // the extensions ran before or after the call to the battle service.
            Battles.Journal = &Journal;
            Extensions.Journal = &Journal;
            Progress.State.ArenaProgres.MaxArenaReached = 5;
            Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Maps), Descriptor(&Battles),
                                                                      Descriptor(&Extensions), Descriptor(&Progress),
                                                                      Descriptor(&Adventure)});

            Object = Engine::SceneObject::Create("Army", Runtime.MainScene());
            Target = Object->AddComponent<MapInteractableObject>();
            Target->m_Id = 1;
            // The behaviour is only attached here, not initialized. That leaves tests free to load
            // settings or call Setup first, and Fight initializes it.
            Behaviour = Object->AddComponent<StartBattleBehaviour>();
        }

        // Builds a result with just player one's side filled in. Each call gives a new object with
        // an empty list of obtained rewards, so battles do not inherit one another's payments.
        std::shared_ptr<Core::BattleResult> Outcome(bool won)
        {
            auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
            stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
            stats->PlayerOneResult->Win = won;
            return std::make_shared<Core::BattleResult>(stats);
        }

        // Runs the whole interaction and returns its result. It initializes the behaviour each
        // time, so a test may call it repeatedly or after it has replaced Object, Target and
        // Behaviour. Exceptions thrown inside the task come out of Await.
        std::shared_ptr<IInteractionResult> Fight()
        {
            Behaviour->Initialize(Context);
            auto running = Behaviour->OnInteraction(Target);
            return Runtime.Await(running);
        }

        // The after-steps of the object over one battle result, in the pipeline's order.
        void Finish(const std::shared_ptr<Core::BattleResult>& result, bool won)
        {
            // The flag and the result's own winner are passed separately and nothing here compares
            // them, so callers have to keep them in agreement.
            InteractionResultsCollection results(std::vector<std::shared_ptr<IInteractionResult>>{
                std::make_shared<BattleInteractionResult>(result, won)});
            std::vector<IInteractionFinishedBehaviour*> steps = Object->GetComponents<IInteractionFinishedBehaviour>();
            // Higher priority runs first. The sort is stable, so steps of equal priority keep the
            // order in which GetComponents returned them, and the order of the rewards in the
            // result does not vary between runs.
            std::stable_sort(steps.begin(), steps.end(),
                             [](auto* a, auto* b) { return a->Priority() > b->Priority(); });
            for (IInteractionFinishedBehaviour* step : steps)
            {
                // The steps are held through the finishing interface, so the cast goes across to a
                // second interface of the same object and gives null for a step that needs no
                // context.
                if (auto* initializable = dynamic_cast<Scripts::Runtime::Boothstrap::IInitializableContext*>(step))
                    initializable->Initialize(Context);
                // Each step is awaited before the next is initialized and started. A step that
                // shows or grants the result therefore sees what the steps before it put there.
                auto running = step->OnInteractionFinished(results, Target);
                Runtime.Await(running);
            }
        }

        // Makes one reward line with an amount and no currency set. That is enough for tests that
        // count lines or compare amounts.
        static Korvel::Framework::Currencies::GameCurrencyRewards Gold(int32_t value)
        {
            Korvel::Framework::Currencies::GameCurrencyRewards rewards;
            Korvel::Framework::Currencies::CurrencyChange change;
            change.Value = value;
            rewards.Rewards.push_back(change);
            return rewards;
        }

        // Each call gives a separate chest with id 100, so two chests from here are equal in
        // content but differ when compared by pointer.
        static std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Chest()
        {
            auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            chest->Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest>();
            chest->SetId(100);
            return chest;
        }

        Engine::Testing::HeadlessRuntime Runtime;
        std::shared_ptr<Core::BattleEnvironmentAsset> Environment;
        std::shared_ptr<Scripts::Runtime::Map::MapDefinition> Definition;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> Instance;
        Scripts::Testing::MapServiceStub Maps;
        RecordingBattles Battles;
        BuffingExtensions Extensions;
        Scripts::Testing::InMemoryBattleProgress Progress;
        RankedAdventure Adventure;
        std::vector<std::string> Journal;
        // Declared after the services it was given by address, so it is destroyed before them.
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        Engine::SceneObject* Object = nullptr;
        // Object, Target and Behaviour are plain pointers to things created in the scene. A test
        // may point them at another object, and Fight and Finish then work on that one.
        MapInteractableObject* Target = nullptr;
        StartBattleBehaviour* Behaviour = nullptr;
    };
} // namespace

TEST_F(StartBattleBehaviourTest, LoadingClampsTheHeroRankAndCopiesTheArmy)
{
    // Without payloads: the rank is read from the card itself.
    const auto catalogue = Engine::DataAsset::Create<Scripts::Cards::GameCardCatalogue>();
    auto hero = std::make_shared<Core::Players::Hero>();
    // The upper limit of the clamp. With a maximum of 4, a rank of 9 becomes 4, a rank of 3 stays
    // as it is, and 0 and -2 both rise to 1, the lowest rank.
    hero->MaxRank = 4;
    Engine::Catalog::Current().Add("heroes/test/Warlord", hero);
    struct Case
    {
        const char* Hero;
        int32_t Rank;
        int32_t Loaded;
    };
    for (const Case c : {Case{"heroes/test/Warlord", 0, 1}, Case{"heroes/test/Warlord", -2, 1},
                         Case{"heroes/test/Warlord", 3, 3}, Case{"heroes/test/Warlord", 9, 4}, Case{"", 50, 50}})
    {
        // All cases load into the same behaviour, so each load has to replace what the one before
        // it left. The two stacks are still two after the last pass; a load that appended would
        // have left ten.
        BattleInteractableSettings settings;
        settings.Power = 120.0f;
        // Each entry is unit, level and slot count. The wolves are loaded as level 2 in 3 slots,
        // two different numbers so that swapping them would be noticed.
        settings.UnitSetup = {{"cards/units/Wolf", 2, 3}, {"cards/units/Bear", 1, 1}};
        settings.HeroReference = c.Hero;
        settings.HeroLevel = 6;
        settings.HeroRank = c.Rank;
        settings.OverrideHeroStats = true;
        Behaviour->LoadFrom(settings);
        EXPECT_EQ(Behaviour->HeroSetup.Rank, c.Loaded) << c.Hero << " rank " << c.Rank;
        EXPECT_EQ(Behaviour->HeroSetup.HeroReference.IsSet(), std::string(c.Hero) != "");
    }
    // The checks from here on read what the last pass of the loop left behind. These fields have
    // the same values in every case, so any pass would do.
    EXPECT_EQ(Behaviour->HeroSetup.Level, 6);
    EXPECT_TRUE(Behaviour->HeroSetup.OverrideHeroStats);
    EXPECT_FLOAT_EQ(Behaviour->BattleSetup.Power, 120.0f);
    ASSERT_EQ(Behaviour->BattleSetup.UnitSetup.size(), 2u);
    EXPECT_EQ(Behaviour->BattleSetup.UnitSetup[0].Unit.Key(), "cards/units/Wolf");
    EXPECT_EQ(Behaviour->BattleSetup.UnitSetup[0].Level, 2);
    EXPECT_EQ(Behaviour->BattleSetup.UnitSetup[0].SlotCount, 3);
    EXPECT_EQ(Behaviour->BattleSetup.PossibleRewards, nullptr);
}

TEST_F(StartBattleBehaviourTest, ASecondLoadKeepsTheOverrideSetOnTheComponent)
{
    auto own = std::make_shared<Core::BattleEnvironmentSetup>();
    Behaviour->BattleSetup.EnvironmentOverride = own;
    // The settings are left at their defaults, so nothing in them names an environment. The loads
    // must leave the component's own override alone, and the second load is there to catch one
    // that clears it on reuse.
    BattleInteractableSettings settings;
    Behaviour->LoadFrom(settings);
    Behaviour->LoadFrom(settings);
    EXPECT_EQ(Behaviour->BattleSetup.EnvironmentOverride, own);
}

TEST_F(StartBattleBehaviourTest, AWonBattleRunsThroughThePreFightAndTheExtensions)
{
    Battles.Result = Outcome(true);
    auto result = std::dynamic_pointer_cast<BattleInteractionResult>(Fight());

    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->BattleWon());
    EXPECT_FALSE(result->WasCancelled());
    EXPECT_EQ(result->Result, Battles.Result);
    // The extensions come before the pre-fight, so the arena passed to the battle service already
    // carries their buffs. They are called again only once the result is known.
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre", "prepare", "start", "post with result"}));
    ASSERT_TRUE(Battles.OfferedSet);
    ASSERT_NE(Battles.Offered, nullptr) << "an object without reward steps offers an empty collection";
    EXPECT_TRUE(Battles.Offered->GetRewards().empty());
    auto source = std::dynamic_pointer_cast<Core::MapSourceData>(Battles.PrepareSource);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->InteractableId, 1);
    EXPECT_EQ(source->MapId, 4);
    EXPECT_FALSE(source->IsAmbush);
    // Preparing and starting get the same source object, not two equal ones, and the set-up that
    // was prepared is the one that is started.
    EXPECT_EQ(Battles.StartSource, Battles.PrepareSource);
    EXPECT_EQ(Battles.Started, Battles.Setup);
}

// A danger zone's battle is an ambush; an adventure castle's is its last castle, and then the
// ambush is not recorded.
TEST_F(StartBattleBehaviourTest, TheObjectsStepsMarkTheBattleSource)
{
    struct Case
    {
        const char* Name;
        bool DangerZone;
        bool Castle;
        bool Ambush;
        bool LastCastle;
    };
    for (const Case& row :
         {Case{"plain army", false, false, false, false}, Case{"danger zone", true, false, true, false},
          Case{"castle", false, true, false, true}, Case{"castle in a danger zone", true, true, false, true}})
    {
        SCOPED_TRACE(row.Name);
        // A new object for every row, because steps added for one row would still be on the object
        // in the next. The fixture's pointers are moved to it so that Fight runs the new battle.
        Object = Engine::SceneObject::Create(row.Name, Runtime.MainScene());
        Target = Object->AddComponent<MapInteractableObject>();
        Target->m_Id = 1;
        Behaviour = Object->AddComponent<StartBattleBehaviour>();
        if (row.DangerZone)
            Object->AddComponent<SuddenEngagementBehaviour>();
        if (row.Castle)
            Object->AddComponent<IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour>();
        Battles.Result = Outcome(true);
        Fight();
        auto source = std::dynamic_pointer_cast<Core::MapSourceData>(Battles.StartSource);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->IsAmbush, row.Ambush);
        // The castle's source is a more derived type of the map source, so the cast gives null for
        // the plain army and the danger zone. In the last row the object has both steps: the
        // castle decides the type and the ambush flag stays false.
        auto adventure = std::dynamic_pointer_cast<Core::AdventureSourceData>(source);
        EXPECT_EQ(adventure != nullptr, row.LastCastle);
        if (adventure != nullptr)
        {
            EXPECT_TRUE(adventure->IsLastCastle);
            EXPECT_EQ(adventure->InteractableId, 1);
            EXPECT_EQ(adventure->MapId, 4);
        }
    }
}

namespace
{
    // Knows one picture for every unit card.
    class PicturedUnits final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(PicturedUnits, Scripts::Testing::UnitCardServiceStub);

        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t, int32_t level, int32_t) override
        {
            // The template is new on every call but the sprite in it is the shared Picture, so the
            // test can recognise it on the renderer by pointer.
            auto definition = std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>();
            definition->Skin.UnitSprite = Picture;
            return std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                definition, Scripts::Cards::UnitCardReference(), level);
        }

        std::shared_ptr<Engine::Render::Sprite> Picture = Engine::Render::Sprite::CreatePlaceholder("peasant", 8, 8);
    };
} // namespace

// The map sets its objects up before it initializes them: the first stack's picture comes once
// the card service is known, and only when the object's graphic is to be overridden.
TEST_F(StartBattleBehaviourTest, TheObjectWearsTheFirstStacksPictureWhenAsked)
{
    PicturedUnits units;
    Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&units)});
    auto* renderer = Object->AddComponent<Engine::Render::SpriteRenderer>();
    Target->m_Graphic = renderer;
    Behaviour->BattleSetup.UnitSetup = {Scripts::Runtime::Interaction::UnitSetup{}};
    // Setup runs before the card service is available to the behaviour, so it cannot set the
    // picture yet and must not fail either. Initialize then has to finish the job for the target
    // that Setup was given.
    Behaviour->Setup(Target);
    EXPECT_EQ(renderer->GetSprite(), nullptr) << "no card service yet";
    Behaviour->Initialize(Context);
    EXPECT_EQ(renderer->GetSprite(), units.Picture);

    // The sprite is cleared first; otherwise the picture from the first half would still be there
    // and the check below would say nothing about the second. Both calls are repeated because
    // either of them could set the picture.
    renderer->SetSprite(nullptr);
    Behaviour->m_OverrideGraphic = false;
    Behaviour->Setup(Target);
    Behaviour->Initialize(Context);
    EXPECT_EQ(renderer->GetSprite(), nullptr) << "the object keeps its own picture";
}

TEST_F(StartBattleBehaviourTest, ALostBattleGivesTheSameResultButNotWon)
{
    Battles.Result = Outcome(false);
    auto result = std::dynamic_pointer_cast<BattleInteractionResult>(Fight());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->BattleWon());
    EXPECT_FALSE(result->WasCancelled());
    EXPECT_EQ(result->Result, Battles.Result);
}

TEST_F(StartBattleBehaviourTest, BackingOutCallsPostBattleWithoutAResultAndCancelsNothing)
{
    // A null set-up means the player left the pre-fight. The journal then has no "start", but the
    // extensions still get their closing call, so whatever they began in "pre" can be ended.
    Battles.Setup = nullptr;
    std::shared_ptr<IInteractionResult> result = Fight();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled());
    // The result is neither null nor cancelled, and it is no battle result either, so an
    // after-step that looks for a battle among the results finds none.
    EXPECT_EQ(std::dynamic_pointer_cast<BattleInteractionResult>(result), nullptr);
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre", "prepare", "post without result"}));
}

TEST_F(StartBattleBehaviourTest, SkippingThePreFightBuildsTheSetUpAtOnce)
{
    Behaviour->SkipPreFight = true;
    Battles.Result = Outcome(true);
    Fight();
    // Only the second entry differs from a battle with a pre-fight: "create" takes the place of
    // "prepare", and the extensions are still called before and after.
    EXPECT_EQ(Journal, (std::vector<std::string>{"pre", "create", "start", "post with result"}));
}

TEST_F(StartBattleBehaviourTest, TheExtensionsBuffTheBattlesCopyAndNeverTheDesignersEnvironment)
{
    Battles.Result = Outcome(true);
    // Copied by value before the fights. A reference would follow the asset and compare it with
    // itself, hiding any change.
    const std::vector<std::shared_ptr<Core::IUnitCombatEffect>> designed = *Environment->Setup.Unitbuffs;
    // Two fights are needed. If the first one's environment were used again, the list would hold
    // the designer's buff and then the added one twice, instead of once.
    Fight();
    Fight();

    EXPECT_EQ(*Environment->Setup.Unitbuffs, designed);
    ASSERT_NE(Battles.Arena, nullptr);
    ASSERT_TRUE(Battles.Arena->Unitbuffs.has_value());
    EXPECT_EQ(*Battles.Arena->Unitbuffs,
              (std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{designed[0], Extensions.Added}))
        << "each battle starts from a fresh copy";
}

TEST_F(StartBattleBehaviourTest, AMapWithoutABattleEnvironmentFailsTheBattle)
{
    Definition->m_BattleEnvironmentReference = Engine::AssetRef();
    Behaviour->Initialize(Context);
    // The call only starts the task and stays outside the expectation. The exception has to arrive
    // through Await, and one thrown directly from this line would end the test as a failure.
    auto running = Behaviour->OnInteraction(Target);
    EXPECT_THROW(Runtime.Await(running), std::runtime_error);
    // The missing environment is noticed before the extensions or the battle service hear of the
    // battle, so there is nothing to undo.
    EXPECT_TRUE(Journal.empty());
}

TEST(StartBattleEnvironmentTest, AnOverrideIsCompletedFromTheMap)
{
    using Setup = Core::BattleEnvironmentSetup;
    // Separate objects for the map and the override, since the merged lists and rules are compared
    // by pointer and that alone shows which side they came from.
    const auto mapBuff = NewBuff();
    const auto ownBuff = NewBuff();
    const auto mapRule = std::make_shared<Scripts::Runtime::Units::FractionUnitTemplateConstrain>();
    const auto ownRule = std::make_shared<Scripts::Runtime::Units::FractionUnitTemplateConstrain>();
    Setup map;
    map.Unitbuffs.emplace(std::vector{mapBuff});
    map.UnitConstrain = mapRule;
    map.HeroFactionModifiers = std::make_shared<Core::HeroFactionModifiers>();
    map.EnvironmentSpellSetup = std::make_shared<Core::BattleEnvironmentSpellSetup>();
    map.EnvironmentSpellSetup->CastChance = 0.25f;

    struct Case
    {
        const char* Name;
        bool HasOverride;
        bool OwnBuffs;
        bool OwnRule;
        // The expected list in order: the override's own buffs come first and the map's are added
        // after them. An override without buffs simply gets the map's.
        std::vector<std::shared_ptr<Core::IUnitCombatEffect>> Buffs;
        // Unlike the buffs, the rules are not combined. The override's rule replaces the map's,
        // and the map's is used when the override has none.
        std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain> Rule;
    };
    const std::vector<Case> cases = {
        {"no override", false, false, false, {mapBuff}, mapRule},
        {"bare override", true, false, false, {mapBuff}, mapRule},
        {"override with its own", true, true, true, {ownBuff, mapBuff}, ownRule},
    };
    for (const Case& c : cases)
    {
        Setup own;
        if (c.OwnBuffs)
            own.Unitbuffs.emplace(std::vector{ownBuff});
        if (c.OwnRule)
            own.UnitConstrain = ownRule;
        // The spell record is filled in for every case, even the one that passes no override.
        // There the merged chance must be the map's 0.25, which shows that the 0.75 prepared here
        // was not used.
        own.EnvironmentSpellSetup = std::make_shared<Core::BattleEnvironmentSpellSetup>();
        own.EnvironmentSpellSetup->CastChance = 0.75f;
        const auto merged = StartBattleBehaviour::PrepareEnvironment(map, c.HasOverride ? &own : nullptr);
        ASSERT_TRUE(merged->Unitbuffs.has_value()) << c.Name;
        EXPECT_EQ(*merged->Unitbuffs, c.Buffs) << c.Name;
        EXPECT_EQ(merged->UnitConstrain, c.Rule) << c.Name;
        ASSERT_NE(merged->HeroFactionModifiers, nullptr) << c.Name;
        // None of the overrides sets faction modifiers, so they come from the map in all three
        // cases, but as a new object. Changing them for one battle does not reach the map.
        EXPECT_NE(merged->HeroFactionModifiers, map.HeroFactionModifiers) << c.Name << ": a copy of the map's";
        ASSERT_NE(merged->EnvironmentSpellSetup, nullptr) << c.Name;
        EXPECT_FLOAT_EQ(merged->EnvironmentSpellSetup->CastChance, c.HasOverride ? 0.75f : 0.25f) << c.Name;
        // The record is new whichever side it was taken from, so a battle that changes its spell
        // data leaves both the map and the override as they were.
        EXPECT_NE(merged->EnvironmentSpellSetup, c.HasOverride ? own.EnvironmentSpellSetup : map.EnvironmentSpellSetup)
            << c.Name << ": the battle's own spell record";
    }
    // Checked after all three merges: adding the override's buffs to the map's own list, instead
    // of to a new one, would show up here.
    EXPECT_EQ(*map.Unitbuffs, (std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{mapBuff}));
}

TEST_F(StartBattleBehaviourTest, AWonBattleCarriesEveryRewardToTheResultPopupAndIsThenGranted)
{
    auto* currency = Object->AddComponent<CurrencyRewardsForBattleFinishedBehaviour>();
    currency->m_Rewards = Scripts::Runtime::Rewards::CurrencyRewardSetup(Gold(25));
    auto* cards = Object->AddComponent<CardRewardAfterBattleWon>();
    cards->m_Rewards.CardRewards.push_back({Scripts::Cards::GameCardReference<>("cards/units/Wolf"), 2});
    auto* chest = Object->AddComponent<ChestRewardForBattleWon>();
    chest->m_Rewards.ChestReward = Chest();
    // This step closes the battle with the popup and then has the rewards granted. It has to run
    // after the reward steps, or the popup would show a result that is still empty.
    Object->AddComponent<ShowBattleResultFinishedBehaviour>();
    Battles.Result = Outcome(true);

    Fight();
    ASSERT_NE(Battles.Offered, nullptr);
    EXPECT_EQ(Battles.Offered->GetRewards().size(), 3u) << "the reward steps are offered before the fight";
    // Fight has already written its entries, so the journal is emptied to leave only what the
    // after-steps do.
    Journal.clear();
    Finish(Battles.Result, true);

    const auto& obtained = Battles.Result->RewardsObtained.GetRewards();
    // The result holds currency, cards and chest in that order. The assertion on the size stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(obtained.size(), 3u);
    EXPECT_NE(dynamic_cast<Scripts::Runtime::Rewards::CurrencyRewardSetup*>(obtained[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Scripts::Runtime::Rewards::CardRewardSetup*>(obtained[1].get()), nullptr);
    auto* paidChest = dynamic_cast<Scripts::Runtime::Rewards::ChestRewardsSetup*>(obtained[2].get());
    ASSERT_NE(paidChest, nullptr);
    // The rank of 3 is the map's. The chest step has to work it out before it puts the reward into
    // the result, because a rank set afterwards would miss the copy.
    EXPECT_EQ(paidChest->Rank, 3) << "the copy in the result carries the rank";
    EXPECT_EQ(Journal, (std::vector<std::string>{"show", "grant"}));
}

TEST_F(StartBattleBehaviourTest, ALostBattleAddsNothingButStillSizesTheChest)
{
    Object->AddComponent<CurrencyRewardsForBattleFinishedBehaviour>()->m_Rewards =
        Scripts::Runtime::Rewards::CurrencyRewardSetup(Gold(25));
    auto* chest = Object->AddComponent<ChestRewardForBattleWon>();
    chest->m_Rewards.ChestReward = Chest();
    Object->AddComponent<ShowBattleResultFinishedBehaviour>();
    auto lost = Outcome(false);
    // The battle service compares results by pointer, so it must know this one; otherwise the
    // journal would read "show another". No fight is needed, since the after-steps work from the
    // result alone.
    Battles.Result = lost;

    Finish(lost, false);
    EXPECT_TRUE(lost->RewardsObtained.GetRewards().empty());
    // The rank is set on the step itself even though the battle was lost and no chest goes into
    // the result.
    EXPECT_EQ(chest->m_Rewards.Rank, 3);
    EXPECT_EQ(Journal, (std::vector<std::string>{"show", "grant"})) << "a loss is shown too";
}

TEST_F(StartBattleBehaviourTest, TheChestRankComesFromItsSource)
{
    auto* chest = Object->AddComponent<ChestRewardForBattleWon>();
    struct Case
    {
        RankRewardSource Source;
        int32_t Rank;
    };
    for (const Case c : {Case{RankRewardSource::MapRank, 3}, Case{RankRewardSource::ArenaRank, 5},
                         Case{RankRewardSource::AdventureRank, 6}})
    {
        // The same step is used for every source, so each pass must overwrite the rank the last
        // one left: 3 becomes 5 and then 6.
        chest->m_RewardRankSource = c.Source;
        Finish(Outcome(false), false);
        EXPECT_EQ(chest->m_Rewards.Rank, c.Rank) << static_cast<int>(c.Source);
    }
    // A value that matches none of the three sources tried above. The step must refuse it with an
    // exception instead of quietly keeping the last rank, 6.
    chest->m_RewardRankSource = static_cast<RankRewardSource>(9);
    EXPECT_THROW(Finish(Outcome(false), false), std::invalid_argument);
}

TEST_F(StartBattleBehaviourTest, TwoCurrencyStepsMergeInEveryBattleAndTheirListsNeverGrow)
{
    Object->AddComponent<CurrencyRewardsForBattleFinishedBehaviour>()->m_Rewards =
        Scripts::Runtime::Rewards::CurrencyRewardSetup(Gold(25));
    Object->AddComponent<CurrencyRewardsForBattleFinishedBehaviour>()->m_Rewards =
        Scripts::Runtime::Rewards::CurrencyRewardSetup(Gold(10));
    Object->AddComponent<ShowBattleResultFinishedBehaviour>();
    // Three battles with the same components. If a step added the other's line to its own list,
    // the first battle could still look right, and the count would grow in those that follow.
    for (int battle = 0; battle < 3; ++battle)
    {
        Battles.Result = Outcome(true);
        Fight();
        ASSERT_NE(Battles.Offered, nullptr);
        // Counts lines rather than rewards, so the check holds whether the two steps are offered
        // as two rewards of one line or as one reward of two lines.
        size_t offeredLines = 0;
        for (const auto& offered : Battles.Offered->GetRewards())
            if (auto* currency = dynamic_cast<Scripts::Runtime::Rewards::CurrencyRewardSetup*>(offered.get()))
                offeredLines += currency->Rewards.size();
        EXPECT_EQ(offeredLines, 2u) << "battle " << battle;
        Finish(Battles.Result, true);
        const auto& obtained = Battles.Result->RewardsObtained.GetRewards();
        // After the battle the two steps make one currency reward with two lines. The amounts 25
        // and 10 stay separate lines and are not summed into a single one.
        ASSERT_EQ(obtained.size(), 1u) << "battle " << battle;
        auto* paid = dynamic_cast<Scripts::Runtime::Rewards::CurrencyRewardSetup*>(obtained[0].get());
        ASSERT_NE(paid, nullptr);
        EXPECT_EQ(paid->Rewards.size(), 2u) << "battle " << battle;
    }
    // Merging has to work on a copy in the result. After three battles each step must still hold
    // the single line it was given.
    for (auto* step : Object->GetComponents<CurrencyRewardsForBattleFinishedBehaviour>())
        EXPECT_EQ(step->m_Rewards.Rewards.size(), 1u) << "the designer's list";
}

TEST_F(StartBattleBehaviourTest, WithoutABattleTheResultStepDoesNothing)
{
    auto* show = Object->AddComponent<ShowBattleResultFinishedBehaviour>();
    show->Initialize(Context);
    // The collection is empty, as after an interaction that led to no battle. The step is called
    // directly because Finish would put a battle result into it.
    auto running = show->OnInteractionFinished(InteractionResultsCollection(), Target);
    Runtime.Await(running);
    EXPECT_TRUE(Journal.empty());
}

namespace
{
    // Promotions that write down the ones finished.
    class FinishedPromotions final : public Scripts::Cards::IMapPromotionService
    {
    public:
        ENGINE_DECLARE_BASES(FinishedPromotions, IMapPromotionService);
        std::string GetPromotionLocation(const Scripts::Cards::UnitCard&) override { return ""; }
        std::string GetPromotionLocation(int32_t) override { return ""; }
        std::string GetDungeonEnterScreenCaption(int32_t) override { return ""; }
        std::string GetDungeonLocationCaption(int32_t) override { return ""; }
        std::optional<std::vector<Scripts::Cards::MapPromotionData*>> GetPromotions(
            Scripts::Runtime::Map::DungeonClass) override
        {
            // An empty optional says there is no list for the dungeon class at all, which differs
            // from a list with nothing in it.
            return std::nullopt;
        }
        const std::vector<Scripts::Cards::MapPromotionData>& GetAllMapPromotions() override { return None; }
        Scripts::Cards::MapPromotionData* GetMapPromotion(int32_t) override { return nullptr; }
        void SetMapPromotionMet(int32_t) override {}
        bool UnlockMapPromotionGate(int32_t) override { return false; }
        void MapPromotionFinished(int32_t id) override { Finished.push_back(id); }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t) override
        {
            return {};
        }
        void RewardWasClaimed(int32_t) override {}

        std::vector<int32_t> Finished;
        // A member because GetAllMapPromotions returns a reference, and a local vector would be
        // gone by the time the caller read it.
        std::vector<Scripts::Cards::MapPromotionData> None;
    };

    // A preview that shows chests.
    class ChestPreview final : public Scripts::Runtime::Rewards::IChestRewardsTarget
    {
    public:
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                            int32_t rank) override
        {
            Chest = chest;
            Rank = rank;
        }
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Chest;
        // Starts at 0, so the -1 a test expects can only have been written by SetChestReward.
        int32_t Rank = 0;
    };

    // A card kind whose every card is the wolf.
    class WolfPile final : public Engine::DataAssetOf<WolfPile, CardPickableItemType>
    {
    public:
        Scripts::Cards::GameCardReference<> GetCard(int32_t) const override
        {
            // The argument is ignored, so a test that finds the wolf knows which kind was asked
            // but not which id was passed.
            return Scripts::Cards::GameCardReference<>("cards/units/Wolf");
        }
    };

    // The chest catalogue as the chest slots know it: chest 101 only.
    class OneChestCatalogue final : public Scripts::Testing::ChestSlotsServiceStub
    {
    public:
        const Scripts::Runtime::Rewards::ZelvanRewardChestReference* GetReference(int32_t id) const override
        {
            // Returns the address of a member, which stays valid as long as the catalogue does.
            // Every id other than 101 gives null, and the caller has to handle that.
            return id == 101 ? &Known : nullptr;
        }
        Scripts::Runtime::Rewards::ZelvanRewardChestReference Known;
    };

    class BattleEndingStepsTest : public StartBattleBehaviourTest
    {
    protected:
        BattleEndingStepsTest()
        {
            Settings.Id = 5;
            Settings.RewardChest = Chest();
            Dungeons.Records[5].ID = 5;
            // The record keeps a pointer to the settings. Settings is declared before Dungeons and
            // so is destroyed after it.
            Dungeons.Records[5].Settings = &Settings;
            // A second registration on the context the base fixture has already filled. The battle
            // service from the first one is still needed, since these steps close battles through
            // it.
            Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Dungeons), Descriptor(&Promotions)});
        }

        Miskana::Settings::DungeonSettings Settings;
        Scripts::Testing::DungeonServiceStub Dungeons;
        FinishedPromotions Promotions;
        OneChestCatalogue Chests;
    };
} // namespace

TEST_F(BattleEndingStepsTest, ADungeonIsFinishedOnlyByAWinInsideItAndEverythingElseShowsTheResult)
{
    Object->AddComponent<DungeonRewardForBattleFinished>();
    struct Case
    {
        bool Won;
        int32_t Current;
        std::vector<std::string> Journal;
        std::vector<int32_t> Finished;
    };
    // Dungeon 5 is the one the fixture has a record for, and -1 means being in none. A win in 5
    // closes without the popup and finishes 5; a win outside or a loss inside goes to the popup
    // and finishes nothing.
    for (const Case& c : {Case{true, 5, {"close"}, {5}}, Case{true, -1, {"show"}, {}}, Case{false, 5, {"show"}, {}}})
    {
        SCOPED_TRACE(std::to_string(c.Won) + " in " + std::to_string(c.Current));
        // Both recorders are emptied on each pass, since all cases share one step and one set of
        // services.
        Journal.clear();
        Dungeons.Finished.clear();
        Dungeons.Current = c.Current;
        Battles.Result = Outcome(c.Won);
        Finish(Battles.Result, c.Won);
        EXPECT_EQ(Journal, c.Journal);
        EXPECT_EQ(Dungeons.Finished, c.Finished);
        EXPECT_TRUE(Battles.Result->RewardsObtained.GetRewards().empty()) << "the dungeon pays through its service";
    }
}

TEST_F(BattleEndingStepsTest, APromotionIsFinishedByAWinWithoutTheResultPopup)
{
    Object->AddComponent<UnitPromotionRewardForBattleFinished>()->m_MapPromotionId = 7;
    Battles.Result = Outcome(true);
    Finish(Battles.Result, true);
    EXPECT_EQ(Journal, (std::vector<std::string>{"close"}));
    EXPECT_EQ(Promotions.Finished, (std::vector<int32_t>{7}));

    Journal.clear();
    Battles.Result = Outcome(false);
    Finish(Battles.Result, false);
    EXPECT_EQ(Journal, (std::vector<std::string>{"show"}));
    // The list was not cleared after the win, so it still holds that one 7. A loss that finished
    // the promotion again would make it two.
    EXPECT_EQ(Promotions.Finished, (std::vector<int32_t>{7})) << "a loss finishes nothing";

    // Without a battle nothing happens.
    Journal.clear();
    // Finish has already initialized this step twice, so it can be called directly here without a
    // context.
    auto* step = Object->GetComponent<UnitPromotionRewardForBattleFinished>();
    auto running = step->OnInteractionFinished(InteractionResultsCollection(), Target);
    Runtime.Await(running);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(BattleEndingStepsTest, TheDungeonsRewardIsOfferedFromInsideItsDungeonOnly)
{
    auto* step = Object->AddComponent<DungeonRewardForBattleFinished>();
    step->Initialize(Context);
    Dungeons.Current = 5;
    ChestPreview preview;
    // The step passes its reward to a visitor, the same way a preview of the rewards would read it
    // before the fight. The chest must be the one from the dungeon's settings.
    step->RewardSetup().DoSetup(preview);
    EXPECT_EQ(preview.Chest, Settings.RewardChest.Shared());
    EXPECT_EQ(preview.Rank, -1) << "the preview's own rank";

    Dungeons.Current = -1;
    // Outside a dungeon there is no reward to offer, and asking for one is an error rather than an
    // empty preview.
    EXPECT_THROW(step->RewardSetup().DoSetup(preview), std::logic_error);
}

TEST_F(BattleEndingStepsTest, AResourceRecordSetsTheRewardOfItsOwnKindOnly)
{
    auto gold = Engine::DataAsset::Create<Scripts::Runtime::Interaction::CurrencyPickableItemType>();
    gold->Currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    // Currency kinds are found by the id of their currency: the record below with type 2 leads to
    // this asset. The wolves further down are found by their own pickup id, 40.
    gold->Currency->SetId(2);
    Engine::Catalog::Current().Add("assets/pickups/Gold", gold);
    auto wolves = Engine::DataAsset::Create<WolfPile>();
    wolves->m_PickupId = 40;
    Engine::Catalog::Current().Add("assets/pickups/Wolves", wolves);

    auto* cards = Object->AddComponent<CardRewardAfterBattleWon>();
    cards->m_Rewards.CardRewards.push_back({Scripts::Cards::GameCardReference<>("cards/units/Knight"), 1});
    auto* currency = Object->AddComponent<CurrencyRewardsForBattleFinishedBehaviour>();
    currency->m_Rewards = Scripts::Runtime::Rewards::CurrencyRewardSetup(Gold(25));

    Scripts::Runtime::Map::Interactables::ResourceInteractableSettings record;
    record.Type = 2;
    record.Value = 5;
    // Both steps are given the same record, and each must decide for itself whether the kind is
    // its own. The card step keeps its knight, while the currency step replaces 25 with 5 of the
    // record's currency.
    cards->LoadFrom(record);
    currency->LoadFrom(record);
    ASSERT_EQ(cards->m_Rewards.CardRewards.size(), 1u);
    EXPECT_EQ(cards->m_Rewards.CardRewards[0].CardReference.Key(), "cards/units/Knight") << "gold is no card";
    ASSERT_EQ(currency->m_Rewards.Rewards.size(), 1u);
    EXPECT_EQ(currency->m_Rewards.Rewards[0].Currency.Get(), gold->Currency.Get());
    EXPECT_EQ(currency->m_Rewards.Rewards[0].Value, 5);

    record.Type = 40;
    record.ResourceId = 0;
    record.Value = 3;
    cards->LoadFrom(record);
    currency->LoadFrom(record);
    // Still one entry: the record replaces the designer's card instead of adding to it. The
    // record's value of 3 becomes the number of wolves.
    ASSERT_EQ(cards->m_Rewards.CardRewards.size(), 1u);
    EXPECT_EQ(cards->m_Rewards.CardRewards[0].CardReference.Key(), "cards/units/Wolf");
    EXPECT_EQ(cards->m_Rewards.CardRewards[0].Count, 3);
    EXPECT_EQ(currency->m_Rewards.Rewards[0].Value, 5) << "wolves are no currency";

    // A kind the content does not have changes nothing.
    record.Type = 99;
    cards->LoadFrom(record);
    // Neither asset matches type 99, so the three wolves from the record before it are still
    // there.
    EXPECT_EQ(cards->m_Rewards.CardRewards[0].Count, 3);
}

TEST_F(BattleEndingStepsTest, AChestRecordGivesTheBattleItsChestFromTheCatalogueAndAnUnknownOneKeepsTheDesigners)
{
    auto* chest = Object->AddComponent<ChestRewardForBattleWon>();
    Scripts::Runtime::Map::Interactables::ChestInteractableSettings record;
    record.ChestReference = 101;
    chest->LoadFrom(record);
    chest->Initialize(Context);
    EXPECT_EQ(chest->m_Rewards.ChestReward.Get(), Chests.Known.Asset().get());

    const auto designers = Chest();
    chest->m_Rewards.ChestReward = designers;
    record.ChestReference = 7;
    chest->LoadFrom(record);
    chest->Initialize(Context);
    // Compared by pointer, so the step must keep this very chest and not another one with the same
    // id.
    EXPECT_EQ(chest->m_Rewards.ChestReward.Get(), designers.get());
}
