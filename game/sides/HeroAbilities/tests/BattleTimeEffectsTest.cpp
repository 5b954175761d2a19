/*
 * Checks the hero ability effects that act during a battle: casting a spell at turn start, and
 * bringing units by summon, conversion, raising and resurrection. A small spell, a target selector
 * and a card service replace the real ones and record or supply just what a test needs. Effects
 * are made through their definitions, then driven by calling the battle hooks by hand on a
 * two-sided battle. The results are read from the spell's recorded casts or from the queued
 * spawns, as the unit effects only queue and nothing here carries the spawns out.
 */
#include "HeroAbilityTestSupport.h"

#include "engine/core/Random.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/HeroAbilities/CastSpellHeroAbilityEffect.h"
#include "game/HeroAbilities/UnitBringingHeroAbilityEffects.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <map>

namespace HeroAbilitiesTests
{
    namespace
    {
        using Heroes::ModificationType;
        namespace Spells = ::Scripts::Runtime::Spells;
        namespace CardUnits = ::Scripts::Runtime::Cards::Units;

        // Counts its casts; a targeted one also keeps its targets.
        class CountingSpell : public Spells::HeroSpell
        {
        public:
            explicit CountingSpell(int32_t id) : m_Id(id) {}
            int32_t Id() const override { return m_Id; }
            std::string CardName() const override { return "Bolt"; }
            Engine::Task<void> CastAsync(const Spells::SpellContext& context, Engine::CancellationToken, bool) override
            {
                Casts.push_back(context.CastingPlayer);
                // The pointer form of dynamic_cast gives null for an untargeted context, so
                // Targets can be shorter than Casts.
                if (const auto* targeted = dynamic_cast<const Spells::TargetedSpellContext*>(&context))
                    Targets.push_back(targeted->Target.Target);
                return {};
            }
            std::vector<int> Casts;
            std::vector<Core::IUnit*> Targets;

        private:
            int32_t m_Id;
        };

        class TargetedCountingSpell final : public CountingSpell, public Spells::ITargetedSpell
        {
        public:
            using CountingSpell::CountingSpell;
            // Left empty, as the tests supply their targets through ListSelector.
            std::vector<Spells::SpellTarget> GetAvailableTargets(Core::BattleContext&, int) override { return {}; }
        };

        // Offers the units it is given and picks the first.
        class ListSelector final : public Scripts::AI::Brains::ISpellTargetSelector
        {
        public:
            std::vector<Core::IUnit*> Units;
            // Ignores the filter and the player number, so a test decides alone what is on offer.
            // Resistance 0 keeps it out of the choice.
            Scripts::AI::Brains::SpellTargetList GetTargets(Core::BattleContext&, Spells::ITargetedSpell&, int,
                                                            const Scripts::AI::Brains::UnitFilter&) override
            {
                Scripts::AI::Brains::SpellTargetList targets;
                for (auto* unit : Units)
                    targets.push_back(Spells::SpellTarget::WithResistance(unit, 0.0f));
                return targets;
            }
            std::optional<Spells::SpellTarget> SelectTarget(const Scripts::AI::Brains::SpellTargetList& targets,
                                                            Core::BattleContext&, Spells::ITargetedSpell&) override
            {
                // An empty optional stands for having no target, the case in which a targeted cast
                // must not happen.
                if (targets.empty())
                    return std::nullopt;
                return targets.front();
            }
        };

        // The set-up is null and the level fixed at 1, so scale and value alone set how strong or
        // how likely the cast is.
        std::shared_ptr<Heroes::CastSpellHeroAbilityEffect> CastEffect(std::shared_ptr<Spells::HeroSpell> spell,
                                                                       ModificationType scale, float value,
                                                                       bool everyTurn = false)
        {
            auto definition = std::make_shared<Heroes::CastSpellHeroAbilityEffectDefinition>();
            definition->m_Spell = Engine::AssetLink<Spells::HeroSpell>(std::move(spell));
            definition->ScaleType = scale;
            definition->EveryTurn = everyTurn;
            return std::dynamic_pointer_cast<Heroes::CastSpellHeroAbilityEffect>(
                definition->CreateAbility(nullptr, 1, value));
        }

        // Gives each test a fresh runtime and two sides, with helpers that drive an effect through
        // turns.
        class BattleTimeEffectsTest : public ::testing::Test
        {
        protected:
            // Scripted draws are global state, so leftovers would otherwise reach the next test.
            void TearDown() override { Engine::Random::Reset(); }

            // Waits for the task, so the expectations after it see the finished hook.
            void Run(Engine::Task<void> task) { m_Runtime.Await(std::move(task)); }

            // The casts of three turn starts.
            std::vector<int> CastsOverTurns(Heroes::CastSpellHeroAbilityEffect& effect, CountingSpell& spell)
            {
                std::vector<int> turns;
                for (int turn = 1; turn <= 3; ++turn)
                {
                    // The number moves on before each start, because an effect that casts once is
                    // expected on turn 1 only.
                    m_Sides.Battle.Turn->Number = turn;
                    // Comparing sizes lets several effects share one spell whose list keeps
                    // growing. Two casts in one turn would still list that turn once.
                    const size_t before = spell.Casts.size();
                    Run(effect.OnTurnStart(m_Sides.Battle, m_Sides.Side(1), {}));
                    if (spell.Casts.size() > before)
                        turns.push_back(turn);
                }
                return turns;
            }

            // Declared before the sides and therefore destroyed after them.
            Engine::Testing::HeadlessRuntime m_Runtime;
            TwoSides m_Sides;
        };

        TEST_F(BattleTimeEffectsTest, ACastAtALevelComesOnTheFirstTurnOrEveryTurnAndCostsNothing)
        {
            auto spell = std::make_shared<CountingSpell>(5);
            // With no mana at all, a cast that had to be paid for could not be made.
            m_Sides.Heroes_[1]->SetCurrentMana(0);
            auto once = CastEffect(spell, ModificationType::Value, 3.0f);
            EXPECT_EQ(CastsOverTurns(*once, *spell), (std::vector<int>{1}));
            auto always = CastEffect(spell, ModificationType::Value, 3.0f, true);
            EXPECT_EQ(CastsOverTurns(*always, *spell), (std::vector<int>{1, 2, 3}));
            // One cast from the first effect and three from the second, each made for player 1.
            EXPECT_EQ(spell->Casts, (std::vector<int>{1, 1, 1, 1}));
            EXPECT_EQ(m_Sides.Heroes_[1]->CurrentMana(), 0);
            // The free cast must not use up the hero's own cast for the turn.
            EXPECT_FALSE(m_Sides.Side(1)->SpellCastThisTurn());
        }

        TEST_F(BattleTimeEffectsTest, ACastByChanceDrawsAtEveryTurnStart)
        {
            auto spell = std::make_shared<CountingSpell>(5);
            auto sometimes = CastEffect(spell, ModificationType::Percentage, 30.0f, true);
            // The limit itself counts as a hit: at 30 percent a draw of 0.3 casts, 0.31 does not
            // and 0.05 does, which leaves turns 1 and 3.
            Engine::Random::ScriptDraws({0.3f, 0.31f, 0.05f});
            EXPECT_EQ(CastsOverTurns(*sometimes, *spell), (std::vector<int>{1, 3}));
            auto always = CastEffect(spell, ModificationType::Percentage, 100.0f);
            // At 100 percent even the highest draw, 1.0, casts. EveryTurn is left false here, so
            // the chance is drawn each turn without that flag.
            Engine::Random::ScriptDraws({1.0f, 0.99f, 0.0f});
            EXPECT_EQ(CastsOverTurns(*always, *spell), (std::vector<int>{1, 2, 3}));
        }

        TEST_F(BattleTimeEffectsTest, ATargetedCastNeedsATarget)
        {
            auto spell = std::make_shared<TargetedCountingSpell>(6);
            auto effect = CastEffect(spell, ModificationType::Value, 1.0f, true);
            auto selector = std::make_shared<ListSelector>();
            effect->SetTargetSelector(selector);
            // The selector has nothing to offer yet, so the effect must stay quiet without
            // failing.
            Run(effect->OnTurnStart(m_Sides.Battle, m_Sides.Side(0), {}));
            EXPECT_TRUE(spell->Casts.empty());
            FakeUnit enemy("Enemy", 1, 3.0f, 2);
            selector->Units = {&enemy};
            // The earlier turn without a target does not use the effect up.
            Run(effect->OnTurnStart(m_Sides.Battle, m_Sides.Side(0), {}));
            EXPECT_EQ(spell->Targets, (std::vector<Core::IUnit*>{&enemy}));
        }

        TEST_F(BattleTimeEffectsTest, CastsOfOneSpellMerge)
        {
            auto spell = std::make_shared<CountingSpell>(5);
            // Two different spell objects with id 5 merge, so the id counts and not the object.
            // Their chances add up to 20 + 15 = 35, while id 8 stays apart.
            auto chances = Core::Players::MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {CastEffect(spell, ModificationType::Percentage, 20.0f),
                 CastEffect(std::make_shared<CountingSpell>(5), ModificationType::Percentage, 15.0f),
                 CastEffect(std::make_shared<CountingSpell>(8), ModificationType::Percentage, 50.0f)});
            ASSERT_EQ(chances.size(), 2u);
            EXPECT_EQ(dynamic_cast<const Heroes::CastSpellHeroAbilityEffect&>(*chances[0]).Level(), 35);
            // Levels are not added: the higher one, 3.9, wins and is cut to 3. A sum would have
            // given 5.
            auto levels = Core::Players::MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {CastEffect(spell, ModificationType::Value, 2.0f), CastEffect(spell, ModificationType::Value, 3.9f)});
            ASSERT_EQ(levels.size(), 1u);
            EXPECT_EQ(dynamic_cast<const Heroes::CastSpellHeroAbilityEffect&>(*levels[0]).Level(), 3);
        }

        TEST_F(BattleTimeEffectsTest, ACastWithoutASpellIsNotMade)
        {
            // A plain local is enough, since no effect is expected that would have to share
            // ownership of the definition.
            Heroes::CastSpellHeroAbilityEffectDefinition definition;
            EXPECT_EQ(definition.CreateAbility(nullptr, 1, 1.0f), nullptr);
        }

        // Makes templates of the health given per card id.
        class HealthCards final : public Scripts::Testing::UnitCardServiceStub
        {
        public:
            ENGINE_DECLARE_BASES(HealthCards, Scripts::Testing::UnitCardServiceStub);

            std::map<int32_t, float> Health;

            std::shared_ptr<Core::IUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t, int32_t) override
            {
                // at() throws for an id without an entry, so a test that forgets to set a health
                // fails instead of running with 0.
                return std::make_shared<StatTemplate>(cardId, Health.at(cardId));
            }
        };

        // A card with just an id and a rarity, the two things that the merging of conversions
        // compares.
        class RarityCard final : public ::Scripts::Cards::UnitCard
        {
        public:
            RarityCard(int32_t id, int32_t rarity)
            {
                SetId(id);
                auto value = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
                value->Value = rarity;
                m_Rarity = Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(value);
            }
        };

        // Builds a definition with its base fraction and, if unitCard is not 0, a card. Every such
        // call makes a new card object, so two definitions with the same id still hold different
        // pointers.
        template <typename TDefinition>
        std::shared_ptr<TDefinition> Bringing(float baseFraction, int unitCard = 0, int rarity = 0)
        {
            auto definition = std::make_shared<TDefinition>();
            definition->BaseFraction = baseFraction;
            // Definitions without a Unit member must skip this at compile time; an ordinary if
            // would not compile for them.
            if constexpr (std::is_base_of_v<Heroes::UnitCardBringingAbilityEffectDefinition, TDefinition>)
                if (unitCard != 0)
                    definition->Unit =
                        Engine::AssetLink<::Scripts::Cards::UnitCard>(std::make_shared<RarityCard>(unitCard, rarity));
            return definition;
        }

        // Returns null if the definition creates another effect type than the one asked for. The 1
        // is the ability's level; the unit counts depend on the hero's level instead.
        template <typename TEffect>
        std::shared_ptr<TEffect> Made(const std::shared_ptr<Heroes::HeroAbilityEffectDefinition>& definition,
                                      float value)
        {
            return std::dynamic_pointer_cast<TEffect>(definition->CreateAbility(nullptr, 1, value));
        }

        TEST_F(BattleTimeEffectsTest, ASummonIsSizedFromTheSideArmyAtSetUpOncePerBattle)
        {
            HealthCards cards;
            cards.Health[40] = 10.0f;
            // Factor 0.1 + 1 x 10 / 100 = 0.2; army 10 x 30 / 6 + 5 x 60 / 6 = 100.
            m_Sides.Heroes_[0]->SetLevel(10);
            m_Sides.AddStack(0, 10, 30.0f);
            m_Sides.AddStack(0, 5, 60.0f);
            // An enemy stack that must not count. It would add 833 to the army of 100 and raise
            // the summon from 2 to 19.
            m_Sides.AddStack(1, 50, 100.0f);
            auto effect = Made<Heroes::SummonUnitHeroAbilityEffect>(
                Bringing<Heroes::SummonUnitHeroAbilityEffectDefinition>(0.1f, 40), 1.0f);
            // Stands in for Initialize. The effect gets a plain pointer, so cards is declared
            // first and outlives it.
            effect->SetUnitCardService(&cards);
            Run(effect->OnCombatStart(m_Sides.Battle, m_Sides.Side(0)));
            // The repeated start has to leave the queue at one spawn.
            Run(effect->OnCombatStart(m_Sides.Battle, m_Sides.Side(0)));
            const auto queued = m_Sides.QueuedSpawns();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].Count, 2);
            EXPECT_EQ(queued[0].StartingCount, 2);
            EXPECT_EQ(queued[0].Cell, nullptr);
            EXPECT_EQ(queued[0].Kind, "kind 40");

            // A side without stacks still summons one creature.
            TwoSides empty;
            auto lonely = Made<Heroes::SummonUnitHeroAbilityEffect>(
                Bringing<Heroes::SummonUnitHeroAbilityEffectDefinition>(0.1f, 40), 1.0f);
            lonely->SetUnitCardService(&cards);
            // The army is 0 here, so the count comes from the lower bound whatever the factor is.
            Run(lonely->OnCombatStart(empty.Battle, empty.Side(0)));
            ASSERT_EQ(empty.QueuedSpawns().size(), 1u);
            EXPECT_EQ(empty.QueuedSpawns()[0].Count, 1);
        }

        TEST_F(BattleTimeEffectsTest, AConversionTurnsTheFirstEnemyStackWorthAtLeastOneCreature)
        {
            HealthCards cards;
            cards.Health[40] = 40.0f;
            // Value 0 takes the hero level out of the sum and leaves the factor at 0.5.
            auto effect = Made<Heroes::ConvertDeadUnitAbilityEffect>(
                Bringing<Heroes::ConvertDeadUnitAbilityEffectDefinition>(0.5f, 40), 0.0f);
            effect->SetUnitCardService(&cards);
            // Stacks can be added after the start, because the effect only stores its side here
            // and looks up records when a unit dies.
            Run(effect->OnCombatStart(m_Sides.Battle, m_Sides.Side(0)));
            auto& own = m_Sides.AddStack(0, 20, 10.0f);
            auto& single = m_Sides.AddStack(1, 1, 10.0f);
            auto& big = m_Sides.AddStack(1, 20, 10.0f);
            auto& later = m_Sides.AddStack(1, 20, 10.0f);
            // Never added to a side, so it has no record. With 20 creatures it shows that the
            // missing record stops the conversion, not the size.
            FakeUnit stranger("Stranger", 1, 3.0f, 20);

            // Kill comes before the hook, as the effect asks the record for the cell of death.
            m_Sides.Kill(own, m_Sides.Grid.At(0, 0));
            Run(effect->OnUnitDied(m_Sides.Battle, &own));
            // 0.5 x 10 x 1 / 40 rounds to 0: nothing, and the effect stays ready.
            m_Sides.Kill(single, m_Sides.Grid.At(1, 0));
            Run(effect->OnUnitDied(m_Sides.Battle, &single));
            Run(effect->OnUnitDied(m_Sides.Battle, &stranger));
            EXPECT_TRUE(m_Sides.QueuedSpawns().empty());
            // 0.5 x 10 x 20 / 40 = 2.5 rounds to 2, on the death cell.
            m_Sides.Kill(big, m_Sides.Grid.At(2, 1));
            Run(effect->OnUnitDied(m_Sides.Battle, &big));
            // Worth as much as the stack before it, so only the spent effect can keep it from
            // being converted.
            m_Sides.Kill(later, m_Sides.Grid.At(3, 1));
            Run(effect->OnUnitDied(m_Sides.Battle, &later));
            const auto queued = m_Sides.QueuedSpawns();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].Count, 2);
            EXPECT_EQ(queued[0].Cell, m_Sides.Grid.At(2, 1));
            EXPECT_EQ(queued[0].Kind, "kind 40");
        }

        TEST_F(BattleTimeEffectsTest, RaiseDeadBringsAnEnemyStackBackOnItsFreeDeathCellOncePerBattle)
        {
            struct Case
            {
                int StartingCount;
                int Expected;
            };
            // Factor 0.25: 0.5 rounds to 0 and becomes 1; 2.5 rounds to 2.
            for (const Case c : {Case{2, 1}, Case{10, 2}})
            {
                // Fresh sides and a fresh effect for each case, since one effect works once per
                // battle.
                TwoSides sides;
                auto effect = Made<Heroes::RaiseDeadHeroAbilityEffect>(
                    Bringing<Heroes::RaiseDeadHeroAbilityEffectDefinition>(0.25f), 0.0f);
                Run(effect->OnCombatStart(sides.Battle, sides.Side(0)));
                auto& enemy = sides.AddStack(1, c.StartingCount, 10.0f);
                sides.Kill(enemy, sides.Grid.At(1, 1));
                Run(effect->OnUnitDied(sides.Battle, &enemy));
                const auto queued = sides.QueuedSpawns();
                ASSERT_EQ(queued.size(), 1u);
                EXPECT_EQ(queued[0].Count, c.Expected);
                // The count shrinks, but the starting count stays that of the dead stack.
                EXPECT_EQ(queued[0].StartingCount, c.StartingCount);
                EXPECT_EQ(queued[0].Cell, sides.Grid.At(1, 1));
            }
        }

        TEST_F(BattleTimeEffectsTest, RaiseDeadWaitsForAFreeGraveAndIsReadyAgainNextBattle)
        {
            auto effect = Made<Heroes::RaiseDeadHeroAbilityEffect>(
                Bringing<Heroes::RaiseDeadHeroAbilityEffectDefinition>(0.25f), 0.0f);
            Run(effect->OnCombatStart(m_Sides.Battle, m_Sides.Side(0)));
            auto& covered = m_Sides.AddStack(1, 4, 10.0f);
            auto& free = m_Sides.AddStack(1, 4, 10.0f);
            auto& third = m_Sides.AddStack(1, 4, 10.0f);
            m_Sides.Kill(covered, m_Sides.Grid.At(0, 0));
            // Taken after the death, as if another unit had stepped onto the grave.
            m_Sides.Grid.At(0, 0)->IsTaken = true;
            Run(effect->OnUnitDied(m_Sides.Battle, &covered));
            EXPECT_TRUE(m_Sides.QueuedSpawns().empty());
            m_Sides.Kill(free, m_Sides.Grid.At(1, 0));
            // The covered grave did not spend the effect, so this death is used: 0.25 x 4 = 1
            // creature.
            Run(effect->OnUnitDied(m_Sides.Battle, &free));
            m_Sides.Kill(third, m_Sides.Grid.At(2, 0));
            // Its cell is free as well, so the one queued spawn shows that the effect is spent.
            Run(effect->OnUnitDied(m_Sides.Battle, &third));
            ASSERT_EQ(m_Sides.QueuedSpawns().size(), 1u);
            EXPECT_EQ(m_Sides.QueuedSpawns()[0].Cell, m_Sides.Grid.At(1, 0));

            Run(effect->OnCombatEnd(m_Sides.Battle, m_Sides.Side(0)));
            // Reporting the same dead stack again is enough after the reset. The battle object is
            // still the old one, so its queue grows from 1 to 2.
            Run(effect->OnUnitDied(m_Sides.Battle, &third));
            EXPECT_EQ(m_Sides.QueuedSpawns().size(), 2u);
        }

        TEST_F(BattleTimeEffectsTest, AResurrectionBringsBackAnOwnStackOnly)
        {
            auto effect = Made<Heroes::ResurrectionHeroAbilityEffect>(
                Bringing<Heroes::ResurrectionHeroAbilityEffectDefinition>(0.5f), 0.0f);
            Run(effect->OnCombatStart(m_Sides.Battle, m_Sides.Side(0)));
            auto& enemy = m_Sides.AddStack(1, 4, 10.0f);
            auto& own = m_Sides.AddStack(0, 6, 10.0f);
            m_Sides.Kill(enemy, m_Sides.Grid.At(0, 0));
            // Must neither queue a spawn nor spend the effect, or the own stack below would not
            // return.
            Run(effect->OnUnitDied(m_Sides.Battle, &enemy));
            EXPECT_TRUE(m_Sides.QueuedSpawns().empty());
            m_Sides.Kill(own, m_Sides.Grid.At(1, 0));
            Run(effect->OnUnitDied(m_Sides.Battle, &own));
            ASSERT_EQ(m_Sides.QueuedSpawns().size(), 1u);
            // Half of the 6 starting creatures.
            EXPECT_EQ(m_Sides.QueuedSpawns()[0].Count, 3);
        }

        TEST_F(BattleTimeEffectsTest, UnitBringingEffectsMergeByTheirRules)
        {
            using Core::Players::MergeHelper;
            // Tries the types in turn. The last cast is to a reference, so an unexpected effect
            // type throws instead of giving a wrong value.
            const auto value = [](const std::shared_ptr<Core::IHeroAbilityEffect>& effect)
            {
                if (auto* summon = dynamic_cast<Heroes::SummonUnitHeroAbilityEffect*>(effect.get()))
                    return summon->Value();
                if (auto* convert = dynamic_cast<Heroes::ConvertDeadUnitAbilityEffect*>(effect.get()))
                    return convert->Value();
                return dynamic_cast<Heroes::RaiseDeadHeroAbilityEffect&>(*effect).Value();
            };
            // Both cards have id 40, but each Bringing call made its own object and the summon
            // compares pointers, so neither absorbs the other.
            auto summons = MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {Made<Heroes::SummonUnitHeroAbilityEffect>(
                     Bringing<Heroes::SummonUnitHeroAbilityEffectDefinition>(0.1f, 40), 1.0f),
                 Made<Heroes::SummonUnitHeroAbilityEffect>(
                     Bringing<Heroes::SummonUnitHeroAbilityEffectDefinition>(0.1f, 40), 3.0f)});
            ASSERT_EQ(summons.size(), 2u) << "different unit card assets";
            // Kept in a variable so that the test can check which object survives, not just its
            // figures.
            auto rarer = Made<Heroes::ConvertDeadUnitAbilityEffect>(
                Bringing<Heroes::ConvertDeadUnitAbilityEffectDefinition>(0.1f, 41, 3), 1.0f);
            // The common card has by far the higher value, 9 against 1, and still loses to the
            // rarer one.
            auto conversions = MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {Made<Heroes::ConvertDeadUnitAbilityEffect>(
                     Bringing<Heroes::ConvertDeadUnitAbilityEffectDefinition>(0.1f, 40, 1), 9.0f),
                 rarer});
            ASSERT_EQ(conversions.size(), 1u);
            EXPECT_EQ(conversions[0], rarer);
            auto raises = MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {Made<Heroes::RaiseDeadHeroAbilityEffect>(Bringing<Heroes::RaiseDeadHeroAbilityEffectDefinition>(0.1f),
                                                          2.0f),
                 Made<Heroes::RaiseDeadHeroAbilityEffect>(Bringing<Heroes::RaiseDeadHeroAbilityEffectDefinition>(0.3f),
                                                          5.0f)});
            ASSERT_EQ(raises.size(), 1u);
            // The higher value is kept; adding them would have given 7.
            EXPECT_EQ(value(raises[0]), 5.0f);
        }

        TEST_F(BattleTimeEffectsTest, UnitBringingDescriptionsShowTheTotalTheBaseAndThePerLevelShare)
        {
            auto definition = Bringing<Heroes::RaiseDeadHeroAbilityEffectDefinition>(0.25f);
            // The three places are the total, the base and the share per level, in the order that
            // ShareDescription passes them.
            definition->m_Description.SetTerm(Term("{0} = {1} + {2}"));
            definition->ValuesTextColor = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
            m_Sides.Heroes_[0]->SetLevel(4);
            // At level 4 the total is 25 + 4 x 2.5 = 35. The share keeps its decimal and is the
            // only part in colour.
            EXPECT_EQ(definition->GetDescription(m_Sides.Heroes_[0].get(), 2.5f, 1),
                      "35% = 25% + <color=#FF0000>2.5%</color>");
        }
    } // namespace
} // namespace HeroAbilitiesTests
