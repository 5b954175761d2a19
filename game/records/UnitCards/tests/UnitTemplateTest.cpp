/*
 * Checks how a unit template gets its values from a card, a definition and a level, and how
 * variants are looked up on cards, references and definitions. The lookups count variants from 1
 * in list order, and they report a number past the end by returning false, mostly while still
 * handing back the base. The template tests resolve the card first and then pass it in together
 * with a definition.
 */
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include "engine/testing/HeadlessRuntime.h"
#include "framework/Localization/TextReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using Scripts::Cards::UnitCard;
using Scripts::Cards::UnitCardReference;
using Scripts::Runtime::Cards::Units::UnitDefinition;
using Scripts::Runtime::Cards::Units::ZelvanUnitTemplate;
using Scripts::Runtime::Units::UnitStats;

namespace
{
    // Health rises by the same amount with each level, so 10 per level gives 10, 20 and 30, and a
    // health value shows which level was read.
    std::shared_ptr<UnitCard> MakeCard(int id, const std::string& name, float healthPerLevel)
    {
        auto card = std::make_shared<UnitCard>();
        card->SetId(id);
        card->SetName(name);
        card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(name));
        std::vector<UnitStats> levels(3);
        for (int i = 0; i < 3; ++i)
        {
            levels[static_cast<size_t>(i)].level = i + 1;
            levels[static_cast<size_t>(i)].Health = healthPerLevel * static_cast<float>(i + 1);
        }
        card->SetLevelAtributes(levels);
        return card;
    }

    class UnitTemplateTest : public ::testing::Test
    {
    protected:
        UnitTemplateTest()
        {
            first = MakeCard(101, "Guard", 10);
            second = MakeCard(102, "Royal Guard", 20);
            // Guard is left without this mark and is still found as variant 1, so the lookup goes
            // by the position in the base card's list.
            second->SetIsVariant(true);
            base = MakeCard(100, "Militia", 5);
            base->SetCardVariants({UnitCardReference(first), UnitCardReference(second)});
        }

        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<UnitCard> base, first, second;
    };

    TEST_F(UnitTemplateTest, CardVariantLookupFollowsTheChain)
    {
        struct Case
        {
            int Variant;
            // When true, the result is left empty in the cases where the base card would otherwise
            // be handed back.
            bool AcceptsNull;
            bool Found;
            std::optional<int> Id; // none: the result is null
        };
        // The return value says whether the number exists, not whether a card came back: 0 with
        // null accepted is found and yet empty. 3 is past the two variants, so it is not found,
        // but with null not accepted the base card 100 is still handed over.
        const Case cases[] = {
            {0, true, true, std::nullopt}, {0, false, true, 100},          {1, true, true, 101},
            {2, false, true, 102},         {3, true, false, std::nullopt}, {3, false, false, 100},
        };
        for (const Case& c : cases)
        {
            std::optional<UnitCardReference> result;
            EXPECT_EQ(base->TryGetVariant(c.Variant, result, c.AcceptsNull), c.Found) << c.Variant;
            // Asserted before the result is read, since reading an empty optional is undefined.
            ASSERT_EQ(result.has_value(), c.Id.has_value()) << c.Variant;
            if (c.Id)
            {
                EXPECT_EQ(result->Id(), *c.Id) << c.Variant;
            }
        }
    }

    TEST_F(UnitTemplateTest, ReferenceVariantLookupFallsBackToItself)
    {
        const UnitCardReference reference(base);
        // Each entry holds the variant, then the expected return value and card id. For 3 the call
        // returns false, yet result is filled with the base card, so callers get something usable
        // either way.
        const std::pair<int, std::pair<bool, int>> cases[] = {{0, {true, 100}}, {2, {true, 102}}, {3, {false, 100}}};
        for (const auto& [variant, expected] : cases)
        {
            UnitCardReference result;
            EXPECT_EQ(reference.TryGetVariant(variant, result), expected.first) << variant;
            EXPECT_EQ(result.Id(), expected.second) << variant;
        }
    }

    TEST_F(UnitTemplateTest, DefinitionVariantLookup)
    {
        auto definition = std::make_shared<UnitDefinition>();
        definition->CardReference = UnitCardReference(base);
        auto variantDefinition = std::make_shared<UnitDefinition>();
        variantDefinition->Size = 2;
        definition->m_UnitVariant = {variantDefinition};

        std::shared_ptr<const UnitDefinition> found;
        EXPECT_TRUE(definition->TryGetVariant(1, found));
        EXPECT_EQ(found, variantDefinition);
        EXPECT_FALSE(definition->TryGetVariant(2, found));
        // A miss replaces the variant found before with the base definition. The id proves it:
        // variantDefinition has no card and could not answer 100.
        EXPECT_EQ(found->Id(), 100);
        // Without a card the id is -1.
        EXPECT_EQ(UnitDefinition().Id(), -1);
    }

    TEST_F(UnitTemplateTest, VariantTemplateTakesTheVariantCardAndDefinition)
    {
        auto variantDefinition = std::make_shared<UnitDefinition>();
        variantDefinition->Size = 2;
        variantDefinition->Prefab = "units/guard";

        UnitCardReference variantCard;
        ASSERT_TRUE(UnitCardReference(base).TryGetVariant(1, variantCard));
        const ZelvanUnitTemplate unit(variantDefinition, variantCard, 2);

        EXPECT_EQ(unit.Id(), 101);
        EXPECT_EQ(unit.Name(), "Guard");
        EXPECT_EQ(unit.Label(), "Guard");
        EXPECT_FLOAT_EQ(unit.CurrentStats().Health, 20.0f);
        EXPECT_EQ(unit.UnitSize(), 2);
        EXPECT_EQ(unit.UnitPrefab(), "units/guard");
        // The addresses are compared: the skin belongs to the definition passed in, not to a copy,
        // so the pointer is good only as long as that definition lives.
        EXPECT_EQ(unit.UnitSkin(), &variantDefinition->Skin);
        // No height was set on the definition, so this is the default.
        EXPECT_FLOAT_EQ(unit.UnitHeight(), 250.0f);
        EXPECT_EQ(unit.Level(), 2);
    }

    TEST_F(UnitTemplateTest, StatsLevelIsClampedToTheCard)
    {
        // Level 9 is past the card's three levels, so the stats of level 3 are used: 10 * 3 = 30.
        const ZelvanUnitTemplate unit(std::make_shared<UnitDefinition>(), UnitCardReference(first), 9);
        EXPECT_FLOAT_EQ(unit.CurrentStats().Health, 30.0f);
    }
} // namespace
