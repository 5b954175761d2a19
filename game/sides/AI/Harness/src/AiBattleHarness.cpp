/*
 * Plays a seeded battle between two AI sides in a headless runtime and then, when asked, plays it
 * again to check that it goes the same way. RunAiBattle calls Play for the first run and hands its
 * result to ReplayDifference, which calls Play once more with the recorded armies, seed and
 * decisions but a different frame length and different global random draws. Play builds the grid,
 * the two players and the controller, hooks the log to the controller's events, and then steps
 * frames until the battle ends, is torn down or reaches the frame cap. The runs share the global
 * message bus and the global random source, so they must follow one another and never overlap.
 */
#include "game/AI/Harness/AiBattleHarness.h"

#include "game/AI/Harness/HarnessGameContext.h"
#include "game/AI/Harness/HarnessSides.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/AI/BehaviourTree/Nodes.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleRecord.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/CombatTesting/ReplayBrain.h"
#include "game/Events/ChannelId.h"
#include "game/Players/UnitGeneratorBase.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/RangedAttack.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"
#include "game/Units/UnitType.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace Scripts::AI::Harness
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;
        namespace Units = Scripts::Runtime::Units;
        using Core::IUnit;
        using Core::Grid::Cell;
        using Korvel::Framework::Core::Messages;
        using CombatChannel = Scripts::Runtime::Events::ChannelId::Combat;

        // A template of a given footprint.
        class SizedTemplate final : public Units::UnitTemplate
        {
        public:
            SizedTemplate(std::string name, int size) : UnitTemplate(std::move(name)), m_Size(size) {}
            int UnitSize() const override { return m_Size; }

        private:
            int m_Size;
        };

        // The unit kinds of the fixture: different speeds, one of two cells.
        struct Kind
        {
            // The table below fills these fields by position, so a new field belongs at the end
            // with a default, as AttackRange and Ranged have; the melee rows stop after Size and
            // rely on those defaults.
            const char* Name;
            float Health;
            int Movement;
            float Attack;
            float Defense;
            Engine::Vector2 Damage;
            int Size;
            int AttackRange = 1;
            bool Ranged = false;
        };

        // A kind's index in this table is what AiBattleResult::Armies stores and what
        // Fixture::Army looks up. Reordering or inserting rows therefore changes the armies a seed
        // gives: index 3 is the two-cell Ogre, index 4 the Archer with range 6.
        constexpr Kind Kinds[] = {
            {"Swordsman", 12.0f, 3, 4.0f, 3.0f, {2.0f, 4.0f}, 1},      {"Wolf", 7.0f, 6, 3.0f, 1.0f, {1.0f, 3.0f}, 1},
            {"Spearman", 9.0f, 4, 3.0f, 2.0f, {2.0f, 3.0f}, 1},        {"Ogre", 40.0f, 2, 6.0f, 4.0f, {5.0f, 8.0f}, 2},
            {"Archer", 6.0f, 3, 3.0f, 1.0f, {2.0f, 3.0f}, 1, 6, true},
        };

        struct Fixture
        {
            // Keeps the types alive: each template is given only a raw pointer to its type, so
            // this list has to stay for as long as the templates are in use.
            std::vector<std::shared_ptr<Units::UnitType>> Types;
            std::vector<std::shared_ptr<Units::UnitTemplate>> Templates;

            explicit Fixture(float walkSeconds)
            {
                // These settings objects serve as patterns from which the loop creates separate
                // parts for each template. The walking time has to be set on both movement
                // patterns before the loop, because the parts are created from them there.
                const Units::BasicAttack melee;
                const Units::RetaliationDefense retaliation;
                Units::BasicMovement walking;
                walking.MovementSpeed = walkSeconds;
                const Units::RangedAttack shooting;
                Units::RangedMovement shooterWalking;
                shooterWalking.MovementSpeed = walkSeconds;
                for (const Kind& kind : Kinds)
                {
                    auto type = std::make_shared<Units::UnitType>();
                    type->m_ID = std::string(kind.Name) + " kind";
                    type->Ranged = kind.Ranged;
                    auto made = std::make_shared<SizedTemplate>(kind.Name, kind.Size);
                    made->Type = type.get();
                    made->Stats.Health = kind.Health;
                    made->Stats.Movement = kind.Movement;
                    made->Stats.Attack = kind.Attack;
                    made->Stats.Defense = kind.Defense;
                    made->Stats.Damage = kind.Damage;
                    made->Stats.AttackRange = kind.AttackRange;
                    made->Stats.ActionPoints = 1;
                    made->Stats.DefensePoints = 1;
                    made->Attack = kind.Ranged ? shooting.Create() : melee.Create();
                    made->Defense = retaliation.Create();
                    made->Movement = kind.Ranged ? shooterWalking.Create() : walking.Create();
                    Types.push_back(std::move(type));
                    Templates.push_back(std::move(made));
                }
            }

            // Stacks of the kinds (three or four unless given), kinds and counts drawn from the
            // seeded source, as (kind, creatures).
            std::vector<std::pair<int, int>> Draw(int given)
            {
                // The upper bound is exclusive, so Range(3, 5) gives 3 or 4. A given number above
                // zero skips this draw altogether, which shifts all later ones: the same seed with
                // Stacks set to 3 need not give the kinds it gives when 3 is drawn.
                const int stacks = given > 0 ? given : Engine::Random::Range(3, 5);
                std::vector<std::pair<int, int>> drawn;
                for (int i = 0; i < stacks; ++i)
                {
                    const int kind = Engine::Random::Range(0, static_cast<int32_t>(Templates.size()));
                    // Large creatures come in smaller stacks: 1 or 2 for a footprint above one
                    // cell, 3 to 8 for the others. The kind has to be drawn first, since it
                    // decides the range.
                    const int count = Templates[static_cast<size_t>(kind)]->UnitSize() > 1
                                          ? Engine::Random::Range(1, 3)
                                          : Engine::Random::Range(3, 9);
                    drawn.emplace_back(kind, count);
                }
                return drawn;
            }

            // Builds fresh stacks from plain (kind, count) pairs, so a replay can start from the
            // same armies without sharing any stack the first battle has already worn down. An
            // index outside the templates throws through at().
            std::vector<std::shared_ptr<Units::UnitStack>> Army(const std::vector<std::pair<int, int>>& drawn)
            {
                std::vector<std::shared_ptr<Units::UnitStack>> army;
                for (const auto& [kind, count] : drawn)
                {
                    auto stack = std::make_shared<Units::UnitStack>(Templates.at(static_cast<size_t>(kind)), count);
                    stack->SetStartingCount(count);
                    army.push_back(std::move(stack));
                }
                return army;
            }
        };

        // The rows of the 10-row layouts, stretched over the grid's height.
        std::shared_ptr<Core::UnitGeneratorSettings> StaticLayouts(int height)
        {
            auto settings = std::make_shared<Core::UnitGeneratorSettings>();
            auto rows = [height](std::initializer_list<int> flagged)
            {
                std::vector<bool> occupation(static_cast<size_t>(height), false);
                // Integer scaling from ten rows to the real height: for height 15, rows 1, 4 and 7
                // become 1, 6 and 10. The largest flagged row, 8, always lands below the height,
                // and from height 10 up no two rows fall together, which is one reason Play
                // refuses lower grids.
                for (int row : flagged)
                    occupation[static_cast<size_t>(row * height / 10)] = true;
                return occupation;
            };
            // There is one layout for three stacks and one for four, the two counts that
            // Fixture::Draw picks on its own.
            settings->UnitPositionSettings.push_back({3, rows({1, 4, 7})});
            settings->UnitPositionSettings.push_back({4, rows({1, 3, 6, 8})});
            return settings;
        }

        // The instance id tells apart two stacks of the same kind on one side, which a draw can
        // easily produce.
        std::string Who(const IUnit* unit)
        {
            if (unit == nullptr)
                return "nobody";
            return unit->Name() + " #" + std::to_string(unit->InstanceUniqueId()) + " player " +
                   std::to_string(unit->PlayerNumber());
        }

        // Each cell's name, made once a battle: its text costs a float formatting per coordinate,
        // and the log names a cell at every move.
        class CellNames
        {
        public:
            const std::string& operator()(const Cell* cell)
            {
                // A single lookup both finds and inserts, and the text is made only on insertion.
                // A null cell is a valid key and gets its own entry. References into an
                // unordered_map survive later insertions, so one log line may hold the names of
                // two cells at once.
                auto [it, added] = m_Names.try_emplace(cell);
                if (added)
                    it->second = cell != nullptr ? cell->ToString() : std::string("nowhere");
                return it->second;
            }

        private:
            std::unordered_map<const Cell*, std::string> m_Names;
        };

        // What "%.3f" prints (both round the exact binary value), without printf's parsing.
        std::string Figure(float value)
        {
            // The longest float in fixed notation has 39 digits before the point; with a sign, the
            // point and three decimals that is 44 characters, so the buffer cannot run out and the
            // error code needs no check.
            char text[64];
            const auto written =
                std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 3);
            return std::string(text, written.ptr);
        }

        // The flags are added only when set, so a plain hit ends after its death count, as in
        // "damage 6.000 top 6.000 dead 1".
        std::string Blow(const Core::AttackResult* result)
        {
            if (result == nullptr)
                return "no result";
            return "damage " + Figure(result->FullDamage) + " top " + Figure(result->Damage) + " dead " +
                   std::to_string(result->StackDead) + (result->IsCounter ? " counter" : "") +
                   (result->IsCriticalHit ? " critical" : "") + (result->TargetKilled ? " killed" : "");
        }

        // Play asks this at the top of a frame, before the controller updates, so it sees the
        // movement left by the previous frame.
        bool AnyoneWalking(Core::BattleContext& battle)
        {
            const auto& units = battle.Units->Items();
            return std::any_of(units.begin(), units.end(), [](const IUnit* unit) { return unit->IsMoving(); });
        }

        // The units' objects and the controller go at once; whatever still waits on a frame
        // wakes in the frames after.
        void TearDown(Core::BattleContext& battle, std::unique_ptr<Core::CombatStateMachine> controller,
                      Engine::Testing::HeadlessRuntime& runtime, int frames)
        {
            // The bodies are collected first, because the battle is reached through the controller
            // and must not be read once that has been destroyed. Units without an object are
            // passed over.
            std::vector<Engine::SceneObject*> bodies;
            for (IUnit* unit : battle.Units->Items())
                if (Engine::Component* body = unit->MonoObject())
                    bodies.push_back(body->Owner());
            // The controller arrives by value, so the caller's pointer is already empty and its
            // reference to the controller is dead after this call. Play skips all its closing
            // steps in that case.
            controller->DeInitialize();
            controller.reset();
            for (Engine::SceneObject* body : bodies)
                Engine::Destroy(body);
            for (int frame = 0; frame < frames; ++frame)
                runtime.RunFrames(1);
        }

        AiBattleResult Finish(AiBattleResult result)
        {
            // The handler that Play subscribes refers to a local variable of a block that has
            // closed by now, so the bus is reset before anything else can publish on it.
            Messages::Reset();
            return result;
        }

        // A battle played again: the armies it was built from and the decisions to feed.
        struct Replay
        {
            // Borrowed, not owned: the first result has to outlive the replay. Its armies and its
            // recorded seed are read from here.
            const AiBattleResult* Played = nullptr;
            // Shared by the replay brains of both sides and by Play. A text in its Failure marks a
            // replay that has left its record, and an empty one means it still follows.
            std::shared_ptr<Scripts::Testing::ReplayFeed> Feed;
        };

        bool Replayable(const AiBattleOptions& options)
        {
            // A battle torn down mid-move has no end to compare.
            return options.CheckReplay && !options.TearDownMidMove;
        }

    } // namespace

    // Every line ends in a newline, the last one included; an empty log gives an empty text.
    std::string JoinLog(const std::vector<std::string>& log)
    {
        std::string text;
        for (const auto& line : log)
        {
            text += line;
            text += '\n';
        }
        return text;
    }

    // The battle itself; played again from a record when `replay` is given.
    static AiBattleResult Play(const AiBattleOptions& options, const Replay* replay)
    {
        // Each side deploys in two columns, so a width of 4 is the least that keeps them apart:
        // columns 0 and 1 against 2 and 3. The height of 10 is what the row layouts are written
        // for.
        if (options.GridWidth < 4 || options.GridHeight < 10)
            throw std::invalid_argument("An AI battle needs a grid of at least 4 x 10 cells");
        const int gridWidth = options.GridWidth;
        const int gridHeight = options.GridHeight;
        // Reset here as well as in Finish, since a run that ends in an exception never reaches
        // Finish.
        Messages::Reset();
        AiBattleResult result;
        {
            Engine::Testing::HeadlessRuntime runtime(options.FrameSeconds);
            // From here on the order of global draws matters: in a first run the armies come from
            // this stream, side 0 before side 1. An extra draw placed ahead of them changes the
            // armies of every seed.
            Engine::Random::InitState(options.Seed);

            auto* gridObject = Engine::SceneObject::Create("grid");
            auto* hexagon = Engine::SceneObject::CreateTemplate("hexagon");
            hexagon->AddComponent<PlainCell>();
            auto* builder =
                Engine::SceneObject::Create("grid builder")->AddComponent<Core::Grid::RectangularHexGridGenerator>();
            builder->CellsParent = gridObject->GetTransform();
            builder->HexagonPrefab = hexagon;
            // Height comes first here, the reverse of the usual width and height.
            builder->Settings = {gridHeight, gridWidth};
            // The cells have to stand under the grid object before the CellGrid is added to it and
            // sets them up.
            builder->GenerateGrid();
            auto* grid = gridObject->AddComponent<Core::Grid::CellGrid>();
            grid->SetupCells();

            auto* canvas = Engine::SceneObject::Create("canvas");
            auto* generator = Engine::SceneObject::Create("generator")->AddComponent<StackUnitGenerator>();
            generator->CanvasParent = canvas->GetTransform();
            generator->Layouts = StaticLayouts(gridHeight);
            auto ranges = std::make_shared<Core::Grid::PlayerRanges>();
            // Both corners of a range are inclusive cell coordinates. On a grid 12 wide and 10
            // high, side 0 gets columns 0 to 1 and side 1 columns 10 to 11, both with rows 0 to 9.
            const float lastRow = static_cast<float>(gridHeight - 1);
            ranges->Ranges.push_back({0, {{0.0f, 0.0f}, {1.0f, lastRow}}});
            ranges->Ranges.push_back(
                {1, {{static_cast<float>(gridWidth - 2), 0.0f}, {static_cast<float>(gridWidth - 1), lastRow}}});
            generator->PlayerRanges = ranges;
            runtime.RunFrames(1);

            HarnessGameContext context;
            auto owned = std::make_unique<Core::CombatStateMachine>(grid, generator, generator,
                                                                    Core::CombatTimingSettings{0, 0, 0, 0, 0, 0});
            // The rest of the function works through this reference, because a teardown moves
            // `owned` away. It must not be used after that.
            Core::CombatStateMachine& controller = *owned;
            controller.Initialize(context);

            Fixture fixture(options.WalkSeconds);
            auto setup = std::make_shared<Core::CombatSetup>();
            for (int side = 0; side < 2; ++side)
            {
                // The choice runs in order: a replay wraps the given brain, which may be null, and
                // ignores SideOneSetup; otherwise a given brain wins, then the setup for side 1
                // only, then the simple brain. With nothing given but a SideOneSetup, side 0 plays
                // the simple brain and side 1 the one from the setup.
                std::shared_ptr<Core::IPlayerBrain> brain = options.Brains[static_cast<size_t>(side)];
                if (replay != nullptr)
                    brain = std::make_shared<Scripts::Testing::ReplayBrain>(replay->Feed, brain);
                else if (brain == nullptr && side == 1 && options.SideOneSetup != nullptr)
                    brain = options.SideOneSetup->GetAIBrain(context);
                else if (brain == nullptr)
                    brain = std::make_shared<Brains::ZelvanSimpleAiPlayerBrain>(nullptr, side);
                brain->SetPlayer(side);
                auto player = std::make_shared<Core::Players::ZelvanPlayer>(brain);
                player->SetPlayerNumber(side);
                player->SetPlayerName("AI " + std::to_string(side));
                const auto& hero = options.Heroes[static_cast<size_t>(side)];
                player->ChangeHero(hero != nullptr ? hero : std::make_shared<PlainHero>());
                auto sideSetup = std::make_shared<Core::Players::ZelvanPlayerSetup>();
                sideSetup->SetPlayer(player);
                sideSetup->SetMaxArmySize(5);
                // The pairs are kept in the result because a replay copies them from there instead
                // of drawing. Drawing again would not do, as the result has to describe the same
                // armies whatever the global stream gives.
                auto& army = result.Armies[static_cast<size_t>(side)];
                army = replay != nullptr ? replay->Played->Armies[static_cast<size_t>(side)]
                                         : fixture.Draw(options.Stacks);
                sideSetup->Units = std::make_shared<Core::Players::ZelvanPlayerSetup::StackList>(fixture.Army(army));
                setup->PlayersSetup.push_back(sideSetup);
            }

            std::vector<std::string>& log = result.EventLog;
            CellNames where;
            bool finished = false;
            // The main loop ends on this message. The handler captures locals by reference, so it
            // may only be called while this block is open.
            Messages::Subscribe(CombatChannel::BATTLE_FINISHED, [&](const Core::CombatEndedArgs&) { finished = true; });
            // The context is looked up when the event fires, since `battle` is bound only after
            // PrepareCombat further down. Hooking the log before that call also catches events
            // raised during preparation.
            controller.TurnStarted() +=
                [&] { log.push_back("turn " + std::to_string(controller.BattleContext()->Turn->Number) + " starts"); };
            controller.TurnEnded() += [&] { log.push_back("turn ends"); };
            controller.UnitChanged() += [&](IUnit* unit)
            {
                ++result.Activations;
                log.push_back("plays " + Who(unit) + " at " + where(unit != nullptr ? unit->FrontCell() : nullptr));
            };
            controller.UnitAttacked() += [&](const Core::AttackEventArgs& args) {
                log.push_back("attack " + Who(args.Attacker) + " on " + Who(args.Defender) + ": " +
                              Blow(args.Damage.get()));
            };
            controller.UnitDied() += [&](IUnit* unit) { log.push_back("dies " + Who(unit)); };
            controller.UnitPassed() += [&](const Core::UnitPassedParams& args)
            { log.push_back("waits " + Who(args.Unit) + " to place " + std::to_string(args.Index)); };
            controller.UnitSkipped() += [&](IUnit* unit) { log.push_back("skips " + Who(unit)); };
            controller.SpellCast() += [&](const Core::HeroSpellCastArgs& args)
            {
                // A cast without a hero is logged as player -1 but not counted, which keeps the
                // index within the two sides. A missing spell is logged with id 0.
                const int side = args.Hero != nullptr ? args.Hero->PlayerNumber() : -1;
                if (side == 0 || side == 1)
                    ++result.SpellsCast[static_cast<size_t>(side)];
                log.push_back("casts spell " + std::to_string(args.Spell != nullptr ? args.Spell->CardId() : 0) +
                              " by player " + std::to_string(side));
            };
            controller.UnitSummoned() += [&](IUnit* unit, bool) { log.push_back("joins " + Who(unit)); };

            controller.PrepareCombat(setup);
            Core::BattleContext& battle = *controller.BattleContext();
            if (replay != nullptr)
            {
                // The global draws before it went otherwise; the battle's own stream starts alike.
                battle.Seed = replay->Played->Record.Seed;
                // In place: the units hold the stream itself.
                *battle.Random = Korvel::Framework::Core::Randomization::SeedRandom(battle.Seed);
            }
            // Goes before the controller, whose events it follows.
            auto recorder = std::make_unique<Core::BattleRecorder>(controller, battle);
            // Set before StartCombat so that the feed has this run's recorder by the time the
            // brains are first asked to decide.
            if (replay != nullptr)
                replay->Feed->Live = recorder.get();
            // The replay runs the same rule again. A rule that depends on anything beyond the
            // battle it is given can make the two records differ.
            if (options.TurnRule)
                controller.TurnStarted() += [&] { options.TurnRule(battle); };
            // Movement is an event of each unit and not of the controller, so it is hooked here,
            // once PrepareCombat has filled the unit list and before anything can move.
            for (IUnit* unit : battle.Units->Items())
            {
                log.push_back("set up " + Who(unit) + " of " + std::to_string(unit->Stack()->Count()) + " at " +
                              where(unit->FrontCell()));
                unit->UnitMoved() += [&log, &where](IUnit* mover, const Core::MovementEventArgs& args)
                {
                    log.push_back("moves " + Who(mover) + " from " + where(args.OriginCell) + " to " +
                                  where(args.DestinationCell) + " over " + std::to_string(args.Path.size()) +
                                  (args.StillMoving ? " (still moving)" : ""));
                };
            }
            controller.StartCombat();
            // A replay that cannot follow its record any more stops where it is.
            bool strayed = false;
            // Each pass is one frame: check for an early stop, spend the extra draws, update the
            // controller, then let the runtime advance. A pass left by a break is not counted in
            // Frames.
            for (; !finished && result.Frames < options.FrameCap; ++result.Frames)
            {
                if (replay != nullptr && !replay->Feed->Failure.empty())
                {
                    controller.CancelCombat();
                    strayed = true;
                    break;
                }
                if (options.TearDownMidMove && AnyoneWalking(battle))
                {
                    // Left to the end of the block, the recorder would outlive the controller that
                    // TearDown destroys, so it is dropped here by hand.
                    recorder.reset();
                    TearDown(battle, std::move(owned), runtime, options.FramesAfterTearDown);
                    result.TornDownMidMove = true;
                    break;
                }
                // The values are thrown away; only the shift of the global stream counts. A replay
                // spends one more per frame, so any battle decision taken from the global stream
                // instead of the battle's own is likely to come out differently and show up in the
                // comparison.
                for (int draw = 0; draw < options.DrawsPerFrame; ++draw)
                    Engine::Random::Value();
                controller.OnUpdate();
                runtime.RunFrames(1);
            }
            // A battle torn down has no result to read; its runtime goes at the block's end.
            if (!result.TornDownMidMove)
            {
                // A replay that stalls is compared as far as it came.
                if (!finished && replay != nullptr && replay->Feed->Failure.empty())
                {
                    // Writing the failure serves twice: `strayed` keeps the check below from
                    // throwing, and ReplayDifference returns this text if the records agree as far
                    // as they go.
                    replay->Feed->Failure =
                        "The replay did not finish within " + std::to_string(options.FrameCap) + " frames";
                    controller.CancelCombat();
                    strayed = true;
                }
                // Reached only by a first run that hit the frame cap. There is no record worth
                // comparing then, so the log so far goes into the error.
                if (!finished && !strayed)
                    throw std::runtime_error("The AI battle of seed " + std::to_string(options.Seed) +
                                             " did not finish within " + std::to_string(options.FrameCap) +
                                             " frames. Log so far:\n" + JoinLog(log));

                result.Turns = battle.Turn != nullptr ? battle.Turn->Number : 0;
                // The index in the result list is the side number. Winner is written only for a
                // side marked as winning, so a battle without one leaves the field at its initial
                // value.
                for (size_t side = 0; side < battle.Result.Result.size(); ++side)
                {
                    const auto& outcome = battle.Result.Result[side];
                    if (outcome->Win)
                        result.Winner = static_cast<int>(side);
                    for (const auto& unit : outcome->UnitState)
                        result.Survivors.push_back(
                            {(unit->UnitTemplate() != nullptr ? unit->UnitTemplate()->Name() : std::string("?")) +
                                 " #" + std::to_string(unit->InstanceId) + " player " + std::to_string(side),
                             unit->Survivors()});
                }
                log.push_back("result: winner " + std::to_string(result.Winner) + " after " +
                              std::to_string(result.Turns) + " turns");
                // Taken before the clean-up frames and before DeInitialize, while the battle still
                // stands as it ended.
                result.Record = recorder->Finish();
                // The clean-up phase gives the grid back before the runtime goes.
                for (int i = 0; i < 10; ++i)
                {
                    controller.OnUpdate();
                    runtime.RunFrames(1);
                }
                controller.DeInitialize();
            }
        }
        // The block above has closed, so the runtime and everything built in it are gone. The
        // result was declared outside for that reason and holds only what was copied into it.
        return Finish(std::move(result));
    }

    // The returned result is that of the first run; the replay's own is discarded. A difference is
    // thrown as an error with the first run's log, so a normal return with CheckReplay set and no
    // teardown asked for means both runs agreed.
    AiBattleResult RunAiBattle(const AiBattleOptions& options)
    {
        AiBattleResult result = Play(options, nullptr);
        if (Replayable(options))
        {
            const std::string difference = ReplayDifference(options, result);
            if (!difference.empty())
                throw std::runtime_error("The AI battle of seed " + std::to_string(options.Seed) +
                                         " did not replay alike: " + difference + ". Log:\n" +
                                         JoinLog(result.EventLog));
        }
        return result;
    }

    // An empty text means the runs were alike. `played` has to come from these same options, since
    // its armies, seed and decisions are combined with their grid, heroes and rules.
    std::string ReplayDifference(const AiBattleOptions& options, const AiBattleResult& played)
    {
        Replay replay;
        replay.Played = &played;
        replay.Feed = std::make_shared<Scripts::Testing::ReplayFeed>();
        replay.Feed->Played = played.Record;
        AiBattleOptions again = options;
        // Doubling the frame length while WalkSeconds stays the same makes walks and other timed
        // steps end on different frames: at 0.02 seconds a 0.2 second walk spans about ten frames,
        // at 0.04 about five. A battle whose outcome hangs on frame timing then gives another
        // record.
        again.FrameSeconds = options.FrameSeconds * 2.0;
        again.DrawsPerFrame = options.DrawsPerFrame + 1;
        // A replay that breaks down is a difference as well.
        AiBattleResult replayed;
        // Only runtime errors are turned into a difference. The invalid_argument that Play throws
        // for too small a grid is a logic error and passes through to the caller.
        try
        {
            replayed = Play(again, &replay);
        }
        catch (const std::runtime_error& error)
        {
            return std::string("the replay did not finish: ") + error.what();
        }
        // A difference between the records takes precedence, as it names the point where the
        // battles part. The feed's failure is reported only when the records agree, and the event
        // logs are not compared.
        std::string difference = Core::FirstDifference(played.Record, replayed.Record);
        if (difference.empty())
            difference = replay.Feed->Failure;
        return difference;
    }
} // namespace Scripts::AI::Harness
