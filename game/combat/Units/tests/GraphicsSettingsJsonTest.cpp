/*
 * Checks that graphics settings can be read from JSON by their field names. One test parses a full
 * unit graphics configuration, queries its lookups, then feeds in malformed texts and compares the
 * path each error reports. The other registers the effect types, fills a settings object in place
 * and resets the type registry afterwards.
 */
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/GridEffectsSettings.h"
#include "game/Units/GridGraphics.h"
#include "game/Units/UnitGraphicsConfiguration.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        using Scripts::Runtime::Units::GridGraphics;
        using Scripts::Runtime::Units::UnitGraphicsConfiguration;

        TEST(GraphicsSettingsJsonTest, TheUnitGraphicsConfigurationReadsItsLookupsByTheirFieldNames)
        {
            Engine::Testing::HeadlessRuntime runtime;
            // The second color leaves out "a" and the grid graphic entry holds a null graphic;
            // both are accepted, with alpha read as 1.
            const auto configuration = UnitGraphicsConfiguration::FromJson(R"({
                "PlayerColors": { "_Default": { "r": 0, "g": 0, "b": 0, "a": 1 },
                                  "_IdColor": [ { "Id": 0, "Color": { "r": 0, "g": 0, "b": 1, "a": 0.5 } },
                                                { "Id": 1, "Color": { "r": 1, "g": 0, "b": 0 } } ] },
                "GridGraphics": { "_Default": null, "_IdGraphics": [ { "Id": 1, "Graphic": null } ] } })");
            ASSERT_NE(configuration->PlayerColors, nullptr);
            EXPECT_EQ(configuration->PlayerColors->GetColor(0), (Engine::Color{0, 0, 1, 0.5f}));
            EXPECT_EQ(configuration->PlayerColors->GetColor(1), (Engine::Color{1, 0, 0, 1}));
            // Id 7 has no entry, so the lookup falls back to _Default.
            EXPECT_EQ(configuration->PlayerColors->GetColor(7), (Engine::Color{0, 0, 0, 1}));
            ASSERT_NE(configuration->GridGraphics, nullptr);
            // The entry is kept although its graphic is null, so a null from GetGraphic does not
            // mean the list was empty.
            EXPECT_EQ(configuration->GridGraphics->m_IdGraphics.size(), 1u);
            EXPECT_EQ(configuration->GridGraphics->GetGraphic(GridGraphics::Enemy), nullptr);
            EXPECT_EQ(configuration->TargetGraphics, nullptr) << "left out: none";

            struct Case
            {
                const char* text;
                // Expected location of the error, with dots between fields and indexes in
                // brackets; empty when the error carries no field path.
                const char* path;
            };
            // Even the out-of-range 1e999 under PlayerColors reports an empty path. A wrongly
            // typed value is reported at its own field, while a missing Color is reported at the
            // list element that lacks it.
            const Case bad[] = {
                {"[1, 2]", ""},
                {"{ \"PlayerColors\": ", ""},
                {"{ \"PlayerColors\": 1e999 }", ""},
                {R"({ "PlayerColors": { "_IdColor": [ { "Id": "x", "Color": {} } ] } })",
                 "PlayerColors._IdColor[0].Id"},
                {R"({ "PlayerColors": { "_IdColor": [ { "Id": 2 } ] } })", "PlayerColors._IdColor[0]"},
                {R"({ "PlayerColors": { "_Default": 3 } })", "PlayerColors._Default"},
                {R"({ "GridGraphics": { "_IdGraphics": [ { "Id": 1, "Graphic": 5 } ] } })",
                 "GridGraphics._IdGraphics[0].Graphic"},
                {R"({ "TargetGraphics": { "_IdGraphics": {} } })", "TargetGraphics._IdGraphics"},
            };
            for (const auto& c : bad)
            {
                try
                {
                    UnitGraphicsConfiguration::FromJson(c.text);
                    // Reached when the bad text was accepted without an exception.
                    ADD_FAILURE() << c.text;
                }
                catch (const Engine::Reflect::FormatError& error)
                {
                    EXPECT_EQ(error.Path(), c.path) << c.text;
                }
            }
        }

        TEST(GraphicsSettingsJsonTest, TheGridEffectsSettingsAreADesignerAssetWithTheirFieldNames)
        {
            Scripts::Runtime::Effects::RegisterEffectTypes();
            EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("GridEffectsSettings"));
            Scripts::Runtime::Effects::GridEffectsSettings settings;
            Engine::Reflect::FieldJson::Populate(
                R"({ "UserSkipEffectReference": "effects/UserSkip", "SkipEffectReference": null,
                     "WaitEffectReference": "effects/Wait" })",
                settings);
            EXPECT_EQ(settings.UserSkipEffectReference.Key(), "effects/UserSkip");
            EXPECT_FALSE(settings.SkipEffectReference.IsSet());
            EXPECT_EQ(settings.WaitEffectReference.Key(), "effects/Wait");
            // The registration is global state. The checks above do not abort the test, so a
            // failed one still gets here.
            Engine::Reflect::TypeRegistry::Reset();
        }
    } // namespace
} // namespace UnitsTests
