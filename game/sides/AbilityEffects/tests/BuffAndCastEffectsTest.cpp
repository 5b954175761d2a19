/*
 * Checks the defense effects that hand out buffs or cast spells when a unit starts its play: whom
 * they reach, what number arrives and when a trigger is spent. A test places units on a
 * HeroBattle, builds an effect on the battle's scripted random source, runs it through Start and
 * Finish, then reads the units' buffs, the shared cast log, the captions and the counters. The
 * mass and spell effects need Setup before their first start, while the others take everything in
 * the constructor. A new scenario gets a new effect, because a started one remembers its spent
 * trigger.
 */
#include "DefenseEffectsTestSupport.h"
#include "game/CombatTesting/SpellFakes.h"

#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/AbilityEffects/BuffingDefenseEffects.h"
#include "game/AbilityEffects/CastSpellDefenseEffect.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitType.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/log/Log.h"
#include "framework/MetaCards/GameCardRarity.h"

#include <gtest/gtest.h>

#include <limits>

namespace AbilityEffectsTests
{
    namespace
    {
        using Scripts::Cards::Spells::SpellCardStats;
        using Scripts::Runtime::Units::UnitBuffTemplate;
        using UnitsTests::MakeTemplate;

        // Makes a new object on each call, so two calls with the same id give equal ids at
        // different addresses. The faction test relies on that to show that membership goes by id
        // and not by pointer.
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Faction(int id)
        {
            auto faction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
            faction->SetId(id);
            return faction;
        }

        // Offers the units it is given and always prefers the last one.
        class PreferLastSelector final : public Scripts::AI::Brains::ISpellTargetSelector
        {
        public:
            Scripts::AI::Brains::SpellTargetList GetTargets(Core::BattleContext&,
                                                            Scripts::Runtime::Spells::ITargetedSpell&, int playerNumber,
                                                            const Scripts::AI::Brains::UnitFilter&) override
            {
                // Records each request, so a test can prove that a self-cast never consulted the
                // selector.
                AskedFor.push_back(playerNumber);
                return Offered;
            }
            std::optional<Scripts::Runtime::Spells::SpellTarget> SelectTarget(
                const Scripts::AI::Brains::SpellTargetList& targets, Core::BattleContext&,
                Scripts::Runtime::Spells::ITargetedSpell&) override
            {
                // Calling back() on an empty list is undefined, so an empty offer has to be
                // answered with no target first.
                if (targets.empty())
                    return std::nullopt;
                return targets.back();
            }

            // Set by the test and returned as it is. The filter and the spell passed to GetTargets
            // have no influence on it.
            Scripts::AI::Brains::SpellTargetList Offered;
            std::vector<int> AskedFor;
        };

        struct BuffEffects : ::testing::Test
        {
            HeroBattle battle;
            // Shared by the tests as a plain buff whose value can be read back with BuffValues.
            std::shared_ptr<UnitBuffTemplate> shield = MakeTemplate("Shield", "EmptyBuff");
        };
    } // namespace

    TEST_F(BuffEffects, TheUnitBuffIsTheValueInPercentTiesToEvenForTheBattle)
    {
        struct Case
        {
            float value;
            int percent;
        };
        // 0.125 gives 12.5, which goes down to the even 12, and 0.375 gives 37.5, which goes up to
        // the even 38. Plain rounding half up would turn the first into 13, and truncation would
        // turn the second into 37.
        const Case cases[] = {{0.15f, 15}, {0.125f, 12}, {0.375f, 38}, {0.3f, 30}, {2.5f, 250}};
        for (const Case& c : cases)
            EXPECT_EQ(PercentOf(c.value), c.percent) << c.value;

        Unit* knight = battle.Add("Knight", 0, 1, 1);
        // Both templates receive the same 12 percent from the ability's value, so one firing
        // leaves two buffs on the knight.
        BuffUnitDefenseEffect effect(Ability(100, 0.125f), nullptr, {shield, MakeTemplate("Edge", "EmptyBuff")},
                                     &battle.Random);
        battle.Start(effect, knight);
        battle.Finish(effect, knight);
        // The finished play does not renew this trigger. A second firing would leave four values
        // instead of two.
        battle.Start(effect, knight);
        EXPECT_EQ(BuffValues(knight), (std::vector<int>{12, 12})) << "once per battle";
        // A duration of -1 stands for a buff without a turn limit, which is what lasting for the
        // battle needs.
        EXPECT_EQ((*knight->BuffsCollection())[0]->Duration(), -1);
    }

    TEST_F(BuffEffects, OnlyTheEarliestStackOfTheCardHandsOutTheFactionBonusOnce)
    {
        // The templates below store only a raw pointer to this faction, so the shared pointer has
        // to stay in scope for the whole test.
        auto elves = Faction(7);
        auto early = battle.Place("Ranger", 0, 1, 1);
        auto later = battle.Place("Ranger", 0, 1, 3);
        auto kin = battle.Place("Druid", 0, 2, 2);
        auto stranger = battle.Place("Orc", 0, 2, 4);
        auto enemy = battle.Place("Dark ranger", 1, 6, 1);
        // The stranger is left out on purpose and so belongs to no faction, while the enemy shares
        // the faction but not the side.
        for (auto* made : {&early, &later, &kin, &enemy})
            made->Template->FractionValue = elves.get();
        // A definition with its own value uses it, so 0.3 becomes 30. The value 0 falls back to
        // the ability's 0.2 and becomes 20, which explains the pair {30, 20} expected below.
        const std::vector<BuffDefinition> buffs{{shield, 0.3f}, {MakeTemplate("Edge", "EmptyBuff"), 0.0f}};
        // Each stack has its own effect object, as two stacks of one card do in battle. The
        // effects are given a separate faction object with id 7, not the one the templates point
        // to.
        BonusForFactionDefenseEffect laterEffect(Ability(100, 0.2f), nullptr, {Faction(7)}, buffs, &battle.Random);
        BonusForFactionDefenseEffect earlyEffect(Ability(100, 0.2f), nullptr, {Faction(7)}, buffs, &battle.Random);
        // The later stack starts first here, so the result depends on who was placed earlier and
        // not on who plays first.
        battle.Start(laterEffect, later.Self);
        EXPECT_TRUE(BuffValues(early.Self).empty()) << "the later stack only spends its trigger";
        battle.Start(earlyEffect, early.Self);
        battle.Finish(earlyEffect, early.Self);
        // A repeated handout would show as {30, 20, 30, 20} on the three allies.
        battle.Start(earlyEffect, early.Self);
        for (auto* made : {&early, &later, &kin})
            EXPECT_EQ(BuffValues(made->Self), (std::vector<int>{30, 20})) << made->Template->Name();
        EXPECT_TRUE(BuffValues(stranger.Self).empty());
        EXPECT_TRUE(BuffValues(enemy.Self).empty());

        // A stack outside the factions never leads.
        BonusForFactionDefenseEffect outsider(Ability(100, 0.2f), nullptr, {Faction(7)}, buffs, &battle.Random);
        // The effect is new and its chance is 100, so neither a spent trigger nor a failed roll
        // can explain the missing buff. The stranger simply has no matching faction.
        battle.Start(outsider, stranger.Self);
        EXPECT_TRUE(BuffValues(stranger.Self).empty());
    }

    TEST_F(BuffEffects, MassBuffsPickAlliesByTypeOrRarityTheCasterIncluded)
    {
        auto flyer = std::make_shared<Scripts::Runtime::Units::UnitType>();
        flyer->m_ID = "flyer";
        auto epic = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
        // Matches the plain number 3 set as the hero's RarityValue below, because the template
        // holds the rarity as a value and not as this object.
        epic->Value = 3;
        auto caster = battle.Place("Shaman", 0, 1, 1);
        auto bird = battle.Place("Griffin", 0, 1, 3);
        auto hero = battle.Place("Champion", 0, 2, 2);
        auto plain = battle.Place("Peasant", 0, 2, 4);
        auto enemyBird = battle.Place("Harpy", 1, 6, 1);
        // The template keeps a raw pointer, and the enemy gets the same type so that the side is
        // the one thing that excludes it.
        bird.Template->Type = flyer.get();
        enemyBird.Template->Type = flyer.get();
        hero.Template->RarityValue = 3;

        // Two empty lists mean no restriction, so every ally on the side is reached, the caster
        // too. The 4 arrives as 4 and is not turned into a percentage as the unit buff's value is.
        CastMassBuffsEffect everyone(Ability(100, 4), nullptr, false, &battle.Random, {}, {});
        // The arguments are the templates, the duration in turns and whether the value is scaled
        // by the caster's power.
        everyone.Setup({shield}, 2, false);
        battle.Start(everyone, caster.Self);
        for (auto* made : {&caster, &bird, &hero, &plain})
            EXPECT_EQ(BuffValues(made->Self), std::vector<int>{4}) << made->Template->Name();
        EXPECT_TRUE(BuffValues(enemyBird.Self).empty());

        CastMassBuffsEffect chosen(Ability(100, 6), nullptr, false, &battle.Random, {flyer}, {epic});
        chosen.Setup({MakeTemplate("Haste", "EmptyBuff")}, 2, false);
        // Calls Apply directly, so this part looks at the choice of units alone and not at the
        // trigger.
        battle.Runtime.Await(chosen.Apply(battle.Context, caster.Self, {}));
        // The bird matches by type alone and the hero by rarity alone, so either match is enough.
        // The caster gets no special treatment and keeps its single 4, since it matches neither
        // list.
        EXPECT_EQ(BuffValues(bird.Self), (std::vector<int>{4, 6}));
        EXPECT_EQ(BuffValues(hero.Self), (std::vector<int>{4, 6}));
        EXPECT_EQ(BuffValues(caster.Self), std::vector<int>{4});
        EXPECT_EQ(BuffValues(plain.Self), std::vector<int>{4});
    }

    TEST_F(BuffEffects, PowerOverrideTruncatesForTheMassBuffAndRoundsToEvenForTheMassDebuff)
    {
        // 0.1 x 25 creatures x the middle of 2 to 4 is 7.5.
        Unit* caster = battle.Add("Warlock", 0, 1, 1, 25, {2, 4});
        Unit* friendUnit = battle.Add("Imp", 0, 1, 3);
        Unit* foe = battle.Add("Paladin", 1, 6, 1);
        Unit* otherFoe = battle.Add("Monk", 1, 6, 3);
        CastMassBuffsEffect buff(Ability(100, 0.1f), nullptr, false, &battle.Random, {}, {});
        // The last argument turns the power scaling on, so 0.1 is a factor here and not the amount
        // itself.
        buff.Setup({shield}, 3, true);
        CastMassDebuffEffect debuff(Ability(100, 0.1f), nullptr, false, &battle.Random);
        debuff.Setup({MakeTemplate("Curse", "EmptyBuff")}, 3, true);
        battle.Start(buff, caster);
        battle.Start(debuff, caster);
        // The buff cuts 7.5 to 7. The debuff below starts from the same 7.5 and rounds it to the
        // even 8, so the two must not be merged into one shared conversion.
        EXPECT_EQ(BuffValues(caster), std::vector<int>{7});
        EXPECT_EQ(BuffValues(friendUnit), std::vector<int>{7});
        EXPECT_EQ(BuffValues(foe), std::vector<int>{8});
        EXPECT_EQ(BuffValues(otherFoe), std::vector<int>{8});
        EXPECT_EQ((*foe->BuffsCollection())[0]->Duration(), 3);

        // Huge amounts: the buff clamps silently, the debuff clamps and logs.
        Unit* giant = battle.Add("Titan", 0, 2, 2, 1000000, {1000000, 1000000});
        // The amount is 10000 x 1000000 x 1000000, or 1e16, far above the largest int of
        // 2147483647. The capture has to exist before either effect runs to see what they log.
        Engine::Log::ScopedCapture capture;
        CastMassBuffsEffect hugeBuff(Ability(100, 10000), nullptr, false, &battle.Random, {}, {});
        hugeBuff.Setup({MakeTemplate("Might", "EmptyBuff")}, 1, true);
        battle.Start(hugeBuff, giant);
        EXPECT_EQ(BuffValues(giant).back(), 2147483647);
        // Checked before the debuff starts, since both effects write into the same capture and the
        // debuff does log.
        EXPECT_TRUE(capture.Messages().empty());
        CastMassDebuffEffect hugeDebuff(Ability(100, 10000), nullptr, false, &battle.Random);
        hugeDebuff.Setup({MakeTemplate("Doom", "EmptyBuff")}, 1, true);
        battle.Start(hugeDebuff, giant);
        // The foe still holds the 8 from the first curse, so the new amount is read from the end
        // of the list.
        EXPECT_EQ(BuffValues(foe).back(), 2147483647);
        // Two foes are hit but a single line is expected, so the warning must not be repeated per
        // target.
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"error: OVERFLOW WARNING AddBuffAttackEffect"});
    }

    TEST_F(BuffEffects, AFailedMassRollSpendsTheTriggerSilentlyWithoutACheck)
    {
        Unit* caster = battle.Add("Shaman", 0, 1, 1);
        // The service is given so that a firing would leave a caption and a notification. Without
        // it their absence would prove nothing.
        CastMassBuffsEffect buff(Ability(40, 2), Service(), false, &battle.Random, {}, {});
        buff.Setup({shield}, 2, false);
        // A draw of 0.41 misses the chance of 40 percent. The 0.0 behind it would succeed, so a
        // second roll after the finished play would be noticed as a buff.
        battle.Random.Floats = {0.41f, 0.0f};
        battle.Start(buff, caster);
        battle.Finish(buff, caster);
        battle.Start(buff, caster);
        EXPECT_TRUE(BuffValues(caster).empty());
        EXPECT_TRUE(battle.Captions.empty());
        EXPECT_EQ(battle.Fired, 0);
        EXPECT_TRUE(battle.ChecksAtDraw.empty()) << "the mass effects draw without the check";

        // The flag that was false above makes the trigger renew with each finished play.
        CastMassDebuffEffect perTurn(Ability(40, 2), Service(), true, &battle.Random);
        perTurn.Setup({shield}, 2, false);
        Unit* foe = battle.Add("Orc", 1, 6, 1);
        // The first turn misses with 0.41. The second draws exactly 0.4 and succeeds, so the
        // comparison with the chance includes equality.
        battle.Random.Floats = {0.41f, 0.4f};
        battle.Start(perTurn, caster);
        battle.Finish(perTurn, caster);
        battle.Start(perTurn, caster);
        EXPECT_EQ(BuffValues(foe), std::vector<int>{2}) << "the next turn's draw at the chance fires";
        EXPECT_EQ(battle.Fired, 1);
    }

    TEST_F(BuffEffects, CastsGoWhereTheSelectorSaysOrToTheUnitItselfAndScaleByTheStack)
    {
        Unit* caster = battle.Add("Sage", 0, 1, 1, 10, {3, 5});
        Unit* ally = battle.Add("Guard", 0, 1, 3);
        Unit* foe = battle.Add("Orc", 1, 6, 1);
        battle.Context.CurrentPlayingUnit = caster;
        auto log = std::make_shared<std::vector<UnitsTests::CastRecord>>();
        // The spell appends to this shared log, which keeps the casts of both effects in the order
        // they happened.
        auto bolt = std::make_shared<UnitsTests::RecordingTargetedSpell>("bolt", log);
        auto selector = std::make_shared<PreferLastSelector>();
        // The foe stands last, so the selector picks it. The two resistances differ, which lets
        // the test see that the chosen target's own 20 reaches the spell.
        selector->Offered = {Scripts::Runtime::Spells::SpellTarget::WithResistance(ally, 0),
                             Scripts::Runtime::Spells::SpellTarget::WithResistance(foe, 20)};
        SpellCardStats stats;
        stats.Value = 2;

        CastSpellDefenseEffect aimed(Ability(100, 1, "Bolt"), Service(), false, &battle.Random);
        // The three flags are, in order, cast all spells, scale by the stack and cast on the unit
        // itself. With all three off, one spell goes unscaled to the selector's target.
        aimed.Setup({bolt}, {stats}, selector, false, false, false);
        battle.Start(aimed, caster);
        CastSpellDefenseEffect self(Ability(100, 1), nullptr, false, &battle.Random);
        // It receives the same selector, so hitting the caster shows that the self-cast flag takes
        // precedence.
        self.Setup({bolt}, {stats}, selector, false, true, true);
        battle.Start(self, caster);

        ASSERT_EQ(log->size(), 2u);
        EXPECT_EQ((*log)[0].Target, foe) << "the selector's choice";
        EXPECT_FLOAT_EQ((*log)[0].Resistance, 20);
        EXPECT_FLOAT_EQ((*log)[0].Value, 2);
        EXPECT_EQ((*log)[0].CastingPlayer, 0);
        // The cast starts from the caster's graphic, not from the target or the hero.
        EXPECT_EQ((*log)[0].Origin, caster->UnitGraphicRoot());
        EXPECT_EQ((*log)[1].Target, caster) << "self-cast, whatever the selector prefers";
        EXPECT_FLOAT_EQ((*log)[1].Value, 2 * 40) << "10 creatures x the middle of 3 to 5";
        // One entry for two casts: the self-cast did not ask the selector at all.
        EXPECT_EQ(selector->AskedFor, std::vector<int>{0});
        EXPECT_EQ(battle.Captions, std::vector<std::string>{"Bolt"});
        EXPECT_EQ(battle.Heroes[0]->CurrentMana(), 0) << "no mana spent";
        EXPECT_FALSE(battle.Sides[0]->SpellCastThisTurn()) << "not the side's cast of the turn";

        // No candidates: no feedback, no cast.
        selector->Offered.clear();
        // A new effect with an unspent trigger and a chance of 100, so the missing candidates are
        // the only thing that can stop it.
        CastSpellDefenseEffect nobody(Ability(100, 1, "Bolt"), Service(), false, &battle.Random);
        nobody.Setup({bolt}, {stats}, selector, false, false, false);
        battle.Start(nobody, caster);
        EXPECT_EQ(log->size(), 2u);
        EXPECT_EQ(battle.Captions.size(), 1u);
    }

    TEST_F(BuffEffects, AStackFactorOutOfRangeIsLoggedAndCappedAndACancelledTokenStopsEverything)
    {
        // The negative damage gives a factor of 4 x -4, or -16, which is out of range without
        // needing huge numbers.
        Unit* caster = battle.Add("Wraith", 0, 1, 1, 4, {-3, -5});
        SpellCardStats stats;
        stats.Value = 1;
        CastSpellDefenseEffect scaled(Ability(100, 1), nullptr, false, &battle.Random);
        scaled.Setup({std::make_shared<UnitsTests::RecordingTargetedSpell>()}, {stats}, nullptr, false, true, true);
        Engine::Log::ScopedCapture capture;
        // A negative factor does not end as a negative or zero value: it is replaced by the
        // largest float. The index 0 asks for the first spell's numbers.
        EXPECT_FLOAT_EQ(scaled.GetStats(0, caster).Value, std::numeric_limits<float>::max());
        EXPECT_EQ(capture.Lines(),
                  std::vector<std::string>{"error: Overflow warning CastSpellDefenseEffect on unit Wraith"});
        // Asking again gives the same cap, so the stored stats were not altered by the first call.
        EXPECT_FLOAT_EQ(scaled.GetStats(0, caster).Value, std::numeric_limits<float>::max());

        Engine::CancellationTokenSource source;
        // Cancelled before either effect starts. Both have a chance of 100 and a service, so a
        // cast, a buff or a caption would appear if the token were ignored.
        source.Cancel();
        auto log = std::make_shared<std::vector<UnitsTests::CastRecord>>();
        CastSpellDefenseEffect cast(Ability(100, 1), Service(), false, &battle.Random);
        cast.Setup({std::make_shared<UnitsTests::RecordingTargetedSpell>("bolt", log)}, {stats}, nullptr, false, false,
                   true);
        CastMassDebuffEffect debuff(Ability(100, 1), Service(), false, &battle.Random);
        debuff.Setup({shield}, 1, false);
        // The debuff needs an enemy on the field, otherwise an empty result would say nothing
        // about the cancellation.
        Unit* foe = battle.Add("Orc", 1, 6, 1);
        battle.Start(cast, caster, source.Token());
        battle.Start(debuff, caster, source.Token());
        EXPECT_TRUE(log->empty());
        EXPECT_TRUE(BuffValues(foe).empty());
        EXPECT_TRUE(battle.Captions.empty());
    }

    TEST_F(BuffEffects, AllSpellsAreCastInOrderAndOtherwiseOneDrawnAtRandom)
    {
        Unit* caster = battle.Add("Sage", 0, 1, 1);
        auto log = std::make_shared<std::vector<UnitsTests::CastRecord>>();
        // All three spells write to one log, so the order across different spells can be compared.
        auto first = std::make_shared<UnitsTests::RecordingTargetedSpell>("first", log);
        auto second = std::make_shared<UnitsTests::RecordingTargetedSpell>("second", log);
        auto area = std::make_shared<UnitsTests::RecordingAreaSpell>(log);
        SpellCardStats stats;
        CastSpellDefenseEffect all(Ability(100, 1), nullptr, false, &battle.Random);
        // The spells and their stats are parallel lists and need the same length. No selector is
        // needed because the last flag aims the targeted spells at the caster.
        all.Setup({first, second, area}, {stats, stats, stats}, nullptr, true, false, true);
        battle.Start(all, caster);
        ASSERT_EQ(log->size(), 3u);
        EXPECT_EQ((*log)[0].Spell, "first");
        EXPECT_EQ((*log)[1].Spell, "second");
        EXPECT_EQ((*log)[2].Spell, "area") << "a spell without a target is cast as it is";

        // Cleared so that the count below covers the second effect alone.
        log->clear();
        CastSpellDefenseEffect random(Ability(100, 1), nullptr, false, &battle.Random);
        // With the first flag off one index is drawn. The scripted range returns its lower end 0,
        // hence the first spell.
        random.Setup({first, second}, {stats, stats}, nullptr, false, false, true);
        battle.Start(random, caster);
        ASSERT_EQ(log->size(), 1u);
        EXPECT_EQ((*log)[0].Spell, "first") << "the test source's range gives its lower end";
    }
} // namespace AbilityEffectsTests
