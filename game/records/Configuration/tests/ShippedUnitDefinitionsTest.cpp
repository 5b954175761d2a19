/*
 * Loads the unit service from the content folder and checks that each definition and its variants
 * resolve to a movement asset, then compares the movement's class and some speeds with expected
 * values. Results are gathered by prefab name first and compared afterwards, so the order of the
 * definitions does not matter. Adding a unit to the content means updating the expected count
 * here.
 */
#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Cards/CardTypes.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/UnitCards/UnitBattleTypes.h"
#include "game/UnitCards/ZelvanCardUnitService.h"
#include "game/Units/UnitMovementType.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace ConfigurationTests
{
    namespace
    {
        namespace CardUnits = Scripts::Runtime::Cards::Units;
        namespace Units = Scripts::Runtime::Units;

        // Every shipped unit, variants too, walks, shoots or flies with a movement of its own.
        TEST(ShippedUnitDefinitions, EveryUnitNamesTheMovementOfItsKind)
        {
            Engine::Testing::HeadlessRuntime runtime;
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            // Registered in addition to the card types, as the movement assets that the
            // definitions link to are battle types.
            Units::RegisterUnitBattleTypes();
            Engine::Catalog& catalog = Engine::Catalog::Current();
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");

            std::string error;
            auto service = std::dynamic_pointer_cast<CardUnits::ZelvanCardUnitService>(
                catalog.LoadPinned("assets/services/ZelvanCardUnitService", &error));
            ASSERT_NE(service, nullptr) << error;

            // Keyed by prefab, so two definitions naming the same prefab would share one entry and
            // lower the count checked below.
            std::map<std::string, const std::type_info*> kinds;
            std::map<std::string, float> speeds;
            const auto look = [&](const CardUnits::UnitDefinition& definition)
            {
                const Units::UnitMovementType* movement = definition.Movement.Get();
                // An ASSERT inside a lambda leaves only the lambda. The loop goes on to the next
                // unit, and the one without a movement is absent from both maps.
                ASSERT_NE(movement, nullptr) << definition.Prefab;
                // typeid on the dereferenced pointer gives the object's actual class, not the
                // UnitMovementType base. Its address can be stored because type_info objects live
                // until the program ends.
                kinds[definition.Prefab] = &typeid(*movement);
                speeds[definition.Prefab] = movement->MovementSpeed;
                EXPECT_FALSE(movement->Enabled()) << "the designer's asset; units move with copies";
            };
            for (const auto& definition : service->Definitions())
            {
                look(*definition);
                // Variants are visited one level deep, with the same checks as their base unit.
                for (const auto& variant : definition->m_UnitVariant)
                    look(*variant);
            }

            // Checked before the map is read with operator[], which would itself add an entry for
            // a name that is not there.
            ASSERT_EQ(kinds.size(), 5u);
            EXPECT_EQ(*kinds["units/peasant"], typeid(Units::BasicMovement));
            EXPECT_EQ(*kinds["units/knight"], typeid(Units::BasicMovement));
            EXPECT_EQ(*kinds["units/paladin"], typeid(Units::BasicMovement));
            EXPECT_EQ(*kinds["units/archer"], typeid(Units::RangedMovement));
            EXPECT_EQ(*kinds["units/griffin"], typeid(Units::FlyingMovement));
            EXPECT_FLOAT_EQ(speeds["units/peasant"], 0.4f);
            EXPECT_FLOAT_EQ(speeds["units/griffin"], 0.2f);

            Engine::Reflect::TypeRegistry::Reset();
        }
    } // namespace
} // namespace ConfigurationTests
