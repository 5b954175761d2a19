/*
 * Checks the two choices behind a cast: which spell, then which target. In both, a first call
 * narrows the options, by mana and type for spells or by targetability and the spell's effect for
 * units, and a second call picks one from the list it is handed. The tests fill the hero's book or
 * a spell's candidates, run the first call and usually pass its result to the second. An empty
 * list yields a null spell or an empty optional rather than an error. The generator is seeded
 * before each test because some picks are random.
 */
#include "AiFakes.h"

#include "engine/core/Random.h"
#include "game/AI/Brains/SpellSelectors.h"
#include "game/AI/Brains/SpellTargetSelectors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::Brains;
        using Spells::SpellTarget;
        using Spells::SpellType;

        // Keeps a pointer to the unit, so the unit has to outlive the candidate.
        SpellTarget Candidate(IUnit& unit, bool targetable = true)
        {
            SpellTarget target;
            target.Target = &unit;
            target.CanBeTragetted = targetable;
            return target;
        }

        // The class name is what matters to the movement check: "MovementBuff" and
        // "EntanglementDebuff" count as acting on movement, "AttackBuff" does not.
        std::shared_ptr<Units::UnitBuffTemplate> BuffClass(const std::string& buffClass)
        {
            auto buff = std::make_shared<Units::UnitBuffTemplate>();
            buff->m_BuffTypeReference = buffClass;
            return buff;
        }

        // Keeps the order of the list, so comparing ids checks both which spells were offered and
        // in what order.
        std::vector<int> CardIds(const HeroSpellList& spells)
        {
            std::vector<int> ids;
            for (const auto& spell : spells)
                ids.push_back(spell->CardId());
            return ids;
        }
    } // namespace

    // Works on side 0's hero, whose side is the playing one until a test changes it.
    class SpellSelectorTest : public ::testing::Test
    {
    protected:
        void SetUp() override { Engine::Random::InitState(7); }

        FakeHero& Hero() { return Fight.Sides[0]->Hero; }

        Battle Fight;
    };

    TEST_F(SpellSelectorTest, OffersTheSpellsTheManaCoversInBookOrder)
    {
        Hero().Mana = 5;
        Hero().Book.Add(MakeSpell(1, 6, std::make_shared<PlainSpell>(SpellType::Attack)));
        Hero().Book.Add(MakeSpell(2, 5, std::make_shared<PlainSpell>(SpellType::Heal)));
        Hero().Book.Add(MakeSpell(3, 0, std::make_shared<TargetedSpell>(SpellType::Attack)));
        RandomSpellSelector selector;
        // With 5 mana the spell costing 6 is dropped, the one costing exactly 5 stays, and the
        // free one stays. A null filter removes nothing further.
        EXPECT_EQ(CardIds(selector.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{2, 3}));
        const SpellFilter onlyCheap = [](const Spells::DynamicHeroSpell& spell) { return spell.ManaCost() == 0; };
        // The filter narrows what mana has already allowed: card 2 is affordable but costs 5, so
        // only card 3 is left.
        EXPECT_EQ(CardIds(selector.GetPossibleSpells(Fight.Context, onlyCheap)), (std::vector<int>{3}));

        // The playing side's hero decides: the other side's book is not read.
        Fight.Context.CurrentPlayingPlayer = Fight.Sides[1].get();
        EXPECT_TRUE(selector.GetPossibleSpells(Fight.Context, nullptr).empty());
    }

    TEST_F(SpellSelectorTest, TypedSelectorsKeepTheirTypesAndMassKeepsSingleTargets)
    {
        // Every spell below costs 1, so mana rules none of them out and only type and kind decide
        // the lists.
        Hero().Mana = 10;
        Hero().Book.Add(MakeSpell(1, 1, std::make_shared<PlainSpell>(SpellType::Attack)));
        Hero().Book.Add(MakeSpell(2, 1, std::make_shared<PlainSpell>(SpellType::Heal)));
        Hero().Book.Add(MakeSpell(3, 1, std::make_shared<PlainSpell>(SpellType::Buff)));
        Hero().Book.Add(MakeSpell(4, 1, std::make_shared<TargetedSpell>(SpellType::Buff)));
        Hero().Book.Add(MakeSpell(5, 1, std::make_shared<PlainSpell>(SpellType::Debuff)));
        Hero().Book.Add(MakeSpell(6, 1, std::make_shared<SingleBuffSpell>(SpellType::Debuff)));
        Hero().Book.Add(MakeSpell(7, 1, std::make_shared<TargetedSpell>(SpellType::Attack)));

        AttackSpellSelector attack;
        HealSpellSelector heal;
        BuffSpellSelector buff;
        DebuffSpellSelector debuff;
        MassSpellSelector mass;
        SpellTypeSpellSelector both({SpellType::Heal, SpellType::Attack});
        EXPECT_EQ(CardIds(attack.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{1, 7}));
        EXPECT_EQ(CardIds(heal.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{2}));
        EXPECT_EQ(CardIds(buff.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{3, 4}));
        EXPECT_EQ(CardIds(debuff.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{5, 6}));
        // Both the targeted buff and the single-buff debuff are kept. The plain buff and debuff
        // are left out, and so is card 7, which is targeted but is an attack.
        EXPECT_EQ(CardIds(mass.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{4, 6}));
        // The types were given as heal then attack, yet the result follows the book: 1, 2, 7.
        EXPECT_EQ(CardIds(both.GetPossibleSpells(Fight.Context, nullptr)), (std::vector<int>{1, 2, 7}));
        // No caller filters spells, and the typed selectors ignore a filter.
        const SpellFilter none = [](const Spells::DynamicHeroSpell&) { return false; };
        EXPECT_EQ(CardIds(heal.GetPossibleSpells(Fight.Context, none)), (std::vector<int>{2}));
    }

    TEST_F(SpellSelectorTest, EmptyBooksAndMissingTypesGiveNoSpell)
    {
        Hero().Mana = 10;
        RandomSpellSelector any;
        HealSpellSelector heal;
        EXPECT_TRUE(any.GetPossibleSpells(Fight.Context, nullptr).empty());
        // An empty list has to give null before a random index is drawn, since there is nothing to
        // index.
        EXPECT_EQ(any.SelectSpell({}, Fight.Context), nullptr);
        // The book is no longer empty, so the heal selector now comes up empty because of the type
        // and not for lack of spells.
        Hero().Book.Add(MakeSpell(1, 1, std::make_shared<PlainSpell>(SpellType::Attack)));
        EXPECT_TRUE(heal.GetPossibleSpells(Fight.Context, nullptr).empty());
        EXPECT_EQ(heal.SelectSpell({}, Fight.Context), nullptr);
    }

    TEST_F(SpellSelectorTest, PicksEveryOfferedSpellAtRandom)
    {
        // The cards carry null spells because the random pick needs nothing but the list itself.
        const HeroSpellList spells{MakeSpell(1, 0, nullptr), MakeSpell(2, 0, nullptr), MakeSpell(3, 0, nullptr)};
        RandomSpellSelector selector;
        // Four slots for ids 1 to 3, so an id can be used directly as the index and slot 0 stays
        // unused. Even picks would give each spell about 100 of the 300 draws; the test only asks
        // that none is left out.
        std::vector<int> seen(4, 0);
        for (int i = 0; i < 300; ++i)
            ++seen[static_cast<size_t>(selector.SelectSpell(spells, Fight.Context)->CardId())];
        EXPECT_GT(seen[1], 0);
        EXPECT_GT(seen[2], 0);
        EXPECT_GT(seen[3], 0);
    }

    // Adds a power service and units with chosen strength to the spell fixture, for tests of the
    // target step.
    class SpellTargetTest : public SpellSelectorTest
    {
    protected:
        // Each unit gets its own template because power is stored by template pointer; units
        // sharing one would share a score as well. Units are placed along row 0, so each needs a
        // different column.
        FakeUnit& Own(const std::string& name, int column, float power)
        {
            FakeUnit& unit = Fight.Add(name, 0, column, 0);
            unit.StackState.Template = std::make_shared<Units::UnitTemplate>(name);
            Power.PerCreature[unit.StackState.Template.get()] = power;
            return unit;
        }

        FakePowerService Power;
    };

    TEST_F(SpellTargetTest, MostPowerfulPicksTheStrongestAndTheFirstListedOfEquals)
    {
        FakeUnit& weak = Own("weak", 0, 1.0f);
        FakeUnit& first = Own("first", 1, 5.0f);
        FakeUnit& second = Own("second", 2, 5.0f);
        TargetedSpell spell(SpellType::Buff);
        spell.Candidates = {Candidate(weak), Candidate(first), Candidate(second)};
        MostPowerfullUnitSpellTargetSelector selector(&Power);
        const auto targets = selector.GetTargets(Fight.Context, spell, 0, nullptr);
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_EQ(spell.AskedForSide, 0);
        // The powers are 1, 5 and 5. A later unit has to be strictly stronger to take the lead, so
        // the first of the two fives stays chosen.
        EXPECT_EQ(selector.SelectTarget(targets, Fight.Context, spell)->Target, &first);
        EXPECT_FALSE(selector.SelectTarget({}, Fight.Context, spell).has_value());
    }

    TEST_F(SpellTargetTest, ALastingEffectGoesToTheNextStrongestUnit)
    {
        FakeUnit& strongest = Own("strongest", 0, 9.0f);
        FakeUnit& next = Own("next", 1, 4.0f);
        LastingSpell spell(SpellType::Buff);
        spell.Candidates = {Candidate(strongest), Candidate(next)};
        // The strongest unit already carries the effect, so GetTargets leaves it out and the
        // choice falls on the unit with power 4. Casting on the first unit again would waste the
        // spell.
        spell.AffectedUnits = {&strongest};
        MostPowerfullUnitSpellTargetSelector selector(&Power);
        const auto targets = selector.GetTargets(Fight.Context, spell, 0, nullptr);
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(selector.SelectTarget(targets, Fight.Context, spell)->Target, &next);
    }

    TEST_F(SpellTargetTest, AnUntargetableCandidateIsNeverChosen)
    {
        // This unit would win on either rule, with power 100 and nine of its ten creatures lost,
        // so only the targetable flag can keep it from being chosen.
        FakeUnit& mighty = Own("mighty", 0, 100.0f);
        FakeUnit& plain = Own("plain", 1, 1.0f);
        mighty.StackState.Starting = 10;
        mighty.StackState.Creatures = 1;
        // One point of damage makes this unit a valid target for the heal as well; at full health
        // it would be dropped and the heal would have no target.
        plain.Health = 9;
        TargetedSpell attack(SpellType::Attack);
        attack.Candidates = {Candidate(mighty, false), Candidate(plain)};
        TargetedSpell heal(SpellType::Heal);
        heal.Candidates = attack.Candidates;
        SpellTypeSpellTargetSelector selector(&Power);
        // One selector serves both spells and chooses its rule by spell type, so the flag has to
        // be respected on the attack path and on the heal path.
        for (TargetedSpell* spell : {&attack, &heal})
        {
            const auto targets = selector.GetTargets(Fight.Context, *spell, 0, nullptr);
            ASSERT_EQ(targets.size(), 1u);
            EXPECT_EQ(selector.SelectTarget(targets, Fight.Context, *spell)->Target, &plain);
        }
    }

    TEST_F(SpellTargetTest, HealsGoToTheMostMissingHealthLostCreaturesIncluded)
    {
        // All four have equal power, so only wounds can decide. At 10 health a creature they miss
        // 0, 8, 10 and 20, counting the lost creatures in full.
        FakeUnit& whole = Own("whole", 0, 1.0f);
        FakeUnit& scratched = Own("scratched", 1, 1.0f);
        FakeUnit& thinned = Own("thinned", 2, 1.0f);
        FakeUnit& decimated = Own("decimated", 3, 1.0f);
        scratched.Health = 2; // 8 missing
        thinned.StackState.Starting = 2;
        thinned.StackState.Creatures = 1; // one creature of 10 lost, top one whole
        decimated.StackState.Starting = 5;
        decimated.StackState.Creatures = 3; // 20 missing
        TargetedSpell heal(SpellType::Heal);
        heal.Candidates = {Candidate(whole), Candidate(scratched), Candidate(thinned), Candidate(decimated)};
        MostWoundedUnitSpellSelector selector;
        const auto targets = selector.GetTargets(Fight.Context, heal, 1, nullptr);
        // The unit missing nothing is dropped and the others keep their listed order, so the
        // scratched one comes first here although it is not the one chosen.
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_EQ(targets[0].Target, &scratched);
        // The side whose unit plays is asked, not the number passed in.
        EXPECT_EQ(heal.AskedForSide, 0);
        EXPECT_EQ(selector.SelectTarget(targets, Fight.Context, heal)->Target, &decimated);

        heal.Candidates = {Candidate(whole)};
        // When nobody is hurt the list is empty, so a heal is not spent on a healthy unit.
        EXPECT_TRUE(selector.GetTargets(Fight.Context, heal, 0, nullptr).empty());
        EXPECT_FALSE(selector.SelectTarget({}, Fight.Context, heal).has_value());
    }

    TEST_F(SpellTargetTest, MovementSpellsAreNeverAimedAtRangedUnits)
    {
        // Held in a local because the unit stores only a raw pointer to its kind, which has to
        // stay valid for the whole test.
        auto archers = KindOf("archers", true);
        // With power 50 against 1 the archer wins whenever ranged units are allowed, so choosing
        // the footman proves that the archer was excluded.
        FakeUnit& archer = Own("archer", 0, 50.0f);
        archer.Kind = archers.get();
        FakeUnit& footman = Own("footman", 1, 1.0f);

        SingleBuffSpell haste(SpellType::Buff);
        haste.Buff = BuffClass("MovementBuff");
        // The entangling buff sits second in the list and the spell's own buff is harmless, so the
        // check has to search the whole list and not stop at the first entry.
        SeveralBuffsSpell snare(SpellType::Debuff);
        snare.Buffs = {{BuffClass("AttackBuff")}, {BuffClass("EntanglementDebuff")}};
        snare.Buff = BuffClass("AttackBuff");
        SingleBuffSpell might(SpellType::Buff);
        might.Buff = BuffClass("AttackBuff");
        // The reverse case: the spell's own buff acts on movement but its list does not, and the
        // list is what counts.
        SeveralBuffsSpell ignoresOwnBuff(SpellType::Buff);
        ignoresOwnBuff.Buff = BuffClass("MovementBuff");
        ignoresOwnBuff.Buffs = {{BuffClass("AttackBuff")}};

        EXPECT_TRUE(SpellTypeSpellTargetSelector::ActsOnMovement(haste));
        EXPECT_TRUE(SpellTypeSpellTargetSelector::ActsOnMovement(snare));
        EXPECT_FALSE(SpellTypeSpellTargetSelector::ActsOnMovement(might));
        EXPECT_FALSE(SpellTypeSpellTargetSelector::ActsOnMovement(ignoresOwnBuff));

        SpellTypeSpellTargetSelector selector(&Power);
        // The same spell is passed twice, once as the interface the selectors take and once as its
        // concrete type, on which the candidates are set. The result is null when no target is
        // left.
        const auto pick = [&](Spells::ITargetedSpell& spell, auto& aimed) -> IUnit*
        {
            aimed.Candidates = {Candidate(archer), Candidate(footman)};
            const auto targets = selector.GetTargets(Fight.Context, spell, 0, nullptr);
            const auto chosen = selector.SelectTarget(targets, Fight.Context, spell);
            return chosen ? chosen->Target : nullptr;
        };
        EXPECT_EQ(pick(haste, haste), &footman);
        EXPECT_EQ(pick(snare, snare), &footman);
        EXPECT_EQ(pick(might, might), &archer);

        // The caller's filter still applies on top of the non-ranged one.
        haste.Candidates = {Candidate(archer), Candidate(footman)};
        const UnitFilter notFootman = [&](IUnit* unit) { return unit != &footman; };
        // The archer is dropped for being ranged and the footman by the caller's filter, so nobody
        // remains.
        EXPECT_TRUE(selector.GetTargets(Fight.Context, haste, 0, notFootman).empty());
    }

    TEST_F(SpellTargetTest, SelectorsWithoutTheirServicesFailClearlyUntilInitialized)
    {
        FakeUnit& unit = Own("unit", 0, 1.0f);
        TargetedSpell spell(SpellType::Attack);
        spell.Candidates = {Candidate(unit)};

        MostPowerfullUnitSpellTargetSelector powerful;
        // Listing targets works without the power service here; only the comparison in
        // SelectTarget needs it, so that is where the exception is expected.
        const auto targets = powerful.GetTargets(Fight.Context, spell, 0, nullptr);
        EXPECT_THROW(powerful.SelectTarget(targets, Fight.Context, spell), std::logic_error);
        SpellTypeSpellTargetSelector byType;
        // This selector already fails while listing, one step earlier than the other one.
        EXPECT_THROW(byType.GetTargets(Fight.Context, spell, 0, nullptr), std::logic_error);

        FakeGameContext context;
        // Has to come before the Initialize calls, which take the service from this context.
        context.DependencyManager().Register(&Power);
        powerful.Initialize(context);
        byType.Initialize(context);
        // The list made before initialization is still usable, because only the selector lacked
        // something.
        EXPECT_EQ(powerful.SelectTarget(targets, Fight.Context, spell)->Target, &unit);
        EXPECT_EQ(
            byType.SelectTarget(byType.GetTargets(Fight.Context, spell, 0, nullptr), Fight.Context, spell)->Target,
            &unit);
    }
} // namespace AiTests
