/*
 * Drives the graph nodes that distribute tiles, paint them, set a tilemap's material, choose among
 * options and merge distributor setups. Inputs are connected by port name, then Process or
 * ProcessOnMainThread runs and results are read from Outputs or directly from the tilemap and its
 * renderer. Tests that touch a tilemap start a headless runtime first, because the scene objects
 * need it. A node that skips its work for lack of an input logs a warning and leaves Outputs
 * empty.
 */
#include "tools/worldgen/MapGraph/TilemapNodes.h"

#include "tools/worldgen/TilemapTools/TileShapeDistributorAlgorithm.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/TilemapRenderer.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Color32;
using namespace Geodrift::MapGraph;
using namespace Geodrift::TilemapTools;

namespace
{
    // The migrated flag is set together with the list, since a setup without it is not treated as
    // unified: the combining node, for example, leaves such a setup out.
    SetupRef MigratedSetup(std::vector<UnifiedTileEntry> entries, int32_t ratio, int32_t attempts = 100)
    {
        auto setup = std::make_shared<TileShapeDistributorSetup>();
        setup->HasMigratedToUnified = true;
        setup->UnifiedTiles = std::move(entries);
        setup->ComplexSingleTileRatio = ratio;
        setup->MaxPlacementAttempts = attempts;
        return setup;
    }
} // namespace

TEST(TilemapNodesTest, OnlyPixelsOfExactlyTheTargetColourGetTiles)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* tilemap = Engine::SceneObject::Create("Tiles")->AddComponent<Engine::World2D::Tilemap>();
    auto grass = std::make_shared<PlainTile>();
    PixelBuffer texture(3, 1, {255, 255, 255, 255});
    // One step of alpha away from the target is enough to keep this cell empty. The comparison
    // covers all four channels and has no tolerance.
    texture.Set(1, 0, {255, 255, 255, 254});
    DistributeTileShapesNode node;
    node.Connect("Texture", texture);
    node.Connect("Tilemap", tilemap);
    node.Connect("TargetColor", Color32{255, 255, 255, 255});
    // A ratio of 0 leaves every matching cell to single tiles, so grass is the only possible
    // result.
    node.Connect("TileShapeDistributorSetup", MigratedSetup({{grass}}, 0));
    // A leftover outside the 3 x 1 texture. It could not be overwritten by the new tiles, so its
    // absence later proves that the map was cleared.
    tilemap->SetTile({5, 5, 0}, grass);
    Korvel::Framework::Core::Randomization::SeedRandom seeds(2);
    TileShapeDistributorAlgorithm::SetSeedSource(&seeds);
    node.ProcessOnMainThread();
    // The source is a local variable held by static state, so it must be unhooked before the test
    // returns.
    TileShapeDistributorAlgorithm::SetSeedSource(nullptr);
    EXPECT_EQ(tilemap->GetTile({0, 0, 0}), grass.get());
    EXPECT_EQ(tilemap->GetTile({1, 0, 0}), nullptr);
    EXPECT_EQ(tilemap->GetTile({2, 0, 0}), grass.get());
    // Cleared first.
    EXPECT_EQ(tilemap->GetTile({5, 5, 0}), nullptr);

    PaintTilemapColorsNode paint;
    PixelBuffer colours(3, 1, {0, 0, 0, 0});
    colours.Set(2, 0, {255, 0, 0, 51});
    paint.Connect("ColorTexture", colours);
    paint.Connect("Tilemap", tilemap);
    paint.ProcessOnMainThread();
    // The alpha of 51 becomes 51 / 255 = 0.2.
    EXPECT_EQ(tilemap->GetColor({2, 0, 0}), Engine::Color(1.0f, 0.0f, 0.0f, 0.2f));
    // A fully transparent pixel leaves the tile's colour alone. Were it painted, the tile would
    // turn invisible.
    EXPECT_EQ(tilemap->GetColor({0, 0, 0}), Engine::Color::White());

    Engine::Log::ScopedCapture capture;
    PaintTilemapColorsNode unconnected;
    unconnected.ProcessOnMainThread();
    EXPECT_TRUE(capture.Contains("[PaintTilemapColors] Skipped: Tilemap input is null. Check that the tilemap port "
                                 "is connected."));
    EXPECT_TRUE(unconnected.Outputs.empty());
}

TEST(TilemapNodesTest, TheSelectorKeepsOneFreeOptionUpToThirtyTwo)
{
    SelectDistributorNode node;
    // The new selector starts with its one free option. The Index input does not count as a port
    // here.
    EXPECT_EQ(node.PortCount(), 1);
    const auto setup = MigratedSetup({}, 50);
    // The third argument is the label shown for the option. Options connected without one are
    // listed under their port name.
    node.Connect("Option 0", setup, "Meadow");
    node.RefreshPorts();
    EXPECT_EQ(node.PortCount(), 2);
    // A null setup still counts as connected, so the next refresh adds another port. Refreshing
    // after each connection is needed: the following option has no port until then.
    node.Connect("Option 1", SetupRef());
    node.RefreshPorts();
    node.Connect("Option 2", SetupRef());
    node.RefreshPorts();
    node.Connect("Option 3", SetupRef());
    node.RefreshPorts();
    // Four connected options plus the free one, which is Option 4.
    EXPECT_EQ(node.PortCount(), 5);
    EXPECT_NE(node.FindInput("Option 4"), nullptr);
    EXPECT_EQ(node.FindInput("Option 5"), nullptr);
    EXPECT_EQ(node.GetOptionNames(), (std::vector<std::string>{"Meadow", "Option 1", "Option 2", "Option 3"}));
    EXPECT_EQ(node.GetConnectedOptionCount(), 4);

    // The loop stops when no further port appears, after Option 31. The bound of 40 only ends it
    // if the limit were missing. At 32 each port is connected and no free one is added.
    for (int32_t i = 4; i < 40 && node.FindInput("Option " + std::to_string(i)) != nullptr; ++i)
    {
        node.Connect("Option " + std::to_string(i), SetupRef());
        node.RefreshPorts();
    }
    EXPECT_EQ(node.PortCount(), 32);

    // Below 0 counts as the first option.
    node.Connect("Index", int32_t{-5});
    node.Process();
    EXPECT_EQ(std::any_cast<SetupRef>(node.Outputs.at("Selected")), setup);
}

TEST(TilemapNodesTest, TheMaterialReachesTheTilemapsRendererOrTheStepSaysWhyNot)
{
    Engine::Testing::HeadlessRuntime runtime;
    // This tilemap's object has no renderer, which the third case below needs. The other object
    // carries both components.
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<Engine::World2D::Tilemap>();
    auto* drawnObject = Engine::SceneObject::Create("Drawn");
    auto* drawn = drawnObject->AddComponent<Engine::World2D::Tilemap>();
    auto* renderer = drawnObject->AddComponent<Engine::World2D::TilemapRenderer>();
    const MaterialRef material = Engine::Render::Material::Create("Sprites/Default");

    struct Case
    {
        const char* Name;
        Engine::World2D::Tilemap* Tilemap;
        MaterialRef Material;
        const char* Warning;
    };
    // Each case lacks one thing only, so the warning shows which check stopped the step.
    for (const Case& c : {
             Case{"no tilemap", nullptr, material,
                  "[SetTilemapMaterial] Skipped: Tilemap input is null. Check that the tilemap port is connected."},
             Case{"no material", drawn, nullptr,
                  "[SetTilemapMaterial] Skipped: Material input is null. Check that the material port is connected "
                  "and the asset picker has a material selected."},
             Case{"no renderer", bare, material,
                  "[SetTilemapMaterial] Skipped: Tilemap has no TilemapRenderer component."},
         })
    {
        Engine::Log::ScopedCapture capture;
        SetTilemapMaterialNode node;
        // A missing tilemap leaves the port unconnected, while a missing material is connected as
        // null. Both are reported as a null input.
        if (c.Tilemap != nullptr)
            node.Connect("Tilemap", c.Tilemap);
        node.Connect("Material", c.Material);
        node.ProcessOnMainThread();
        EXPECT_TRUE(capture.Contains(c.Warning)) << c.Name;
        EXPECT_TRUE(node.Outputs.empty()) << c.Name;
        // The failing cases must run before the successful one below, since the shared renderer
        // keeps its material once it is set.
        EXPECT_EQ(renderer->GetSharedMaterial(), nullptr) << c.Name;
    }

    SetTilemapMaterialNode node;
    node.Connect("Tilemap", drawn);
    node.Connect("Material", material);
    node.ProcessOnMainThread();
    EXPECT_EQ(renderer->GetSharedMaterial(), material);
    // The same tilemap is handed on, so further steps can be chained behind this one.
    EXPECT_EQ(std::any_cast<Engine::World2D::Tilemap*>(node.Outputs.at("Tilemap out")), drawn);
}

TEST(TilemapNodesTest, TheMaterialSelectorPassesOnTheChosenMaterialAndHasNoThumbnail)
{
    SelectMaterialNode node;
    const MaterialRef grass = Engine::Render::Material::Create("Sprites/Default");
    const MaterialRef water = Engine::Render::Material::Create("Sprites/Default");
    node.Connect("Option 0", grass, "Grass");
    node.RefreshPorts();
    node.Connect("Option 1", water, "Water");
    node.RefreshPorts();
    EXPECT_EQ(node.PortCount(), 3);
    EXPECT_EQ(node.GetOptionNames(), (std::vector<std::string>{"Grass", "Water"}));

    // The stored index decides while the Index port is unconnected. Once connected, the port takes
    // precedence: the 7 below replaces this 1.
    node.SetSelectedIndex(1);
    node.Process();
    EXPECT_EQ(std::any_cast<MaterialRef>(node.Outputs.at("Selected")), water);
    EXPECT_EQ(node.GetSelectedThumbnail(), nullptr);
    // An option with no input gives none.
    node.Connect("Index", int32_t{7});
    // Too high an index is not pulled back to the last option, unlike a negative one, which counts
    // as the first.
    node.Process();
    EXPECT_EQ(std::any_cast<MaterialRef>(node.Outputs.at("Selected")), nullptr);
}

TEST(TilemapNodesTest, CombinedSetupsShareTheFrequenciesAndAverageTheRatio)
{
    auto a = std::make_shared<PlainTile>();
    auto b = std::make_shared<PlainTile>();
    CombineDistributorsNode node;
    // The entry without a tile is dropped, so this setup contributes one tile to the combined
    // list.
    const auto first = MigratedSetup({{a, 0.5f}, {nullptr}}, 10, 30);
    const auto second = MigratedSetup({{b, 0.8f}}, 25, 120);
    second->SameNeighborsAllowed = true;
    node.Connect("Distributor 1", first);
    node.Connect("Distributor 3", second);
    // Connected but not migrated, so it is left out. Had it counted, the ratio would be (10 + 25 +
    // 90) / 3 = 41 and the frequencies would be divided by three.
    auto unmigrated = MigratedSetup({{a}}, 90);
    unmigrated->HasMigratedToUnified = false;
    node.Connect("Distributor 4", unmigrated);
    node.ProcessOnMainThread();

    const auto combined = std::any_cast<SetupRef>(node.Outputs.at("Distributor"));
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(node.m_LastCombinedSetup, combined);
    ASSERT_EQ(combined->UnifiedTiles.size(), 2u);
    // Each frequency is divided by the two usable setups: 0.5 / 2 and 0.8 / 2. The ratio is (10 +
    // 25) / 2 = 17.5, cut to 17. The attempts take the larger of 30 and 120, and one setup that
    // allows equal neighbours is enough to allow them for the result.
    EXPECT_FLOAT_EQ(combined->UnifiedTiles[0].Frequency, 0.25f);
    EXPECT_FLOAT_EQ(combined->UnifiedTiles[1].Frequency, 0.4f);
    EXPECT_EQ(combined->ComplexSingleTileRatio, 17);
    EXPECT_EQ(combined->MaxPlacementAttempts, 120);
    EXPECT_TRUE(combined->SameNeighborsAllowed);

    // One usable set-up is passed on as it is, and not kept.
    CombineDistributorsNode single;
    single.Connect("Distributor 2", first);
    single.ProcessOnMainThread();
    // The very same object comes out, so changing the output of a lone setup would change the
    // source too.
    EXPECT_EQ(std::any_cast<SetupRef>(single.Outputs.at("Distributor")), first);
    EXPECT_EQ(single.m_LastCombinedSetup, nullptr);
}
