/*
 * Checks how ZelvanCardUnitService turns a card id, a level and a variant into a unit template,
 * and how GetFutureAbilities lists what a card gains above its current level. The service gets its
 * definitions first and the repository through Initialize; after that CreateCardUnitTemplate picks
 * the card and the definition that belong to the variant. The ability cases need no service: they
 * call the free function on a card built for each case.
 */
#include "game/UnitCards/ZelvanCardUnitService.h"
#include "game/Units/UnitCardAbility.h"

#include "engine/testing/HeadlessRuntime.h"
#include "framework/Localization/TextReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Cards::Units;
using Scripts::Cards::UnitCard;
using Scripts::Cards::UnitCardReference;
using Scripts::Runtime::Units::UnitAbilityStats;
using Scripts::Runtime::Units::UnitCardAbility;
using Scripts::Runtime::Units::UnitStats;

namespace
{
    // Numbers the levels from 1 by position, overwriting the level the caller's stats had, so the
    // order of the vector is the order of the levels.
    std::shared_ptr<UnitCard> MakeCard(int id, const std::string& name, std::vector<UnitStats> levels)
    {
        auto card = std::make_shared<UnitCard>();
        card->SetId(id);
        card->SetName(name);
        card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(name));
        for (size_t i = 0; i < levels.size(); ++i)
            levels[i].level = static_cast<int32_t>(i) + 1;
        card->SetLevelAtributes(levels);
        return card;
    }

    UnitStats Level(std::vector<UnitAbilityStats> abilities, float health = 10)
    {
        UnitStats stats;
        stats.Health = health;
        stats.Abilities = std::move(abilities);
        return stats;
    }

    class UnitCardServiceTest : public ::testing::Test
    {
    protected:
        UnitCardServiceTest()
        {
            poison->SetId(1);
            shield->SetId(2);
        }

        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<UnitCardAbility> poison = std::make_shared<UnitCardAbility>();
        std::shared_ptr<UnitCardAbility> shield = std::make_shared<UnitCardAbility>();
    };

    TEST_F(UnitCardServiceTest, TemplateForAVariantUsesTheVariantCardAndACopyOfTheVariantDefinition)
    {
        auto guard = MakeCard(101, "Guard", {Level({}, 40), Level({}, 50)});
        auto militia = MakeCard(100, "Militia", {Level({}, 10), Level({}, 20)});
        militia->SetCardVariants({UnitCardReference(guard)});

        auto repository = std::make_shared<UnitCardsRepositoryService>();
        repository->m_CardRepository = {UnitCardReference(militia)};
        auto variantDefinition = std::make_shared<UnitDefinition>();
        variantDefinition->Size = 2;
        variantDefinition->Prefab = "units/guard";
        auto definition = std::make_shared<UnitDefinition>();
        definition->CardReference = UnitCardReference(militia);
        // The variant's card and its definition sit at the same index in two separate lists, so
        // variant 1 means the first entry of both.
        definition->m_UnitVariant = {variantDefinition};

        ZelvanCardUnitService service;
        // The null entry checks that an empty slot does not keep the service from finding the
        // definition behind it.
        service.m_Definitions = {nullptr, definition};
        service.Initialize(repository);

        const auto variant = service.CreateCardUnitTemplate(100, 2, 1);
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->Id(), 101);
        EXPECT_EQ(variant->Name(), "Guard");
        // Guard's own level 2 gives 50; Militia's level 2 would give 20.
        EXPECT_FLOAT_EQ(variant->CurrentStats().Health, 50.0f);
        EXPECT_EQ(variant->UnitSize(), 2);
        EXPECT_EQ(variant->UnitPrefab(), "units/guard");
        // The values match but the pointer differs, so changing the template's definition leaves
        // the object registered here alone.
        EXPECT_NE(variant->Definition(), variantDefinition);

        const auto base = service.CreateCardUnitTemplate(100, 1, 0);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->Id(), 100);
        // The base definition never sets Size, so 1 is the default.
        EXPECT_EQ(base->UnitSize(), 1);
        // Two calls with the same arguments give two definitions, so templates do not share one.
        EXPECT_NE(base->Definition(), service.CreateCardUnitTemplate(100, 1, 0)->Definition());

        // A missing variant falls back to the base card and definition.
        EXPECT_EQ(service.CreateCardUnitTemplate(100, 1, 5)->Id(), 100);
        EXPECT_EQ(service.CreateCardUnitTemplate(999, 1, 0), nullptr);
    }

    TEST_F(UnitCardServiceTest, FutureAbilities)
    {
        const UnitAbilityStats poisonOne{poison.get(), 10, 1, 0};
        struct Case
        {
            const char* Name;
            float TopValue;
            int CurrentLevel, MaxLevel;
            size_t Expected;
        };
        const Case cases[] = {
            {"at the top level", 1.0f, 3, 3, 0},
            {"0.0005 apart is the same ability", 1.0005f, 1, 3, 1},
            {"0.002 apart is a new one", 1.002f, 1, 3, 2},
        };
        for (const Case& c : cases)
        {
            const UnitAbilityStats poisonTop{poison.get(), 10, c.TopValue, 0};
            const UnitAbilityStats shieldTwo{shield.get(), 0, 5, 0};
            // Poison is worth 1 at levels 1 and 2 and takes the case's value at level 3, while
            // shield first appears at level 2. Looking up from level 1, a value of 1.0005 still
            // counts as the poison already owned, which leaves shield alone; 1.002 adds poison
            // once more as a second entry.
            auto card = MakeCard(7, "Adder",
                                 {Level({poisonOne}), Level({poisonOne, shieldTwo}), Level({poisonTop, shieldTwo})});
            const auto future = GetFutureAbilities(*card, c.CurrentLevel, c.MaxLevel);
            ASSERT_EQ(future.size(), c.Expected) << c.Name;
            if (c.Expected > 0)
            {
                // Entries come in the order of their unlock level, so shield at 2 stands before
                // the changed poison at 3.
                EXPECT_EQ(future[0].AbilityStats.Ability, shield.get()) << c.Name;
                EXPECT_EQ(future[0].UnlockLevel, 2) << c.Name;
            }
            if (c.Expected > 1)
            {
                EXPECT_EQ(future[1].UnlockLevel, 3) << c.Name;
            }
        }
    }
} // namespace
