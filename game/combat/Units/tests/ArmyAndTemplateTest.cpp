/*
 * Checks army merging, removal and cloning, the rules of stacks and templates, equality of unit
 * types, and the captions, creation and identity of buff templates. CardStack builds the stacks
 * for the card army cases, while the other tests set up their objects in place. There is no shared
 * fixture, so each test can run alone.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitTemplate.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        std::shared_ptr<CardUnitStack> CardStack(std::shared_ptr<IUnitTemplate> unitTemplate, int count, int maxCount)
        {
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(std::move(unitTemplate));
            // Negative counts must pass through here unchanged: the merge test relies on -9
            // reaching the army.
            stack->SetCount(count);
            stack->SetMaxCount(maxCount);
            return stack;
        }

        TEST(UnitArmyTest, CardArmiesClampTheMergedCountToTheFullStrength)
        {
            auto knights = std::make_shared<TestTemplate>("Knights", MakeStats(10));
            auto archers = std::make_shared<TestTemplate>("Archers", MakeStats(10));
            UnitCardArmy army;
            army.AddStack(CardStack(knights, 5, 10));
            // A separate template object of the same name still merges into the first stack, so
            // the match is not by pointer. 5 + 8 = 13 is cut to the maximum of 10.
            army.AddStack(CardStack(std::make_shared<TestTemplate>("Knights", MakeStats(10)), 8, 10));
            army.AddStack(CardStack(archers, 3, 4));
            ASSERT_EQ(army.Count(), 2);
            EXPECT_EQ(army[0]->Count(), 10);
            EXPECT_EQ(army[1]->UnitTemplate(), archers);

            // The plain merge has no bound.
            HexCore::Players::BaseArmy<CardUnitStack> plain;
            plain.AddStack(CardStack(knights, 5, 10));
            plain.AddStack(CardStack(knights, 8, 10));
            // The same 5 + 8 stays 13 although both stacks have a maximum of 10.
            EXPECT_EQ(plain[0]->Count(), 13);

            // A negative merge stops at 0.
            army.AddStack(CardStack(archers, -9, 4));
            // 3 - 9 would be -6. The stack stays in the army with a count of 0 instead of being
            // removed.
            EXPECT_EQ(army[1]->Count(), 0);
        }

        TEST(UnitArmyTest, RemovingByUnitIdTakesOnlyTheFirstMatch)
        {
            auto knights = std::make_shared<TestTemplate>("Knights", MakeStats(10));
            // Stacks given to the constructor are not merged, which is how two of one template can
            // stand side by side here.
            UnitCardArmy army(UnitCardArmy::StackList{CardStack(knights, 1, 1), CardStack(knights, 2, 2)});
            // An id that matches no stack leaves the army as it is.
            army.Remove(12345);
            EXPECT_EQ(army.Count(), 2);
            army.Remove(knights->Id());
            ASSERT_EQ(army.Count(), 1);
            // The counts 1 and 2 tell the stacks apart: the one left is the second.
            EXPECT_EQ(army[0]->Count(), 2);
        }

        TEST(UnitArmyTest, ClonesAreIndependent)
        {
            auto orcs = std::make_shared<UnitTemplate>("Orcs");
            auto stack = std::make_shared<UnitStack>(orcs, 6);
            stack->SetStartingCount(6);
            UnitArmy army(UnitArmy::StackList{stack});
            auto copy = army.Clone();
            ASSERT_EQ(copy->Count(), 1);
            // The stack is a new object, while the template inside it is still the shared one.
            EXPECT_NE((*copy)[0], stack);
            EXPECT_EQ((*copy)[0]->UnitTemplate(), orcs);
            EXPECT_EQ((*copy)[0]->Count(), 6);
            // The starting count is not carried over: 6 in the source, 0 in the copy.
            EXPECT_EQ((*copy)[0]->StartingCount(), 0);
            (*copy)[0]->SetCount(1);
            // The copy was set to 1, and the source must not follow.
            EXPECT_EQ(stack->Count(), 6);

            UnitCardArmy cards(UnitCardArmy::StackList{CardStack(orcs, 3, 9)});
            auto cardCopy = cards.Clone();
            // Card stacks, in contrast, do take their maximum along into the clone.
            EXPECT_EQ((*cardCopy)[0]->MaxCount(), 9);
            EXPECT_NE((*cardCopy)[0], cards[0]);
        }

        TEST(UnitStackTest, TakesOnlyDesignerTemplates)
        {
            UnitStack stack(std::make_shared<UnitTemplate>("Orcs"), 2);
            // TestTemplate implements the interface but is not a UnitTemplate, so the cast inside
            // fails and the call throws.
            EXPECT_THROW(stack.SetUnitTemplate(std::make_shared<TestTemplate>("Other", MakeStats(1))),
                         std::invalid_argument);
            // The refused call must leave the former template in place. Null is no refusal: it
            // clears the template, as the next lines check.
            EXPECT_NE(stack.UnitTemplate(), nullptr);
            stack.SetUnitTemplate(nullptr);
            EXPECT_EQ(stack.UnitTemplate(), nullptr);
        }

        TEST(UnitTemplateTest, ContractValuesComeFromTheAsset)
        {
            UnitTemplate orcs("Orcs");
            orcs.Tier = 3;
            orcs.Stats = MakeStats(12);
            // The id depends on the name alone, so separate objects named alike share it.
            EXPECT_EQ(orcs.Id(), UnitTemplate("Orcs").Id());
            EXPECT_NE(orcs.Id(), UnitTemplate("Elves").Id());
            EXPECT_EQ(orcs.Label(), "Orcs");
            // Rarity is read from Tier, set to 3 above.
            EXPECT_EQ(orcs.Rarity(), 3);
            EXPECT_EQ(orcs.Level(), 1);
            EXPECT_EQ(orcs.UnitSize(), 1);
            EXPECT_FLOAT_EQ(orcs.UnitHeight(), 250);
            EXPECT_FLOAT_EQ(orcs.CurrentStats().Health, 12);
            const UnitTemplate twin("Orcs");
            // A shared name and id are not enough for Equals, which tells two separate templates
            // apart.
            EXPECT_FALSE(orcs.Equals(&twin));
            EXPECT_TRUE(orcs.Equals(&orcs));
        }

        TEST(UnitTypeTest, TypesAreEqualByTheirIds)
        {
            UnitType melee{"melee", false, false, "Melee", ""};
            // Differs from melee in both flags and the label, so equality between them can rest on
            // the id alone.
            UnitType sameId{"melee", true, true, "Other", ""};
            UnitType ranged{"ranged", true, false, "Ranged", ""};
            struct Case
            {
                const UnitType* A;
                const UnitType* B;
                bool Equal;
            };
            // One null is unequal in either position, while two nulls are equal.
            const Case cases[] = {
                {&melee, &melee, true},   {&melee, &sameId, true},  {&melee, &ranged, false},
                {&melee, nullptr, false}, {nullptr, &melee, false}, {nullptr, nullptr, true},
            };
            for (const auto& c : cases)
                EXPECT_EQ(Equals(c.A, c.B), c.Equal);
            EXPECT_TRUE(melee == sameId);
            EXPECT_TRUE(melee != ranged);
            // Equal types must hash alike, or a hash lookup by an equal type could miss.
            EXPECT_EQ(melee.GetHashCode(), sameId.GetHashCode());
        }

        TEST(UnitBuffTemplateTest, CaptionsAndDescriptions)
        {
            UnitBuffTemplate buffTemplate;
            buffTemplate.Name = "Might";
            buffTemplate.m_BuffTypeReference = "AttackBuff";
            // Expected as FF7FFF: green 0.5 is 127.5, cut to 127, and blue 2 is clamped to 1. The
            // alpha of 0.3 does not show in the tag.
            buffTemplate.Color = {1.0f, 0.5f, 2.0f, 0.3f};
            buffTemplate.m_Caption = "+{0} attack";
            buffTemplate.m_ShortCaption = "{0}";
            buffTemplate.m_Description = "Attack +{0} for {1} turns";

            EXPECT_EQ(buffTemplate.GetCaption(10), "<color=#FF7FFF>+10 attack</color>");
            EXPECT_EQ(buffTemplate.GetCaption(2.5f), "<color=#FF7FFF>+2.5 attack</color>");
            // A value of 0 is not filled in, so the placeholder stays in the text.
            EXPECT_EQ(buffTemplate.GetCaption(0), "<color=#FF7FFF>+{0} attack</color>");
            EXPECT_EQ(buffTemplate.GetShortCaption(-3), "<color=#FF7FFF>-3</color>");

            // The first argument is the number of turns and the second the buff value, as the
            // description below shows.
            auto buff = buffTemplate.CreateBuff(3, 4, -1);
            EXPECT_EQ(buff->Description(), "Attack +4 for 3 turns");
            buff->SetBuffValue(0);
            // The zero value is left out and the next argument moves up: the 3 turns land in {0},
            // and {1} finds nothing to take.
            EXPECT_EQ(buff->Description(), "Attack +3 for {1} turns");
            // -1 is clamped to 0. 0.999 * 255 is about 254.7 and gives FE, and 0.0039 * 255 is
            // about 0.99 and gives 00, so channels are truncated, not rounded.
            EXPECT_EQ(ToHexString({-1.0f, 0.999f, 0.0039f}), "#00FE00");
        }

        // Designer captions are .NET composite formats: "{0}" is a float's default text and
        // format items round half away from zero.
        TEST(UnitBuffTemplateTest, CaptionsTakeTheFormatItemsOfTheirPlaceholders)
        {
            struct Case
            {
                const char* Caption;
                float Value;
                const char* Expected;
            };
            // 12.25 and -2.5 are exact in binary, so they are true ties and test the rounding
            // itself. A width of 4 pads on the left, and {1} stays as text because the caption has
            // a single value.
            const Case cases[] = {
                {"+{0}", 0.1f, "+0.1"},
                {"+{0}", 1e7f, "+1E+07"},
                {"+{0:F1}% crit", 12.25f, "+12.3% crit"},
                {"+{0:F1}", 3.0f, "+3.0"},
                {"{0:0} hp", -2.5f, "-3 hp"},
                {"[{0,4}]", 7.0f, "[   7]"},
                {"{0:F1} of {1}", 1.5f, "1.5 of {1}"},
            };
            UnitBuffTemplate buffTemplate;
            // White keeps the colour tag constant, so the cases differ in the caption text alone.
            buffTemplate.Color = {1.0f, 1.0f, 1.0f, 1.0f};
            for (const auto& c : cases)
            {
                buffTemplate.m_Caption = c.Caption;
                EXPECT_EQ(buffTemplate.GetCaption(c.Value), std::string("<color=#FFFFFF>") + c.Expected + "</color>")
                    << c.Caption;
            }
        }

        TEST(UnitBuffTemplateTest, TheClassReferenceMakesBuffs)
        {
            UnitBuffTemplate stun;
            stun.Name = "Stun";
            stun.m_BuffTypeReference = "StunDebuff";
            UnitBuffTemplate blind;
            blind.Name = "Blind";
            blind.m_BuffTypeReference = "BlindDebuff";
            EXPECT_TRUE(stun.Is<StunDebuff>());
            // Is follows the class hierarchy: a stun also counts as a blind, but the next line
            // shows that a blind is not a stun.
            EXPECT_TRUE(stun.Is<BlindDebuff>());
            EXPECT_FALSE(blind.Is<StunDebuff>());
            EXPECT_FALSE(stun.Is<AttackBuff>());

            auto buff = blind.CreateBuff(2, 1, 0.25f);
            EXPECT_NE(dynamic_cast<BlindDebuff*>(buff.get()), nullptr);
            // The buff reports this very template object by address, not a copy of it.
            EXPECT_EQ(buff->Template(), &blind);
            EXPECT_FLOAT_EQ(buff->Chance(), 0.25f);

            UnitBuffTemplate broken;
            broken.Name = "Broken";
            broken.m_BuffTypeReference = "NoSuchBuff";
            // An unknown class name is no error for Is, which just answers false; creating a buff
            // from it throws.
            EXPECT_FALSE(broken.Is<StunDebuff>());
            EXPECT_THROW(broken.CreateBuff(1, 1, -1), std::invalid_argument);
        }

        TEST(UnitBuffTemplateTest, TemplatesAreTheSameKindByName)
        {
            UnitBuffTemplate a;
            a.Name = "Haste";
            UnitBuffTemplate b;
            b.Name = "Haste";
            UnitBuffTemplate c;
            c.Name = "Slow";
            // The name decides, not the address. Two nulls count as the same kind, but a null and
            // a template do not.
            EXPECT_TRUE(SameTemplate(&a, &b));
            EXPECT_FALSE(SameTemplate(&a, &c));
            EXPECT_FALSE(SameTemplate(&a, nullptr));
            EXPECT_TRUE(SameTemplate(nullptr, nullptr));
            // Templates of the same kind must hash alike, though they are separate objects.
            EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        }
    } // namespace
} // namespace UnitsTests
