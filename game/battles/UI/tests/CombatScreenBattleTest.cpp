/*
 * Plays a whole battle between two computer sides, with the combat state machine running under the
 * combat screen, and checks that its end is reported and that one seed gives one result. Army and
 * Layouts supply the stacks and their starting rows. PlayOnScreen wires the grid, state machine,
 * services and screen holder together and steps frames until the screen's wait task completes;
 * Describe turns the statistics into text that can be compared. The random state is global, so the
 * seed has to be set before anything draws from it.
 */
#include "OnScreenBattle.h"

#include "game/AI/Harness/HarnessSides.h"

#include "engine/core/Random.h"
#include "game/AI/BehaviourTree/Nodes.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Players/UnitGeneratorBase.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"
#include "game/Units/UnitType.h"

// The combat screen over the real combat core: two computer sides of plain stacks on a small
// generated grid play to the end, and the screen hands the battle back.
namespace CombatScreenBattleTesting
{
    using namespace CombatScreenTesting;
    namespace Units = Scripts::Runtime::Units;
    using Scripts::AI::Harness::PlainCell;

    constexpr int GridWidth = 12;
    constexpr int GridHeight = 10;

    // Owns the unit types and templates used by both sides. Each template is made with a raw
    // pointer to its type, and Types keeps those types alive for as long as the Army exists.
    struct Army
    {
        std::vector<std::shared_ptr<Units::UnitType>> Types;
        std::vector<std::shared_ptr<Units::UnitTemplate>> Templates;

        Army()
        {
            for (const char* name : {"Swordsman", "Wolf"})
            {
                auto type = std::make_shared<Units::UnitType>();
                type->m_ID = std::string(name) + " kind";
                Templates.push_back(MeleeTemplate(name, type.get(), 10, 4, 3, 2.0f, 3.0f));
                Types.push_back(std::move(type));
            }
        }

        std::shared_ptr<Core::Players::ZelvanPlayerSetup::StackList> Stacks()
        {
            auto stacks = std::make_shared<Core::Players::ZelvanPlayerSetup::StackList>();
            for (int i = 0; i < 3; ++i)
            {
                // Templates holds two entries, so the index needs Range to leave out its upper
                // bound and draw 0 or 1. By the same rule the count below runs from 3 to 8.
                const auto& kind = Templates[static_cast<size_t>(Engine::Random::Range(0, 2))];
                const int count = Engine::Random::Range(3, 9);
                auto stack = std::make_shared<Units::UnitStack>(kind, count);
                stack->SetStartingCount(count);
                stacks->push_back(std::move(stack));
            }
            return stacks;
        }
    };

    std::shared_ptr<Core::UnitGeneratorSettings> Layouts()
    {
        auto settings = std::make_shared<Core::UnitGeneratorSettings>();
        // One flag per grid row, with rows 1, 4 and 7 on. That makes three places, matching the 3
        // passed beside them and the three stacks Army deals to a side.
        std::vector<bool> rows(GridHeight, false);
        rows[1] = rows[4] = rows[7] = true;
        settings->UnitPositionSettings.push_back({3, rows});
        return settings;
    }

    // Joins the turns, the speed and each side's survivors in the order the result lists them. A
    // side that won with 4, 0 and 2 units left adds " | won 4 0 2".
    std::string Describe(const Scripts::Runtime::Analytics::BattleStatistics& stats)
    {
        std::string text = "turns " + std::to_string(stats.Turns) + " speed " + std::to_string(stats.Speed);
        for (const auto& result : {stats.PlayerOneResult, stats.PlayerTwoResult})
        {
            if (result == nullptr)
            {
                text += " | none";
                continue;
            }
            text += std::string(" | ") + (result->Win ? "won" : "lost");
            for (const auto& unit : result->UnitState)
                text += " " + std::to_string(unit->Survivors());
        }
        return text;
    }

    // One battle on screen from the seed; the statistics as the screen handed them back.
    std::string PlayOnScreen(int32_t seed)
    {
        // Message subscriptions and screen statics are shared by the whole process, so both are
        // reset before the run and again after the block below has destroyed its locals.
        Messages::Reset();
        CombatScreen::ResetStatics();
        std::string described;
        {
            Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
            Engine::Log::ScopedCapture quiet;
            // The stacks dealt below follow from this seed, so it is set before the first draw.
            Engine::Random::InitState(seed);
            Engine::TemplateRegistry::Register("test/CombatScreen", CombatTemplate, true);
            Engine::TemplateRegistry::Register("test/Hub", HubTemplate, true);
            Provider provider;
            provider.References[&Engine::TypeInfo::Of<CombatScreen>()] = Engine::AssetRef("test/CombatScreen");
            provider.References[&Engine::TypeInfo::Of<Hub>()] = Engine::AssetRef("test/Hub");

            auto* hexagon = Engine::SceneObject::CreateTemplate("hexagon");
            hexagon->AddComponent<PlainCell>();
            auto* grid = BuildGrid(GridWidth, GridHeight, hexagon);
            auto* generator = EdgeGenerator(GridWidth, GridHeight, Layouts());
            runtime.RunFrames(1);

            FakeState state = OpenCombatGates();
            TestContext context;
            context.State = &state;
            Core::CombatStateMachine controller(grid, generator, generator,
                                                Core::CombatTimingSettings{0, 0, 0, 0, 0, 0});
            controller.Initialize(context);
            FakeSettings settings;
            FakeProgress progress;
            FakeCamera camera;
            ManualClock clock = BattleDayClock();
            FakeTooltips tooltips;
            // The services are registered as pointers to locals of this block, which therefore
            // have to live until the holder is torn down and the state machine deinitialised.
            context.DependencyManager().Register(std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{
                {&controller}, {&settings}, {&progress}, {&camera}, {&clock}, {&tooltips}});

            Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
            auto* rootRect = root->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", root)->AddComponent<Engine::UI::LayoutRect>();
            auto* holder = Engine::SceneObject::Create("Holder")->AddComponent<TestHolder>();
            holder->m_ScreenRootTransform = screens;
            holder->m_InputBlockerRootTransform = rootRect;
            NoBlocker blocker;
            RecordingHandler handler;
            Korvel::Framework::Screens::ScreenLoaderAsset loader(provider);
            holder->Start(context, loader, blocker, handler);
            holder->Show(Hub::ID);

            Army army;
            Core::CombatSetup setup;
            // Side 0 is dealt before side 1; another order would hand the seed's draws to the
            // other side.
            for (int side = 0; side < 2; ++side)
                setup.PlayersSetup.push_back(ComputerSide(side, army.Stacks()));
            std::vector<std::string> finished;
            // Subscribed before the screen is shown, so that even an early end is caught. The
            // handler writes to a local by reference and must not be called once this block is
            // left.
            CombatScreen::OnGameFinished().Add(
                Engine::Delegate<void(CombatScreen*, const Scripts::Runtime::Analytics::BattleStatistics&)>(
                    [&finished](CombatScreen*, const Scripts::Runtime::Analytics::BattleStatistics& stats)
                    { finished.push_back(Describe(stats)); }));
            holder->Show(CombatScreen::ID, setup);

            Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> waiting;
            bool waitingStarted = false;
            // The cap turns a battle that does not end into failed checks instead of a hang. The
            // flag is tested before the task, so the default-made task is not asked whether it is
            // complete.
            for (int frame = 0; frame < 60000 && !(waitingStarted && waiting.IsCompleted()); ++frame)
            {
                controller.OnUpdate();
                runtime.RunFrames(1);
                CombatScreen* screen = holder->GetOnStack<CombatScreen>(true);
                if (!waitingStarted && screen != nullptr && screen->CombatRunning())
                {
                    waiting = screen->WaitToFinish();
                    waitingStarted = true;
                }
            }
            EXPECT_TRUE(handler.Failures.empty()) << (handler.Failures.empty() ? "" : handler.Failures[0]);
            EXPECT_TRUE(waitingStarted) << "the battle started on screen";
            // ASSERT macros cannot be used in a function that returns a value, so the later steps
            // are guarded by conditions. If the battle does not end, the returned text stays empty
            // and the caller's check fails.
            if (waitingStarted)
            {
                EXPECT_TRUE(waiting.IsCompleted()) << "the battle ended";
                if (waiting.IsCompleted())
                    described = Describe(waiting.Result());
            }
            EXPECT_EQ(finished.size(), 1u);
            if (!finished.empty())
            {
                // The event and the awaited task must report the same statistics.
                EXPECT_EQ(finished[0], described);
            }
            // The time scale is global, so a value left over from the battle would carry into
            // whatever runs next.
            EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
            for (int i = 0; i < 10; ++i)
            {
                controller.OnUpdate();
                runtime.RunFrames(1);
            }
            // The holder is torn down first, while the state machine and the services registered
            // for its screens still exist.
            holder->TearDown();
            controller.DeInitialize();
            Engine::TemplateRegistry::Reset();
        }
        Messages::Reset();
        CombatScreen::ResetStatics();
        return described;
    }
} // namespace CombatScreenBattleTesting

// Two equal failures would pass as agreement, so an empty text and a text without a winner are
// ruled out before the second run. That run also differs if the first leaves behind state that
// changes the battle.
TEST(CombatScreenBattleTest, TwoComputerSidesPlayToTheEndOnScreenAndOneSeedGivesOneResult)
{
    const std::string first = CombatScreenBattleTesting::PlayOnScreen(11);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("won"), std::string::npos) << first;
    EXPECT_EQ(CombatScreenBattleTesting::PlayOnScreen(11), first);
}
