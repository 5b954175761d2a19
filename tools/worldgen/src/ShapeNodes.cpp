/*
 * Implements graph nodes that paint, blur, smooth and mark up map textures. Each Process reads its
 * inputs by name, works on a texture held in the node and publishes the result in Outputs under
 * fixed names. The two noise nodes take their offset from SeedStep before doing anything else, and
 * NoiseAt turns cell positions into noise samples. Textures and masks share one row-by-row cell
 * index, index = y * width + x, which the helpers and loops convert to and from coordinates.
 * RandomPointsWithDistanceNode draws its cells from a FastDataStructure, and ObjectPlacementNode
 * peels an area into rings and colours them.
 */
#include "tools/worldgen/Segments/ShapeNodes.h"

#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/MapGraph/TextureNodes.h"
#include "tools/worldgen/Segments/ConnectionNodes.h"
#include "tools/worldgen/Segments/PathfindingMapGraph.h"

#include "engine/anim/PerlinNoise.h"
#include "engine/core/MathCs.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace Geodrift::MapGraph
{
    using Engine::Color32;
    using Engine::Vector2Int;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Returns a reference to the input's own value, so callers that change it, as the texture
        // nodes do, must first copy it into a member. An input without a value of type T ends the
        // node with an exception.
        template <typename T> const T& Required(const ProcessorNode& node, const std::string& name)
        {
            const T* value = node.InputValue<T>(name);
            if (value == nullptr)
                throw std::invalid_argument("The input \"" + name + "\" is not connected.");
            return *value;
        }

        // A missing input gives a value-initialised T, so numbers fall back to 0.
        template <typename T> T Optional(const ProcessorNode& node, const std::string& name)
        {
            const T* value = node.InputValue<T>(name);
            return value != nullptr ? *value : T{};
        }

        // The run's source restarted from "RNG State" when that is connected; its next draw
        // over 10000 is the offset into the noise.
        float SeedStep(ProcessorNode& node)
        {
            const int32_t* state = node.InputValue<int32_t>("RNG State");
            // Without a run, a new generator is seeded from the state or from 0, so equal inputs
            // give equal offsets.
            if (node.Run == nullptr)
                return static_cast<float>(
                           Korvel::Framework::Core::Randomization::SeedRandom(state != nullptr ? *state : 0).Next()) /
                       10000.0f;
            // Setting the state changes the generator of the whole run, so nodes that draw from it
            // later continue from this point too. When nothing is connected, the offset depends on
            // how many draws came before.
            if (state != nullptr)
                node.Run->SetRandomState(*state);
            return static_cast<float>(node.Run->NextInt()) / 10000.0f;
        }

        // Adds the coordinates before scaling, so neighbouring map pieces join without a seam:
        // with a width of 64, cell 0 at coordinate 64 samples the same point as cell 64 at
        // coordinate 0. With a scale of 4, cell 16 at coordinate 0 samples 4 * 16 / 64 = 1 plus
        // the seed. Width and height must not be zero, which holds because callers sample only
        // inside their cell loops.
        float NoiseAt(int32_t x, int32_t y, int32_t width, int32_t height, Vector2Int coordinates, float scale,
                      float seed)
        {
            return Engine::PerlinNoise::At(
                scale * static_cast<float>(x + coordinates.x) / static_cast<float>(width) + seed,
                scale * static_cast<float>(y + coordinates.y) / static_cast<float>(height) + seed);
        }

        // A connected input wins over the run's own "Size" input. If neither exists, 64 by 64 is
        // returned and found is false, which leaves it to the caller whether to report it.
        Vector2Int SizeOf(const ProcessorNode& node, bool& found)
        {
            found = true;
            if (const auto* size = node.InputValue<Vector2Int>("Size"))
                return *size;
            if (node.Run != nullptr && node.Run->HasInput("Size"))
                return node.Run->Input<Vector2Int>("Size");
            found = false;
            return {64, 64};
        }

        // Returns null for an empty id, a missing run or colour table, and an unknown id, so
        // callers need only one test. The pointer refers to the entry in the run's table.
        const Color32* NamedColor(const ProcessorNode& node, const std::string& id)
        {
            if (id.empty() || node.Run == nullptr || node.Run->Colors == nullptr)
                return nullptr;
            const auto found = node.Run->Colors->find(id);
            return found != node.Run->Colors->end() ? &found->second : nullptr;
        }

        // Widens each side before multiplying, so large textures do not overflow int32_t, and
        // treats negative sides as 0.
        size_t Cells(int32_t width, int32_t height)
        {
            return static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height));
        }

        void SetAt(PixelBuffer& buffer, size_t index, Color32 color)
        {
            const auto width = static_cast<size_t>(buffer.Width());
            buffer.Set(static_cast<int32_t>(index % width), static_cast<int32_t>(index / width), color);
        }
    } // namespace

    LayerShapeGeneratorNode::LayerShapeGeneratorNode()
    {
        AddInput("Size");
        AddInput("Reference Texture");
        AddInput("Coordinates");
        AddInput("RNG State");
    }

    Vector2Int LayerShapeGeneratorNode::GetSize() const
    {
        bool found = false;
        const Vector2Int size = SizeOf(*this, found);
        if (!found)
            LoggingConfiguration::GetLogger<LayerShapeGeneratorNode>().Error(
                "{}", "[LayerShapeGeneratorNode:" + Id +
                          "] Size not connected and no 'Size' input parameter found in graph.");
        return size;
    }

    void LayerShapeGeneratorNode::Process()
    {
        // Drawn before the empty-shape exit below, so switching that option does not shift the
        // random sequence seen by later nodes.
        const float seed = SeedStep(*this);
        const Vector2Int size = GetSize();
        m_TextureData = PixelBuffer(size.x, size.y);
        Mask mask(std::max(0, size.x), std::max(0, size.y));
        const bool maskWanted = ConnectedOutputs.count("Mask") != 0;
        if (m_OutputEmptyShape)
        {
            // Cells are cleared explicitly, and only when something reads the mask. The "Mask"
            // output is set in either case.
            if (maskWanted)
                for (size_t i = 0; i < Cells(size.x, size.y); ++i)
                    mask.SetMaskedAt(static_cast<int64_t>(i), false);
            Outputs["Layer Shape"] = m_TextureData;
            Outputs["Mask"] = mask;
            return;
        }

        const auto coordinates = Optional<Vector2Int>(*this, "Coordinates");
        // Without a valid colour the shape is still generated, but in fully transparent pixels, so
        // the mask built from it stays empty.
        Color32 fillColor{0, 0, 0, 0};
        if (const Color32* named = NamedColor(*this, m_NamedColorId))
            fillColor = *named;
        else
            LoggingConfiguration::GetLogger<LayerShapeGeneratorNode>().Warning(
                "{}", Tag() + "No valid Layer Color selected.");

        if (m_GenerationMode == ShapeGenerationMode::ErodeFromColor)
            GenerateErodeFromColor(size.x, size.y, coordinates, seed, fillColor);
        else
            GeneratePerlinNoise(size.x, size.y, coordinates, seed, fillColor);

        // The mask is taken from the finished pixels, not from the noise, so a fill colour with
        // alpha 0 masks nothing.
        if (maskWanted)
            for (size_t i = 0; i < m_TextureData.Pixels().size(); ++i)
                mask.SetMaskedAt(static_cast<int64_t>(i), m_TextureData.Pixels()[i].a != 0);
        Outputs["Layer Shape"] = m_TextureData;
        Outputs["Mask"] = mask;
    }

    void LayerShapeGeneratorNode::GeneratePerlinNoise(int32_t width, int32_t height, Vector2Int coordinates, float seed,
                                                      Color32 fillColor)
    {
        // A percentage of 40 gives a threshold of 0.4, and each cell whose noise is at or below it
        // is filled. The setting limits the noise value, so the share of filled cells only roughly
        // follows it.
        const float threshold = m_FillPercentage / 100.0f;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (NoiseAt(x, y, width, height, coordinates, m_Scale, seed) <= threshold)
                    m_TextureData.Set(x, y, fillColor);
    }

    void LayerShapeGeneratorNode::GenerateErodeFromColor(int32_t width, int32_t height, Vector2Int coordinates,
                                                         float seed, Color32 fillColor)
    {
        auto logger = LoggingConfiguration::GetLogger<LayerShapeGeneratorNode>();
        const InputPort* port = FindInput("Reference Texture");
        // Tests the connection apart from the value so that the log can tell a missing link from a
        // link that delivers nothing. Each early return here leaves the texture as Process created
        // it.
        if (port == nullptr || !port->Connected)
        {
            logger.Error("{}", Tag() + "Reference Texture input is not connected. Connect a composite texture for "
                                       "Erode mode.");
            return;
        }
        const auto* reference = InputValue<PixelBuffer>("Reference Texture");
        if (reference == nullptr || reference->Pixels().empty())
        {
            logger.Error("{}", Tag() + "Reference Texture is null.");
            return;
        }
        const Color32* referenceColor = NamedColor(*this, m_ReferenceColorId);
        if (referenceColor == nullptr)
        {
            logger.Warning("{}", Tag() + "No valid Reference Color selected for erode mode.");
            return;
        }

        // Edge steps to the reference colour, capped one beyond the band.
        const float cap = static_cast<float>(static_cast<int64_t>(m_ErodeOut) + 1);
        const size_t count = Cells(width, height);
        std::vector<float> distance(count, cap);
        // Cells are paired by index, so the reference needs the same width for positions to match.
        // Its extra pixels are ignored, and cells it does not cover keep the cap.
        for (size_t i = 0; i < count && i < reference->Pixels().size(); ++i)
            if (ColorsMatch(reference->Pixels()[i], *referenceColor))
                distance[i] = 0.0f;
        const auto at = [&](int32_t x, int32_t y) -> float&
        { return distance[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; };
        // Lowers a cell to one more than its cheapest side neighbour. Diagonals are not looked at,
        // so a diagonal neighbour of a reference cell ends at distance 2.
        const auto relax = [&](int32_t x, int32_t y)
        {
            float& d = at(x, y);
            if (x > 0)
                d = std::min(d, at(x - 1, y) + 1.0f);
            if (x + 1 < width)
                d = std::min(d, at(x + 1, y) + 1.0f);
            if (y > 0)
                d = std::min(d, at(x, y - 1) + 1.0f);
            if (y + 1 < height)
                d = std::min(d, at(x, y + 1) + 1.0f);
        };
        // Cells are updated in place, so the forward sweep carries distances towards larger x and
        // y within one pass, and the backward sweep carries them towards smaller ones. Values only
        // ever fall from the cap.
        for (int64_t round = 0; round < static_cast<int64_t>(m_ErodeOut) + 1; ++round)
        {
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x)
                    relax(x, y);
            for (int32_t y = height - 1; y >= 0; --y)
                for (int32_t x = width - 1; x >= 0; --x)
                    relax(x, y);
        }

        const bool edgeNoise = m_EdgeNoiseIntensity > 0.0f && m_EdgeNoiseScale > 0.0f;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
            {
                const float d = at(x, y);
                // The exact comparison works because reference cells are set to 0 and the other
                // distances are whole steps, which float holds exactly at this size. These cells
                // are filled only when m_ErodeIn is 0.
                if (d == 0.0f)
                {
                    if (m_ErodeIn == 0)
                        m_TextureData.Set(x, y, fillColor);
                    continue;
                }
                // Maps the noise from 0..1 to -1..1 and scales it by the band width. With
                // m_ErodeOut = 4, an intensity of 0.5 and noise of 0.75, the offset is 0.5 * 0.5 *
                // 4 = 1, so a cell at distance 4 counts as 5 and drops out of the band.
                const float offset =
                    edgeNoise ? m_EdgeNoiseIntensity *
                                    (2.0f * NoiseAt(x, y, width, height, coordinates, m_EdgeNoiseScale, seed) - 1.0f) *
                                    static_cast<float>(m_ErodeOut)
                              : 0.0f;
                // The lower bound matters once noise is added: a negative offset can push a cell
                // next to the reference to 0 or below, which leaves a gap there.
                if (d + offset > 0.0f && d + offset <= static_cast<float>(m_ErodeOut))
                    m_TextureData.Set(x, y, fillColor);
            }
    }

    PerlinColoredTextureNode::PerlinColoredTextureNode()
    {
        AddInput("Size");
        AddInput("Coordinates");
        AddInput("RNG State");
    }

    Vector2Int PerlinColoredTextureNode::GetSize() const
    {
        bool found = false;
        return SizeOf(*this, found);
    }

    void PerlinColoredTextureNode::Process()
    {
        // Drawn even when a single layer needs no noise, so the layer count does not affect the
        // random numbers left for later nodes.
        const float seed = SeedStep(*this);
        const Vector2Int size = GetSize();
        const auto coordinates = Optional<Vector2Int>(*this, "Coordinates");
        m_TextureData = PixelBuffer(size.x, size.y);
        const int32_t layers = LayerCount();
        // The floor of 0.01 keeps the divisors below above zero, even when all the fills are 0.
        const float f1 = std::max(m_Fill1, 0.01f);
        const float f2 = std::max(m_Fill2, 0.01f);
        const float f3 = std::max(m_Fill3, 0.01f);
        for (int32_t y = 0; y < size.y; ++y)
            for (int32_t x = 0; x < size.x; ++x)
            {
                if (layers == 1)
                {
                    m_TextureData.Set(x, y, m_Color1);
                    continue;
                }
                const float noise = NoiseAt(x, y, size.x, size.y, coordinates, m_NoiseScale, seed);
                // Fills are relative weights, not percentages. With weights 1, 1 and 2 the
                // three-colour limits are 1 / 4 = 0.25 and 2 / 4 = 0.5, so noise of 0.3 takes the
                // second colour.
                if (layers == 2)
                    m_TextureData.Set(x, y, noise < f1 / (f1 + f2) ? m_Color1 : m_Color2);
                else
                    m_TextureData.Set(x, y,
                                      noise < f1 / (f1 + f2 + f3)          ? m_Color1
                                      : noise < (f1 + f2) / (f1 + f2 + f3) ? m_Color2
                                                                           : m_Color3);
            }
        if (m_BlurRadius >= 1 && m_BlurPasses >= 1)
            ApplyBlur(m_TextureData, m_BlurRadius, m_BlurPasses);
        Outputs["Colored Texture"] = m_TextureData;
    }

    // Replaces each pixel by the mean of the square around it, once per pass. The radius is
    // limited to 64 and the passes to 8, so extreme settings cannot make the work grow without
    // bound.
    void PerlinColoredTextureNode::ApplyBlur(PixelBuffer& texture, int32_t radius, int32_t passes)
    {
        const int32_t r = std::clamp(radius, 1, 64);
        const int32_t width = texture.Width();
        const int32_t height = texture.Height();
        // One extra column, and below one extra row, stay zero, so the first cells can read their
        // left and upper neighbours without a bounds test. Later passes overwrite the other
        // entries and need no reset.
        const auto stride = static_cast<size_t>(width) + 1;
        // Summed-area tables give each square's channel sums at once; the sums and so the
        // truncated means are those of adding the square up cell by cell.
        std::array<std::vector<int64_t>, 4> sums;
        for (auto& table : sums)
            table.assign(stride * (static_cast<size_t>(height) + 1), 0);
        for (int32_t pass = 0; pass < std::clamp(passes, 1, 8); ++pass)
        {
            const PixelBuffer scratch = texture;
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x)
                {
                    const Color32 c = scratch.Get(x, y);
                    const std::array<int64_t, 4> channels{c.r, c.g, c.b, c.a};
                    const size_t cell = (static_cast<size_t>(y) + 1) * stride + static_cast<size_t>(x) + 1;
                    for (size_t k = 0; k < 4; ++k)
                        sums[k][cell] =
                            channels[k] + sums[k][cell - 1] + sums[k][cell - stride] - sums[k][cell - stride - 1];
                }
            // Runs only after the tables are complete. They hold all that this step reads, so
            // writing into texture cannot disturb the means still to come.
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x)
                {
                    // The square is cut off at the borders and its end is exclusive. At the corner
                    // (0, 0) with a radius of 1 it spans 0 to 2 on both axes, so 4 cells are
                    // averaged instead of 9.
                    const auto x0 = static_cast<size_t>(std::max(0, x - r));
                    const auto x1 = static_cast<size_t>(std::min(width - 1, x + r)) + 1;
                    const auto y0 = static_cast<size_t>(std::max(0, y - r));
                    const auto y1 = static_cast<size_t>(std::min(height - 1, y + r)) + 1;
                    const auto count = static_cast<int64_t>((x1 - x0) * (y1 - y0));
                    std::array<uint8_t, 4> mean{};
                    for (size_t k = 0; k < 4; ++k)
                    {
                        const auto& t = sums[k];
                        // The corner block is subtracted twice, with the strip above and with the
                        // strip to the left, so it is added back once.
                        const int64_t sum =
                            t[y1 * stride + x1] - t[y0 * stride + x1] - t[y1 * stride + x0] + t[y0 * stride + x0];
                        mean[k] = static_cast<uint8_t>(sum / count);
                    }
                    texture.Set(x, y, {mean[0], mean[1], mean[2], mean[3]});
                }
        }
    }

    RandomPointsWithDistanceNode::RandomPointsWithDistanceNode()
    {
        AddInput("Texture", true);
        AddInput("Mask");
        AddInput("Draw Color");
        AddInput("Point Count");
        AddInput("Radius");
    }

    void RandomPointsWithDistanceNode::Process()
    {
        textureData = Required<PixelBuffer>(*this, "Texture");
        const int32_t width = textureData.Width();
        const int32_t height = textureData.Height();
        const size_t count = Cells(width, height);
        FastDataStructure candidates;
        std::optional<Mask> mask;
        if (const auto* givenMask = InputValue<Mask>("Mask"))
        {
            mask = *givenMask;
            // Cells already set in the given mask can never be picked. The copy above becomes the
            // output, so old and new marks end up together.
            for (size_t i = 0; i < count; ++i)
                if (!givenMask->IsMaskedAt(static_cast<int64_t>(i)))
                    candidates.Add(static_cast<int32_t>(i));
        }
        else
        {
            for (size_t i = 0; i < count; ++i)
                candidates.Add(static_cast<int32_t>(i));
            // With no mask given, one is built only if the output is in use; otherwise "Mask" is
            // not published by this run.
            if (ConnectedOutputs.count("Mask") != 0)
            {
                mask.emplace(width, height);
                for (size_t i = 0; i < count; ++i)
                    mask->SetMaskedAt(static_cast<int64_t>(i), false);
            }
        }

        const Color32* given = InputValue<Color32>("Draw Color");
        const Color32 drawColor = given != nullptr ? *given : Color32{0, 0, 0, 0};
        const auto pointCount = Optional<int32_t>(*this, "Point Count");
        const auto radius = Optional<int32_t>(*this, "Radius");
        std::vector<Vector2Int> placements;
        placements.reserve(static_cast<size_t>(std::max(0, pointCount)));
        // Stops early when the candidates run out, so fewer points than requested may be placed. A
        // missing "Point Count" counts as 0 and leaves the texture unchanged.
        for (int32_t n = 0; n < pointCount && candidates.Count() > 0; ++n)
        {
            const int32_t i = candidates.GetRandomElement();
            // The width cannot be 0 here, because an empty texture gives no candidates and the
            // loop does not start.
            const Vector2Int cell{i % width, i / width};
            textureData.Set(cell.x, cell.y, drawColor);
            candidates.Remove(i);
            // Removing the surrounding cells from the candidates is what keeps later points at a
            // distance. Indexes that are already gone do no harm, since Remove just returns false
            // for them.
            for (const int32_t near : GetIndexesInCircle(cell, radius, width, height))
                candidates.Remove(near);
            // Only the chosen cell is marked. Cells blocked by the radius stay unmarked in the
            // output.
            if (mask)
                mask->SetMaskedAt(i, true);
            placements.push_back(cell);
        }
        Outputs["Texture"] = textureData;
        if (mask)
            Outputs["Mask"] = *mask;
        Outputs["Placements"] = placements;
    }

    ObjectPlacementNode::ObjectPlacementNode()
    {
        // The inputs declared with true are the ones Process reads through Required, so the two
        // lists must be kept in step.
        AddInput("Texture", true);
        AddInput("Areas", true);
        AddInput("AreaIndex", true);
        AddInput("connection points");
        AddInput("1x1 object cound");
        AddInput("2x2 object cound");
        AddInput("3x3 object cound");
        AddInput("5x3 object cound");
    }

    void ObjectPlacementNode::Process()
    {
        textureData = Required<PixelBuffer>(*this, "Texture");
        const auto& areas = Required<std::vector<Area>>(*this, "Areas");
        const auto index = Required<int32_t>(*this, "AreaIndex");
        // The negative test must come before the cast, which would turn -1 into a huge unsigned
        // value and make the message below the only clue.
        if (index < 0 || static_cast<size_t>(index) >= areas.size())
            throw std::out_of_range("The area index " + std::to_string(index) + " is outside the " +
                                    std::to_string(areas.size()) + " areas.");
        CalculateBorderDistance(areas[static_cast<size_t>(index)]);
        Outputs["Texture"] = textureData;
    }

    void ObjectPlacementNode::CalculateBorderDistance(const Area& area)
    {
        // Collects border cells whose neighbour at y + 1 lies outside the area. This uses the full
        // area, before any ring is taken off.
        std::vector<Vector2Int> topEdge;
        for (const Vector2Int cell : area.BorderCells())
            if (!area.Contains({cell.x, cell.y + 1}))
                topEdge.push_back(cell);

        std::vector<std::vector<Vector2Int>> layers;
        Area current = area;
        // Takes off the outer ring, stores it and repeats with what is left, so layers[0] is the
        // outline and later entries lie further in. Each round must remove at least one cell,
        // otherwise the loop would not end.
        while (current.Count() > 0)
        {
            std::vector<Vector2Int> layer = current.BorderCells();
            const CellSet peeled(layer.begin(), layer.end());
            std::vector<Vector2Int> rest;
            for (const Vector2Int cell : current.Cells())
                if (peeled.count(cell) == 0)
                    rest.push_back(cell);
            layers.push_back(std::move(layer));
            current = Area(rest);
        }

        // One colour is requested per ring, because the loop below uses the ring number as the
        // index into colors.
        const auto colors = ValidateConnectionsNode::GenerateDistinctColors(static_cast<int32_t>(layers.size()), 0.5f);
        const auto draw = [this](Vector2Int cell, Color32 color)
        {
            // Area cells may lie outside the texture and are then skipped.
            if (textureData.Contains(cell.x, cell.y))
                textureData.Set(cell.x, cell.y, color);
        };
        for (size_t k = 0; k < layers.size(); ++k)
            for (const Vector2Int cell : layers[k])
                draw(cell, colors[k]);
        // Drawn last, so the top edge replaces the ring colour on the cells it shares with the
        // rings.
        for (const Vector2Int cell : topEdge)
            draw(cell, {255, 235, 4, 255});
    }

    SmoothTextureColorsNode::SmoothTextureColorsNode()
    {
        AddInput("Texture", true);
        AddInput("Iterations", true);
        AddInput("Strength", true);
        AddInput("Mask");
    }

    void SmoothTextureColorsNode::Process()
    {
        newTextureData = Required<PixelBuffer>(*this, "Texture");
        const auto iterations = Required<int32_t>(*this, "Iterations");
        const auto strength = Required<float>(*this, "Strength");
        const Mask* mask = InputValue<Mask>("Mask");
        // Each pass reads from scratch and writes to newTextureData, so a cell's result does not
        // depend on neighbours already smoothed in the same pass. With 0 iterations the texture is
        // passed on unchanged.
        PixelBuffer scratch = newTextureData;
        for (int32_t i = 0; i < iterations; ++i)
        {
            SmoothColors(scratch, newTextureData, strength, mask);
            scratch = newTextureData;
        }
        Outputs["Texture"] = newTextureData;
    }

    // On entry newTexture must hold the same pixels as oldTextureData, because skipped cells are
    // not written and keep what is there.
    void SmoothTextureColorsNode::SmoothColors(const PixelBuffer& oldTextureData, PixelBuffer& newTexture,
                                               float smoothPercentage, const Mask* mask) const
    {
        // Strength is a percentage: 50 moves a colour halfway to its neighbours' average, so a red
        // of 0.2 with an average of 0.6 becomes 0.4. Values outside 0 to 100 act like the nearest
        // limit.
        const float t = Engine::MathCs::Clamp01(smoothPercentage / 100.0f);
        const int32_t width = oldTextureData.Width();
        for (size_t i = 0; i < oldTextureData.Pixels().size(); ++i)
        {
            const Color32 old = oldTextureData.Pixels()[i];
            // Transparent and masked cells keep their colour. GetAverageNeighborColor leaves them
            // out as well, so they do not bleed into the cells around them.
            if (old.a == 0 || (mask != nullptr && mask->IsMaskedAt(static_cast<int64_t>(i))))
                continue;
            const auto x = static_cast<int32_t>(i % static_cast<size_t>(width));
            const auto y = static_cast<int32_t>(i / static_cast<size_t>(width));
            const Engine::Color from = old.ToColor();
            const Engine::Color to = GetAverageNeighborColor(oldTextureData, newTexture, x, y, mask);
            SetAt(newTexture, i,
                  Color32::From({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                 from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t}));
        }
    }

    Engine::Color SmoothTextureColorsNode::GetAverageNeighborColor(const PixelBuffer& textureData,
                                                                   const PixelBuffer& newTexture, int32_t x, int32_t y,
                                                                   const Mask* mask)
    {
        static constexpr std::array<Vector2Int, 8> Offsets{
            {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
        const int64_t width = textureData.Width();
        const auto size = static_cast<int64_t>(textureData.Pixels().size());
        Engine::Color sum{0.0f, 0.0f, 0.0f, 1.0f};
        int32_t used = 0;
        for (const Vector2Int offset : Offsets)
        {
            const int64_t index = (static_cast<int64_t>(y) + offset.y) * width + x + offset.x;
            if (index < 0 || index >= size || (mask != nullptr && mask->IsMaskedAt(index)))
                continue;
            const Color32 neighbour = textureData.Pixels()[static_cast<size_t>(index)];
            if (neighbour.a == 0)
                continue;
            const Engine::Color c = neighbour.ToColor();
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++used;
        }
        // Avoids dividing by zero. The cell has not been written in this pass, so its own colour
        // comes back and the blend in SmoothColors leaves it as it was.
        if (used == 0)
            return newTexture.Get(x, y).ToColor();
        const auto n = static_cast<float>(used);
        return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
} // namespace Geodrift::MapGraph
