/*
 * Runs battle tasks and conditions one at a time, each as the root of a one-node graph, and checks
 * the final status along with what the fake units and spells recorded. The fixture stands in for
 * an AI agent: it fills a blackboard with the battle and the game context, and its Run helper
 * starts the graph and ticks it a frame apart. Selectors made for these tests are registered by
 * name so that JSON parameters can refer to them. The last test plays a whole battle with a graph
 * on one side and repeats it from the same seed.
 */
#include "AiFakes.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/bt/Graph.h"
#include "engine/bt/GraphOwner.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/Harness/AiBattleHarness.h"
#include "game/AI/NodeTree/BattleTasks.h"
#include "game/AI/NodeTree/CellSelectorBaseSerialized.h"
#include "game/AI/NodeTree/GraphKinds.h"
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"
#include "game/Spells/IAreaSpell.h"

#include <gtest/gtest.h>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::NodeTree;
        using Engine::Bt::GraphJson;
        using Engine::Bt::Status;
        using Engine::Reflect::TypeRegistry;

        // A link of a test chain that tells what it was built over.
        class ChainLink final : public Scripts::AI::Brains::CellSelectorBase
        {
        public:
            ChainLink(std::string name, std::shared_ptr<Scripts::AI::Brains::ICellSelector> inner)
                : Name(std::move(name)), Inner(std::move(inner))
            {
            }
            // Follows the inner links and nests their names, so B inside A reads "A(B())". An
            // empty pair of brackets marks the end of the chain, or an inner selector that is not
            // such a link.
            std::string Shape() const
            {
                const auto* inner = dynamic_cast<const ChainLink*>(Inner.get());
                return Name + "(" + (inner != nullptr ? inner->Shape() : std::string()) + ")";
            }
            std::string Name;
            std::shared_ptr<Scripts::AI::Brains::ICellSelector> Inner;
        };
        // Registration goes by type, so each number yields a separate empty type that can carry
        // one link name.
        template <int N> struct LinkTag
        {
        };
        // Files two constructors under the name: one for a link at the end of a chain and one for
        // a link wrapped around another selector. Both capture the name by value because they are
        // called long after this function has returned.
        template <int N> void FileLink(const std::string& name)
        {
            TypeRegistry::Register<LinkTag<N>>(name, TypeRegistry::WithoutFieldJson);
            TypeRegistry::Attach<LinkTag<N>>(
                CellSelectorKind{[name] { return std::make_shared<ChainLink>(name, nullptr); },
                                 [name](std::shared_ptr<Scripts::AI::Brains::ICellSelector> inner)
                                 { return std::make_shared<ChainLink>(name, std::move(inner)); }});
        }

        // An area spell; it records its casts like the plain one.
        class AreaSpell final : public PlainSpell, public Scripts::Runtime::Spells::IAreaSpell
        {
        public:
            AreaSpell() : PlainSpell(Scripts::Runtime::Spells::SpellType::Attack) {}
            std::vector<Cell*> GetAreaOfEffect(BattleContext&, Cell*, int,
                                               const Scripts::Cards::Spells::SpellCardStats&) override
            {
                return {};
            }
            std::vector<Scripts::Runtime::Spells::SpellTarget> GetTargetsInArea(
                BattleContext&, Cell*, int, const Scripts::Cards::Spells::SpellCardStats&) override
            {
                return {};
            }
        };

        // A spell whose cast is cancelled while it runs.
        class CancelledSpell final : public PlainSpell
        {
        public:
            CancelledSpell() : PlainSpell(Scripts::Runtime::Spells::SpellType::Buff) {}
            Engine::Task<void> CastAsync(const Scripts::Runtime::Spells::SpellContext& context,
                                         Engine::CancellationToken token, bool silent) override
            {
                (void)PlainSpell::CastAsync(context, token, silent);
                // The base class has already run the cast, and its result is dropped. The caller
                // gets a task that is cancelled from the start, whatever the state of the turn's
                // own token.
                return Engine::Task<void>::FromCanceled(token);
            }
        };

        // Offers the one spell a test gives it.
        class OneSpellSelector final : public Scripts::AI::Brains::SpellSelectorBase
        {
        public:
            // Static because the selector is built by the registered factory and the test has no
            // access to the instance. A test must set it before the graph runs and clear it
            // afterwards, or the spell would leak into later tests.
            static inline Scripts::AI::Brains::HeroSpellPtr Spell;
            Scripts::AI::Brains::HeroSpellList GetPossibleSpells(BattleContext&,
                                                                 const Scripts::AI::Brains::SpellFilter&) override
            {
                // The filter is not looked at, so the spell is offered even where a real selector
                // might rule it out.
                return {Spell};
            }
            Scripts::AI::Brains::HeroSpellPtr SelectSpell(const Scripts::AI::Brains::HeroSpellList& spells,
                                                          BattleContext&) override
            {
                return spells.empty() ? nullptr : spells.front();
            }
        };
        struct OneSpellTag
        {
        };

        GraphJson Value(GraphJson value)
        {
            return {{"value", std::move(value)}};
        }

        class GraphTasksTest : public ::testing::Test
        {
        protected:
            void SetUp() override
            {
                // The kinds must be registered before a graph is parsed, as the JSON refers to
                // nodes and selectors by name.
                RegisterGraphKinds();
                FileLink<1>("TestOuterLink");
                FileLink<2>("TestMiddleLink");
                FileLink<3>("TestLastLink");
                TypeRegistry::Register<OneSpellTag>("TestOneSpellSelector", TypeRegistry::WithoutFieldJson);
                TypeRegistry::Attach<OneSpellTag>(GraphValueKind<Scripts::AI::Brains::SpellSelectorBase>{
                    [] { return std::make_shared<OneSpellSelector>(); }});

                m_Object = Engine::SceneObject::Create("AIAgent0");
                m_Blackboard = m_Object->AddComponent<Engine::Bt::Blackboard>();
                m_Blackboard->AddVariable<BattleContext*>("battleContext");
                // Left at its default, so the tasks run with a token that no test here cancels.
                m_Blackboard->AddVariable<Engine::CancellationToken>("ct");
                m_Blackboard->AddVariable<Scripts::Runtime::Boothstrap::IZelvanGameContext*>("context");
                m_Blackboard->SetValue("battleContext", &m_Battle.Context);
                // The cast makes the stored pointer the interface type the variable was declared
                // with. Without it the value would be a FakeGameContext pointer, a different type.
                m_Blackboard->SetValue("context",
                                       static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&m_Context));
                m_Owner = m_Object->AddComponent<Engine::Bt::GraphOwner>();
                // A graph that has ended must keep its final status for Run to read, and not start
                // over from its root.
                m_Owner->SetRepetition(false);
                m_Owner->SetBlackboard(m_Blackboard);
            }

            // Starts a graph of the one node and ticks it, a frame apart, until it ends.
            Status Run(GraphJson node, int frames = 5)
            {
                m_Owner->StartBehaviour(
                    Engine::Bt::Graph::Parse({{"name", "task test"}, {"root", std::move(node)}}, "task-test.json"));
                m_Owner->Tick();
                for (int i = 0; i < frames && m_Owner->RootStatus() == Status::Running; ++i)
                {
                    m_Runtime.RunFrames(1);
                    m_Owner->Tick();
                }
                return m_Owner->RootStatus();
            }

            // Uses the kind as the node's name as well, since a graph of one node needs no telling
            // apart.
            static GraphJson Task(const std::string& kind, GraphJson parameters = GraphJson::object())
            {
                return {{"kind", kind}, {"name", kind}, {"parameters", std::move(parameters)}};
            }

            Engine::Testing::HeadlessRuntime m_Runtime;
            FakeGameContext m_Context;
            Battle m_Battle;
            // These three belong to the scene object and its components; the fixture keeps plain
            // pointers and does not delete them.
            Engine::SceneObject* m_Object = nullptr;
            Engine::Bt::Blackboard* m_Blackboard = nullptr;
            Engine::Bt::GraphOwner* m_Owner = nullptr;
        };
    } // namespace

    TEST_F(GraphTasksTest, MovingToATargetFailsWhenTheBestPositionIsTheUnitsOwnCell)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        FakeUnit& enemy = m_Battle.Add("enemy", 1, 5, 1);
        m_Battle.Play(unit);
        // The unit's own cell (1, 1) is among its destinations, so the selector may well return it
        // and the task has to notice that there would be no step to take.
        unit.Destinations = {m_Battle.At(1, 1), m_Battle.At(2, 1), m_Battle.At(4, 1)};
        unit.ReachableForAttack = [&](IUnit* target, const CellList&) { return target == &enemy; };
        const GraphJson parameters = {{"TargetSelector", Value("ClosestEnemyTargetSelector")},
                                      {"AttackPositionSelector", Value({{"selector", "ClosestCellSelector"}})}};

        unit.AttackPositions = {m_Battle.At(1, 1)};
        EXPECT_EQ(Run(Task("MoveToTargetTask", parameters)), Status::Failure);
        EXPECT_TRUE(unit.MovedTo.empty());

        // The single position is now (4, 1), next to the enemy at (5, 1). The failed run recorded
        // no move, so the list must hold exactly this one.
        unit.AttackPositions = {m_Battle.At(4, 1)};
        EXPECT_EQ(Run(Task("MoveToTargetTask", parameters)), Status::Success);
        EXPECT_EQ(unit.MovedTo, CellList{m_Battle.At(4, 1)});
    }

    TEST_F(GraphTasksTest, MovingTowardsATargetThatCanBeAttackedAlreadySucceedsWithoutMoving)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        FakeUnit& enemy = m_Battle.Add("enemy", 1, 2, 1);
        m_Battle.Play(unit);
        // A free destination is offered, so the absence of a move comes from the enemy being
        // attackable already and not from a lack of places to go.
        unit.Destinations = {m_Battle.At(1, 2)};
        unit.AttackableNow = {&enemy};
        EXPECT_EQ(Run(Task("MoveTowardsTargetTask", {{"TargetSelector", Value("ClosestEnemyTargetSelector")}})),
                  Status::Success);
        EXPECT_TRUE(unit.MovedTo.empty());
    }

    TEST_F(GraphTasksTest, ConditionsOverTheBattle)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        FakeUnit& giant = m_Battle.Add("giant", 1, 6, 1);
        m_Battle.Play(unit);
        // The giant's front cell is five away, its back cell three.
        giant.StandOn({m_Battle.At(6, 1), m_Battle.At(4, 1)});
        const auto orc = KindOf("orc", false);
        giant.Kind = orc.get();
        giant.ReachableForAttack = nullptr;
        // Ignores the list of reachable cells, so the giant counts as attackable from anywhere and
        // the type conditions below turn on the names alone.
        unit.ReachableForAttack = [&](IUnit* target, const CellList&) { return target == &giant; };

        struct Case
        {
            GraphJson Node;
            int Turn;
            Status Expected;
        };
        // The turn limit includes its own number: with 2 the condition holds on turns 1 and 2 and
        // fails on 3. For the types one match in the list is enough, while an empty list or a
        // binding to an unknown variable fails without an error. The last two rows separate the
        // enemy's type from that of the playing unit.
        const std::vector<Case> cases = {
            {Task("TurnLessThanCondition", {{"m_Number", Value(2)}}), 1, Status::Success},
            {Task("TurnLessThanCondition", {{"m_Number", Value(2)}}), 2, Status::Success},
            {Task("TurnLessThanCondition", {{"m_Number", Value(2)}}), 3, Status::Failure},
            {Task("IsEnemyInDistance", {{"Distance", Value(3)}}), 1, Status::Success},
            {Task("IsEnemyInDistance", {{"Distance", Value(2)}}), 1, Status::Failure},
            {Task("UnitHaveTargetTypeInRangeCondition", {{"Types", Value(GraphJson::array())}}), 1, Status::Failure},
            {Task("UnitHaveTargetTypeInRangeCondition", {{"Types", Value({"elf"})}}), 1, Status::Failure},
            {Task("UnitHaveTargetTypeInRangeCondition", {{"Types", Value({"elf", "orc"})}}), 1, Status::Success},
            {Task("UnitHaveTargetTypeInRangeCondition", {{"Types", {{"bind", "nowhere"}}}}), 1, Status::Failure},
            {Task("HaveEnemyTypeCondition", {{"Type", Value("orc")}}), 1, Status::Success},
            {Task("IsUnitTypeCondition", {{"Type", Value("orc")}}), 1, Status::Failure},
        };
        for (const Case& c : cases)
        {
            // The turn lives in the shared battle, so it is set for each case before the graph
            // starts.
            m_Battle.Context.Turn->Number = c.Turn;
            EXPECT_EQ(Run(c.Node), c.Expected) << c.Node.dump() << " turn " << c.Turn;
        }
    }

    TEST_F(GraphTasksTest, ConditionsOverWhatThePlayingUnitMayDoAndReach)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        FakeUnit& ally = m_Battle.Add("ally", 0, 1, 2);
        FakeUnit& orc = m_Battle.Add("orc", 1, 5, 1);
        FakeUnit& archer = m_Battle.Add("archer", 1, 6, 3);
        const auto orcKind = KindOf("orc", false);
        const auto elfKind = KindOf("elf", true);
        orc.Kind = orcKind.get();
        archer.Kind = elfKind.get();
        // The ally has the same kind as the enemy archer, so where it is turned down as a target
        // the reason is its side and not its kind.
        ally.Kind = elfKind.get();

        // The unit can reach an attack on these from its destinations (none without any).
        const auto reaches = [&unit](std::set<const IUnit*> targets)
        {
            unit.ReachableForAttack = [targets](IUnit* target, const CellList& reachable)
            { return !reachable.empty() && targets.count(target) > 0; };
        };
        const auto inRange = [](const char* condition) {
            return Task("UnitHaveTargetInRangeCondition", {{"Condition", Value(condition)}});
        };
        const auto nearby = [](const char* condition) {
            return Task("UnitHaveTargetNearbyCondition", {{"Condition", Value(condition)}});
        };
        const auto typeNearby = [](GraphJson types) {
            return Task("UnitHaveTargetTypeNearbyCondition", {{"Types", Value(std::move(types))}});
        };

        struct Case
        {
            const char* What;
            GraphJson Node;
            // Runs after the common state has been restored, so a case needs to change just the
            // one thing it is about.
            std::function<void()> Arrange;
            Status Expected;
        };
        const std::vector<Case> cases = {
            {"may attack", Task("CanAttackCondition"), [] {}, Status::Success},
            {"may not attack", Task("CanAttackCondition"), [&] { unit.AttackAllowed = false; }, Status::Failure},
            {"attack, nobody plays", Task("CanAttackCondition"), [&] { m_Battle.Context.CurrentPlayingUnit = nullptr; },
             Status::Failure},
            {"may move", Task("CanMoveCondition"), [] {}, Status::Success},
            {"may not move", Task("CanMoveCondition"), [&] { unit.Movable = false; }, Status::Failure},
            {"move, nobody plays", Task("CanMoveCondition"), [&] { m_Battle.Context.CurrentPlayingUnit = nullptr; },
             Status::Failure},

            {"an enemy within reach", inRange("UnitHaveTargetInRange"), [&] { reaches({&orc}); }, Status::Success},
            {"nobody within reach", inRange("UnitHaveTargetInRange"), [&] { reaches({}); }, Status::Failure},
            {"reach needs destinations", inRange("UnitHaveTargetInRange"),
             [&]
             {
                 reaches({&orc});
                 unit.Destinations.clear();
             },
             Status::Failure},
            {"an ally is no target", inRange("UnitHaveTargetInRange"), [&] { reaches({&ally}); }, Status::Failure},
            {"no archer within reach", inRange("UnitHaveRangedTargetInRange"), [&] { reaches({&orc}); },
             Status::Failure},
            {"an archer within reach", inRange("UnitHaveRangedTargetInRange"),
             [&] {
                 reaches({&orc, &archer});
             },
             Status::Success},

            {"an enemy at hand", nearby("UnitHaveNearbyTargets"), [&] { unit.AttackableNow = {&orc}; },
             Status::Success},
            {"nobody at hand", nearby("UnitHaveNearbyTargets"), [] {}, Status::Failure},
            {"an ally at hand", nearby("UnitHaveNearbyTargets"), [&] { unit.AttackableNow = {&ally}; },
             Status::Failure},
            {"no archer at hand", nearby("UnitHaveRangedTargetNearby"), [&] { unit.AttackableNow = {&orc}; },
             Status::Failure},
            {"an archer at hand", nearby("UnitHaveRangedTargetNearby"), [&] { unit.AttackableNow = {&archer}; },
             Status::Success},
            {"an orc at hand", typeNearby({"orc"}), [&] { unit.AttackableNow = {&orc}; }, Status::Success},
            {"no elf at hand", typeNearby({"elf"}), [&] { unit.AttackableNow = {&orc}; }, Status::Failure},
            {"an elf among them", typeNearby({"elf"}),
             [&] {
                 unit.AttackableNow = {&orc, &archer};
             },
             Status::Success},
            {"no types", typeNearby(GraphJson::array()),
             [&] {
                 unit.AttackableNow = {&orc, &archer};
             },
             Status::Failure},
        };
        for (const Case& c : cases)
        {
            // Needed for each case, because the cases where nobody plays clear the playing unit
            // and would otherwise spoil those after them.
            m_Battle.Play(unit);
            unit.AttackAllowed = true;
            unit.Movable = true;
            unit.AttackableNow.clear();
            // One destination is enough to make reach possible; the case that needs none clears
            // the list in its own arrangement.
            unit.Destinations = {m_Battle.At(2, 1)};
            unit.ReachableForAttack = nullptr;
            // Has to come after the resets above, which would otherwise wipe out what the case
            // sets up.
            c.Arrange();
            EXPECT_EQ(Run(c.Node), c.Expected) << c.What;
        }
    }

    TEST_F(GraphTasksTest, AnAreaSpellWithNoEnemyLeftFailsWithoutACast)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        m_Battle.Play(unit);
        auto area = std::make_shared<AreaSpell>();
        OneSpellSelector::Spell = MakeSpell(7, 1, area);
        const GraphJson cast = Task("CastTask", {{"SpellSelector", Value("TestOneSpellSelector")},
                                                 {"SpellTargetSelector", Value("MostWoundedUnitSpellSelector")}});
        // With no unit on side 1 the task must give up before casting, so the spell records
        // nothing and the side has nothing spent.
        EXPECT_EQ(Run(cast), Status::Failure);
        EXPECT_TRUE(area->Casts.empty());
        EXPECT_TRUE(m_Battle.Sides[0]->Spent.empty());

        m_Battle.Add("enemy", 1, 4, 1);
        // The same node and the same spell succeed once an enemy stands on the field, so its
        // absence was the reason for the failure above.
        EXPECT_EQ(Run(cast), Status::Success);
        EXPECT_EQ(area->Casts.size(), 1u);

        // A cast cancelled mid-way is not booked, and its action is left to the cancelled turn.
        Engine::Log::ScopedCapture capture;
        OneSpellSelector::Spell = MakeSpell(8, 1, std::make_shared<CancelledSpell>());
        // The successful cast before may have been booked, so the check compares with this count
        // and not with zero.
        const size_t booked = m_Battle.Sides[0]->Spent.size();
        // The cast is cancelled at once, yet after three ticks the node is still Running. It must
        // report neither success nor failure, since either would let the graph carry on with a
        // turn that is being called off.
        EXPECT_EQ(Run(cast, 2), Status::Running);
        EXPECT_EQ(m_Battle.Sides[0]->Spent.size(), booked);
        bool warned = false;
        for (const auto& line : capture.Entries())
            warned = warned || (line.Level == Engine::LogLevel::Warning &&
                                line.Message.find("cancelled mid-cast") != std::string::npos);
        EXPECT_TRUE(warned);
        // The node never ends by itself, so the graph is stopped by hand before the shared spell
        // is cleared.
        m_Owner->StopBehaviour();
        OneSpellSelector::Spell = nullptr;
    }

    TEST_F(GraphTasksTest, ACellSelectorDescriptionBuildsItsChainOutermostFirst)
    {
        CellSelectorBaseSerialized description;
        description.selector = "TestOuterLink";
        // Listed from the outside in. A link gets its inner selector at construction, so the last
        // one is made first with nothing inside, the middle one around it and the outer one last.
        description.children = {"TestMiddleLink", "TestLastLink"};
        auto built = std::dynamic_pointer_cast<ChainLink>(description.GetInstance());
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->Shape(), "TestOuterLink(TestMiddleLink(TestLastLink()))");

        description.children = {};
        EXPECT_EQ(std::dynamic_pointer_cast<ChainLink>(description.GetInstance())->Shape(), "TestOuterLink()");

        // A kind without the constructor its place needs, or an unknown one, builds nothing.
        description.selector = "ClosestCellSelector";
        description.children = {"TestLastLink"};
        EXPECT_EQ(description.GetInstance(), nullptr);
        description.selector = "TestOuterLink";
        // The unknown name sits at the inner end here, and one missing link is enough to make the
        // whole chain null.
        description.children = {"NoSuchSelector"};
        EXPECT_EQ(description.GetInstance(), nullptr);

        // Authoring only: one empty child per call while short of the distance.
        CellSelectorBaseSerialized authored;
        authored.AdjustDistance(1);
        authored.AdjustDistance(1);
        authored.AdjustDistance(1);
        // Three calls with a distance of 1 leave two entries: the first two calls add one each and
        // the third finds enough. The index list grows in step with the names.
        EXPECT_EQ(authored.children, (std::vector<std::string>{"", ""}));
        EXPECT_EQ(authored.childIndex, (std::vector<int>{0, 0}));

        // In a graph file a chain that cannot be built is a load error.
        EXPECT_THROW(
            Engine::Bt::Graph::Parse(
                {{"root", Task("MoveTask", {{"CellSelector", Value({{"selector", "NoSuchSelector"}})}})}}, "m.json"),
            Engine::Bt::GraphLoadError);
    }

    TEST_F(GraphTasksTest, APausedAttackEndsInterruptedAndAFailedOneEndsTheActionWithFailure)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        FakeUnit& enemy = m_Battle.Add("enemy", 1, 2, 1);
        m_Battle.Play(unit);
        unit.AttackableNow = {&enemy};
        const GraphJson attack = Task("AttackTask", {{"TargetSelector", Value("ClosestEnemyTargetSelector")}});

        // Lets the test decide when the blow lands. Until a result is set the attack keeps
        // waiting, so the pause is sure to meet it in the middle.
        Engine::TaskCompletionSource<Core::AttackResultPtr> blow;
        unit.Strike = [&](IUnit*) { return blow.GetTask(); };
        EXPECT_EQ(Run(attack, 2), Status::Running);
        m_Owner->PauseBehaviour();
        auto& node = dynamic_cast<Engine::Bt::ActionNode&>(m_Owner->Instance()->Root());
        // Pausing ends the action itself, although the blow it waited for is still open.
        EXPECT_FALSE(node.GetTask().IsRunning());
        // Resumed, the graph finds the action ended without a result.
        m_Owner->StartBehaviour(m_Owner->Instance()->Asset());
        m_Owner->Tick();
        EXPECT_EQ(m_Owner->RootStatus(), Status::Resting);
        EXPECT_EQ(unit.Struck.size(), 1u);
        // The blow lands after its action has ended. It is completed here so that the wait does
        // not stay open for the rest of the test.
        blow.TrySetResult(std::make_shared<Core::AttackResult>());

        // A failing blow (not a cancellation) is logged and fails the action; the graph goes on.
        Engine::Log::ScopedCapture capture;
        unit.Strike = [](IUnit*) -> Engine::Task<Core::AttackResultPtr>
        {
            // The returned task has failed already, so the error reaches the action through its
            // wait and not as an exception thrown by the strike call.
            return Engine::Task<Core::AttackResultPtr>::FromException(
                std::make_exception_ptr(std::runtime_error("broken blow")));
        };
        EXPECT_EQ(Run(attack), Status::Failure);
        bool logged = false;
        // The text of the original exception must appear in an error entry, since the Failure
        // status alone would not say what went wrong.
        for (const auto& line : capture.Entries())
            logged = logged ||
                     (line.Level == Engine::LogLevel::Error && line.Message.find("broken blow") != std::string::npos);
        EXPECT_TRUE(logged);
    }

    TEST_F(GraphTasksTest, AnActionWhoseGraphIsReplacedWhileItWaitsLeavesItsGoneTaskAlone)
    {
        FakeUnit& unit = m_Battle.Add("unit", 0, 1, 1);
        FakeUnit& enemy = m_Battle.Add("enemy", 1, 2, 1);
        m_Battle.Play(unit);
        unit.AttackableNow = {&enemy};
        // One blow serves the whole test, as just the attack case waits for it.
        Engine::TaskCompletionSource<Core::AttackResultPtr> blow;
        unit.Strike = [&](IUnit*) { return blow.GetTask(); };
        struct Case
        {
            const char* Name;
            GraphJson Action;
            // Triggers what the replaced action was waiting for: the blow's result for the attack,
            // the next frame for the skip.
            std::function<void()> Resume;
        };
        const Case cases[] = {
            {"an attack whose blow lands later",
             Task("AttackTask", {{"TargetSelector", Value("ClosestEnemyTargetSelector")}}),
             [&] { blow.TrySetResult(std::make_shared<Core::AttackResult>()); }},
            {"a skip a frame later", Task("SkipTask"), [&] { m_Runtime.RunFrames(1); }},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Name);
            // No frames are allowed, so the action has had its first tick and nothing more, and is
            // certainly still waiting when its graph is replaced.
            ASSERT_EQ(Run(c.Action, 0), Status::Running);
            // Another graph frees the running one and its task.
            m_Owner->StartBehaviour(
                Engine::Bt::Graph::Parse({{"name", "next"}, {"root", Task("SkipTask")}}, "next-test.json"));
            // The wait now completes although the action that started it is gone. Whatever runs
            // next must not touch that action or finish its work.
            c.Resume();
            // The replacing graph also has a skip as its root, but the test gives it no tick, so a
            // raised flag would point to the old action.
            EXPECT_FALSE(m_Battle.Context.Action->Skip) << "the gone task did nothing";
        }
    }

    TEST(GraphBattleTest, ASidePlayedByTheFixtureGraphFightsToAResultAndReplaysFromItsSeed)
    {
        // This test has no fixture to do the registration, and the graph file below cannot be
        // loaded without the kinds it names.
        RegisterGraphKinds();
        auto setup = std::make_shared<NodeTreeAiBrainSetup>();
        setup->Tree = Engine::Bt::Graph::LoadFile(std::string(ZELVAN_TEST_DIR) + "/fixtures/attack-move-skip.json");
        Scripts::AI::Harness::AiBattleOptions options;
        options.Seed = 5;
        // Just side 1 is given the graph; the options for the other side are left as they come.
        options.SideOneSetup = setup;
        const auto first = Scripts::AI::Harness::RunAiBattle(options);
        // A winner of -1 stands for a battle without a result, so the graph has to bring the fight
        // to an end and not merely survive it.
        EXPECT_NE(first.Winner, -1);
        EXPECT_GT(first.Turns, 0);
        // The graph's side fought: its units struck blows.
        bool graphSideAttacked = false;
        // Looks for lines that begin with "attack " and name player 1 as the one striking. Without
        // this check a graph that skipped each turn could still lose its way to a result.
        for (const std::string& line : first.EventLog)
            graphSideAttacked =
                graphSideAttacked || (line.rfind("attack ", 0) == 0 && line.find(" player 1 on ") != std::string::npos);
        EXPECT_TRUE(graphSideAttacked);
        // The second battle reuses the same setup and graph, so nothing from the first may linger
        // in them. Comparing the full event log catches a difference in any step, even where the
        // winner happens to be the same.
        const auto again = Scripts::AI::Harness::RunAiBattle(options);
        EXPECT_EQ(again.Winner, first.Winner);
        EXPECT_EQ(Scripts::AI::Harness::JoinLog(again.EventLog), Scripts::AI::Harness::JoinLog(first.EventLog));
    }
} // namespace AiTests
