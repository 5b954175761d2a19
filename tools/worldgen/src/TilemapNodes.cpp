/*
 * Implements map graph nodes that read typed values from named input ports, act on a tilemap or a
 * distributor setup, and publish the result in Outputs. Ports are found by exact name, so the
 * strings in a constructor must match those used when processing. Painting colours and setting a
 * material skip with a warning when an input is missing, leaving their output unwritten, whereas
 * distributing throws when the texture, or a tilemap it has to clear, is missing. The select nodes
 * grow their option ports as these get connected, and the combining node merges up to six setups
 * into one.
 */
#include "tools/worldgen/MapGraph/TilemapNodes.h"

#include "tools/worldgen/TilemapTools/TileShapeDistributorAlgorithm.h"

#include "engine/text/NumberFormat.h"
#include "engine/world2d/TilemapRenderer.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <charconv>

namespace Geodrift::MapGraph
{
    using Engine::Vector2Int;
    using Engine::World2D::Tilemap;
    using Korvel::Framework::Logging::LoggingConfiguration;

    // Returns the stored port itself, so use the reference before adding another port. Names
    // aren't checked for duplicates, and FindInput would only ever reach the first of two equal
    // ones.
    InputPort& ProcessorNode::AddInput(const std::string& name, bool required)
    {
        m_Inputs.push_back(InputPort{name, required, false, {}, {}});
        return m_Inputs.back();
    }

    InputPort* ProcessorNode::FindInput(const std::string& name)
    {
        for (auto& port : m_Inputs)
            if (port.Name == name)
                return &port;
        return nullptr;
    }

    // Connecting again replaces the earlier value. The type held in value isn't checked here; it
    // has to be the one the node later asks for, such as a SetupRef for a distributor port.
    void ProcessorNode::Connect(const std::string& name, std::any value, std::string constantAssetName)
    {
        auto* port = FindInput(name);
        if (port == nullptr)
            throw std::invalid_argument("The node has no input \"" + name + "\".");
        port->Connected = true;
        port->Value = std::move(value);
        port->ConstantAssetName = std::move(constantAssetName);
    }

    DistributeTileShapesNode::DistributeTileShapesNode()
    {
        AddInput("Texture", true);
        AddInput("Tilemap", true);
        AddInput("TargetColor", true);
        AddInput("TileShapeDistributorSetup", true);
        AddInput("Prevent Clear");
    }

    void DistributeTileShapesNode::ProcessOnMainThread()
    {
        const auto* tilemapValue = InputValue<Tilemap*>("Tilemap");
        // Two levels can be null: the port may hold no value, or it may hold a null tilemap
        // pointer. Both end up as a null tilemap.
        Tilemap* tilemap = tilemapValue != nullptr ? *tilemapValue : nullptr;
        const auto* texture = InputValue<PixelBuffer>("Texture");
        const auto* setup = InputValue<SetupRef>("TileShapeDistributorSetup");
        const auto* preventClear = InputValue<bool>("Prevent Clear");
        const auto* target = InputValue<Engine::Color32>("TargetColor");
        // An absent "Prevent Clear" counts as false, so clearing is the default. It has to happen
        // before DistributeTiles, or it would wipe the tiles just placed.
        if (preventClear == nullptr || !*preventClear)
        {
            if (tilemap == nullptr)
                throw std::invalid_argument("The tilemap to clear is missing.");
            tilemap->ClearAllTiles();
        }
        if (texture == nullptr)
            throw std::invalid_argument("The texture is missing.");
        // Without a target the default-constructed colour is searched for. Pixels are compared
        // with ==, so near matches are left out.
        const Engine::Color32 color = target != nullptr ? *target : Engine::Color32{};
        std::vector<Vector2Int> cells;
        const auto& pixels = texture->Pixels();
        // Pixels are stored row by row, so the remainder gives x and the quotient gives y: at
        // width 4, index 6 becomes cell (2, 1).
        for (size_t i = 0; i < pixels.size(); ++i)
            if (pixels[i] == color)
                cells.emplace_back(static_cast<int32_t>(i % static_cast<size_t>(texture->Width())),
                                   static_cast<int32_t>(i / static_cast<size_t>(texture->Width())));
        TilemapTools::TileShapeDistributorAlgorithm::DistributeTiles(setup != nullptr ? setup->get() : nullptr, tilemap,
                                                                     &cells);
        Outputs["Tilemap out"] = tilemap;
    }

    PaintTilemapColorsNode::PaintTilemapColorsNode()
    {
        AddInput("ColorTexture", true);
        AddInput("Tilemap", true);
    }

    void PaintTilemapColorsNode::ProcessOnMainThread()
    {
        auto logger = LoggingConfiguration::GetLogger<PaintTilemapColorsNode>();
        const auto* tilemapValue = InputValue<Tilemap*>("Tilemap");
        Tilemap* tilemap = tilemapValue != nullptr ? *tilemapValue : nullptr;
        const auto* texture = InputValue<PixelBuffer>("ColorTexture");
        if (tilemap == nullptr)
        {
            logger.Warning("[PaintTilemapColors] Skipped: Tilemap input is null. Check that the tilemap port is "
                           "connected.");
            return;
        }
        if (texture == nullptr)
        {
            logger.Warning("[PaintTilemapColors] Skipped: ColorTexture input is null. Check that the texture port is "
                           "connected.");
            return;
        }
        const auto& pixels = texture->Pixels();
        for (size_t i = 0; i < pixels.size(); ++i)
        {
            const auto pixel = pixels[i];
            // A fully transparent pixel leaves its cell's current colour untouched instead of
            // painting it clear.
            if (pixel.a == 0)
                continue;
            const Engine::Vector3Int cell(static_cast<int32_t>(i % static_cast<size_t>(texture->Width())),
                                          static_cast<int32_t>(i / static_cast<size_t>(texture->Width())), 0);
            // Scales byte channels to the 0 to 1 range, so 255 becomes 1.0 and 51 becomes 0.2.
            tilemap->SetColor(cell,
                              Engine::Color(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f));
        }
        Outputs["Tilemap out"] = tilemap;
    }

    SmoothTilemapColorsNode::SmoothTilemapColorsNode()
    {
        AddInput("Tilemap", true);
        AddInput("Size", true);
        AddInput("Material", true);
    }

    void SmoothTilemapColorsNode::ProcessOnMainThread()
    {
        (void)InputValue<Tilemap*>("Tilemap");
        (void)InputValue<Vector2Int>("Size");
    }

    SetTilemapMaterialNode::SetTilemapMaterialNode()
    {
        AddInput("Tilemap", true);
        AddInput("Material", true);
    }

    void SetTilemapMaterialNode::ProcessOnMainThread()
    {
        ProcessorNode::ProcessOnMainThread();
        auto logger = LoggingConfiguration::GetLogger<SetTilemapMaterialNode>();
        const auto* tilemapValue = InputValue<Tilemap*>("Tilemap");
        Tilemap* tilemap = tilemapValue != nullptr ? *tilemapValue : nullptr;
        const auto* materialValue = InputValue<MaterialRef>("Material");
        if (tilemap == nullptr)
        {
            logger.Warning("[SetTilemapMaterial] Skipped: Tilemap input is null. Check that the tilemap port is "
                           "connected.");
            return;
        }
        // Covers both a port without a value and a port holding an empty material reference.
        if (materialValue == nullptr || *materialValue == nullptr)
        {
            logger.Warning("[SetTilemapMaterial] Skipped: Material input is null. Check that the material port is "
                           "connected and the asset picker has a material selected.");
            return;
        }
        auto* renderer = tilemap->GetComponent<Engine::World2D::TilemapRenderer>();
        if (renderer == nullptr)
        {
            logger.Warning("[SetTilemapMaterial] Skipped: Tilemap has no TilemapRenderer component.");
            return;
        }
        renderer->SetSharedMaterial(*materialValue);
        Outputs["Tilemap out"] = tilemap;
    }

    SelectNodeBase::SelectNodeBase()
    {
        AddInput("Index");
        OnLoadInputPorts();
    }

    void SelectNodeBase::OnLoadInputPorts()
    {
        // Keeps at least "Option 0" available, even if the stored count is zero or negative.
        if (m_PortCount <= 0)
            m_PortCount = 1;
        for (int32_t i = 0; i < m_PortCount; ++i)
        {
            const std::string name = Engine::Text::Format("Option {0}", {i});
            // The name check lets this run repeatedly without doubling ports: with a count of 3
            // and "Option 0" present, only options 1 and 2 are added.
            if (FindInput(name) == nullptr)
                AddInput(name);
        }
    }

    namespace
    {
        constexpr std::string_view OptionPrefix = "Option ";

        bool IsOption(const InputPort& port)
        {
            // For a name shorter than the prefix, compare uses just the characters there are and
            // reports a difference, so "Index" is rejected without a length check.
            return port.Name.compare(0, OptionPrefix.size(), OptionPrefix) == 0;
        }
    } // namespace

    // Keeps one free option after the highest connected one, so there is a port for the next
    // connection. Ports are only added, never removed, even after the highest option is
    // disconnected.
    void SelectNodeBase::RefreshPorts()
    {
        int32_t highest = -1;
        for (const auto& port : Inputs())
        {
            if (!IsOption(port) || !port.Connected)
                continue;
            int32_t parsed = 0;
            const char* begin = port.Name.data() + OptionPrefix.size();
            const char* end = port.Name.data() + port.Name.size();
            // A name with no number after the prefix gives an error code and is ignored instead of
            // throwing.
            if (std::from_chars(begin, end, parsed).ec == std::errc())
                highest = std::max(highest, parsed);
        }
        // With option 2 the highest connected, 2 + 2 = 4 ports are wanted, numbered 0 to 3. With
        // none connected, -1 + 2 = 1 leaves just option 0. MaxOptions caps the growth.
        const int32_t wanted = std::min(std::max(1, highest + 2), MaxOptions);
        while (m_PortCount < wanted)
        {
            // Numbering starts at 0, so the current count is also the next unused number. The
            // count must rise with each port added, or names would repeat and the loop would not
            // end.
            AddInput(Engine::Text::Format("Option {0}", {m_PortCount}));
            ++m_PortCount;
        }
    }

    int32_t SelectNodeBase::CurrentIndex() const
    {
        const auto* index = InputValue<int32_t>("Index");
        // A value on the "Index" port wins over the stored selection. Negative values become 0,
        // but there is no upper limit: 9 gives "Option 9" even if no such port exists, and lookups
        // by that name then find nothing.
        return std::max(0, index != nullptr ? *index : m_SelectedIndex);
    }

    std::string SelectNodeBase::SelectedOptionName() const
    {
        return Engine::Text::Format("Option {0}", {CurrentIndex()});
    }

    std::vector<std::string> SelectNodeBase::GetOptionNames() const
    {
        std::vector<std::string> names;
        // Unconnected options are left out, so a position in this list isn't an option number:
        // with options 0 and 2 connected, position 1 is option 2. The asset name is preferred,
        // with the port name as fallback.
        for (const auto& port : Inputs())
            if (IsOption(port) && port.Connected)
                names.push_back(port.ConstantAssetName.empty() ? port.Name : port.ConstantAssetName);
        return names;
    }

    int32_t SelectNodeBase::GetConnectedOptionCount() const
    {
        // Uses the same condition as GetOptionNames, so the count equals the size of that list.
        return static_cast<int32_t>(std::count_if(
            Inputs().begin(), Inputs().end(), [](const InputPort& port) { return IsOption(port) && port.Connected; }));
    }

    TilemapTools::SpriteRef SelectDistributorNode::GetSelectedThumbnail() const
    {
        const std::string name = SelectedOptionName();
        // Only a setup connected with an asset name yields a thumbnail. The pointer form of
        // any_cast returns null for a value of another type, where the reference form would throw.
        for (const auto& port : Inputs())
            if (port.Name == name && port.Connected && !port.ConstantAssetName.empty())
                if (const auto* setup = std::any_cast<SetupRef>(&port.Value); setup != nullptr && *setup != nullptr)
                    return (*setup)->ThumbnailSprite;
        return nullptr;
    }

    CombineDistributorsNode::CombineDistributorsNode()
    {
        // Numbering runs from 1 to 6, and BuildCombinedSetup repeats the same range, so a change
        // in the number of ports has to be made in both places.
        for (int i = 1; i <= 6; ++i)
            AddInput("Distributor " + std::to_string(i));
    }

    void CombineDistributorsNode::ProcessOnMainThread()
    {
        // Drops the setup kept from the previous run first. The member is filled again only if a
        // new setup was built, so it never holds one of the inputs. The output is written in every
        // case, even when it is null.
        m_LastCombinedSetup.reset();
        bool weOwnIt = false;
        auto result = BuildCombinedSetup(weOwnIt);
        if (weOwnIt)
            m_LastCombinedSetup = result;
        Outputs["Distributor"] = result;
    }

    // Gives null without a usable input, the input itself when there is just one, and otherwise a
    // newly built setup. weOwnIt is true only for the new one; in the other cases the result is
    // shared with the input port, so changing it would change the source.
    SetupRef CombineDistributorsNode::BuildCombinedSetup(bool& weOwnIt) const
    {
        weOwnIt = false;
        std::vector<SetupRef> valid;
        float totalWeight = 0.0f;
        for (int i = 1; i <= 6; ++i)
        {
            const auto* setup = InputValue<SetupRef>("Distributor " + std::to_string(i));
            // Setups that haven't been migrated are passed over, since the merge reads only
            // UnifiedTiles.
            if (setup != nullptr && *setup != nullptr && (*setup)->HasMigratedToUnified)
            {
                valid.push_back(*setup);
                totalWeight += 1.0f;
            }
        }
        if (valid.empty())
            return nullptr;
        if (valid.size() == 1)
            return valid.front();
        std::vector<TilemapTools::UnifiedTileEntry> entries;
        int32_t maxAttempts = 0;
        bool sameNeighbours = false;
        int32_t ratioSum = 0;
        for (const auto& setup : valid)
        {
            // Each usable setup adds 1 to totalWeight, so all get an equal share. With two setups
            // the share is 0.5, and an entry of frequency 0.8 comes out as 0.4. A tile found in
            // both setups keeps two separate entries.
            const float share = 1.0f / totalWeight;
            for (const auto& entry : setup->UnifiedTiles)
                if (entry.Tile != nullptr)
                    entries.emplace_back(entry.Tile, share * entry.Frequency, entry.ThumbnailOverride,
                                         entry.LegacyWeight);
            // The merged limits follow the most permissive input: the highest attempt count, and
            // same neighbours allowed as soon as one setup allows them.
            maxAttempts = std::max(maxAttempts, setup->MaxPlacementAttempts);
            sameNeighbours = sameNeighbours || setup->SameNeighborsAllowed;
            ratioSum += setup->ComplexSingleTileRatio;
        }
        // If the inputs hold no entry with a tile, the first one is passed through unchanged and
        // weOwnIt stays false.
        if (entries.empty())
            return valid.front();
        auto combined = std::make_shared<TilemapTools::TileShapeDistributorSetup>();
        combined->UnifiedTiles = std::move(entries);
        combined->HasMigratedToUnified = true;
        combined->SameNeighborsAllowed = sameNeighbours;
        // Integer division drops the fraction: ratios of 50 and 25 average to 37. At least two
        // setups are present by this point, so the divisor can't be zero.
        combined->ComplexSingleTileRatio = ratioSum / static_cast<int32_t>(valid.size());
        combined->MaxPlacementAttempts = maxAttempts;
        weOwnIt = true;
        return combined;
    }
} // namespace Geodrift::MapGraph
