/*
 * Casts buff, heal, dispel, mass and area spells in a small battle and checks what they leave on
 * the units. Side 0 is the caster's and side 1 the enemy's. Casts at one unit go through
 * battle.Cast, while mass and area spells get a context built by hand; the cast is awaited before
 * buffs or health are read back. Spells that wrap another one take their targets and type from it.
 * The screen flash is the one piece of state here that lives outside the battle, so its test
 * clears it at both ends.
 */
#include "SpellKindsTestSupport.h"

#include "engine/async/CancellationTokenSource.h"
#include "game/Combat/IUnitBuff.h"
#include "game/SpellKinds/AOESpell.h"
#include "game/SpellKinds/BuffSpell.h"
#include "game/SpellKinds/DispelSpell.h"
#include "game/SpellKinds/HealSpell.h"
#include "game/SpellKinds/MassSpell.h"
#include "game/SpellKinds/MultipleBuffSpell.h"
#include "game/Spells/ScreenFlash.h"
#include "game/Units/UnitBuffsCollection.h"

#include <gtest/gtest.h>

#include <vector>

namespace SpellKindsTests
{
    namespace
    {
        using Spells::SpellType;

        bool Carries(const Units::Unit* unit, const std::shared_ptr<Units::UnitBuffTemplate>& buff)
        {
            return unit->BuffsCollection()->ContainsBuff(buff.get(), true);
        }

        // The durations are passed as an equal minimum and maximum of 4, so the result does not
        // depend on a draw. In this table a debuff is the type whose value is negated, and a heal
        // the type whose duration becomes 0.
        TEST(BuffSpell, ValueSignAndDurationFollowTheType)
        {
            struct Case
            {
                SpellType Type;
                float Value;
                int BuffValue;
                int Duration;
            };
            // The half values show rounding to the nearest even number: 2.5 becomes 2 and then -2,
            // while 3.5 becomes 4. Truncation would give 3 for the latter, and rounding halves
            // away from zero would give -3 for the former.
            for (const Case c : {Case{SpellType::Debuff, 3.0f, -3, 4}, Case{SpellType::Debuff, 2.5f, -2, 4},
                                 Case{SpellType::Buff, 3.5f, 4, 4}, Case{SpellType::Heal, 2.0f, 2, 0},
                                 Case{SpellType::Attack, 1.0f, 1, 4}})
            {
                Spells::BuffSpell spell;
                spell.Type = c.Type;
                auto buff = UnitsTests::MakeTemplate("might", "AttackBuff");
                const auto made = spell.CreateBuff(buff.get(), Stats(c.Value, 4, 4));
                ASSERT_NE(made, nullptr);
                EXPECT_EQ(made->BuffValue(), c.BuffValue) << c.Value;
                EXPECT_EQ(made->Duration(), c.Duration) << static_cast<int>(c.Type);
            }
        }

        // With one unit on each side, the single target returned tells which side the type aims
        // at. One spell object is asked again after each change of Type, so the answer has to come
        // from the current type and not from an earlier call.
        TEST(BuffSpell, AimsAtOwnUnitsForBuffsAndHealsAndAtEnemiesOtherwise)
        {
            SpellBattle battle;
            auto* own = battle.Add("own", 1, 1, 0);
            auto* enemy = battle.Add("enemy", 5, 1, 1);
            Spells::BuffSpell spell;
            for (const auto& [type, expected] :
                 std::vector<std::pair<SpellType, HexCore::IUnit*>>{{SpellType::Buff, own},
                                                                    {SpellType::Heal, own},
                                                                    {SpellType::Attack, enemy},
                                                                    {SpellType::Debuff, enemy}})
            {
                spell.Type = type;
                const auto targets = spell.GetAvailableTargets(battle.Context, 0);
                ASSERT_EQ(targets.size(), 1u);
                EXPECT_EQ(targets[0].Target, expected) << static_cast<int>(type);
            }
        }

        TEST(BuffSpell, CastPutsTheBuffOnTheTargetUnlessCancelled)
        {
            SpellBattle battle;
            auto* own = battle.Add("own", 1, 1, 0);
            auto buff = UnitsTests::MakeTemplate("might", "AttackBuff");
            Spells::BuffSpell spell;
            spell.Type = SpellType::Buff;
            spell.Buff = buff;
            // The cancelled cast has to come first: once the buff is on the unit, IsAffected is
            // true and could no longer show that a cancelled cast left nothing.
            Engine::CancellationTokenSource cancelled;
            cancelled.Cancel();
            battle.Cast(spell, own, Stats(2.0f, 3, 3), false, cancelled.Token());
            EXPECT_FALSE(spell.IsAffected(own));
            battle.Cast(spell, own, Stats(2.0f, 3, 3));
            EXPECT_TRUE(spell.IsAffected(own));
        }

        TEST(MultipleBuffSpell, ScalesTruncatesAndIsAffectedOnlyWithEveryBuff)
        {
            SpellBattle battle;
            auto* own = battle.Add("own", 1, 1, 0);
            auto attack = UnitsTests::MakeTemplate("attack", "AttackBuff");
            auto defense = UnitsTests::MakeTemplate("defense", "DefenseBuff");
            Spells::MultipleBuffSpell spell;
            spell.Type = SpellType::Buff;
            // The flag in the setup decides how its number is used. With true it multiplies the
            // spell's value, 3.0 * 1.5 = 4.5, cut to 4; with false it stands alone, 1.5, cut to 1.
            // The second result proves truncation, since rounding would give 2.
            EXPECT_EQ(spell.CreateBuff(Spells::BuffSetup{attack, 1.5f, true}, Stats(3.0f))->BuffValue(), 4);
            EXPECT_EQ(spell.CreateBuff(Spells::BuffSetup{attack, 1.5f, false}, Stats(3.0f))->BuffValue(), 1);

            spell.Buffs = {{attack, 2.0f, false}, {defense, 1.0f, true}};
            // The attack buff is put on by hand, so the unit already has one of the two. That must
            // not count as affected, or the unit would be taken as done while it still lacks the
            // defense buff.
            own->AddBuff(attack->CreateBuff(3, 1, -1.0f), true);
            EXPECT_FALSE(spell.IsAffected(own));
            battle.Cast(spell, own, Stats(2.0f, 3, 3));
            EXPECT_TRUE(Carries(own, defense));
            EXPECT_TRUE(spell.IsAffected(own));
        }

        TEST(HealSpell, RoundsTheValueHalfToEvenBeforeTheHealArithmetic)
        {
            struct Case
            {
                float Value;
                int Healed;
            };
            // Both halves go to the even neighbour, so truncation would fail the second case and
            // rounding up the first. Starting at 500 leaves room below full health, so the cap
            // cannot hide the difference.
            for (const Case c : {Case{10.5f, 10}, Case{11.5f, 12}})
            {
                SpellBattle battle;
                auto* own = battle.Add("own", 1, 1, 0);
                own->SetHealth(500);
                Spells::HealSpell spell;
                ASSERT_EQ(spell.GetAvailableTargets(battle.Context, 0).size(), 1u);
                battle.Cast(spell, own, Stats(c.Value));
                EXPECT_EQ(own->CurrentHealth(), 500 + c.Healed) << c.Value;
            }
        }

        TEST(DispelSpell, StripsBadBuffsFromFriendsAndGoodOnesFromEnemies)
        {
            SpellBattle battle;
            auto* own = battle.Add("own", 1, 1, 0);
            auto* enemy = battle.Add("enemy", 5, 1, 1);
            auto good = UnitsTests::MakeTemplate("good", "AttackBuff");
            auto bad = UnitsTests::MakeTemplate("bad", "DefenseBuff");
            auto burn = UnitsTests::MakeTemplate("burn", "DamageOverTimeDebuff");
            // Both units get the same pair, one buff of value 2 and one of -2, so a difference in
            // what is stripped can come only from the side of the target.
            for (auto* unit : {own, enemy})
            {
                unit->AddBuff(good->CreateBuff(3, 2, -1.0f), true);
                unit->AddBuff(bad->CreateBuff(3, -2, -1.0f), true);
            }
            Spells::DispelSpell spell;
            // The one target offered is the own unit: once it is cleaned the list is empty,
            // although the enemy still carries both buffs. The enemy is then dispelled by a direct
            // cast, which does not depend on being listed.
            ASSERT_EQ(spell.GetAvailableTargets(battle.Context, 0).size(), 1u);
            battle.Cast(spell, own, Stats(1.0f));
            EXPECT_TRUE(Carries(own, good));
            EXPECT_FALSE(Carries(own, bad));
            EXPECT_TRUE(spell.GetAvailableTargets(battle.Context, 0).empty()) << "only good buffs are left";
            battle.Cast(spell, enemy, Stats(1.0f));
            EXPECT_FALSE(Carries(enemy, good));
            EXPECT_TRUE(Carries(enemy, bad));

            spell.m_DispelDotOnly = true;
            // In this mode an ordinary negative buff no longer makes the unit a target. The burn
            // does, although its value is a positive 5, and the cast removes it while the -2 buff
            // stays.
            own->AddBuff(bad->CreateBuff(3, -2, -1.0f), true);
            EXPECT_TRUE(spell.GetAvailableTargets(battle.Context, 0).empty()) << "no damage over time";
            own->AddBuff(burn->CreateBuff(3, 5, -1.0f), true);
            ASSERT_EQ(spell.GetAvailableTargets(battle.Context, 0).size(), 1u);
            battle.Cast(spell, own, Stats(1.0f));
            EXPECT_FALSE(Carries(own, burn));
            EXPECT_TRUE(Carries(own, bad));
        }

        TEST(MassSpell, CastsItsCopyOnEveryTargetableUnitAndNothingOverAnUntargetedSpell)
        {
            SpellBattle battle;
            auto* first = battle.Add("first", 1, 1, 0);
            auto* second = battle.Add("second", 1, 3, 0);
            // Resistance 100 makes a unit that cannot be targeted. It stands on the caster's side,
            // so it is the resistance and not the side that keeps the buff off it.
            auto* immune = battle.Add("immune", 2, 2, 0, 1, 100.0f);
            auto* enemy = battle.Add("enemy", 5, 1, 1);
            auto buff = UnitsTests::MakeTemplate("might", "AttackBuff");
            auto wrapped = std::make_shared<Spells::BuffSpell>();
            wrapped->Type = SpellType::Buff;
            wrapped->Buff = buff;
            Spells::MassSpell spell;
            spell.OriginalSpell = wrapped;
            // The context names no target; the mass spell finds the units by itself, and the
            // wrapped buff restricts them to the caster's side.
            battle.Runtime.Await(
                spell.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(2.0f, 3, 3), nullptr), {}, false));
            EXPECT_TRUE(Carries(first, buff));
            EXPECT_TRUE(Carries(second, buff));
            EXPECT_FALSE(Carries(immune, buff));
            EXPECT_FALSE(Carries(enemy, buff));

            // An area spell is aimed at a cell and not at a unit, so wrapping one yields no
            // targets. The cast is still awaited to show that it ends normally with an empty list.
            Spells::MassSpell overArea;
            overArea.OriginalSpell = std::make_shared<Spells::AOESpell>();
            EXPECT_TRUE(overArea.GetTargets(battle.Context, 0).empty());
            battle.Runtime.Await(
                overArea.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(2.0f), nullptr), {}, false));
        }

        TEST(MassSpell, EveryCastFlashesTheScreenInItsColourWhenTheBattleHasAFlash)
        {
            struct Seen
            {
                float Length;
                Engine::Color Color;
            };
            std::vector<Seen> flashes;
            Spells::MassSpell spell;
            spell.FadeColor = {0.2f, 0.4f, 1.0f, 1.0f};
            // The wrapped area spell gives the mass spell no targets, so these flashes cannot
            // depend on a unit being hit.
            spell.OriginalSpell = std::make_shared<Spells::AOESpell>();
            SpellBattle battle;
            const auto cast = [&](bool silent, bool cancelled)
            {
                // A source stays cancelled once Cancel was called, so each cast gets a new one;
                // otherwise a cancelled cast would cancel those after it.
                Engine::CancellationTokenSource source;
                if (cancelled)
                    source.Cancel();
                battle.Runtime.Await(spell.CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(1.0f), nullptr),
                                                     source.Token(), silent));
            };
            // The flash handler is static and can outlast a test. Clearing it first makes sure
            // that the next cast really runs without one.
            Spells::ScreenFlash::Clear();
            cast(false, false); // without a flash the cast goes on

            Spells::ScreenFlash::Set(
                [&flashes](float length, Engine::Color color) {
                    flashes.push_back({length, color});
                });
            cast(false, false);
            cast(true, false);
            cast(false, true);
            // Four casts were made, but the first ran before the handler was set, so three are
            // recorded.
            ASSERT_EQ(flashes.size(), 3u) << "silent and cancelled casts flash too";
            for (const Seen& seen : flashes)
            {
                EXPECT_FLOAT_EQ(seen.Length, 0.7f);
                EXPECT_EQ(seen.Color, spell.FadeColor);
            }
            // The handler refers to the local vector, so it has to be removed before that vector
            // goes out of scope.
            Spells::ScreenFlash::Clear();
        }

        TEST(AOESpell, AWrappedBuffSpellBuffsEveryTargetableUnitInTheArea)
        {
            SpellBattle battle;
            auto* inside = battle.Add("inside", 4, 2, 1);
            auto* outside = battle.Add("outside", 7, 4, 1);
            auto buff = UnitsTests::MakeTemplate("slow", "DefenseBuff");
            auto wrapped = std::make_shared<Spells::BuffSpell>();
            wrapped->Type = SpellType::Debuff;
            wrapped->Buff = buff;
            Spells::AOESpell spell;
            spell.OriginalSpell = wrapped;
            // The area is centred on the inside unit's cell, and an equal minimum and maximum fix
            // its radius at 1. The outside unit stands three columns further on, beyond that
            // radius.
            battle.Runtime.Await(spell.CastAsync(
                Spells::AreaSpellContext(&battle.Context, 0, Stats(2.0f, 1, 1), nullptr, battle.Grid.At(4, 2)), {},
                false));
            EXPECT_TRUE(Carries(inside, buff));
            EXPECT_FALSE(Carries(outside, buff));
            // The type is read from the wrapped spell; none is set on the area spell itself.
            EXPECT_EQ(spell.SpellType(), SpellType::Debuff);
        }
    } // namespace
} // namespace SpellKindsTests
