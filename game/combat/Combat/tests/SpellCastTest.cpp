/*
 * Follows a spell from its list of targets to its effect in a headless engine runtime. MarkSpell
 * fills in the hooks of TargetedHeroSpell and writes visuals and effects to Log, so a test reads
 * the course of a cast as text: the context is checked, the target's object is looked up, the
 * visual plays unless it is skipped, and the effect is applied. The fixture supplies one spell,
 * one unit and the scene objects at both ends. The other tests cover what a cast rests on: target
 * flags, spell identity by card, and the book that keeps clones.
 */
#include "game/CombatTesting/CombatFakes.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/TargetedHeroSpell.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CombatTests
{
    namespace
    {
        namespace Spells = ::Scripts::Runtime::Spells;
        using ::Scripts::Cards::Spells::SpellCard;
        using ::Scripts::Cards::Spells::SpellCardStats;
        using Spells::SpellTarget;

        // Makes a card with one level per value. Levels count from 1, so {4, 6} gives 4 at level 1
        // and 6 at level 2, and a card without values has no levels.
        std::shared_ptr<SpellCard> Card(int id, const std::string& name = "", std::vector<float> values = {})
        {
            auto card = std::make_shared<SpellCard>();
            card->SetId(id);
            card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(name));
            std::vector<SpellCardStats> levels;
            for (float value : values)
            {
                SpellCardStats level;
                level.Value = value;
                levels.push_back(level);
            }
            card->SetLevelAtributes(levels);
            return card;
        }

        // A targeted kind that aims at the units it is given and records what it does. The
        // units' scene objects are its own, as a kind above the battle units would read them.
        class MarkSpell final : public Spells::TargetedHeroSpell
        {
        public:
            KORVEL_SETTING(MarkSpell, Spells::TargetedHeroSpell);

            std::vector<std::pair<IUnit*, float>> Candidates;
            // A unit without an entry here has no scene object, and a cast on it ends in the null
            // target error.
            std::map<const IUnit*, Engine::Component*> Objects;
            std::vector<std::string> Log;
            // Runs inside the visual, after it is logged, so a test can cancel a cast at exactly
            // that point.
            std::function<void()> DuringVisual;

            std::vector<SpellTarget> GetAvailableTargets(BattleContext&, int) override
            {
                std::vector<SpellTarget> targets;
                // Immune units stay in the list; WithResistance clears their flag instead. The
                // order is that of Candidates.
                for (const auto& [unit, resistance] : Candidates)
                    targets.push_back(SpellTarget::WithResistance(unit, resistance));
                return targets;
            }

        protected:
            Engine::Component* TargetObject(const SpellTarget& target) const override
            {
                const auto found = Objects.find(target.Target);
                return found != Objects.end() ? found->second : nullptr;
            }
            // The name is read from the unit, so it is available for the error text even when the
            // scene object is missing. The unit itself must not be null.
            std::string TargetName(const SpellTarget& target) const override { return target.Target->Name(); }
            Engine::Task<void> CastEffect(Engine::Transform* from, Engine::Transform* to,
                                          Engine::CancellationToken) override
            {
                Log.push_back("visual " + (from != nullptr ? from->Name() : std::string("-")) + " to " +
                              (to != nullptr ? to->Name() : std::string("-")));
                if (DuringVisual)
                    DuringVisual();
                // co_return makes this a coroutine although it waits for nothing, so the caller
                // gets a task to await.
                co_return;
            }
            Engine::Task<void> ApplyAsync(const Spells::TargetedSpellContext& context,
                                          Engine::CancellationToken) override
            {
                // The cast to int drops the decimals; to_string of the float 7 would give
                // 7.000000.
                Log.push_back("apply " + context.Target.Target->Name() + " " +
                              std::to_string(static_cast<int>(context.SpellStats.Value)));
                co_return;
            }
        };

        class SpellCastTest : public ::testing::Test
        {
        protected:
            // The body runs after the member initialisers below, so the runtime already exists
            // when the scene objects are created.
            SpellCastTest()
            {
                m_Origin = Engine::SceneObject::Create("Origin");
                m_UnitObject = Engine::SceneObject::Create("Orc object");
                // The card's value is 5 while Targeted passes 7, so the log shows which of the two
                // a cast uses.
                m_Spell->CardReference = ::Scripts::Cards::Spells::SpellCardReference(Card(31, "Bolt", {5}));
                // The object's name differs from the unit's, so a log line shows which of them it
                // was taken from. The key is the address of a fixture member, valid as long as the
                // fixture is.
                m_Spell->Objects[&m_Orc] = m_UnitObject->GetTransform();
            }

            Spells::TargetedSpellContext Targeted(float resistance = 20.0f)
            {
                SpellCardStats stats;
                stats.Value = 7;
                return Spells::TargetedSpellContext(nullptr, 0, stats, m_Origin->GetTransform(),
                                                    SpellTarget::WithResistance(&m_Orc, resistance));
            }

            // Declared first, so it is created before the other members and destroyed after them.
            Engine::Testing::HeadlessRuntime m_Runtime;
            Engine::SceneObject* m_Origin = nullptr;
            Engine::SceneObject* m_UnitObject = nullptr;
            FakeUnit m_Orc{"Orc", 1, 1.0f, 3};
            std::shared_ptr<MarkSpell> m_Spell = std::make_shared<MarkSpell>();
        };
    } // namespace

    TEST(SpellTargetTest, AtExactlyFullResistanceAUnitIsListedButImmune)
    {
        FakeUnit unit("Orc", 1, 1.0f, 3);
        struct Case
        {
            float Resistance;
            bool Targetable;
        };
        // The limit is 100 itself: 99.9 can still be targeted, 100 and above cannot, and a
        // negative resistance is allowed.
        const Case cases[] = {{0.0f, true}, {99.9f, true}, {100.0f, false}, {150.0f, false}, {-20.0f, true}};
        for (const auto& c : cases)
            EXPECT_EQ(SpellTarget::WithResistance(&unit, c.Resistance).CanBeTragetted, c.Targetable) << c.Resistance;

        MarkSpell spell;
        FakeUnit immune("Golem", 1, 1.0f, 1);
        spell.Candidates = {{&unit, 99.9f}, {&immune, 100.0f}};
        BattleContext battle;
        const auto targets = spell.GetAvailableTargets(battle, 0);
        // Both units are returned, so a caller has to look at the flag; being in the list does not
        // mean a unit can be hit.
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_TRUE(targets[0].CanBeTragetted);
        EXPECT_FALSE(targets[1].CanBeTragetted);

        // Targets are the same target when their units are.
        EXPECT_TRUE((SpellTarget{&unit, 5.0f, false}) == (SpellTarget{&unit, 80.0f, true}));
        EXPECT_FALSE((SpellTarget{&unit, 5.0f, false}) == (SpellTarget{&immune, 5.0f, false}));
        EXPECT_EQ(SpellTarget{}.GetHashCode(), 0u);
        EXPECT_EQ(SpellTarget::WithResistance(&unit, 99.5f).ToString("Orc"),
                  "Orc, Resistance:99.5, CanBeTragetted:True");
    }

    TEST(HeroSpellTest, AssetsOfOneCardAreOneSpellAndASpellWithoutACardHasNothing)
    {
        const auto card = Card(12, "Bless", {2, 3});
        Spells::HeroSpell first;
        Spells::HeroSpell second;
        first.CardReference = ::Scripts::Cards::Spells::SpellCardReference(card);
        second.CardReference = ::Scripts::Cards::Spells::SpellCardReference(card);
        EXPECT_TRUE(first == second);
        EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
        // The hash is the card's id, which keeps it in step with equality by card.
        EXPECT_EQ(std::hash<Spells::HeroSpell>{}(first), 12u);
        EXPECT_EQ(first.CardName(), "Bless");
        EXPECT_EQ(first.Definition(), &first);
        ASSERT_NE(first.GetLevelAttributes(2), nullptr);
        EXPECT_FLOAT_EQ(first.GetLevelAttributes(2)->Value, 3.0f);

        Spells::HeroSpell other;
        other.CardReference = ::Scripts::Cards::Spells::SpellCardReference(Card(13));
        EXPECT_FALSE(first == other);
        // Two absent spells count as the same, one absent and one present do not, and null is
        // accepted on either side.
        EXPECT_TRUE(Spells::SameSpell(nullptr, nullptr));
        EXPECT_FALSE(Spells::SameSpell(&first, nullptr));

        // Without a card the name is empty and the attributes are null, so a caller must check the
        // pointer before reading Value.
        const Spells::HeroSpell bare;
        EXPECT_EQ(bare.CardName(), "");
        EXPECT_EQ(bare.GetLevelAttributes(1), nullptr);
    }

    TEST(SpellBookTest, TheBookHoldsStaticClonesOnceByCard)
    {
        const auto card = Card(5, "Bolt", {4, 6});
        auto spell = std::make_shared<Spells::DynamicHeroSpell>(2);
        spell->Card = card;
        // Card, level and mana cost are set before Add, because the clone takes the values it
        // finds at that moment.
        spell->SetManaCost(3);

        Spells::SpellBook book;
        EXPECT_TRUE(book.Add(spell));
        auto again = std::make_shared<Spells::DynamicHeroSpell>(1);
        // This is another card object with the same id but no levels, so the refusal rests on the
        // id and not on the pointer, level or values.
        again->Card = Card(5);
        EXPECT_FALSE(book.Add(again));
        ASSERT_EQ(book.Spells().size(), 1u);

        // The clone keeps the spell's values at the time and holds its own copy of them.
        const auto& held = book.Spells().front();
        EXPECT_NE(held, spell);
        EXPECT_EQ(held->ManaCost(), 3);
        EXPECT_EQ(held->Level(), 2);
        // The stats are changed in a copy and set back on the clone. The card still reads 6 at
        // level 2, so the boost to 60 stays with the clone.
        SpellCardStats boosted = held->Stats();
        boosted.Value = 60;
        held->SetStats(boosted);
        EXPECT_FLOAT_EQ(card->GetLevelAttributes(2).Value, 6.0f);

        // Setup replaces the contents, so the reference to the held clone must not be used from
        // here on. The second spell has no card and still gets a place beside the one with id 5,
        // which makes two.
        book.Setup({spell, std::make_shared<Spells::DynamicHeroSpell>(1)});
        EXPECT_EQ(book.Spells().size(), 2u);
        book.Setup({});
        EXPECT_TRUE(book.Empty());
    }

    TEST_F(SpellCastTest, AnAimedCastPlaysItsVisualThenApplies)
    {
        // The last argument tells whether to skip the visual: false plays it first, true goes
        // straight to the effect. The 7 in the log comes from the context, not from the card's 5.
        m_Runtime.Await(m_Spell->CastAsync(Targeted(), {}, false));
        EXPECT_EQ(m_Spell->Log, (std::vector<std::string>{"visual Origin to Orc object", "apply Orc 7"}));

        // Both casts write to the same log, so it is emptied in between.
        m_Spell->Log.clear();
        m_Runtime.Await(m_Spell->CastAsync(Targeted(), {}, true));
        EXPECT_EQ(m_Spell->Log, (std::vector<std::string>{"apply Orc 7"}));
    }

    TEST_F(SpellCastTest, AWrongContextOrAMissingTargetIsLoggedAndChangesNothing)
    {
        Engine::Log::ScopedCapture capture;
        SpellCardStats stats;
        // Neither of these contexts names a target unit, one being the plain type and the other
        // the area type. Each cast must log one error and end without a visual or effect.
        const Spells::SpellContext plain(nullptr, 0, stats, m_Origin->GetTransform());
        const Spells::AreaSpellContext area(nullptr, 0, stats, m_Origin->GetTransform(), nullptr);
        m_Runtime.Await(m_Spell->CastAsync(plain, {}, false));
        m_Runtime.Await(m_Spell->CastAsync(area, {}, false));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
        EXPECT_EQ(capture.Messages(),
                  (std::vector<std::string>(2, "Trying To Cast target spell without Target context")));

        capture.Clear();
        // The unit still has its entry in Objects, yet an inactive object counts as no target. It
        // is switched on again afterwards, so the next error can only come from the unknown unit.
        m_UnitObject->SetActive(false);
        m_Runtime.Await(m_Spell->CastAsync(Targeted(), {}, false));
        m_UnitObject->SetActive(true);
        FakeUnit stranger("Ghost", 1, 1.0f, 1);
        // This unit has no entry in Objects, so TargetObject returns null. Its resistance of 100
        // clears the flag as well, but the message is still the one for a null target.
        m_Runtime.Await(m_Spell->CastAsync(
            Spells::TargetedSpellContext(plain, SpellTarget::WithResistance(&stranger, 100.0f)), {}, false));

        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].Logger, "Scripts.Runtime.Spells.TargetedHeroSpell");
        EXPECT_EQ(entries[0].Message,
                  "Caster 'Origin' is trying to cast spell 'Bolt' on null target: Orc, Resistance:20, "
                  "CanBeTragetted:True");
        EXPECT_EQ(entries[1].Message, "Caster 'Origin' is trying to cast spell 'Bolt' on null target: Ghost, "
                                      "Resistance:100, CanBeTragetted:False");
        // Covers all four casts, since the spell's own log was not cleared in between.
        EXPECT_TRUE(m_Spell->Log.empty());
    }

    TEST_F(SpellCastTest, ACancellationBeforeOrDuringTheVisualEndsTheCastQuietly)
    {
        Engine::Log::ScopedCapture capture;
        Engine::CancellationTokenSource during;
        // The token is cancelled from inside CastEffect, which still runs to its end. The visual
        // is therefore logged and only the effect is left out.
        m_Spell->DuringVisual = [&during] { during.Cancel(); };
        m_Runtime.Await(m_Spell->CastAsync(Targeted(), during.Token(), false));
        EXPECT_EQ(m_Spell->Log, (std::vector<std::string>{"visual Origin to Orc object"}));

        m_Spell->Log.clear();
        // Switches the hook off. The spell belongs to the fixture and outlives this body, while
        // the hook refers to a local of it.
        m_Spell->DuringVisual = nullptr;
        Engine::CancellationTokenSource before;
        before.Cancel();
        // A token cancelled beforehand stops the cast ahead of the visual, so nothing is logged at
        // all.
        m_Runtime.Await(m_Spell->CastAsync(Targeted(), before.Token(), false));
        EXPECT_TRUE(m_Spell->Log.empty());
        // The capture spans both casts. Cancelling is a normal end of a cast, so neither may log
        // an error.
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
    }
} // namespace CombatTests
