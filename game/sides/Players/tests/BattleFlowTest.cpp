/*
 * Drives a combat state machine through two whole battles on one generated grid, with scripted
 * brains, a recording arena spell and a death effect that queues further actions. The fixture
 * builds the sides, hands them to the controller, then steps controller and runtime in turn until
 * clean-up is reached and the finished message has come in. Handlers and effects write into lists
 * of the fixture, which the checks read after each run. Both battles share controller, environment
 * and spell, so records are cleared or compared between them.
 */
#include "game/SidesTesting/GeneratorFixture.h"

#include "engine/log/Log.h"
#include "framework/Core/Messages.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/IModifyBattleAction.h"
#include "game/Events/ChannelId.h"
#include "game/Heroes/Fraction.h"
#include "game/Players/SpawnUnitAction.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellContext.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PlayersTests
{
    namespace
    {
        using Korvel::Framework::Core::Messages;
        using CombatChannel = ::Scripts::Runtime::Events::ChannelId::Combat;
        namespace Spells = ::Scripts::Runtime::Spells;

        // Holds for the units whose template has the name.
        class NameIs final : public Units::UnitCondition, public Units::IUnitTemplateCondition
        {
        public:
            explicit NameIs(std::string name) : m_Name(std::move(name)) {}
            // A battle unit is judged by the name on its template; a unit without a template does
            // not match.
            bool IsConditionMet(const Core::IUnit* unit) const override
            {
                return unit != nullptr && unit->Template() != nullptr && unit->Template()->Name() == m_Name;
            }
            bool IsConditionMet(const Core::IUnitTemplate* unit) const override
            {
                return unit != nullptr && unit->Name() == m_Name;
            }
            std::string GetDescription() const override { return m_Name; }

        private:
            std::string m_Name;
        };

        // Values of one cast, taken at that moment. The count is stored beside the pointer because
        // the stack may have shrunk by the time the test works out the expected strength.
        // CastAsync fills the fields by position, so their order matters.
        struct Cast
        {
            int CastingPlayer;
            Core::IUnit* Target;
            int TargetCount;
            bool Targetable;
            float Resistance;
            ::Scripts::Cards::Spells::SpellCardStats Stats;
        };

        // The arena's spell: writes down what it was cast with.
        class RecordingSpell final : public Spells::HeroSpell
        {
        public:
            std::vector<Cast> Casts;
            int32_t Id() const override { return 90; }
            std::string CardName() const override { return "Lightning"; }
            Spells::SpellType SpellType() const override { return Spells::SpellType::Attack; }
            Engine::Task<void> CastAsync(const Spells::SpellContext& context, Engine::CancellationToken, bool) override
            {
                // The reference form of the cast throws std::bad_cast for a context of another
                // type, so an untargeted cast leaves no record.
                const auto& targeted = dynamic_cast<const Spells::TargetedSpellContext&>(context);
                Casts.push_back({context.CastingPlayer, targeted.Target.Target,
                                 targeted.Target.Target->Stack()->Count(), targeted.Target.CanBeTragetted,
                                 targeted.Target.Resistance, context.SpellStats});
                return {};
            }
        };

        // Wraps a function as a battle action. ExecuteAsync is no coroutine: the function runs
        // inside the call, and an exception from it leaves the call itself instead of being stored
        // in the returned task.
        class CallbackAction final : public Core::IModifyBattleAction
        {
        public:
            explicit CallbackAction(std::function<void(Core::BattleContext&)> run) : m_Run(std::move(run)) {}
            Engine::Task<void> ExecuteAsync(Core::BattleContext& context, Engine::CancellationToken) override
            {
                m_Run(context);
                return {};
            }

        private:
            std::function<void(Core::BattleContext&)> m_Run;
        };

        // Queues, at the first death it sees, an action that itself queues a spawn, and an
        // action that fails.
        class QueueOnDeath final : public Core::Players::HeroAbilityEffectBase<TestDefinition>
        {
        public:
            QueueOnDeath(GeneratorBattle& battle, CallLog* log)
                : HeroAbilityEffectBase(std::make_shared<TestDefinition>(), nullptr, 1, 1.0f), m_Battle(&battle),
                  m_Log(log)
            {
            }
            std::shared_ptr<Core::SpawnUnitAction> Spawn;

            // Each death is logged, but only the first one queues. The list then gets the chain
            // action and the failing one; the chain appends the spawn and the look at it, so these
            // two stand behind the failure and need the pass to go on after it.
            Engine::Task<void> OnUnitDied(Core::BattleContext& context, Core::IUnit* unit) override
            {
                m_Log->push_back("side 0 saw " + unit->Name() + " die");
                if (m_Queued)
                    return {};
                m_Queued = true;
                // Held twice: the member lets the test ask for the spawned unit after the battle,
                // and the local copy is captured by the lambdas, which therefore do not depend on
                // this object.
                auto spawn = Spawn =
                    std::make_shared<Core::SpawnUnitAction>(m_Battle->Stack("Ghost", 2), nullptr, 0, false);
                auto* log = m_Log;
                context.Action->ModifyBattleActions.push_back(std::make_shared<CallbackAction>(
                    [spawn, log](Core::BattleContext& battle)
                    {
                        log->push_back("chain");
                        battle.Action->ModifyBattleActions.push_back(spawn);
                        // Looks at the new unit right after its spawn, in the same pass.
                        battle.Action->ModifyBattleActions.push_back(std::make_shared<CallbackAction>(
                            [spawn, log](Core::BattleContext&)
                            {
                                // The spawned unit is fetched here, not when the lambda is made,
                                // since there is none until the spawn action has run.
                                for (const auto& buff : *spawn->SpawnedUnit()->BuffsCollection())
                                    log->push_back("ghost buff " + (buff->Template() != nullptr
                                                                        ? buff->Template()->Name
                                                                        : std::string("of the hero")));
                            }));
                    }));
                context.Action->ModifyBattleActions.push_back(std::make_shared<CallbackAction>(
                    [](Core::BattleContext&) { throw std::runtime_error("the spell fizzled"); }));
                return {};
            }

        private:
            GeneratorBattle* m_Battle;
            CallLog* m_Log;
            bool m_Queued = false;
        };

        // Brain steps.
        ScriptedBrain::Step Finish()
        {
            return [](Core::BattleContext& context, Engine::CancellationToken)
            {
                // The brain shows where it could go; the clean-up takes the marks away.
                if (Core::Grid::Cell* cell = context.CurrentPlayingUnit->FrontCell())
                    cell->MarkAsReachable();
                return Engine::Task<void>{};
            };
        }

        // Deals a blow that takes the whole stack: with 3 creatures StackDead is 3. Hit comes
        // before Die, and both get the same result object. The task of Die is not awaited, so Kill
        // can return while the death is still under way.
        void Kill(Core::IUnit* unit, Core::IUnit* attacker)
        {
            auto result = std::make_shared<Core::AttackResult>();
            result->StackDead = unit->Stack()->Count();
            unit->Hit(attacker, result);
            unit->Die(result).Forget();
        }

        // Wipes out the first enemy stack.
        ScriptedBrain::Step Strike()
        {
            return [](Core::BattleContext& context, Engine::CancellationToken)
            {
                // The enemies are copied to a list before the blow, so the choice does not depend
                // on what the death does to the unit collection. With no enemy left the step does
                // nothing.
                const auto enemies = context.Enemies().ToList();
                if (!enemies.empty())
                    Kill(enemies.front(), context.CurrentPlayingUnit);
                return Engine::Task<void>{};
            };
        }

        // Wipes out the first enemy and itself at once.
        ScriptedBrain::Step Together()
        {
            return [](Core::BattleContext& context, Engine::CancellationToken)
            {
                // The unit is kept in a local because it is needed again after the first kill. The
                // enemy falls to this unit, then the unit falls with itself as attacker, and no
                // await lies between the two. Without an enemy the unit still dies.
                Core::IUnit* self = context.CurrentPlayingUnit;
                const auto enemies = context.Enemies().ToList();
                if (!enemies.empty())
                    Kill(enemies.front(), self);
                Kill(self, self);
                return Engine::Task<void>{};
            };
        }

        // The kinds share one buff class and differ by name, so the name tells which modifier a
        // buff came from.
        std::shared_ptr<Units::UnitBuffTemplate> Kind(const std::string& name)
        {
            auto kind = std::make_shared<Units::UnitBuffTemplate>();
            kind->Name = name;
            kind->m_BuffTypeReference = "AttackBuff";
            return kind;
        }

        // A null condition leaves the condition list empty, and the modifier then holds for any
        // unit, as Valor needs. The buff's value is 1.
        std::shared_ptr<Core::UnitBuffCombatModificator> Modifier(std::shared_ptr<Units::UnitCondition> condition,
                                                                  std::shared_ptr<Units::UnitBuffTemplate> kind)
        {
            auto modifier = std::make_shared<Core::UnitBuffCombatModificator>();
            if (condition != nullptr)
                modifier->Condition->Conditions.push_back(std::move(condition));
            modifier->Buffs->push_back({std::move(kind), 1});
            return modifier;
        }

        // Makes a new record on each call, so two factions with id 7 are different objects that
        // can match only by id.
        std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> Faction(int id)
        {
            auto faction = std::make_shared<::Scripts::Runtime::Heroes::Fraction>();
            faction->SetId(id);
            return faction;
        }

        class BattleFlowTest : public ::testing::Test
        {
        protected:
            void SetUp() override
            {
                // Must come before the subscription below, which it would otherwise remove; it
                // also drops what an earlier test left behind.
                Messages::Reset();
                m_Controller =
                    std::make_unique<Core::CombatStateMachine>(m_Battle.Grid, m_Battle.Generator, m_Battle.Generator,
                                                               Core::CombatTimingSettings{0, 0, 0, 0, 0, 0});
                m_Controller->Initialize(m_GameContext);
                Messages::Subscribe(CombatChannel::BATTLE_FINISHED, [this](const Core::CombatEndedArgs& args)
                                    { m_Finished.push_back(args.PlayerWin); });
                m_Controller->TurnStarted() += Engine::Delegate<void()>(
                    [this]
                    {
                        const auto& turn = *m_Controller->BattleContext()->Turn;
                        // Both queues are copied as they stand at the turn's start, so the
                        // forecast of one turn can later be held against the order of the next.
                        m_Turns.push_back({turn.TurnQueue, turn.NextTurnQueue});
                    });
            }

            // The handlers capture the fixture, so they are taken off the message bus before it is
            // destroyed.
            void TearDown() override
            {
                m_Controller->DeInitialize();
                Messages::Reset();
            }

            struct Side
            {
                std::shared_ptr<CardSetup> Setup;
                std::shared_ptr<BattleHero> Hero;
                std::shared_ptr<Core::Players::ZelvanPlayer> Player;
            };

            // Stacks and player hang on the card setup, the hero on the player. Abilities are not
            // set here: the test adds them to the returned hero before it calls Prepare.
            Side MakeSide(int number, std::vector<std::shared_ptr<Units::CardUnitStack>> stacks,
                          std::vector<ScriptedBrain::Step> script,
                          std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> faction)
            {
                Side side;
                side.Setup = m_Battle.Side(number, std::move(stacks));
                side.Hero = std::make_shared<BattleHero>();
                side.Hero->Hero()->Fraction = faction;
                // Moved only after the hero has taken the faction, since the move empties the
                // parameter; the list then holds a share until the fixture ends.
                m_Factions.push_back(std::move(faction));
                side.Player = std::make_shared<Core::Players::ZelvanPlayer>(
                    std::make_shared<ScriptedBrain>("brain " + std::to_string(number), std::move(script)));
                side.Player->SetPlayerNumber(number);
                side.Player->ChangeHero(side.Hero);
                side.Setup->SetPlayer(side.Player);
                return side;
            }

            void Prepare(const std::vector<Side>& sides, std::shared_ptr<Core::BattleEnvironmentSetup> environment)
            {
                auto setup = std::make_shared<Core::CombatSetup>();
                for (const auto& side : sides)
                    setup->PlayersSetup.push_back(side.Setup);
                setup->EnvironmentSetup = std::move(environment);
                m_Controller->PrepareCombat(setup);
            }

            // Names the state by its run-time type, and gives an empty text while the controller
            // has no state.
            std::string Phase() const
            {
                Core::IState* state = m_Controller->CurrentState();
                return state != nullptr ? ShortTypeName(typeid(*state)) : "";
            }

            // Waits for both the clean-up state and the finished message. At most 3000 passes are
            // made, so a battle that gets stuck in another state fails the assertion instead of
            // blocking the run. The assertion leaves only this helper; the test goes on with its
            // own checks.
            void RunToCleanup()
            {
                for (int i = 0; i < 3000 && !(Phase() == "CleanupCombatState" && !m_Finished.empty()); ++i)
                {
                    m_Controller->OnUpdate();
                    m_Battle.Runtime.RunFrames(1);
                }
                ASSERT_EQ(Phase(), "CleanupCombatState");
            }

            Core::BattleContext& Context() { return *m_Controller->BattleContext(); }

            // Declared before the controller, which is built from its grid and generator. Members
            // are destroyed in reverse order, so the controller goes first.
            GeneratorBattle m_Battle;
            FakeGameContext m_GameContext;
            std::unique_ptr<Core::CombatStateMachine> m_Controller;
            std::vector<bool> m_Finished;
            std::vector<std::pair<std::vector<Core::IUnit*>, std::vector<Core::IUnit*>>> m_Turns;
            std::vector<std::shared_ptr<::Scripts::Runtime::Heroes::Fraction>> m_Factions;
            CallLog m_Log;
        };

        // Side 0 wins the first battle, and nobody is left in the second. Side 0 has two stacks
        // and opens with two Finish steps, which kill nothing, so the order foreseen in turn 1 can
        // still hold in turn 2.
        TEST_F(BattleFlowTest, TwoSidesFightOnTheGeneratedGridFromPreparationToCleanupAndAgain)
        {
            // First battle: side 0's hero is of the bonus faction (another record, the same id).
            Side side0 = MakeSide(0, {m_Battle.Stack("Goblin", 3), m_Battle.Stack("Wolf", 2)},
                                  {Finish(), Finish(), Strike()}, Faction(7));
            Side side1 = MakeSide(1, {m_Battle.Stack("Orc", 3), m_Battle.Stack("Troll", 2)}, {Finish()}, Faction(3));
            auto queue = std::make_shared<QueueOnDeath>(m_Battle, &m_Log);
            side0.Hero->Effects.push_back(queue);
            side1.Hero->Effects.push_back(std::make_shared<RecordingEffect>("side 1", &m_Log));

            auto spell = std::make_shared<RecordingSpell>();
            auto environment = std::make_shared<Core::BattleEnvironmentSetup>();
            // One modifier names a unit that is in an army, the other a unit that appears only
            // through the spawn, so set-up has one to activate and one to leave out.
            auto goblins = Modifier(std::make_shared<NameIs>("Goblin"), Kind("Goblin rage"));
            auto ghosts = Modifier(std::make_shared<NameIs>("Ghost"), Kind("Ghost veil"));
            environment->Unitbuffs = std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{goblins, ghosts};
            auto factions = std::make_shared<Core::HeroFactionModifiers>();
            auto valor = Modifier(nullptr, Kind("Valor"));
            factions->FactionBuffs = std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{valor};
            factions->BonusFractions = std::vector<Engine::AssetLink<::Scripts::Runtime::Heroes::Fraction>>{Faction(7)};
            environment->HeroFactionModifiers = factions;
            auto spellSetup = std::make_shared<Core::BattleEnvironmentSpellSetup>();
            spellSetup->Spell = spell;
            // Two equal values take chance out of the strength. The cast chance of 1 gives a cast
            // at each turn start, and the hit chance of 0 keeps side 0 from being the target.
            spellSetup->StackDamagePercentage = {0.25f, 0.25f};
            spellSetup->CastChance = 1.0f;
            spellSetup->HitPlayerChance = 0.0f;
            environment->EnvironmentSpellSetup = spellSetup;

            Prepare({side0, side1}, environment);
            // The set-up is done inside the prepare call: sides, units, result and modifiers.
            ASSERT_EQ(Context().Players.size(), 2u);
            ASSERT_EQ(Context().Units->Count(), 4);
            ASSERT_EQ(Context().Result.Result.size(), 2u);
            EXPECT_EQ(Context().Result.Result[0]->UnitState.size(), 2u);
            EXPECT_EQ(Context().Result.Result[1]->UnitState.size(), 2u);
            // Valor is active because the hero of side 0 has faction id 7, the bonus id. The ghost
            // modifier is absent, as no such unit stood on either side.
            EXPECT_EQ(Context().ActiveCombatModificators,
                      (std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{goblins, valor}));
            EXPECT_TRUE(m_Battle.GridObject->ActiveSelf());

            // Opened before the battle starts, since the line of the failing action is logged
            // during the run.
            Engine::Log::ScopedCapture capture;
            m_Controller->StartCombat();
            RunToCleanup();

            EXPECT_EQ(m_Finished, std::vector<bool>{true});
            // Turn 1 shows the order turn 2 then had.
            ASSERT_GE(m_Turns.size(), 2u);
            // Unit pointers are compared, so the same units must stand in the same order.
            EXPECT_EQ(m_Turns[0].second, m_Turns[1].first);
            // The arena struck side 1 at each turn start, cast by side 0, with the strength of
            // the target stack: 0.25 raised to 0.3, times health 10, creatures, and army 2 of 6.
            ASSERT_EQ(spell->Casts.size(), m_Turns.size());
            for (const auto& cast : spell->Casts)
            {
                EXPECT_EQ(cast.CastingPlayer, 0);
                EXPECT_EQ(cast.Target->PlayerNumber(), 1);
                EXPECT_TRUE(cast.Targetable);
                EXPECT_EQ(cast.Resistance, 0.0f);
                EXPECT_EQ(cast.Stats.level, 1);
                EXPECT_EQ(cast.Stats.ManaCost, 1);
                EXPECT_EQ(cast.Stats.DurationMin, 1);
                EXPECT_EQ(cast.Stats.DurationMax, 1);
                // A stack of 3 gives 0.3 x 10 x 3 x 2/6 = 3, and a stack of 2 gives 2. Using the
                // recorded count makes the formula fit whichever stack was hit.
                EXPECT_FLOAT_EQ(cast.Stats.Value, 0.3f * 10.0f * static_cast<float>(cast.TargetCount) * (2.0f / 6.0f));
            }
            // A death reached the effects of both sides.
            EXPECT_NE(std::find(m_Log.begin(), m_Log.end(), "side 0 saw Orc die"), m_Log.end());
            EXPECT_NE(std::find(m_Log.begin(), m_Log.end(), "side 1: died Orc"), m_Log.end());
            // The chained spawn ran in the same pass, the failing action was dropped with a line.
            ASSERT_NE(queue->Spawn, nullptr);
            Core::IUnit* ghost = queue->Spawn->SpawnedUnit();
            ASSERT_NE(ghost, nullptr);
            EXPECT_TRUE(capture.Contains("the spell fizzled"));
            // The ghost came after set-up: the modifier no unit met then stays inactive; the
            // hero's bonuses and the active faction buff reached it.
            const auto chain = std::find(m_Log.begin(), m_Log.end(), "chain");
            ASSERT_NE(chain, m_Log.end());
            // The two lines without a template name are the attack and defence buffs that
            // ZelvanPlayer makes from the hero's bonuses.
            EXPECT_EQ(CallLog(chain + 1, std::min(chain + 4, m_Log.end())),
                      (CallLog{"ghost buff of the hero", "ghost buff of the hero", "ghost buff Valor"}));
            // Nothing the battle left stays on the grid.
            for (Core::Grid::Cell* cell : m_Battle.Grid->Cells())
            {
                EXPECT_FALSE(cell->IsTaken);
                // Finish marks cells during the battle, so a mark found here would be one that
                // clean-up left behind.
                EXPECT_FALSE(static_cast<MarkingHexagon*>(cell)->Marked);
            }
            EXPECT_FALSE(m_Battle.GridObject->ActiveSelf());

            // Second battle on the same controller: the last units die together; the faction
            // bonus is now the opponent's, which earns nothing; the arena never casts.
            m_Finished.clear();
            m_Turns.clear();
            // The environment holds this same setup object, so the change reaches the second
            // battle without a new environment.
            spellSetup->CastChance = 0.0f;
            Side again0 = MakeSide(0, {m_Battle.Stack("Goblin", 1)}, {Together()}, Faction(3));
            Side again1 = MakeSide(1, {m_Battle.Stack("Orc", 1)}, {Finish()}, Faction(7));
            Prepare({again0, again1}, environment);
            EXPECT_TRUE(m_Battle.GridObject->ActiveSelf());
            // Valor drops out because id 7 now belongs to side 1 and side 0 has id 3. The goblin
            // modifier stays, since side 0 again has a Goblin.
            EXPECT_EQ(Context().ActiveCombatModificators,
                      (std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{goblins}));
            const size_t castsBefore = spell->Casts.size();
            m_Controller->StartCombat();
            // The message list was emptied above. With the first battle's message still in it,
            // this wait could end too early and the next check would see two entries.
            RunToCleanup();
            // The message only says that the player did not win; the flags of both sides are
            // needed to tell a draw from a win of side 1.
            EXPECT_EQ(m_Finished, std::vector<bool>{false});
            EXPECT_FALSE(Context().Result.Result[0]->Win);
            EXPECT_FALSE(Context().Result.Result[1]->Win);
            // The spell keeps its casts from the first battle, so the count is compared with the
            // earlier one, not with 0.
            EXPECT_EQ(spell->Casts.size(), castsBefore);
        }
    } // namespace
} // namespace PlayersTests
