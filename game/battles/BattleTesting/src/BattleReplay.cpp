/*
 * Keeps the inputs and the record of a combat, plays it again without a screen, and tells in words
 * where the two runs differ. KeepBattleInputs copies what the battle starts from, and Replay
 * rebuilds grid, generator, sides and controller from that copy, gives it the same seed and runs
 * it frame by frame. The result is compared first as a BattleRecord and then, when those differ,
 * line by line as an event trail. ScreenBattleRecords collects the same material from battles on
 * the combat screen: OnPrepared starts it, the battle-finished message fixes the final record, and
 * OnEnded stores it. An empty string from a replay means it matched.
 */
#include "game/BattleTesting/BattleReplay.h"

#include "engine/assets/AssetLink.h"
#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/GivenBattleSeed.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/CombatTesting/ReplayBrain.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/UI/CombatScreen/CombatScreenBattles.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitPools.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace Scripts::Testing
{
    namespace
    {
        // A fresh battle copy of the hero, with copies of its spells.
        std::shared_ptr<Scripts::Cards::GamePlayHero> CopyOf(Scripts::Cards::GamePlayHero& hero)
        {
            auto copy = Scripts::Cards::GamePlayHero::Create(hero);
            copy->Spells()->Setup(hero.Spells()->Spells());
            return copy;
        }

        // A side of card stacks whose levels and army slots are the kept ones.
        class KeptSideSetup final : public Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup
        {
        public:
            // Keyed by the address of the template, not by its content, so a lookup succeeds only
            // for the very template object that was kept. The pair is level first, position
            // second.
            std::map<const ReplayCore::IUnitTemplate*, std::pair<int, int>> LevelsAndPositions;

            int GetUnitLevel(const ReplayCore::IUnitTemplate* unit) const override
            {
                // A template that was not kept is answered with level 1, and with position -1 in
                // the method below, instead of failing.
                const auto found = LevelsAndPositions.find(unit);
                return found != LevelsAndPositions.end() ? found->second.first : 1;
            }
            int GetUnitPosition(const ReplayCore::IUnitTemplate* unit) const override
            {
                const auto found = LevelsAndPositions.find(unit);
                return found != LevelsAndPositions.end() ? found->second.second : -1;
            }
        };

        // What a battle did to its units, event by event, to show where a replay parted from it.
        class EventTrail
        {
        public:
            // Stores references only, so the events, the recorder and the lines must all outlive
            // the trail. The destructor removes the same handlers that are added here; an event
            // added to one list needs its pair in the other.
            EventTrail(ReplayCore::ICombatEvents& events, const ReplayCore::BattleRecorder& recorder,
                       std::vector<std::string>& lines)
                : m_Events(events), m_Recorder(recorder), m_Lines(lines)
            {
                m_Events.UnitChanged() += {this, &EventTrail::Changed};
                m_Events.UnitDied() += {this, &EventTrail::Died};
                m_Events.UnitAttacked() += {this, &EventTrail::Attacked};
            }
            ~EventTrail()
            {
                m_Events.UnitChanged() -= {this, &EventTrail::Changed};
                m_Events.UnitDied() -= {this, &EventTrail::Died};
                m_Events.UnitAttacked() -= {this, &EventTrail::Attacked};
            }
            // The handlers are bound to this very object, so a copy would not be subscribed
            // itself, yet its destructor would still try to remove handlers.
            EventTrail(const EventTrail&) = delete;
            EventTrail& operator=(const EventTrail&) = delete;

        private:
            std::string Play() const { return "play " + std::to_string(m_Recorder.Play()) + ": "; }
            // Units are named by the recorder's number because their addresses differ between the
            // battle and its replay, and the lines are compared as plain text.
            std::string Name(const ReplayCore::IUnit* unit) const
            {
                return "unit " + std::to_string(m_Recorder.NumberOf(unit));
            }
            // Tolerates a unit without a cell or a stack, which is then written as "nowhere" or as
            // 0 creatures. An event on such a unit in play 3 could read "play 3: unit 5 at
            // nowhere, 0 creatures, health 0". Any change to this text changes what Parting can
            // tell apart.
            std::string State(ReplayCore::IUnit* unit) const
            {
                return Name(unit) + " at " +
                       (unit->FrontCell() != nullptr ? unit->FrontCell()->ToString() : "nowhere") + ", " +
                       std::to_string(unit->Stack() != nullptr ? unit->Stack()->Count() : 0) + " creatures, health " +
                       std::to_string(unit->CurrentHealth());
            }
            void Changed(ReplayCore::IUnit* unit)
            {
                if (unit != nullptr)
                    m_Lines.push_back(Play() + State(unit));
            }
            void Died(ReplayCore::IUnit* unit)
            {
                if (unit != nullptr)
                    m_Lines.push_back(Play() + Name(unit) + " died");
            }
            // The line carries the state of the defender only; the attacker appears just by
            // number. Both must be present, otherwise no line is written.
            void Attacked(const ReplayCore::AttackEventArgs& args)
            {
                if (args.Attacker != nullptr && args.Defender != nullptr)
                    m_Lines.push_back(Play() + Name(args.Attacker) + " struck " + State(args.Defender));
            }

            ReplayCore::ICombatEvents& m_Events;
            const ReplayCore::BattleRecorder& m_Recorder;
            std::vector<std::string>& m_Lines;
        };

        // The first line where the trails part, or empty.
        std::string Parting(const std::vector<std::string>& played, const std::vector<std::string>& replayed)
        {
            const size_t common = std::min(played.size(), replayed.size());
            for (size_t i = 0; i < common; ++i)
                if (played[i] != replayed[i])
                    return "first parted at event " + std::to_string(i + 1) + ": the battle's " + played[i] +
                           ", the replay's " + replayed[i];
            if (played.size() != replayed.size())
                return "first parted after event " + std::to_string(common) + ": the battle had " +
                       std::to_string(played.size()) + " events, the replay " + std::to_string(replayed.size());
            return {};
        }
    } // namespace

    // Has to run before the battle changes its stacks, since counts are read from the live army.
    // When something can't be kept, it sets Unkept and returns at once with the sides gathered so
    // far; such inputs are not replayable, and Replay turns them down by that text.
    BattleInputs KeepBattleInputs(const ReplayCore::CombatSetup& setup, const ReplayCore::BattleContext& battle,
                                  ReplayCore::Grid::CellGrid& grid, const ReplayCore::UnitGenerator& generator)
    {
        BattleInputs kept;
        kept.Seed = battle.Seed;
        kept.Environment = setup.EnvironmentSetup;
        kept.TestBattle = setup.TestBattle;
        for (auto* cell : grid.Cells())
        {
            // The size is the highest offset coordinate plus one: columns 0 to 10 give a width of
            // 11. The rounding turns the coordinate into a whole number before the one is added.
            kept.GridWidth = std::max(kept.GridWidth, Engine::MathCs::RoundToInt(cell->OffsetCoord().x) + 1);
            kept.GridHeight = std::max(kept.GridHeight, Engine::MathCs::RoundToInt(cell->OffsetCoord().y) + 1);
        }
        // These four go unchanged into the replay's own generator, so that it makes its units from
        // the same layouts, ranges, attacks and defenses.
        kept.Layouts = generator.UnitGenerationSettings;
        kept.Ranges = generator.PlayerRanges;
        kept.Attacks = generator.AttackFactory;
        kept.Defenses = generator.DefenseTypeFactory;
        for (const auto& sideSetup : setup.PlayersSetup)
        {
            if (sideSetup == nullptr || sideSetup->Player() == nullptr)
            {
                kept.Unkept = "a side has no player";
                return kept;
            }
            const auto player = sideSetup->Player();
            BattleInputs::Side side;
            side.Number = player->PlayerNumber();
            side.Name = player->PlayerName();
            side.MaxArmySize = sideSetup->MaxArmySize();
            side.PersistLoses = sideSetup->PersistLoses();
            side.ShowHero = sideSetup->ShowHero();
            side.ArmyScore = sideSetup->PlayerArmyScore();
            for (const auto& stack : sideSetup->GetArmy())
            {
                // The cast also gives null for an empty stack pointer, so that case ends here as
                // well.
                auto* card = dynamic_cast<const Scripts::Runtime::Units::CardUnitStack*>(stack.get());
                if (card == nullptr)
                {
                    kept.Unkept = "side " + std::to_string(side.Number) + " has a stack that is not of cards";
                    return kept;
                }
                // The three counts are kept apart because a stack may enter a battle below its
                // starting or maximum size. Level and position are asked from the side by
                // template, which is also how KeptSideSetup gives them back.
                side.Army.push_back({card->UnitTemplate(), card->Count(), card->StartingCount(), card->MaxCount(),
                                     sideSetup->GetUnitLevel(card->UnitTemplate().get()),
                                     sideSetup->GetUnitPosition(card->UnitTemplate().get())});
            }
            auto* hero = dynamic_cast<Scripts::Cards::GamePlayHero*>(player->PlayerHero());
            if (hero == nullptr)
            {
                kept.Unkept = "the hero of side " + std::to_string(side.Number) + " is not one of cards";
                return kept;
            }
            side.Hero = CopyOf(*hero);
            // A player of another kind is still kept, with the type and effects of a default Side.
            // A player without effects likewise keeps empty lists, and neither case sets Unkept.
            if (auto* zelvan = dynamic_cast<ReplayCore::Players::ZelvanPlayer*>(player.get()))
            {
                side.Type = zelvan->Type;
                if (const auto* effects = zelvan->PlayerEffects())
                {
                    for (const auto& effect : effects->OnBeforeUnitPlayEffects())
                        side.Effects.OnBeforeUnitPlayEffects.emplace_back(effect);
                    for (const auto& effect : effects->OnAfterUnitPlayEffects())
                        side.Effects.OnAfterUnitPlayEffects.emplace_back(effect);
                    for (const auto& effect : effects->OnUnitPlayAttackEffects())
                        side.Effects.OnUnitPlayAttackEffects.emplace_back(effect);
                }
            }
            kept.Sides.push_back(std::move(side));
        }
        return kept;
    }

    namespace
    {
        // The replay; `trail`, when given, is the played battle's, compared with the replay's.
        std::string Replay(const BattleInputs& kept, const ReplayCore::BattleRecord& played,
                           const std::vector<std::string>* trail,
                           const std::function<void(ReplayCore::BattleContext&)>& turnRule, int frameCap)
        {
            if (!kept.Unkept.empty())
                return "The battle was not kept: " + kept.Unkept;
            using Korvel::Framework::Core::Messages;
            Messages::Reset();
            // One feed is shared by the brains of all sides and by the loop below. Whatever text
            // lands in its Failure ends the loop and becomes part of the answer.
            auto feed = std::make_shared<ReplayFeed>();
            feed->Played = played;
            ReplayCore::BattleRecord replayed;
            // Declared outside the block, like the record above it, because both are compared
            // after the runtime and everything built in it are gone.
            std::vector<std::string> replayedTrail;
            {
                Engine::Testing::HeadlessRuntime runtime(1.0 / 30.0);
                // Another global stream than the played battle's: the battle must not follow it.
                Engine::Random::InitState(played.Seed + 1);

                auto* gridObject = Engine::SceneObject::Create("Grid");
                auto* builder = Engine::SceneObject::Create("GridBuilder")
                                    ->AddComponent<ReplayCore::Grid::RectangularHexGridGenerator>();
                builder->CellsParent = gridObject->GetTransform();
                builder->HexagonPrefab = ReplayCore::Grid::PlaceholderHexagon::CreateTemplate();
                // The height goes first here and the width second, the reverse of the order in
                // which KeepBattleInputs fills them.
                builder->Settings = {kept.GridHeight, kept.GridWidth};
                builder->GenerateGrid();
                auto* grid = gridObject->AddComponent<ReplayCore::Grid::CellGrid>();
                grid->SetupCells();

                auto* units = Engine::SceneObject::Create("Units");
                auto* generator =
                    Engine::SceneObject::Create("UnitGenerator")->AddComponent<ReplayCore::UnitGenerator>();
                generator->CanvasParent = units->GetTransform();
                generator->CarUnitPrefabPool = Engine::SceneObject::Create("UnitPool")
                                                   ->AddComponent<Scripts::Runtime::Units::CardUnitPrefabPool>();
                generator->UnitGenerationSettings = kept.Layouts;
                generator->PlayerRanges = kept.Ranges;
                generator->AttackFactory = kept.Attacks;
                generator->DefenseTypeFactory = kept.Defenses;
                runtime.RunFrames(1);

                Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
                auto controller = std::make_unique<ReplayCore::CombatStateMachine>(
                    grid, generator, generator, ReplayCore::CombatTimingSettings{0, 0, 0, 0, 0, 0});
                controller->Initialize(context);
                // The context receives a plain pointer, while the controller stays owned by this
                // block. It is declared after the context and the runtime, so it is destroyed
                // before both. Registration comes before the generator is initialised from the
                // same context, so a lookup there can find the controller.
                context.DependencyManager().Register(
                    std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                        {controller.get()}});
                generator->Initialize(context);

                auto setup = std::make_shared<ReplayCore::CombatSetup>();
                setup->EnvironmentSetup = kept.Environment;
                setup->TestBattle = kept.TestBattle;
                for (const BattleInputs::Side& side : kept.Sides)
                {
                    auto brain = std::make_shared<ReplayBrain>(feed);
                    brain->SetPlayer(side.Number);
                    auto player = std::make_shared<ReplayCore::Players::ZelvanPlayer>(brain);
                    player->SetPlayerNumber(side.Number);
                    player->SetPlayerName(side.Name);
                    player->Type = side.Type;
                    // A copy again: the kept inputs stay as they were for another replay.
                    player->ChangeHero(CopyOf(*side.Hero));
                    player->SetPlayerEffects(side.Effects);
                    auto sideSetup = std::make_shared<KeptSideSetup>();
                    sideSetup->Units = std::make_shared<KeptSideSetup::StackList>();
                    for (const BattleInputs::Stack& each : side.Army)
                    {
                        auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
                        stack->SetUnitTemplate(each.Template);
                        stack->SetCount(each.Count);
                        stack->SetStartingCount(each.StartingCount);
                        stack->SetMaxCount(each.MaxCount);
                        // Two stacks of one template share a single entry. That loses nothing,
                        // since both levels and positions were asked by template alone when they
                        // were kept, so the second write repeats the first.
                        sideSetup->LevelsAndPositions[each.Template.get()] = {each.Level, each.Position};
                        sideSetup->Units->push_back(std::move(stack));
                    }
                    sideSetup->SetPlayer(player);
                    sideSetup->SetMaxArmySize(side.MaxArmySize);
                    sideSetup->SetPersistLoses(side.PersistLoses);
                    sideSetup->SetShowHero(side.ShowHero);
                    sideSetup->SetPlayerArmyScore(side.ArmyScore);
                    setup->PlayersSetup.push_back(std::move(sideSetup));
                }

                bool finished = false;
                // The handler writes to a local variable by reference, so no battle-finished
                // message may be sent through this subscription once the block has ended. It is in
                // place before the combat is prepared, so an early end is noticed too.
                Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                    [&finished](const ReplayCore::CombatEndedArgs&) { finished = true; });
                // The seed has to be given before PrepareCombat, which sets up the battle that is
                // to use it; given later, it would be too late for this battle.
                ReplayCore::GiveNextBattleSeed(kept.Seed);
                controller->PrepareCombat(setup);
                ReplayCore::BattleContext& battle = *controller->BattleContext();
                // Goes before the controller, whose events it follows.
                auto recorder = std::make_unique<ReplayCore::BattleRecorder>(*controller, battle);
                // A plain pointer, valid until the recorder is reset further down. After that only
                // the Failure text of the feed is read.
                feed->Live = recorder.get();
                // Recorder and trail are attached between preparing and starting, so the first
                // turn's events are already seen. The turn rule is optional: an empty function is
                // not subscribed, because calling it would throw.
                auto events = std::make_unique<EventTrail>(*controller, *recorder, replayedTrail);
                if (turnRule)
                    controller->TurnStarted() += [&turnRule, &battle] { turnRule(battle); };
                controller->StartCombat();
                int frames = 0;
                // Stops at the first of three things: the battle ends, the frame cap is used up,
                // or the feed reports a failure. With a cap of 100, a battle ending during the
                // hundredth pass still counts as finished, since the flag is tested again after
                // the loop.
                for (; !finished && frames < frameCap && feed->Failure.empty(); ++frames)
                {
                    // Throws away one draw of the global stream in every frame. A battle that
                    // leaned on this stream would get other numbers than when it was played, and
                    // so show up as a difference.
                    Engine::Random::Value();
                    controller->OnUpdate();
                    runtime.RunFrames(1);
                }
                // An earlier failure of the feed is kept and not overwritten by the message about
                // the cap.
                if (!finished && feed->Failure.empty())
                    feed->Failure = "The replay did not finish within " + std::to_string(frameCap) + " frames";
                if (!finished)
                {
                    // A replay that was stopped early is cancelled and gets up to 600 more frames
                    // to announce its end. The record is taken afterwards in either case, so the
                    // comparison below can still tell how far it agreed.
                    controller->CancelCombat();
                    for (int frame = 0; frame < 600 && !finished; ++frame)
                    {
                        controller->OnUpdate();
                        runtime.RunFrames(1);
                    }
                }
                replayed = recorder->Finish();
                // The clean-up phase gives the grid back before the runtime goes.
                for (int frame = 0; frame < 10; ++frame)
                {
                    controller->OnUpdate();
                    runtime.RunFrames(1);
                }
                // The trail goes first, as it refers to the recorder and takes its handlers off
                // the controller; the recorder follows, and only then is the controller shut down.
                events.reset();
                recorder.reset();
                controller->DeInitialize();
            }
            Messages::Reset();
            // The records decide. When they agree, the trails are not compared at all and only a
            // failure of the feed is returned.
            const std::string difference = ReplayCore::FirstDifference(played, replayed);
            if (difference.empty())
                return feed->Failure;
            // Where the replay parted from the battle is what points at the cause.
            std::string where = feed->Failure;
            if (const std::string parting = trail != nullptr ? Parting(*trail, replayedTrail) : std::string();
                !parting.empty())
                where += (where.empty() ? "" : "; ") + parting;
            // The reasons go in brackets behind the difference. With both a failure and a parting
            // the text reads "difference (failure; first parted at event 4: ...)"; with neither,
            // the difference stands alone.
            return where.empty() ? difference : difference + " (" + where + ")";
        }
    } // namespace

    std::string ReplayBattle(const BattleInputs& kept, const ReplayCore::BattleRecord& played,
                             const std::function<void(ReplayCore::BattleContext&)>& turnRule, int frameCap)
    {
        // Without a trail the answer names the difference between the records, but not the event
        // at which the runs parted.
        return Replay(kept, played, nullptr, turnRule, frameCap);
    }

    std::string ReplayBattle(const PlayedBattle& played)
    {
        return Replay(played.Inputs, played.Record, &played.Trail, {}, 60000);
    }

    // The combat core's events as the recorder follows them: the core may go before the
    // recorder (a game quit in the middle of a battle), and a forwarder that is gone is
    // skipped, so the recorder never reaches a core that went.
    class ScreenBattleRecords::Forwarder final : public ReplayCore::ICombatEvents,
                                                 public std::enable_shared_from_this<Forwarder>
    {
    public:
        ENGINE_DECLARE_BASES(Forwarder, ReplayCore::ICombatEvents);

        // Passes on exactly these seven events. Turn start, turn end and buffs are offered below
        // because the interface asks for them, but they are never invoked here, so a listener to
        // them on a forwarder hears nothing.
        void Follow(ReplayCore::ICombatEvents& source)
        {
            source.UnitChanged() += {this, &Forwarder::Changed};
            source.UnitDied() += {this, &Forwarder::Died};
            source.UnitSummoned() += {this, &Forwarder::Summoned};
            source.UnitAttacked() += {this, &Forwarder::Attacked};
            source.UnitPassed() += {this, &Forwarder::Passed};
            source.SpellCast() += {this, &Forwarder::Cast};
            source.UnitSkipped() += {this, &Forwarder::Skipped};
        }

        Engine::Event<>& TurnEnded() override { return m_TurnEnded; }
        Engine::Event<>& TurnStarted() override { return m_TurnStarted; }
        Engine::Event<ReplayCore::IUnit*>& UnitChanged() override { return m_Changed; }
        Engine::Event<ReplayCore::IUnit*>& UnitDied() override { return m_Died; }
        Engine::Event<ReplayCore::IUnit*, bool>& UnitSummoned() override { return m_Summoned; }
        Engine::Event<const ReplayCore::AttackEventArgs&>& UnitAttacked() override { return m_Attacked; }
        Engine::Event<const ReplayCore::UnitCombatEffectEventArgs&>& UnitBuffed() override { return m_Buffed; }
        Engine::Event<const ReplayCore::UnitPassedParams&>& UnitPassed() override { return m_Passed; }
        Engine::Event<const ReplayCore::HeroSpellCastArgs&>& SpellCast() override { return m_Cast; }
        Engine::Event<ReplayCore::IUnit*>& UnitSkipped() override { return m_Skipped; }

    private:
        // These handlers invoke the forwarder's own events, to which the recorder and the trail
        // are subscribed, so both keep working on this object and not on the source.
        void Changed(ReplayCore::IUnit* unit) { m_Changed.Invoke(unit); }
        void Died(ReplayCore::IUnit* unit) { m_Died.Invoke(unit); }
        void Summoned(ReplayCore::IUnit* unit, bool playsNow) { m_Summoned.Invoke(unit, playsNow); }
        void Attacked(const ReplayCore::AttackEventArgs& args) { m_Attacked.Invoke(args); }
        void Passed(const ReplayCore::UnitPassedParams& args) { m_Passed.Invoke(args); }
        void Cast(const ReplayCore::HeroSpellCastArgs& args) { m_Cast.Invoke(args); }
        void Skipped(ReplayCore::IUnit* unit) { m_Skipped.Invoke(unit); }

        Engine::Event<> m_TurnEnded;
        Engine::Event<> m_TurnStarted;
        Engine::Event<ReplayCore::IUnit*> m_Changed;
        Engine::Event<ReplayCore::IUnit*> m_Died;
        Engine::Event<ReplayCore::IUnit*, bool> m_Summoned;
        Engine::Event<const ReplayCore::AttackEventArgs&> m_Attacked;
        Engine::Event<const ReplayCore::UnitCombatEffectEventArgs&> m_Buffed;
        Engine::Event<const ReplayCore::UnitPassedParams&> m_Passed;
        Engine::Event<const ReplayCore::HeroSpellCastArgs&> m_Cast;
        Engine::Event<ReplayCore::IUnit*> m_Skipped;
    };

    // Lives as long as the records. Follows each battle's events, and takes its end as the battle
    // tells it, before the game's own listeners (subscribed later) heal or restore its stacks.
    class ScreenBattleRecords::Trail final
    {
    public:
        explicit Trail(ScreenBattleRecords& records) : m_Records(records)
        {
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                                         {this, &Trail::OnFinished});
        }
        ~Trail()
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                                           {this, &Trail::OnFinished});
        }
        Trail(const Trail&) = delete;
        Trail& operator=(const Trail&) = delete;

        void Follow(ReplayCore::ICombatEvents& events, const ReplayCore::BattleRecorder& recorder,
                    std::vector<std::string>& lines)
        {
            // Clears what is left of the previous battle, including its Final, which must not be
            // taken for the end of the new one.
            Stop();
            m_Events = std::make_unique<EventTrail>(events, recorder, lines);
        }
        // Drops Final as well as the event trail, so Final has to be read before this call. It
        // must also run before the recorder is reset, because the event trail holds a reference to
        // it.
        void Stop()
        {
            m_Events.reset();
            Final.reset();
        }

        std::optional<ReplayCore::BattleRecord> Final;

    private:
        void OnFinished(ReplayCore::CombatEndedArgs args)
        {
            // The channel is shared by all battles, so the end of another one is ignored by
            // comparing the context's address with the followed one.
            if (m_Records.m_Recorder != nullptr && args.BattleContext == m_Records.m_Battle)
                Final = m_Records.m_Recorder->Finish();
        }

        ScreenBattleRecords& m_Records;
        std::unique_ptr<EventTrail> m_Events;
    };

    ScreenBattleRecords::ScreenBattleRecords() : m_Trail(std::make_unique<Trail>(*this))
    {
        Scripts::UI::CombatScreen::CombatScreenBattles::Prepared() += {this, &ScreenBattleRecords::OnPrepared};
        Scripts::UI::CombatScreen::CombatScreenBattles::Ended() += {this, &ScreenBattleRecords::OnEnded};
    }

    // The screen's events are reached without an instance and can outlive this object, so its
    // handlers have to be removed here.
    ScreenBattleRecords::~ScreenBattleRecords()
    {
        Scripts::UI::CombatScreen::CombatScreenBattles::Prepared() -= {this, &ScreenBattleRecords::OnPrepared};
        Scripts::UI::CombatScreen::CombatScreenBattles::Ended() -= {this, &ScreenBattleRecords::OnEnded};
    }

    void ScreenBattleRecords::OnPrepared(const ReplayCore::CombatSetup& setup, ReplayCore::BattleContext& battle,
                                         ReplayCore::ICombatEvents& events)
    {
        // A battle that was never reported as ended is given up here: first its trail, then the
        // recorder the trail refers to.
        m_Trail->Stop();
        m_Recorder.reset();
        auto* grid = dynamic_cast<ReplayCore::Grid::CellGrid*>(battle.Grid);
        auto* generator = grid != nullptr && Engine::World::Current() != nullptr
                              ? Engine::World::Current()->FindObjectOfType<ReplayCore::UnitGenerator>()
                              : nullptr;
        m_Inputs = grid != nullptr && generator != nullptr ? KeepBattleInputs(setup, battle, *grid, *generator)
                                                           : BattleInputs{};
        // The battle is still followed and recorded without a grid or generator. Only its replay
        // is ruled out, and the reason is what Replay will return.
        if (grid == nullptr || generator == nullptr)
            m_Inputs.Unkept = "the battle has no grid or unit generator of cards";
        // Each battle gets its own forwarder, so no listener of an earlier battle is attached to
        // it. The recorder is built on the forwarder, and the trail needs both, which fixes the
        // order of these steps.
        m_Forwarder = std::make_shared<Forwarder>();
        m_Forwarder->Follow(events);
        m_Recorder = std::make_unique<ReplayCore::BattleRecorder>(*m_Forwarder, battle);
        m_Trail->Follow(*m_Forwarder, *m_Recorder, m_Lines);
        m_Battle = &battle;
    }

    void ScreenBattleRecords::OnEnded(ReplayCore::BattleContext& battle, bool abandoned)
    {
        // Passes over an end without a running recorder and the end of any battle other than the
        // one last prepared. A second call for the same battle also stops here, as the recorder is
        // gone by then.
        if (m_Recorder == nullptr || &battle != m_Battle)
            return;
        // An abandoned battle is not stored, but the clearing below runs for it too. The record
        // taken at the finish message is preferred, because the stacks may have been healed or
        // restored since; Finish is called here only when no such message came.
        if (!abandoned)
            m_Battles.push_back({std::move(m_Inputs),
                                 m_Trail->Final.has_value() ? *m_Trail->Final : m_Recorder->Finish(),
                                 std::move(m_Lines)});
        m_Trail->Stop();
        // Needed for an abandoned battle, whose lines were not moved away, and it also brings the
        // moved-from list back to a known empty state for the next battle.
        m_Lines.clear();
        m_Recorder.reset();
        m_Battle = nullptr;
    }
} // namespace Scripts::Testing
