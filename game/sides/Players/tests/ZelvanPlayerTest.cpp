/*
 * Drives a ZelvanPlayer through combat start, turns, casting, unit deaths, brain swaps and play
 * hooks, and checks what it does to its hero, its units and its brain. Fakes append a line to a
 * shared call log when they are called, so comparing that log with an expected list checks order
 * as well as content. The fixture builds a side 0 player with a hero and a brain; effects and
 * units have to be added before combat is started, because the start is what walks over them.
 * Further tests run without the fixture: they cover the condition lists behind ability effects and
 * the copies of hero effects that a player runs.
 */
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitConditions.h"

#include <gtest/gtest.h>

namespace PlayersTests
{
    namespace
    {
        using Core::Players::ZelvanPlayer;

        // Raises the attack by its amount.
        class AttackRaise final : public Core::Players::HeroStatModifier
        {
        public:
            // The amount is assigned in the body because m_Amount is not declared in this class
            // but inherited, and an inherited member cannot appear in the initializer list.
            explicit AttackRaise(int32_t amount) { m_Amount = amount; }
            void Apply(Core::Players::HeroStats& stats) override { stats.Attack += m_Amount; }
            // Must take back exactly what Apply added, since the combat end test expects Attack to
            // return to its starting value: 0 + 4 = 4, then 4 - 4 = 0.
            void Undo(Core::Players::HeroStats& stats) override { stats.Attack -= m_Amount; }
        };

        // Gives each test its own player, hero, brain, battle and log, as gtest builds a new
        // fixture object for every TEST_F.
        class ZelvanPlayerTest : public ::testing::Test
        {
        protected:
            void SetUp() override
            {
                // The collection has to exist before AddUnit runs, which adds through this
                // pointer.
                m_Context.Units = std::make_unique<Core::BattleUnitsCollection>();
                m_Hero = std::make_shared<BattleHero>();
                m_Brain = std::make_shared<ScriptedBrain>("brain");
                m_Player = std::make_shared<ZelvanPlayer>(m_Brain);
                // Side 0 is the player's own side in these tests; units added with side 1 are its
                // enemies.
                m_Player->SetPlayerNumber(0);
                m_Player->ChangeHero(m_Hero);
            }

            // Effects run in the order they are added here. The hero's list shares ownership, so
            // the returned reference stays valid when later calls make the list grow, and a test
            // can still set behaviour such as AtCombatStart or FailOnDeath on it.
            RecordingEffect& AddEffect(const std::string& name)
            {
                auto effect = std::make_shared<RecordingEffect>(name, &m_Log);
                m_Hero->Effects.push_back(effect);
                return *effect;
            }

            // The fixture owns the unit and the battle gets a plain pointer to it. Each unit sits
            // behind its own unique_ptr, so its address does not change when m_Units reallocates,
            // and both that pointer and the returned reference stay usable.
            FakeUnit& AddUnit(const std::string& name, int side)
            {
                auto& unit = *m_Units.emplace_back(std::make_unique<FakeUnit>(name, side, 5.0f, 3, &m_Log));
                m_Context.Units->Add(&unit, false);
                return unit;
            }

            // Initializes the player first, then waits until the whole start sequence has
            // finished, so tests can read the log, mana and buffs right after it returns.
            void StartCombat()
            {
                m_Player->Initialize(m_GameContext);
                m_Runtime.Await(m_Player->OnStartCombat(m_Context, {}));
            }

            Engine::Testing::HeadlessRuntime m_Runtime;
            FakeGameContext m_GameContext;
            Core::BattleContext m_Context;
            // Declared before the units and the hero because their fakes hold a pointer to it.
            // Members are destroyed in reverse order, so the log outlives them.
            CallLog m_Log;
            std::vector<std::unique_ptr<FakeUnit>> m_Units;
            std::shared_ptr<BattleHero> m_Hero;
            std::shared_ptr<ScriptedBrain> m_Brain;
            std::shared_ptr<ZelvanPlayer> m_Player;
        };

        // Covers the order of the start sequence: an effect sees every unit of the side and gets
        // its own combat start call before the next effect begins, and the stat buffs come after
        // the last effect.
        TEST_F(ZelvanPlayerTest, CombatStartRunsEachEffectWholeThenRefreshesManaThenBuffsTheSidesUnits)
        {
            AddUnit("A", 0);
            AddUnit("Enemy", 1);
            AddUnit("B", 0);
            AddEffect("first");
            // Mana that an effect adds at combat start is in the starting mana.
            AddEffect("second").AtCombatStart = [this](Core::IZelvanPlayer*)
            {
                // Runs inside the player's start sequence, not here. The 7 shows up in the mana
                // checked below only if the refresh comes after this call.
                m_Hero->Properties().Add(
                    std::make_shared<Core::Players::StaticValueHeroProperty>(HeroPropertyType::MaxMana, 7.0f));
            };
            m_Hero->Hero()->Stats.Magic = 1;
            m_Hero->Hero()->Stats.Attack = 2;

            StartCombat();

            // The "0 buffs" entries show that no unit is buffed yet while effects run. Enemy has
            // no line at all, since it stands on side 1.
            const CallLog expected{"first: entered A with 0 buffs",
                                   "first: entered B with 0 buffs",
                                   "first: OnCombatStart",
                                   "second: entered A with 0 buffs",
                                   "second: entered B with 0 buffs",
                                   "second: OnCombatStart",
                                   "A: AddBuff(silent)",
                                   "A: AddBuff(silent)",
                                   "B: AddBuff(silent)",
                                   "B: AddBuff(silent)"};
            EXPECT_EQ(m_Log, expected);
            // Magic 1 adds 1 * 2 = 2, the base is 10 and the second effect's property adds 7,
            // which makes 19.
            EXPECT_EQ(m_Hero->CurrentMana(), 1 * 2 + 10 + 7);
            EXPECT_EQ(m_Brain->Context, &m_Context);

            // Attack x 5 and Defense x 5, the latter 0 and still given; both last the battle.
            const auto& buffs = m_Units[0]->Buffs;
            // ASSERT rather than EXPECT, because the lines below index both entries and must not
            // run when one is absent. The attack buff is expected first: 2 x 5 = 10.
            ASSERT_EQ(buffs.size(), 2u);
            ASSERT_NE(dynamic_cast<::Scripts::Runtime::Units::AttackBuff*>(buffs[0].get()), nullptr);
            ASSERT_NE(dynamic_cast<::Scripts::Runtime::Units::DefenseBuff*>(buffs[1].get()), nullptr);
            EXPECT_EQ(buffs[0]->BuffValue(), 10);
            EXPECT_EQ(buffs[1]->BuffValue(), 0);
            EXPECT_EQ(buffs[0]->Duration(), -1);
            EXPECT_TRUE(m_Units[1]->Buffs.empty());
        }

        // With no units there are no "entered" lines, yet the effect still gets its combat start.
        // Magic was left alone and no property was added, so only the base of 10 mana remains.
        TEST_F(ZelvanPlayerTest, ASideWithoutUnitsStillStartsItsEffectsAndRefreshesMana)
        {
            AddEffect("only");
            StartCombat();
            EXPECT_EQ(m_Log, CallLog{"only: OnCombatStart"});
            EXPECT_EQ(m_Hero->CurrentMana(), 10);
        }

        // Checks the two limits on CanCast separately: the table varies book and mana on unused
        // players, then the fixture's player casts once and is asked again while it still has
        // mana.
        TEST_F(ZelvanPlayerTest, CastingIsOneSpellPerBattleTurnWithinTheMana)
        {
            struct Case
            {
                const char* Name;
                std::vector<int> Costs;
                int Mana;
                bool Expected;
            };
            // One affordable spell is enough, and equality counts as affordable: with 4 mana the
            // cost 9 fails but 4 passes. With costs 5 and 6 neither fits into 4, and an empty book
            // has nothing to cast however much mana there is.
            const Case cases[] = {
                {"an empty book", {}, 50, false},
                {"a cost equal to the mana", {9, 4}, 4, true},
                {"every cost above the mana", {5, 6}, 4, false},
            };
            for (const auto& c : cases)
            {
                // A new hero and player for each row, so no mana, book or cast from an earlier row
                // can affect the next.
                auto hero = std::make_shared<BattleHero>();
                for (size_t i = 0; i < c.Costs.size(); ++i)
                    hero->Book.Add(MakeSpell(static_cast<int>(i) + 1, c.Costs[i]));
                hero->SetCurrentMana(c.Mana);
                ZelvanPlayer player(m_Brain);
                player.ChangeHero(hero);
                EXPECT_EQ(player.CanCast(), c.Expected) << c.Name;
            }

            m_Hero->Book.Add(MakeSpell(1, 3));
            m_Hero->SetCurrentMana(10);
            std::vector<const ::Scripts::Runtime::Spells::DynamicHeroSpell*> cast;
            // Records each spell the event reports. The list is captured by reference, so the
            // check below sees what the handler added during SpellCast.
            m_Player->OnSpellCast() +=
                Engine::Delegate<void(Core::IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell*)>(
                    [&cast](Core::IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
                    { cast.push_back(spell); });
            const auto spell = m_Hero->Book.Spells().front();
            ASSERT_TRUE(m_Player->CanCast());
            m_Player->SpellCast(spell.get());
            // SpellCast itself takes the cost: 10 - 3 = 7. The 7 left would pay for the same spell
            // again, so the refusal that follows comes from the turn limit and not from mana.
            EXPECT_EQ(m_Hero->CurrentMana(), 7);
            EXPECT_EQ(cast, std::vector<const ::Scripts::Runtime::Spells::DynamicHeroSpell*>{spell.get()});
            // Mana is left, another unit of the side may be playing: still no second cast.
            EXPECT_FALSE(m_Player->CanCast());
            // The start of a turn lifts the limit. Mana is still 7, so casting is possible again.
            m_Runtime.Await(m_Player->OnTurnStart(m_Context, {}));
            EXPECT_TRUE(m_Player->CanCast());
            // The cost is taken unchecked.
            m_Hero->SetCurrentMana(1);
            // SpellCast relies on the caller having asked CanCast; here the cost of 3 is taken
            // from 1 and leaves -2.
            m_Player->SpellCast(spell.get());
            EXPECT_EQ(m_Hero->CurrentMana(), -2);
        }

        // Uses a unit of side 1, so the hero's effects hear of enemy deaths too.
        TEST_F(ZelvanPlayerTest, ADeathReachesEveryEffectAndAFailureIsLoggedNotThrown)
        {
            AddEffect("first").FailOnDeath = true;
            AddEffect("second");
            auto& unit = AddUnit("Fallen", 1);
            m_Player->Initialize(m_GameContext);

            // Has to exist before the death is reported, or the error logged for the failing
            // effect would not be counted.
            Engine::Log::ScopedCapture capture;
            EXPECT_NO_THROW(m_Player->OnUnitDied(m_Context, &unit));
            // The death call is not awaited, so a frame is run to let its work go on before the
            // log is read.
            m_Runtime.RunFrames(1);
            // The failing effect ends the sequence for this death.
            EXPECT_EQ(m_Log, CallLog{"first: died Fallen"});
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
            EXPECT_TRUE(capture.Contains("no grave"));
        }

        TEST_F(ZelvanPlayerTest, TurnAndCombatEndReachTheEffectsAndUndoTheHeroStatModifiers)
        {
            AddEffect("only");
            StartCombat();
            // Drops the lines from combat start, so the comparison below holds only the turn and
            // combat end calls.
            m_Log.clear();
            // The modifier takes effect as soon as it is added: Attack goes from 0 to 4 here and
            // falls back to 0 when combat ends.
            m_Hero->Hero()->Stats.AddModifier(std::make_shared<AttackRaise>(4));
            EXPECT_EQ(m_Hero->Hero()->Stats.Attack, 4);

            m_Runtime.Await(m_Player->OnTurnStart(m_Context, {}));
            m_Runtime.Await(m_Player->OnTurnEnd(m_Context, {}));
            m_Runtime.Await(m_Player->OnEndCombat(m_Context, {}));

            // The extra parentheses keep the macro from splitting its arguments at the commas
            // inside the braces, which the preprocessor does not treat as grouping.
            EXPECT_EQ(m_Log, (CallLog{"only: OnTurnStart", "only: OnTurnEnd", "only: OnCombatEnd"}));
            EXPECT_EQ(m_Hero->Hero()->Stats.Attack, 0);
            EXPECT_EQ(m_Hero->Hero()->Stats.ModifierCount(), 0u);
            // Ending combat also detaches the brain from the battle it was given at the start.
            EXPECT_EQ(m_Brain->Context, nullptr);
        }

        // Starts with a player that has no brain, so the first swap only attaches one, while the
        // second must also release the brain it replaces.
        TEST_F(ZelvanPlayerTest, SwappingInABrainGivesItTheSideAndTheBattle)
        {
            ZelvanPlayer player;
            player.SetPlayerNumber(1);
            player.ChangeHero(m_Hero);
            auto first = std::make_shared<ScriptedBrain>("first");
            player.SwapBrain(m_Context, first);
            EXPECT_EQ(first->PlayerNumber, 1);
            EXPECT_EQ(first->Context, &m_Context);

            auto second = std::make_shared<ScriptedBrain>("second");
            player.SwapBrain(m_Context, second);
            // The replaced brain loses its battle, and from then on updates go to the new one.
            EXPECT_EQ(first->Context, nullptr);
            EXPECT_EQ(player.PlayerBrain(), second.get());
            player.OnUpdate();
            EXPECT_EQ(second->Updates, 1);
        }

        // Effect bases: the condition lists over spells and units.
        class AlwaysSpell final : public ::Scripts::Runtime::Spells::SpellCondition
        {
        public:
            explicit AlwaysSpell(bool result) : m_Result(result) {}
            bool IsConditionMet(const ::Scripts::Runtime::Spells::DynamicHeroSpell&) const override { return m_Result; }
            std::string GetDescription() const override { return m_Result ? "always" : "never"; }

        private:
            bool m_Result;
        };

        // Concrete only so that the base class can be created; the tests call its ShouldApply and
        // HaveSameCondition, and Apply does nothing.
        class SpellEffect final : public Core::Players::HeroSpellConditionalAbilityEffectBase<
                                      ::Scripts::Runtime::Heroes::HeroSpellConditionalAbilityEffectDefinition>
        {
        public:
            using HeroSpellConditionalAbilityEffectBase::HeroSpellConditionalAbilityEffectBase;
            Engine::Task<void> Apply(::Scripts::Runtime::Spells::DynamicHeroSpell*, Core::IPlayerHero*) override
            {
                return {};
            }
        };

        class UnitEffect final : public Core::Players::HeroUnitConditionalAbilityEffectBase<
                                     ::Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition>
        {
        public:
            using HeroUnitConditionalAbilityEffectBase::HeroUnitConditionalAbilityEffectBase;
            Engine::Task<void> Apply(Core::IUnit*, Core::IPlayerHero*) override { return {}; }
        };

        // Carries the condition list and its mode for a SpellEffect. The tests construct the
        // effect directly, so CreateAbility has nothing to build and returns null.
        class SpellDefinition final
            : public Engine::DataAssetOf<SpellDefinition,
                                         ::Scripts::Runtime::Heroes::HeroSpellConditionalAbilityEffectDefinition>
        {
        public:
            std::string GetDescription(Core::IPlayerHero*, float, int) const override { return {}; }
            std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(std::shared_ptr<Core::Players::HeroAbilitySetup>,
                                                                    int, float) const override
            {
                return nullptr;
            }
        };

        // Counterpart for units. Its conditions sit in a separate UnitConditions object, which the
        // test has to create before filling it.
        class UnitDefinition final
            : public Engine::DataAssetOf<UnitDefinition,
                                         ::Scripts::Runtime::Heroes::HeroUnitConditionalAbilityEffectDefinition>
        {
        public:
            std::string GetDescription(Core::IPlayerHero*, float, int) const override { return {}; }
            std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(std::shared_ptr<Core::Players::HeroAbilitySetup>,
                                                                    int, float) const override
            {
                return nullptr;
            }
        };

        // Runs each row through both the spell and the unit base, which must agree. An empty And
        // is true as no condition fails, and an empty Or is false as none holds.
        TEST(HeroAbilityEffectBases, AndHoldsOverNothingAndOrFailsOverNothing)
        {
            using ::Scripts::Runtime::Heroes::ConditionType;
            struct Case
            {
                ConditionType Type;
                std::vector<bool> Conditions;
                bool Expected;
            };
            const Case cases[] = {
                {ConditionType::And, {}, true},
                {ConditionType::Or, {}, false},
                {ConditionType::And, {true, false}, false},
                {ConditionType::Or, {false, true}, true},
                {ConditionType::And, {true, true}, true},
            };
            const auto spell = MakeSpell(1, 1);
            FakeUnit unit("U", 1, 3.0f, 2);
            for (const auto& c : cases)
            {
                auto spellDefinition = std::make_shared<SpellDefinition>();
                spellDefinition->ConditionType = c.Type;
                auto unitDefinition = std::make_shared<UnitDefinition>();
                unitDefinition->Conditions = std::make_shared<::Scripts::Runtime::Units::UnitConditions>();
                // For units the mode belongs to the nested condition object, whereas for spells it
                // is set on the definition itself.
                unitDefinition->Conditions->ConditionType = c.Type;
                for (bool result : c.Conditions)
                {
                    spellDefinition->Conditions.push_back(std::make_shared<AlwaysSpell>(result));
                    // Side 1 holds for the unit, side 0 does not.
                    unitDefinition->Conditions->Conditions.push_back(
                        std::make_shared<::Scripts::Runtime::Units::PlayerNumberCondition>(result ? 1 : 0));
                }
                // With And over true and false, the unit definition asks for side 1 and then side
                // 0. The unit is on side 1, so the second condition fails and the expected result
                // is false.
                SpellEffect spellEffect(spellDefinition, nullptr, 1, 1.0f);
                UnitEffect unitEffect(unitDefinition, nullptr, 1, 1.0f);
                EXPECT_EQ(spellEffect.ShouldApply(spell.get(), nullptr), c.Expected);
                EXPECT_EQ(unitEffect.ShouldApply(&unit, nullptr), c.Expected);
            }
        }

        TEST(HeroAbilityEffectBases, SameConditionsMeansSameModeCountAndMembers)
        {
            // Both give the same answer but are separate objects, which lets the test tell
            // comparing members by identity from comparing them by behaviour.
            auto a = std::make_shared<AlwaysSpell>(true);
            auto b = std::make_shared<AlwaysSpell>(true);
            const auto make = [](std::vector<std::shared_ptr<::Scripts::Runtime::Spells::SpellCondition>> conditions,
                                 ::Scripts::Runtime::Heroes::ConditionType type)
            {
                auto definition = std::make_shared<SpellDefinition>();
                definition->Conditions = std::move(conditions);
                definition->ConditionType = type;
                return SpellEffect(definition, nullptr, 1, 1.0f);
            };
            using ::Scripts::Runtime::Heroes::ConditionType;
            const SpellEffect ab = make({a, b}, ConditionType::And);
            // The order of the list does not matter, but a different mode or a different number of
            // conditions does.
            EXPECT_TRUE(ab.HaveSameCondition(make({b, a}, ConditionType::And)));
            EXPECT_FALSE(ab.HaveSameCondition(make({b, a}, ConditionType::Or)));
            EXPECT_FALSE(ab.HaveSameCondition(make({a}, ConditionType::And)));
            // Both lists have two entries, and each entry of {a, a} is also in {a, b}, but b is
            // not in {a, a}. A check of membership can therefore hold in one direction, so the
            // test only demands that the two directions do not both hold.
            EXPECT_FALSE(ab.HaveSameCondition(make({a, a}, ConditionType::And)) &&
                         make({a, a}, ConditionType::And).HaveSameCondition(ab));

            const RecordingEffect described("d", nullptr);
            EXPECT_EQ(const_cast<RecordingEffect&>(described).GetDescription(nullptr), "value 5 level 2");
        }
    } // namespace
} // namespace PlayersTests

namespace PlayersTests
{
    namespace
    {
        // A morale-like effect: plays for the units it triggers on, counts new turns.
        class PlayEffect final : public Engine::DataAssetOf<PlayEffect, Core::Players::HeroEffect>
        {
        public:
            PlayEffect(std::string name, bool triggers, CallLog* log)
                : Name(std::move(name)), m_Triggers(triggers), m_Log(log)
            {
            }
            // The player runs copies of the hero's effects. A copy keeps the name, the trigger
            // answer and the same log pointer, so its lines still reach the test's log.
            PlayEffect(const PlayEffect&) = default;
            std::string Name;
            bool ShouldTrigger(Core::BattleContext&, Core::IPlayerHero*, Core::IUnit*) override { return m_Triggers; }
            Engine::Task<void> Play(Core::BattleContext&, Core::IPlayerHero*, Core::IUnit* unit,
                                    Engine::CancellationToken) override
            {
                m_Log->push_back(Name + " plays for " + unit->Name());
                return {};
            }
            // Logged whatever ShouldTrigger answers, which is how an effect that never plays can
            // still appear in the log.
            void NewTurn(Core::IPlayerHero*) override { m_Log->push_back(Name + " new turn"); }

        private:
            bool m_Triggers;
            CallLog* m_Log;
        };

        class CriticalEffect final : public Engine::DataAssetOf<CriticalEffect, Core::Players::AttackEffect>
        {
        public:
            explicit CriticalEffect(CallLog* log) : m_Log(log) {}
            CriticalEffect(const CriticalEffect&) = default;
            bool Trigger(Core::IPlayerHero*, Core::IUnit*, Core::IUnit*, const Core::AttackResultPtr&) override
            {
                return true;
            }
            Engine::Task<void> Play(Core::IPlayerHero*, Core::IUnit*, Core::IUnit*,
                                    Core::AttackResultPtr result) override
            {
                // Changes the result through the shared pointer, so the caller holding the same
                // object sees the doubled damage.
                result->Damage *= 2.0f;
                return {};
            }
            void NewTurn(Core::IPlayerHero*) override { m_Log->push_back("critical new turn"); }

        private:
            CallLog* m_Log;
        };

        // Covers three things: the player holds its own copies, only triggering effects play, and
        // a new turn reaches every effect whether it played or not.
        TEST(PlayerGameEffects, TheSideRunsFreshCopiesOfTheHeroEffectsThatTrigger)
        {
            // Declared first so that it outlives the effects and the player, which reach it
            // through a plain pointer.
            CallLog log;
            Core::Players::BasicEffects setup;
            std::shared_ptr<Core::Players::HeroEffect> morale = std::make_shared<PlayEffect>("morale", true, &log);
            std::shared_ptr<Core::Players::HeroEffect> gloom = std::make_shared<PlayEffect>("gloom", false, &log);
            std::shared_ptr<Core::Players::HeroEffect> rally = std::make_shared<PlayEffect>("rally", true, &log);
            std::shared_ptr<Core::Players::AttackEffect> critical = std::make_shared<CriticalEffect>(&log);
            setup.OnBeforeUnitPlayEffects = {morale, gloom};
            setup.OnAfterUnitPlayEffects = {rally};
            setup.OnUnitPlayAttackEffects = {critical};

            Core::Players::ZelvanPlayer player(std::make_shared<ScriptedBrain>("brain"));
            player.ChangeHero(std::make_shared<BattleHero>());
            player.SetPlayerEffects(setup);
            ASSERT_NE(player.PlayerEffects(), nullptr);
            EXPECT_NE(player.PlayerEffects()->OnBeforeUnitPlayEffects().front(), morale);

            Engine::Testing::HeadlessRuntime runtime;
            Core::BattleContext context;
            FakeUnit knight("Knight", 0, 4.0f, 2);
            runtime.Await(player.OnBeforeUnitPlayAsync(context, &knight, {}));
            runtime.Await(player.OnAfterUnitPlayAsync(context, &knight, {}));
            auto result = std::make_shared<Core::AttackResult>();
            result->Damage = 5.0f;
            runtime.Await(player.OnUnitAttackAsync(context, &knight, &knight, result));
            runtime.Await(player.OnTurnStart(context, {}));
            // Gloom does not trigger, so it has no "plays" line but still gets its new turn. The
            // new turn visits the effects that play after a unit first, then those that play
            // before it, then the attack effects.
            EXPECT_EQ(log, (CallLog{"morale plays for Knight", "rally plays for Knight", "rally new turn",
                                    "morale new turn", "gloom new turn", "critical new turn"}));
            // The attack effect ran once on the result passed in: 5 x 2 = 10.
            EXPECT_FLOAT_EQ(result->Damage, 10.0f);

            // Without hero effects the hooks complete at once.
            Core::Players::ZelvanPlayer bare(std::make_shared<ScriptedBrain>("brain"));
            bare.ChangeHero(std::make_shared<BattleHero>());
            EXPECT_NO_THROW(runtime.Await(bare.OnBeforeUnitPlayAsync(context, &knight, {})));
        }
    } // namespace
} // namespace PlayersTests
