#pragma once

// Test support: a battle the combat screen ran, kept as it was built and recorded as it was
// played, and played again headless from that record with the game's own unit generator and
// content, to see that it ends the same.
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
#include "game/Combat/BattleRecord.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/GivenBattleSeed.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/CombatTesting/ReplayBrain.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/Players/BasicEffects.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/UnitGenerator.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/UI/CombatScreen/CombatScreenBattles.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitPools.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    namespace ReplayCore = External_Assets::HexCombat::Scripts::Core;

    // What a battle was built from, taken right after its preparation: each side's stacks (unit
    // card templates with their counts, levels and army slots), a fresh battle copy of its hero
    // with the spell book, its effects, the arena, the grid's size, where the units stand, and
    // the seed of the battle's own stream.
    struct BattleInputs
    {
        struct Stack
        {
            std::shared_ptr<ReplayCore::IUnitTemplate> Template;
            int Count = 0;
            int StartingCount = 0;
            int MaxCount = 0;
            int Level = 1;
            int Position = -1;
        };
        struct Side
        {
            int Number = 0;
            std::string Name;
            std::string Type;
            std::vector<Stack> Army;
            std::shared_ptr<Scripts::Cards::GamePlayHero> Hero;
            ReplayCore::Players::BasicEffects Effects;
            int MaxArmySize = 0;
            bool PersistLoses = false;
            bool ShowHero = true;
            int64_t ArmyScore = 0;
        };

        std::vector<Side> Sides;
        std::shared_ptr<ReplayCore::BattleEnvironmentSetup> Environment;
        bool TestBattle = false;
        int32_t Seed = 0;
        int GridWidth = 0;
        int GridHeight = 0;
        std::shared_ptr<const ReplayCore::UnitGeneratorSettings> Layouts;
        std::shared_ptr<ReplayCore::Grid::PlayerRanges> Ranges;
        std::shared_ptr<Scripts::Runtime::Units::UnitAttackTypeFactory> Attacks;
        std::shared_ptr<Scripts::Runtime::Units::UnitDefenseTypeFactory> Defenses;
        // Why the battle could not be kept (a side whose hero is not one of cards, say); empty
        // when it was.
        std::string Unkept;
    };

    namespace ReplayDetail
    {
        // A fresh battle copy of the hero, with copies of its spells.
        inline std::shared_ptr<Scripts::Cards::GamePlayHero> CopyOf(Scripts::Cards::GamePlayHero& hero)
        {
            auto copy = Scripts::Cards::GamePlayHero::Create(hero);
            copy->Spells()->Setup(hero.Spells()->Spells());
            return copy;
        }

        // A side of card stacks whose levels and army slots are the kept ones.
        class KeptSideSetup final : public Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup
        {
        public:
            std::map<const ReplayCore::IUnitTemplate*, std::pair<int, int>> LevelsAndPositions;

            int GetUnitLevel(const ReplayCore::IUnitTemplate* unit) const override
            {
                const auto found = LevelsAndPositions.find(unit);
                return found != LevelsAndPositions.end() ? found->second.first : 1;
            }
            int GetUnitPosition(const ReplayCore::IUnitTemplate* unit) const override
            {
                const auto found = LevelsAndPositions.find(unit);
                return found != LevelsAndPositions.end() ? found->second.second : -1;
            }
        };
    } // namespace ReplayDetail

    // Keeps what the battle was built from; call right after it was prepared, before it starts.
    inline BattleInputs KeepBattleInputs(const ReplayCore::CombatSetup& setup, const ReplayCore::BattleContext& battle,
                                         ReplayCore::Grid::CellGrid& grid, const ReplayCore::UnitGenerator& generator)
    {
        BattleInputs kept;
        kept.Seed = battle.Seed;
        kept.Environment = setup.EnvironmentSetup;
        kept.TestBattle = setup.TestBattle;
        for (auto* cell : grid.Cells())
        {
            kept.GridWidth = std::max(kept.GridWidth, Engine::MathCs::RoundToInt(cell->OffsetCoord().x) + 1);
            kept.GridHeight = std::max(kept.GridHeight, Engine::MathCs::RoundToInt(cell->OffsetCoord().y) + 1);
        }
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
                auto* card = dynamic_cast<const Scripts::Runtime::Units::CardUnitStack*>(stack.get());
                if (card == nullptr)
                {
                    kept.Unkept = "side " + std::to_string(side.Number) + " has a stack that is not of cards";
                    return kept;
                }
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
            side.Hero = ReplayDetail::CopyOf(*hero);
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

    // Plays the kept battle again headless: the same seed, sides and arena, the recorded
    // decisions in place of the brains, at 30 frames a second with a draw from the global stream
    // each frame; `turnRule`, when given, runs with the battle as each turn starts, as it did in
    // the played battle. The first way it ended otherwise (naming the unit), or a decision it could
    // not make again; empty when it ended alike.
    inline std::string ReplayBattle(const BattleInputs& kept, const ReplayCore::BattleRecord& played,
                                    const std::function<void(ReplayCore::BattleContext&)>& turnRule = {},
                                    int frameCap = 60000)
    {
        if (!kept.Unkept.empty())
            return "The battle was not kept: " + kept.Unkept;
        using Korvel::Framework::Core::Messages;
        Messages::Reset();
        auto feed = std::make_shared<ReplayFeed>();
        feed->Played = played;
        ReplayCore::BattleRecord replayed;
        {
            Engine::Testing::HeadlessRuntime runtime(1.0 / 30.0);
            // Another global stream than the played battle's: the battle must not follow it.
            Engine::Random::InitState(played.Seed + 1);

            auto* gridObject = Engine::SceneObject::Create("Grid");
            auto* builder = Engine::SceneObject::Create("GridBuilder")
                                ->AddComponent<ReplayCore::Grid::RectangularHexGridGenerator>();
            builder->CellsParent = gridObject->GetTransform();
            builder->HexagonPrefab = ReplayCore::Grid::PlaceholderHexagon::CreateTemplate();
            builder->Settings = {kept.GridHeight, kept.GridWidth};
            builder->GenerateGrid();
            auto* grid = gridObject->AddComponent<ReplayCore::Grid::CellGrid>();
            grid->SetupCells();

            auto* units = Engine::SceneObject::Create("Units");
            auto* generator = Engine::SceneObject::Create("UnitGenerator")->AddComponent<ReplayCore::UnitGenerator>();
            generator->CanvasParent = units->GetTransform();
            generator->CarUnitPrefabPool =
                Engine::SceneObject::Create("UnitPool")->AddComponent<Scripts::Runtime::Units::CardUnitPrefabPool>();
            generator->UnitGenerationSettings = kept.Layouts;
            generator->PlayerRanges = kept.Ranges;
            generator->AttackFactory = kept.Attacks;
            generator->DefenseTypeFactory = kept.Defenses;
            runtime.RunFrames(1);

            Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
            auto controller = std::make_unique<ReplayCore::CombatStateMachine>(
                grid, generator, generator, ReplayCore::CombatTimingSettings{0, 0, 0, 0, 0, 0});
            controller->Initialize(context);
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
                player->ChangeHero(ReplayDetail::CopyOf(*side.Hero));
                player->SetPlayerEffects(side.Effects);
                auto sideSetup = std::make_shared<ReplayDetail::KeptSideSetup>();
                sideSetup->Units = std::make_shared<ReplayDetail::KeptSideSetup::StackList>();
                for (const BattleInputs::Stack& each : side.Army)
                {
                    auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
                    stack->SetUnitTemplate(each.Template);
                    stack->SetCount(each.Count);
                    stack->SetStartingCount(each.StartingCount);
                    stack->SetMaxCount(each.MaxCount);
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
            Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                [&finished](const ReplayCore::CombatEndedArgs&) { finished = true; });
            ReplayCore::GiveNextBattleSeed(kept.Seed);
            controller->PrepareCombat(setup);
            ReplayCore::BattleContext& battle = *controller->BattleContext();
            // Goes before the controller, whose events it follows.
            auto recorder = std::make_unique<ReplayCore::BattleRecorder>(*controller, battle);
            feed->Live = recorder.get();
            if (turnRule)
                controller->TurnStarted() += [&turnRule, &battle] { turnRule(battle); };
            controller->StartCombat();
            int frames = 0;
            for (; !finished && frames < frameCap && feed->Failure.empty(); ++frames)
            {
                Engine::Random::Value();
                controller->OnUpdate();
                runtime.RunFrames(1);
            }
            if (!finished && feed->Failure.empty())
                feed->Failure = "The replay did not finish within " + std::to_string(frameCap) + " frames";
            if (!finished)
            {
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
            recorder.reset();
            controller->DeInitialize();
        }
        Messages::Reset();
        std::string difference = ReplayCore::FirstDifference(played, replayed);
        return difference.empty() ? feed->Failure : difference;
    }

    // Keeps and records every battle the combat screen prepares while it lives, and holds those
    // that ended on their own for a replay (a battle the player left has no end to compare).
    class ScreenBattleRecords
    {
    public:
        struct Played
        {
            BattleInputs Inputs;
            ReplayCore::BattleRecord Record;
        };

        ScreenBattleRecords()
        {
            Scripts::UI::CombatScreen::CombatScreenBattles::Prepared() += {this, &ScreenBattleRecords::OnPrepared};
            Scripts::UI::CombatScreen::CombatScreenBattles::Ended() += {this, &ScreenBattleRecords::OnEnded};
        }
        ~ScreenBattleRecords()
        {
            Scripts::UI::CombatScreen::CombatScreenBattles::Prepared() -= {this, &ScreenBattleRecords::OnPrepared};
            Scripts::UI::CombatScreen::CombatScreenBattles::Ended() -= {this, &ScreenBattleRecords::OnEnded};
        }
        ScreenBattleRecords(const ScreenBattleRecords&) = delete;
        ScreenBattleRecords& operator=(const ScreenBattleRecords&) = delete;

        const std::vector<Played>& Battles() const { return m_Battles; }
        // Whether a battle is being recorded now.
        bool Recording() const { return m_Recorder != nullptr; }

    private:
        // The combat core's events as the recorder follows them: the core may go before the
        // recorder (a game quit in the middle of a battle), and a forwarder that is gone is
        // skipped, so the recorder never reaches a core that went.
        class Forwarder final : public ReplayCore::ICombatEvents, public std::enable_shared_from_this<Forwarder>
        {
        public:
            ENGINE_DECLARE_BASES(Forwarder, ReplayCore::ICombatEvents);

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

        void OnPrepared(const ReplayCore::CombatSetup& setup, ReplayCore::BattleContext& battle,
                        ReplayCore::ICombatEvents& events)
        {
            m_Recorder.reset();
            auto* grid = dynamic_cast<ReplayCore::Grid::CellGrid*>(battle.Grid);
            auto* generator = grid != nullptr && Engine::World::Current() != nullptr
                                  ? Engine::World::Current()->FindObjectOfType<ReplayCore::UnitGenerator>()
                                  : nullptr;
            m_Inputs = grid != nullptr && generator != nullptr ? KeepBattleInputs(setup, battle, *grid, *generator)
                                                               : BattleInputs{};
            if (grid == nullptr || generator == nullptr)
                m_Inputs.Unkept = "the battle has no grid or unit generator of cards";
            m_Forwarder = std::make_shared<Forwarder>();
            m_Forwarder->Follow(events);
            m_Recorder = std::make_unique<ReplayCore::BattleRecorder>(*m_Forwarder, battle);
            m_Battle = &battle;
        }

        void OnEnded(ReplayCore::BattleContext& battle, bool abandoned)
        {
            if (m_Recorder == nullptr || &battle != m_Battle)
                return;
            if (!abandoned)
                m_Battles.push_back({std::move(m_Inputs), m_Recorder->Finish()});
            m_Recorder.reset();
            m_Battle = nullptr;
        }

        BattleInputs m_Inputs;
        std::shared_ptr<Forwarder> m_Forwarder;
        std::unique_ptr<ReplayCore::BattleRecorder> m_Recorder;
        const ReplayCore::BattleContext* m_Battle = nullptr;
        std::vector<Played> m_Battles;
    };
} // namespace Scripts::Testing
