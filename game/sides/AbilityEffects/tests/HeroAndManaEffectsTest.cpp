/*
 * Checks the defense effects that change a hero's luck, morale, mana or spell costs. Most tests
 * use one unit per side: starting an effect with a side 0 unit changes that side's hero or the
 * opposing one, and the result is read from the hero's stats, mana or spell book. The tests also
 * fix when a period is spent, when a roll is made and when captions appear. Luck and morale
 * changes are modifiers that the sides take back at the end of combat.
 */
#include "DefenseEffectsTestSupport.h"

#include "game/AbilityEffects/HeroStatModifiers.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/ManaDefenseEffects.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Effects/UnitEffectPrefabReference.h"
#include "game/Spells/DynamicHeroSpell.h"

#include "engine/async/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <functional>

namespace AbilityEffectsTests
{
    namespace
    {
        // The battle has to be declared before the units, because members are initialised in order
        // and both units are created through it.
        struct HeroEffects : ::testing::Test
        {
            HeroBattle battle;
            Unit* mine = battle.Add("Priest", 0, 1, 1);
            Unit* theirs = battle.Add("Imp", 1, 6, 1);
        };

        std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell> SpellOfCost(int cardId, int cost)
        {
            auto spell = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
            spell->SetStats({});
            spell->SetManaCost(cost);
            auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
            card->SetId(cardId);
            spell->Card = card;
            return spell;
        }
    } // namespace

    TEST_F(HeroEffects, APeriodIsSpentByItsFirstTryAndATurnPeriodEndsWithThePlay)
    {
        // A battle-long morale raise whose first roll fails never fires.
        RaiseMorale once(Ability(50, 2), Service(), false, &battle.Random);
        // 0.9 misses the chance of 50 percent. The 0.0 waiting behind it would succeed, so a
        // second roll would show up as leadership 2.
        battle.Random.Floats = {0.9f, 0.0f};
        battle.Start(once, mine);
        battle.Finish(once, mine);
        battle.Start(once, mine);
        EXPECT_EQ(battle.Stats(0).Leadership, 0);
        // The second start did not draw again: the failed first try had already used up the
        // battle-long period.
        EXPECT_EQ(battle.Random.Draws, 1);
        EXPECT_TRUE(battle.Captions.empty());

        // A per-turn mana gift fires once between two finished plays, however often the unit starts.
        AddManaEffect everyTurn(Ability(0, 2), nullptr, true, &battle.Random);
        // The chance of 0 in these gifts does not stop them, since adding mana does not depend on
        // a successful roll.
        AddManaEffect otherStack(Ability(0, 2), nullptr, true, &battle.Random);
        battle.Start(everyTurn, mine);
        // Starts again without a finished play in between, so the mana stays at 2 and does not
        // reach 4.
        battle.Start(everyTurn, mine);
        EXPECT_EQ(battle.Mana(0), 2);
        battle.Start(otherStack, mine);
        EXPECT_EQ(battle.Mana(0), 4) << "another stack's effect has a period of its own";
        // Finishing the play opens a new period for this effect, and the next start brings the
        // total from 4 to 6.
        battle.Finish(everyTurn, mine);
        battle.Start(everyTurn, mine);
        EXPECT_EQ(battle.Mana(0), 6);

        // Cancelled before the change: nothing, and the period is spent.
        AddManaEffect cancelled(Ability(0, 2), nullptr, false, &battle.Random);
        Engine::CancellationTokenSource source;
        source.Cancel();
        battle.Start(cancelled, mine, source.Token());
        // This start has a live token and still gives nothing, which shows that the cancelled
        // attempt used the period.
        battle.Start(cancelled, mine);
        EXPECT_EQ(battle.Mana(0), 6);
    }

    TEST_F(HeroEffects, WithoutAServiceOrVisualTheChangeAppliesSilently)
    {
        // The chance is 0 and no service is given, yet the luck rises by 3. The lack of visuals
        // mutes the caption and the notification but not the change.
        AddLuckDefenseEffect silent(Ability(0, 3), nullptr, &battle.Random);
        battle.Start(silent, mine);
        EXPECT_EQ(battle.Stats(0).Luck, 3);
        EXPECT_TRUE(battle.Captions.empty());
        EXPECT_EQ(battle.Fired, 0);

        // Started by a unit of side 0, so the loss lands on side 1. The service makes this one
        // visible.
        LowerOpponentLuck shown(Ability(100, 2, "Jinx"), Service(), false, &battle.Random);
        battle.Start(shown, mine);
        EXPECT_EQ(battle.Stats(1).Luck, -2);
        EXPECT_EQ(battle.Captions, std::vector<std::string>{"Jinx"});
        EXPECT_EQ(battle.Fired, 1);

        // An ability with a visual of its own needs no service.
        UnitAbilityStats ownVisual = Ability(0, 1, "Glow");
        // Writes to the ability behind the stats, so the copy passed to the effect sees the visual
        // too. No other test is touched, because Ability makes a new object on each call.
        ownVisual.Ability->EffectReference = Scripts::Runtime::Effects::UnitEffectPrefabReference("effects/Glow");
        AddLuckDefenseEffect glowing(ownVisual, nullptr, &battle.Random);
        // Side 1 already stands at -2 from the jinx, and its own gift of 1 brings it to -1.
        battle.Start(glowing, theirs);
        EXPECT_EQ(battle.Stats(1).Luck, -1);
        EXPECT_EQ(battle.Captions, (std::vector<std::string>{"Jinx", "Glow"}));
        EXPECT_EQ(battle.Fired, 2);
    }

    TEST_F(HeroEffects, TheCheckNotificationPrecedesEveryDrawAndNoAmountMeansNoRoll)
    {
        RaiseMorale morale(Ability(50, 1), nullptr, true, &battle.Random);
        // Against a chance of 50 percent the draws fail, succeed and fail again, which leaves
        // exactly one morale point for the check at the end.
        battle.Random.Floats = {0.9f, 0.1f, 0.7f};
        for (int play = 0; play < 3; ++play)
        {
            battle.Start(morale, mine);
            battle.Finish(morale, mine);
        }
        // The numbers are the draws made before each check. Raising the check after the draw would
        // give {1, 2, 3}.
        EXPECT_EQ(battle.ChecksAtDraw, (std::vector<int>{0, 1, 2})) << "each check just before its draw";

        // Each case builds its effect through a function, because the four effects are different
        // types that share just a base class.
        struct Case
        {
            const char* name;
            std::function<std::shared_ptr<UnitAbilityDefenseTriggerEffectBase>()> make;
        };
        // Each amount comes to nothing: 0.5 and 0.9 are cut to 0 whole points, and the shares are
        // 0 and -5. The chance of 100 ensures that a missing roll is due to the amount.
        const Case cases[] = {
            {"morale of 0.5",
             [&] { return std::make_shared<RaiseMorale>(Ability(100, 0.5f), nullptr, false, &battle.Random); }},
            {"morale cut of 0.9",
             [&] { return std::make_shared<LowerOpponentMorale>(Ability(100, 0.9f), nullptr, false, &battle.Random); }},
            {"no mana share", [&]
             { return std::make_shared<StealOpponentManaEffect>(Ability(100, 0), nullptr, false, &battle.Random); }},
            {"no cost share",
             [&] { return std::make_shared<LowerSpellManaCosts>(Ability(100, -5), nullptr, false, &battle.Random); }},
        };
        for (const Case& c : cases)
        {
            battle.ChecksAtDraw.clear();
            // The draw counter runs on through the whole battle, so it is compared with its value
            // before the start and not with 0.
            const int draws = battle.Random.Draws;
            auto effect = c.make();
            battle.Start(*effect, mine);
            EXPECT_TRUE(battle.ChecksAtDraw.empty()) << c.name;
            EXPECT_EQ(battle.Random.Draws, draws) << c.name;
        }
        // The single point comes from the 0.1 draw above. The half point of the first case added
        // nothing.
        EXPECT_EQ(battle.Stats(0).Leadership, 1);
        EXPECT_EQ(battle.Stats(1).Leadership, 0);
    }

    TEST_F(HeroEffects, ManaGiftsTruncateAndTakingNeverGoesBelowEmpty)
    {
        // 2.9 is cut to 2 and not rounded to 3.
        AddManaEffect gift(Ability(0, 2.9f), nullptr, false, &battle.Random);
        battle.Start(gift, mine);
        EXPECT_EQ(battle.Mana(0), 2);

        struct Case
        {
            const char* name;
            bool steal;
            float percent;
            int theirMana;
            int theirsAfter;
            int mineAfter;
        };
        // Shares are cut to whole points: 25 percent of 7 is 1.75 and takes 1, and 50 percent of 9
        // is 4.5 and takes 4. One percent of 7 would be 0 and is raised to 1. 150 percent of 4
        // would be 6 but stops at the 4 that are there, so the thief goes from 2 to 6.
        const Case cases[] = {
            {"25 % of 7 destroys 1", false, 25, 7, 6, 2},
            {"25 % of 7 steals 1", true, 25, 7, 6, 3},
            {"50 % of 9 steals 4", true, 50, 9, 5, 6},
            {"at least one point", false, 1, 7, 6, 2},
            {"nothing from an empty hero", false, 25, 0, 0, 2},
            {"nothing stolen from an empty hero", true, 25, 0, 0, 2},
            {"all of it at 150 %", true, 150, 4, 0, 6},
        };
        for (const Case& c : cases)
        {
            // Both heroes are reset for each case, so no case builds on the mana left by the one
            // before.
            battle.Heroes[0]->SetCurrentMana(2);
            battle.Heroes[1]->SetCurrentMana(c.theirMana);
            std::shared_ptr<OpponentManaEffectBase> effect;
            if (c.steal)
                effect =
                    std::make_shared<StealOpponentManaEffect>(Ability(100, c.percent), nullptr, false, &battle.Random);
            else
                effect = std::make_shared<DestroyOpponentManaEffect>(Ability(100, c.percent), nullptr, false,
                                                                     &battle.Random);
            battle.Start(*effect, mine);
            EXPECT_EQ(battle.Mana(1), c.theirsAfter) << c.name;
            EXPECT_EQ(battle.Mana(0), c.mineAfter) << c.name;
        }

        // The other side's unit takes from side 0.
        battle.Heroes[0]->SetCurrentMana(8);
        battle.Heroes[1]->SetCurrentMana(0);
        // Half of 8 is 4. The opponent is worked out from the unit that plays, so a unit of side 1
        // drains side 0.
        LowerOpponentManaEffect lower(Ability(100, 50), nullptr, false, &battle.Random);
        battle.Start(lower, theirs);
        EXPECT_EQ(battle.Mana(0), 4);
    }

    TEST_F(HeroEffects, SpellCostsDropByTheirShareAtLeastOneAndNeverBelowZeroCompoundingPerTurn)
    {
        // The costs cover a share that is cut (15), a share below one (1), an even share (30) and
        // a spell that is already free (0).
        for (auto [id, cost] : std::initializer_list<std::pair<int, int>>{{1, 15}, {2, 1}, {3, 30}, {4, 0}})
            battle.Heroes[0]->Book.Add(SpellOfCost(id, cost));
        LowerSpellManaCosts cheaper(Ability(100, 10), nullptr, true, &battle.Random);
        // Reads the costs from the book on each call, so the same check serves before and after
        // the second turn.
        auto costs = [&]
        {
            std::vector<int> values;
            for (const auto& spell : battle.Heroes[0]->Book)
                values.push_back(spell->ManaCost());
            return values;
        };
        battle.Start(cheaper, mine);
        // Ten percent of 15 is 1.5 and takes 1, leaving 14. Ten percent of 1 would take nothing
        // and is raised to 1, leaving 0. Ten percent of 30 takes 3, and the free spell stays at 0.
        EXPECT_EQ(costs(), (std::vector<int>{14, 0, 27, 0}));
        battle.Finish(cheaper, mine);
        battle.Start(cheaper, mine);
        // The second turn takes 10 percent of 14 and of 27, cut to 1 and 2. Working from the
        // original 30 would take 3 again and give 24 instead of 25.
        EXPECT_EQ(costs(), (std::vector<int>{13, 0, 25, 0})) << "from the lowered costs";
    }

    TEST_F(HeroEffects, OneSideTakesOneMoraleRaiseButBothShowAndTheBattleEndTakesModifiersBack)
    {
        // The starting values are not 0, so the end of the battle has to restore them and cannot
        // pass by simply clearing the stats.
        battle.Stats(0).Luck = 1;
        battle.Stats(0).Leadership = 2;
        battle.Stats(1).Leadership = 3;
        Unit* second = battle.Add("Bard", 0, 1, 3);
        RaiseMorale first(Ability(100, 2, "Hymn"), Service(), false, &battle.Random);
        RaiseMorale again(Ability(100, 3, "Hymn"), Service(), false, &battle.Random);
        battle.Start(first, mine);
        battle.Start(again, second);
        // 2 plus the first raise of 2. Accepting both raises would give 7, yet the refused one
        // still shows its caption.
        EXPECT_EQ(battle.Stats(0).Leadership, 4) << "the second raise is refused";
        EXPECT_EQ(battle.Captions, (std::vector<std::string>{"Hymn", "Hymn"}));

        // The cut of 1 takes side 1 from 3 to 2. The next effect is started by side 1 and cuts
        // side 0 from 4 to -1, so morale may fall below zero.
        LowerOpponentMorale cut(Ability(100, 1), nullptr, false, &battle.Random);
        battle.Start(cut, mine);
        LowerOpponentMorale raiseAndCut(Ability(100, 5), nullptr, false, &battle.Random);
        battle.Start(raiseAndCut, theirs);
        EXPECT_EQ(battle.Stats(0).Leadership, -1) << "a raise and a cut add up";
        EXPECT_EQ(battle.Stats(1).Leadership, 2);
        AddLuckDefenseEffect luck(Ability(0, 4), nullptr, &battle.Random);
        battle.Start(luck, mine);
        EXPECT_EQ(battle.Stats(0).Luck, 5);

        // Each side takes back the modifiers on its own hero, so both have to end the combat
        // before the stats are compared.
        for (auto& side : battle.Sides)
            battle.Runtime.Await(side->OnEndCombat(battle.Context, {}));
        EXPECT_EQ(battle.Stats(0).Luck, 1);
        EXPECT_EQ(battle.Stats(0).Leadership, 2);
        EXPECT_EQ(battle.Stats(1).Leadership, 3);
    }

    // Works on bare stats without a battle. Both modifiers are applied before either is undone, so
    // a mix-up of the two statistics would show in the middle values 2 - 3 = -1 and 5 + 4 = 9.
    TEST(HeroStatModifiersTest, ApplyAndUndoMoveOnlyTheirStatistic)
    {
        Core::Players::HeroStats stats;
        stats.Luck = 2;
        stats.Leadership = 5;
        LuckHeroStatModifier luck(-3);
        MoraleHeroStatModifier morale(4);
        luck.Apply(stats);
        morale.Apply(stats);
        EXPECT_EQ(stats.Luck, -1);
        EXPECT_EQ(stats.Leadership, 9);
        luck.Undo(stats);
        morale.Undo(stats);
        EXPECT_EQ(stats.Luck, 2);
        EXPECT_EQ(stats.Leadership, 5);
        EXPECT_FALSE(luck.IsPositive());
    }
} // namespace AbilityEffectsTests
