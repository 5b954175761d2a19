/*
 * Produces the land-type map and the biome colour map of a generated world, and holds tools for
 * colouring tilemaps and painting areas. A graph first turns the merged region shape into the
 * basic land-types map. The biome step then needs that map: it paints the regions in their biome
 * colours and grows them over the land until it is covered. Both steps exchange results through
 * the scene's runtime data, so their order matters. The colour randomizer works separately on a
 * tilemap, picking weighted colours and smoothing them.
 */
#include "tools/worldgen/Placement/LandTypes.h"

#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/WorldGraph/GraphColors.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <array>

namespace Geodrift::MapGraph
{
    using Engine::Vector2Int;

    // Every cell starts masked, so callers open up the cells they want. Negative sizes become 0,
    // and the clamped members must be declared before m_Masked, whose size depends on them.
    Mask::Mask(int32_t width, int32_t height)
        : m_Width(std::max(0, width)), m_Height(std::max(0, height)),
          m_Masked(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), true)
    {
    }

    // Cells outside count as masked, so neighbour checks at the edge need no bounds test of their
    // own. SetMasked, in contrast, throws for them.
    bool Mask::IsMasked(Vector2Int cell) const
    {
        if (cell.x < 0 || cell.y < 0 || cell.x >= m_Width || cell.y >= m_Height)
            return true;
        return m_Masked[static_cast<size_t>(cell.y) * static_cast<size_t>(m_Width) + static_cast<size_t>(cell.x)];
    }

    void Mask::SetMasked(Vector2Int cell, bool masked)
    {
        if (cell.x < 0 || cell.y < 0 || cell.x >= m_Width || cell.y >= m_Height)
            throw std::out_of_range("The cell lies outside the mask.");
        m_Masked[static_cast<size_t>(cell.y) * static_cast<size_t>(m_Width) + static_cast<size_t>(cell.x)] = masked;
    }

    // The index counts row by row, as in IsMasked: at width 10, index 23 is the cell (3, 2). An
    // index out of range reads as masked.
    bool Mask::IsMaskedAt(int64_t index) const
    {
        if (index < 0 || static_cast<uint64_t>(index) >= m_Masked.size())
            return true;
        return m_Masked[static_cast<size_t>(index)];
    }

    void Mask::SetMaskedAt(int64_t index, bool masked)
    {
        if (index < 0 || static_cast<uint64_t>(index) >= m_Masked.size())
            throw std::out_of_range("The cell lies outside the mask.");
        m_Masked[static_cast<size_t>(index)] = masked;
    }

    // Collects the cells that touch the area by a side or a corner, lie within the map and are not
    // part of the area. An empty area has no outline.
    std::vector<Vector2Int> Outliner::Outline(const Area& area) const
    {
        static constexpr std::array<Vector2Int, 8> Around{Vector2Int(-1, 1), Vector2Int(0, 1), Vector2Int(1, 1),
                                                          Vector2Int(-1, 0), Vector2Int(1, 0), Vector2Int(-1, -1),
                                                          Vector2Int(0, -1), Vector2Int(1, -1)};
        std::vector<Vector2Int> ring;
        CellSet seen;
        for (const auto& cell : area.Cells())
            for (const auto& step : Around)
            {
                const Vector2Int next = cell + step;
                if (next.x < 0 || next.y < 0 || next.x >= m_Width || next.y >= m_Height || area.Contains(next))
                    continue;
                // A cell can touch several area cells; the set lets it into the ring just once.
                if (seen.insert(next).second)
                    ring.push_back(next);
            }
        return ring;
    }
} // namespace Geodrift::MapGraph

namespace Geodrift::WorldGraph
{
    using Engine::Vector2Int;
    using Experiments::DovenForge::Scripts::FromTexture;
    using Experiments::DovenForge::Scripts::ToTexture;

    namespace
    {
        // Visits over this many outline cells end the growth at the next pass.
        constexpr int64_t GrowthVisitBudget = 99999;
    } // namespace

    // The body runs as a coroutine, so a missing runner shows up as an exception when the task is
    // awaited.
    Engine::Task<void> GenerateBasicLandTypesMapTask::Execute(GeodriftRunContext& runContext,
                                                              WorldGraphScene& graphScene)
    {
        if (runContext.graphRunner == nullptr)
            throw std::invalid_argument("There is no graph runner.");
        PreProcessBasicLandTypes(*runContext.graphRunner, graphScene);
        co_return;
    }

    void GenerateBasicLandTypesMapTask::PreProcessBasicLandTypes(MapGraph::GraphRunner& graphRunner,
                                                                 WorldGraphScene& graphScene)
    {
        auto& data = graphScene.RuntimeData;
        const auto& regions = data.Output.RegionsShape();
        // Checked before the runner is touched, so a failure here leaves its graph and inputs as
        // they were.
        if (regions == nullptr || data.Setup == nullptr)
            throw std::logic_error("The land types need the merged regions shape and a set-up.");
        // Must come before the inputs, because SetGraph clears them.
        graphRunner.SetGraph(data.Setup->BiomeMapGraph);
        graphRunner.SetInput("Size", data.Size);
        graphRunner.SetInput("WalkableShape", FromTexture(*regions));
        graphRunner.SetInput("LandTypeWaterColor", GraphColors::ToColor32(data.Setup->LandTypeWaterColor));
        graphRunner.SetInput("LandTypeWalkableColor", GraphColors::ToColor32(data.Setup->LandTypeWalkableColor));
        graphRunner.SetInput("LandTypeNonWalkableColor", GraphColors::ToColor32(data.Setup->LandTypeNonWalkableColor));
        graphRunner.SetInput("FillPercentage", data.Input.LandTypeMaskFillPercentage);
        graphRunner.SetInput("NoiseScale", data.Input.LandTypeMaskNoiseScale);
        graphRunner.SetInput("OutlineWidth", data.Input.LandTypeMaskWidth);
        graphRunner.Run();
        const auto& outputs = graphRunner.LatestOutputs();
        // If the graph delivers no map under this name, the stored one stays as it is. An output
        // of another type makes any_cast throw.
        if (const auto map = outputs.find("BasicLandTypesMap"); map != outputs.end())
            data.Output.SetBasicLandTypesMap(ToTexture(std::any_cast<const MapGraph::PixelBuffer&>(map->second)));
    }

    Engine::Task<void> GenerateBiomeMaskTask::Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene)
    {
        (void)graphScene;
        GenerateMask(runContext.graphRunner, m_GraphScene->RuntimeData);
        co_return;
    }

    void GenerateBiomeMaskTask::GenerateMask(MapGraph::GraphRunner* graphRunner, RuntimeGraphData& runtimeData)
    {
        (void)graphRunner;
        (void)runtimeData;
        m_GraphScene->RuntimeData.Output.SetBiomeShape(ToTexture(GetBiomeMaskFromRegions(*m_GraphScene)));
    }

    // Scans the whole buffer for exact matches, so separate patches of one colour end up in one
    // area. The index is split into column and row: at width 10, index 23 becomes (3, 2). A buffer
    // of zero width has no pixels, so the division is not reached.
    MapGraph::Area GenerateBiomeMaskTask::ExtractColorArea(const MapGraph::PixelBuffer& texture, Engine::Color32 color)
    {
        MapGraph::Area area;
        const auto& pixels = texture.Pixels();
        for (size_t i = 0; i < pixels.size(); ++i)
            if (pixels[i] == color)
                area.Add({static_cast<int32_t>(i % static_cast<size_t>(texture.Width())),
                          static_cast<int32_t>(i / static_cast<size_t>(texture.Width()))});
        return area;
    }

    // Land is wherever the land-types map has any alpha; the colour itself does not matter here.
    MapGraph::Mask GenerateBiomeMaskTask::CreateLandMask(const MapGraph::PixelBuffer& basicLandTypesMap)
    {
        MapGraph::Mask mask(basicLandTypesMap.Width(), basicLandTypesMap.Height());
        for (int32_t y = 0; y < basicLandTypesMap.Height(); ++y)
            for (int32_t x = 0; x < basicLandTypesMap.Width(); ++x)
                if (basicLandTypesMap.Get(x, y).a != 0)
                    mask.SetMasked({x, y}, false);
        return mask;
    }

    // True when every land cell has a pixel with some alpha. Land beyond the buffer counts as
    // unfilled, and a map without land counts as filled.
    bool GenerateBiomeMaskTask::IsMaskFilled(const MapGraph::PixelBuffer& mask, const MapGraph::Mask& landMask)
    {
        for (int32_t y = 0; y < landMask.Height(); ++y)
            for (int32_t x = 0; x < landMask.Width(); ++x)
                if (!landMask.IsMasked({x, y}) && (!mask.Contains(x, y) || mask.Get(x, y).a == 0))
                    return false;
        return true;
    }

    // Paints the regions, gathers the cells of each region's colour, then grows these areas one
    // ring per pass over the land. On a strip of seven land cells with biomes at both ends, the
    // passes colour cells 1 and 5, then 2 and 4, and cell 3 goes to the biome that comes first in
    // the list.
    MapGraph::PixelBuffer GenerateBiomeMaskTask::GetBiomeMaskFromRegions(WorldGraphScene& graphScene)
    {
        auto& data = graphScene.RuntimeData;
        const auto regions =
            graphScene.Graph != nullptr ? graphScene.Graph->Regions() : std::vector<RegionGraphNode*>{};
        const auto areas = data.ExtractAreas(regions);
        std::vector<Engine::Color32> colors;
        for (const auto* region : regions)
        {
            const auto& entry = data[region];
            if (entry.BiomeDefinition == nullptr)
            {
                if (data.Setup == nullptr || data.Setup->BiomesColorPalette.empty())
                    throw std::logic_error("A region without biome needs the palette's first colour.");
                // Each region must add exactly one colour, because colors[k] is later paired with
                // areas[k]. Skipping a region without a biome would shift all colours after it.
                colors.push_back(data.Setup->BiomesColorPalette.front());
                continue;
            }
            colors.push_back(entry.BiomeDefinition->BiomeColor);
            // Records the biomes in use as a side effect on the input data. The list is not
            // cleared here, so entries from before stay, and the search keeps a biome from being
            // added twice.
            auto& used = data.Input.BiomeDefinitions;
            if (std::find(used.begin(), used.end(), entry.BiomeDefinition) == used.end())
                used.push_back(entry.BiomeDefinition);
        }

        const int32_t width = data.Size.x;
        const int32_t height = data.Size.y;
        MapGraph::PixelBuffer buffer(width, height, {0, 0, 0, 0});
        // Where areas overlap, the later region's colour wins. Cells beyond the map size make Set
        // throw.
        for (size_t k = 0; k < areas.size() && k < colors.size(); ++k)
            for (const auto& cell : areas[k].Cells())
                buffer.Set(cell.x, cell.y, colors[k]);
        // Runs after all painting, since an area is read back by colour. Regions that share a
        // colour therefore each get the joint area of all of them.
        std::vector<MapGraph::Area> biomes;
        for (const auto& color : colors)
            biomes.push_back(ExtractColorArea(buffer, color));

        const auto& landTypes = data.Output.BasicLandTypesMap();
        if (landTypes == nullptr)
            throw std::logic_error("The biomes need the basic land-types map.");
        const auto land = CreateLandMask(FromTexture(*landTypes));
        const MapGraph::Outliner outliner(width, height);
        int64_t counter = 0;
        // Growth ends when the land is filled, when the visit budget is spent or when a pass adds
        // nothing. The budget is looked at between passes, so a pass that has begun is completed.
        while (!IsMaskFilled(buffer, land) && counter <= GrowthVisitBudget)
        {
            bool grew = false;
            for (size_t k = 0; k < biomes.size(); ++k)
            {
                std::vector<Vector2Int> reached;
                for (const auto& cell : outliner.Outline(biomes[k]))
                {
                    ++counter;
                    // Masked cells are not joined, so growth cannot cross them. The visit was
                    // still counted, which keeps the budget tied to the work done.
                    if (land.IsMasked(cell))
                        continue;
                    // A cell another biome coloured joins this one too, keeping its colour.
                    if (buffer.Get(cell.x, cell.y).a == 0)
                        buffer.Set(cell.x, cell.y, colors[k]);
                    // Cells of other biomes are added as well, so a biome can pass through its
                    // neighbour and reach land behind it.
                    reached.push_back(cell);
                }
                for (const auto& cell : reached)
                    biomes[k].Add(cell);
                grew = grew || !reached.empty();
            }
            // Land cut off from every biome by masked cells cannot be reached. Without this exit,
            // the passes would repeat without progress for as long as the outlines were empty.
            if (!grew)
                break;
        }
        return buffer;
    }
} // namespace Geodrift::WorldGraph

namespace Geodrift::Experiments::DovenForge::Scripts
{
    using Engine::Vector2Int;
    using Engine::Vector3Int;

    // Builds a joined copy in a fixed order: walkable, non-walkable ground, non-walkable objects,
    // water. Changing the result does not alter the four lists.
    std::vector<LandTypeDefinition> LandTypesDefinition::LandTypeDefinitions() const
    {
        std::vector<LandTypeDefinition> all = WallkableLandTypeDefinitions;
        all.insert(all.end(), NonwalkableGroundLandTypeDefinitions.begin(), NonwalkableGroundLandTypeDefinitions.end());
        all.insert(all.end(), NonwalkableObjectsLandTypeDefinitions.begin(),
                   NonwalkableObjectsLandTypeDefinitions.end());
        all.insert(all.end(), WaterLandTypeDefinitions.begin(), WaterLandTypeDefinitions.end());
        return all;
    }

    // A tilemap that is already assigned is kept; otherwise the component is looked up on the same
    // object.
    void GeodriftGridColorRandomizer::Awake()
    {
        if (tilemap == nullptr)
            tilemap = GetComponent<Engine::World2D::Tilemap>();
    }

    namespace
    {
        // Visits the cells that hold a tile, x fastest, then y, then z. The end is excluded:
        // position -2 with size 5 covers -2 to 2. The fixed order matters to RandomizeColors,
        // which draws one number per visit, so a seeded source repeats the same colours.
        template <typename F> void ForEachTileCell(const Engine::World2D::Tilemap& tilemap, F visit)
        {
            const auto bounds = tilemap.CellBounds();
            for (int32_t z = bounds.position.z; z < bounds.position.z + bounds.size.z; ++z)
                for (int32_t y = bounds.position.y; y < bounds.position.y + bounds.size.y; ++y)
                    for (int32_t x = bounds.position.x; x < bounds.position.x + bounds.size.x; ++x)
                        if (tilemap.HasTile(Vector3Int(x, y, z)))
                            visit(Vector3Int(x, y, z));
        }
    } // namespace

    // Gives each tile a colour drawn in proportion to its weight. An empty list or a total that is
    // not positive is logged and leaves the tilemap unchanged.
    void GeodriftGridColorRandomizer::RandomizeColors()
    {
        auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GeodriftGridColorRandomizer>();
        if (colorWeights.empty())
        {
            logger.Warning("No colors defined for randomization.");
            return;
        }
        float total = 0.0f;
        for (const auto& entry : colorWeights)
            total += entry.weight;
        if (total <= 0.0f)
        {
            logger.Warning("Total weight must be greater than zero.");
            return;
        }
        if (tilemap == nullptr)
            return;
        ForEachTileCell(*tilemap,
                        [this, total](Vector3Int cell)
                        {
                            // An injected source takes precedence over the engine's shared one,
                            // which makes repeatable results possible.
                            const float r =
                                random != nullptr ? random->Range(0.0f, total) : Engine::Random::Range(0.0f, total);
                            float sum = 0.0f;
                            for (const auto& entry : colorWeights)
                            {
                                sum += entry.weight;
                                // Picks the first entry whose running sum exceeds r. With weights
                                // 1, 3 and 6 and r = 3.5, the sums 1 and 4 select the second
                                // entry. The strict comparison keeps an entry of weight 0 from
                                // being chosen when r is 0.
                                if (sum > r)
                                {
                                    tilemap->SetColor(cell, entry.color);
                                    return;
                                }
                            }
                        });
    }

    // Averages the tiles among the eight surrounding cells on the same z layer; the cell's own
    // colour is not included. The tilemap must be set, which SmoothColors checks before calling.
    Engine::Color GeodriftGridColorRandomizer::GetAverageNeighborColor(Vector3Int cell) const
    {
        static constexpr std::array<Vector2Int, 8> Around{Vector2Int(-1, 1), Vector2Int(0, 1), Vector2Int(1, 1),
                                                          Vector2Int(-1, 0), Vector2Int(1, 0), Vector2Int(-1, -1),
                                                          Vector2Int(0, -1), Vector2Int(1, -1)};
        Engine::Color sum(0.0f, 0.0f, 0.0f, 0.0f);
        int count = 0;
        for (const auto& step : Around)
        {
            const Vector3Int next(cell.x + step.x, cell.y + step.y, cell.z);
            if (!tilemap->HasTile(next))
                continue;
            const auto color = tilemap->GetColor(next);
            sum = Engine::Color(sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + color.a);
            ++count;
        }
        // A tile without neighbours returns its own colour, which avoids dividing by zero and
        // leaves it unchanged by smoothing.
        if (count == 0)
            return tilemap->GetColor(cell);
        const auto n = static_cast<float>(count);
        return Engine::Color(sum.r / n, sum.g / n, sum.b / n, sum.a / n);
    }

    // Moves each tile towards the average of its neighbours by smoothPercentage. At 25, a channel
    // of 0.2 with an average of 0.6 becomes 0.3; at 0 nothing changes, and at 100 the average
    // replaces the colour.
    void GeodriftGridColorRandomizer::SmoothColors()
    {
        if (tilemap == nullptr)
            return;
        const float t = Engine::MathCs::Clamp01(smoothPercentage / 100.0f);
        std::vector<std::pair<Vector3Int, Engine::Color>> updates;
        ForEachTileCell(*tilemap,
                        [this, t, &updates](Vector3Int cell)
                        {
                            const auto current = tilemap->GetColor(cell);
                            const auto average = GetAverageNeighborColor(cell);
                            updates.emplace_back(cell, Engine::Color(current.r + (average.r - current.r) * t,
                                                                     current.g + (average.g - current.g) * t,
                                                                     current.b + (average.b - current.b) * t,
                                                                     current.a + (average.a - current.a) * t));
                        });
        // All from the colours before, so the writes do not feed each other.
        for (const auto& [cell, color] : updates)
            tilemap->SetColor(cell, color);
    }

    namespace Extensions
    {
        // Paints the area either by overwriting pixels or by mixing the colour in by its alpha. A
        // cell outside the buffer throws, and the cells painted before it stay painted.
        void DrawArea(MapGraph::PixelBuffer& texture, const MapGraph::Area& area, Engine::Color32 color,
                      bool alphaBlend)
        {
            for (const auto& cell : area.Cells())
            {
                if (!alphaBlend)
                {
                    texture.Set(cell.x, cell.y, color);
                    continue;
                }
                const float alpha = static_cast<float>(color.a) / 255.0f;
                const auto old = texture.Get(cell.x, cell.y);
                const auto blend = [alpha](uint8_t was, uint8_t now)
                {
                    // The mix is cut to a whole number, not rounded. With a colour alpha of 51,
                    // which is 0.2, an old value of 100 and a new one of 201 give 120.2 and are
                    // stored as 120.
                    return static_cast<uint8_t>(Engine::MathCs::TruncToInt(static_cast<float>(was) * (1.0f - alpha) +
                                                                           static_cast<float>(now) * alpha));
                };
                // Alphas add up instead of being mixed, so repeated painting makes a pixel more
                // opaque. The cap keeps the sum within a byte: 230 and 51 would make 281 and are
                // stored as 255.
                const float newAlpha = std::min(255.0f, (static_cast<float>(old.a) / 255.0f + alpha) * 255.0f);
                texture.Set(cell.x, cell.y,
                            Engine::Color32{blend(old.r, color.r), blend(old.g, color.g), blend(old.b, color.b),
                                            static_cast<uint8_t>(Engine::MathCs::TruncToInt(newAlpha))});
            }
        }

        // Pairs areas and colours by index and stops at the shorter list. Later areas overwrite
        // earlier ones where they overlap.
        void DrawAreas(MapGraph::PixelBuffer& texture, const std::vector<MapGraph::Area>& areasData,
                       const std::vector<Engine::Color32>& colors)
        {
            for (size_t i = 0; i < areasData.size() && i < colors.size(); ++i)
                DrawArea(texture, areasData[i], colors[i], false);
        }

        // Overwrites the border pixels, alpha included, and leaves the inside of the area as it
        // is.
        void DrawAreaBorderPoints(MapGraph::PixelBuffer& texture, const MapGraph::Area& area, Engine::Color32 color)
        {
            for (const auto& cell : area.BorderCells())
                texture.Set(cell.x, cell.y, color);
        }
    } // namespace Extensions
} // namespace Geodrift::Experiments::DovenForge::Scripts
