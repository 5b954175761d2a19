/*
 * Reads arena repositories from JSON text and checks how a hero rule inside an arena comes out.
 * One test follows a valid file through addresses, caption, icon and left-out parts, and the other
 * expects a wrongly shaped field to be reported by name. The fixture registers the types and
 * points the catalog at the project's content folder, so hero addresses are resolved against real
 * assets.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Cards/CardTypes.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Configuration/CardServiceTypes.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

namespace
{
    using Scripts::Runtime::Configuration::ArenaObjectRepository;

    class ArenaContentTest : public ::testing::Test
    {
    protected:
        ArenaContentTest()
        {
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        }
        // The type registry is shared by the whole process, so it is reset after each test. The
        // destructor body runs before members are destroyed, so m_Runtime still exists at this
        // point.
        ~ArenaContentTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        // Members are constructed before the constructor body runs, so the runtime is already up
        // when the types are registered.
        Engine::Testing::HeadlessRuntime m_Runtime;
    };

    TEST_F(ArenaContentTest, AnArenaFileNamesItsHeroRuleByAddresses)
    {
        const auto asset = Engine::DataAssetTypes::FromJson(R"({"$type": "ArenaObjectRepository",
            "_IdRepository": [
              {"Id": 1, "Object": {"Arena": {"Name": "Meadow Arena"}}},
              {"Id": 7, "Object": {"Arena": {"Name": "Ayla's Court"}, "HeroFactionModifiers": {"HeroConstrain": {
                  "RestrictedHeroes": ["assets/cards/NoSuchHero"], "AllowedHeroes": ["assets/cards/Ayla"],
                  "Caption": "Only Ayla leads here", "Icon": "sprites/arenas/meadow"}}}}]})",
                                                            "arenas");
        // FromJson returns a general asset pointer. The cast gives null if "$type" led to another
        // class, which the assertion below catches before any use.
        auto arenas = std::dynamic_pointer_cast<ArenaObjectRepository>(asset);
        ASSERT_NE(arenas, nullptr);

        EXPECT_EQ(arenas->GetObject(1).HeroFactionModifiers, nullptr) << "an arena without rules has none";
        const auto ruled = arenas->GetObject(7);
        ASSERT_NE(ruled.HeroFactionModifiers, nullptr);
        const auto& rule = ruled.HeroFactionModifiers->HeroConstrain;
        ASSERT_NE(rule, nullptr);
        ASSERT_EQ(rule->AllowedHeroes.size(), 1u);
        // Get() resolves the address through the catalog. The id 301 comes from the Ayla asset in
        // the content folder, not from the JSON above, so changing that asset's id breaks this
        // test.
        ASSERT_NE(rule->AllowedHeroes[0].Get(), nullptr);
        EXPECT_EQ(rule->AllowedHeroes[0]->Id(), 301);
        ASSERT_EQ(rule->RestrictedHeroes.size(), 1u) << "an unknown hero keeps its place";
        // An address with no asset behind it still makes a list entry, and that entry resolves to
        // null. Code walking such a list has to expect null entries.
        EXPECT_EQ(rule->RestrictedHeroes[0].Get(), nullptr);
        EXPECT_EQ(rule->Caption.Value(), "Only Ayla leads here");
        EXPECT_EQ(rule->IconReference.Key(), "sprites/arenas/meadow");
        EXPECT_FALSE(ruled.HeroFactionModifiers->FactionConstraints.has_value());
    }

    TEST_F(ArenaContentTest, AHeroRuleOfTheWrongShapeFailsWithItsField)
    {
        try
        {
            (void)Engine::DataAssetTypes::FromJson(
                R"({"$type": "ArenaObjectRepository", "_IdRepository": [{"Id": 7, "Object": {
                    "HeroFactionModifiers": {"HeroConstrain": {"AllowedHeroes": "assets/cards/Ayla"}}}}]})",
                "arenas");
            // Reached only when FromJson accepted a string where a list belongs. ADD_FAILURE
            // throws nothing by default, so the catch below does not swallow it.
            ADD_FAILURE() << "a hero list given as one text was read";
        }
        catch (const std::exception& error)
        {
            // Only the field name is looked for, so the rest of the message can be reworded
            // freely.
            EXPECT_NE(std::string(error.what()).find("AllowedHeroes"), std::string::npos) << error.what();
        }
    }
} // namespace
