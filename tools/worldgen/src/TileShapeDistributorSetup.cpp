/*
 * Merges a setup's tile lists into one unified list and answers questions about it: which entries
 * span several cells, which sprite stands for a tile, and how likely equal tiles are to end up
 * side by side. MigrateToUnifiedSystem fills UnifiedTiles from the shape, single-tile and override
 * lists and raises HasMigratedToUnified. The split into complex and single entries stays empty
 * until that flag is set, so the issue checks built on it treat an unmigrated setup as having no
 * tiles. The weight methods, GetTileFrequency and GetTileThumbnail read the older lists directly
 * and work without migration.
 */
#include "tools/worldgen/TilemapTools/TileShapeDistributorSetup.h"

#include "engine/text/NumberFormat.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>

namespace Geodrift::TilemapTools
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    namespace
    {
        bool Contains(std::string_view text, std::string_view word)
        {
            return text.find(word) != std::string_view::npos;
        }

        // Leaving isPublic unset matches a member of either visibility. The result points into the
        // caller's vector, so it must not outlive that vector.
        const SpriteMember* FindMember(const std::vector<SpriteMember>& members, std::string_view name,
                                       std::optional<bool> isPublic = std::nullopt)
        {
            for (const auto& member : members)
                if (member.Name == name && (!isPublic || member.IsPublic == *isPublic))
                    return &member;
            return nullptr;
        }

        // Folds "no such member", "no single sprite held" and "sprite is null" into one null
        // result, which lets callers pass a FindMember result straight in.
        SpriteRef SingleOf(const SpriteMember* member)
        {
            return member != nullptr && member->Single != nullptr ? *member->Single : nullptr;
        }

        // A thumbnail read through the members a tile kind declares.
        SpriteRef ThumbnailByKind(const TileKind& tile)
        {
            const std::string_view kind = tile.KindName();
            const auto members = tile.SpriteMembers();
            // Plain tiles need the exact name, while the later branches accept a substring. Order
            // matters there: a kind containing both "Rule" and "Random" is handled as a rule tile.
            if (kind == "Tile")
            {
                const SpriteMember* member = FindMember(members, "m_Sprite", false);
                // The public member is tried only when the private one isn't declared. A declared
                // but empty m_Sprite ends the search with null.
                if (member == nullptr)
                    member = FindMember(members, "sprite", true);
                return SingleOf(member);
            }
            if (Contains(kind, "Rule"))
            {
                // Unlike the plain tile branch, an empty sprite here moves on to the next name, so
                // the default sprite wins only if it is set.
                for (const std::string_view name : {"m_DefaultSprite", "defaultSprite", "m_Sprite", "sprite"})
                    if (auto sprite = SingleOf(FindMember(members, name)))
                        return sprite;
                return nullptr;
            }
            if (Contains(kind, "Random"))
            {
                for (const std::string_view name : {"m_Sprites", "sprites", "m_SpriteList", "spriteList"})
                {
                    // Only the first sprite of each list is considered. If that slot is null, the
                    // search goes on to the next member name, not to the next sprite in the list.
                    const SpriteMember* member = FindMember(members, name);
                    if (member != nullptr && member->Many != nullptr && !member->Many->empty() &&
                        member->Many->front() != nullptr)
                        return member->Many->front();
                }
            }
            return nullptr;
        }
    } // namespace

    bool UnifiedTileEntry::IsComplex() const
    {
        // A cast from a null tile gives null, so an entry without a tile counts as not complex. So
        // does a shape with a single offset; two offsets are the least that make it complex.
        const auto* shape = dynamic_cast<const ShapedTile*>(Tile.get());
        return shape != nullptr && shape->shapeOffsets.size() > 1;
    }

    std::string UnifiedTileEntry::DisplayName() const
    {
        return Tile != nullptr ? Tile->Name : "None";
    }

    SpriteRef UnifiedTileEntry::GetThumbnail() const
    {
        // From most to least specific: the entry's own override, the shape's sprite, then the
        // lookup by kind. A shape whose m_Sprite is empty still falls through to that lookup.
        if (ThumbnailOverride != nullptr)
            return ThumbnailOverride;
        if (const auto* shape = dynamic_cast<const ShapedTile*>(Tile.get()); shape != nullptr && shape->m_Sprite)
            return shape->m_Sprite;
        if (Tile == nullptr)
            return nullptr;
        return ThumbnailByKind(*Tile);
    }

    // The entries are copies, so changing them leaves UnifiedTiles as it was.
    std::vector<UnifiedTileEntry> TileShapeDistributorSetup::GetComplexShapes() const
    {
        std::vector<UnifiedTileEntry> complex;
        if (!HasMigratedToUnified)
            return complex;
        for (const auto& entry : UnifiedTiles)
            if (entry.IsComplex())
                complex.push_back(entry);
        return complex;
    }

    // The complement of GetComplexShapes: after migration each unified entry is in exactly one of
    // the two results. Entries with a null tile land here, which is how GetDistributionIssues gets
    // to report them.
    std::vector<UnifiedTileEntry> TileShapeDistributorSetup::GetSingleTiles() const
    {
        std::vector<UnifiedTileEntry> singles;
        if (!HasMigratedToUnified)
            return singles;
        for (const auto& entry : UnifiedTiles)
            if (!entry.IsComplex())
                singles.push_back(entry);
        return singles;
    }

    // Matches by address, and the first override for the tile wins. The fallback of 0.5 equals the
    // frequency that migration gives a tile without an override, so the two must change together.
    float TileShapeDistributorSetup::GetTileFrequency(const Engine::World2D::Tile* tile) const
    {
        for (const auto& entry : FrequencyOverrides)
            if (entry.Tile.get() == tile)
                return entry.Frequency;
        return 0.5f;
    }

    // Scales each weight by cell count against the largest shape: sizes 1, 2 and 4 give 0.25, 0.5
    // and 1.0. If every shape is empty or null, the existing weights stay. Entries already
    // migrated keep the weight copied earlier until ForceRemigrate runs.
    void TileShapeDistributorSetup::DistributeWeightsBaseOnSize()
    {
        size_t largest = 0;
        for (const auto& entry : WeightedTileShapes)
            if (entry.Shape != nullptr)
                largest = std::max(largest, entry.Shape->shapeOffsets.size());
        // Without a shape of any size there is nothing to scale by.
        if (largest == 0)
            return;
        for (auto& entry : WeightedTileShapes)
        {
            // A null shape counts as zero cells and so gets weight 0.
            const size_t cells = entry.Shape != nullptr ? entry.Shape->shapeOffsets.size() : 0;
            entry.Weight = static_cast<float>(cells) / static_cast<float>(largest);
        }
    }

    void TileShapeDistributorSetup::ResetWeights()
    {
        for (auto& entry : WeightedTileShapes)
            entry.Weight = 1.0f;
    }

    // Looks only at FrequencyOverrides and the shape's own sprite. There is no lookup by kind, so
    // a plain tile without an override gives null here even where UnifiedTileEntry::GetThumbnail
    // would find its sprite.
    SpriteRef TileShapeDistributorSetup::GetTileThumbnail(const TileRef& tile) const
    {
        for (const auto& entry : FrequencyOverrides)
            if (entry.Tile == tile && entry.ThumbnailOverride != nullptr)
                return entry.ThumbnailOverride;
        if (const auto* shape = dynamic_cast<const ShapedTile*>(tile.get()); shape != nullptr && shape->m_Sprite)
            return shape->m_Sprite;
        return nullptr;
    }

    void TileShapeDistributorSetup::MigrateToUnifiedSystem()
    {
        // The steps below append without clearing, so a second pass would add every tile again.
        if (HasMigratedToUnified)
        {
            LoggingConfiguration::GetLogger<TileShapeDistributorSetup>().Warning(
                "[{}] Already migrated! Use 'Force Re-migrate' if needed.", Name);
            return;
        }
        int32_t appended = 0;
        for (const auto& entry : WeightedTileShapes)
        {
            if (entry.Shape == nullptr)
                continue;
            // The old weight survives only as the legacy value; frequency starts at the neutral
            // 0.5 until an override replaces it.
            UnifiedTiles.push_back(UnifiedTileEntry{entry.Shape, 0.5f, nullptr, entry.Weight});
            ++appended;
        }
        for (const auto& tile : SingleTiles)
        {
            if (tile == nullptr)
                continue;
            UnifiedTiles.push_back(UnifiedTileEntry{tile, 0.5f, nullptr, 1.0f});
            ++appended;
        }
        // Has to follow both loops above, since it edits entries they appended. Only the first
        // entry holding the tile is changed, and an override for a tile in neither list is
        // dropped.
        for (const auto& frequencyOverride : FrequencyOverrides)
        {
            if (frequencyOverride.Tile == nullptr)
                continue;
            const auto found =
                std::find_if(UnifiedTiles.begin(), UnifiedTiles.end(),
                             [&](const UnifiedTileEntry& e) { return e.Tile == frequencyOverride.Tile; });
            if (found == UnifiedTiles.end())
                continue;
            found->ThumbnailOverride = frequencyOverride.ThumbnailOverride;
            found->Frequency = frequencyOverride.Frequency;
        }
        // Set even when nothing was appended, so an empty setup also counts as migrated.
        HasMigratedToUnified = true;
        LoggingConfiguration::GetLogger<TileShapeDistributorSetup>().Info(
            "{}", Engine::Text::Format("[{0}] Successfully migrated {1} tiles to unified system!", {Name, appended}));
    }

    void TileShapeDistributorSetup::ForceRemigrate()
    {
        // The flag must drop first, or the migration would return early with its warning. Clearing
        // the list prevents duplicates but also discards any edits made directly to UnifiedTiles.
        HasMigratedToUnified = false;
        UnifiedTiles.clear();
        MigrateToUnifiedSystem();
    }

    std::vector<std::string> TileShapeDistributorSetup::GetDistributionIssues() const
    {
        const auto singles = GetSingleTiles();
        const auto complex = GetComplexShapes();
        if (singles.empty() && complex.empty())
            return {"No tiles configured - add some tiles to distribute"};

        std::vector<std::string> lines;
        // Keeps each message once, so several null entries, or several sprite-less tiles of the
        // same name and kind, give a single line.
        const auto add = [&lines](std::string line)
        {
            if (std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(std::move(line));
        };
        std::vector<UnifiedTileEntry> entries = singles;
        entries.insert(entries.end(), complex.begin(), complex.end());
        for (const auto& entry : entries)
        {
            if (entry.Tile == nullptr)
                add("Found null tile entry - remove empty entries");
            else if (entry.GetThumbnail() == nullptr)
                add(entry.DisplayName() + " (" + std::string(entry.Tile->KindName()) + ") has no sprite assigned");
        }
        // The prediction skips entries without a tile or thumbnail, so its count covers the whole
        // list only once the checks above have found nothing.
        if (lines.empty())
            if (auto risk = PredictSameNeighborIssues())
                add(std::move(*risk));
        return lines;
    }

    std::optional<std::string> TileShapeDistributorSetup::PredictSameNeighborIssues() const
    {
        const auto singles = GetSingleTiles();
        if (singles.empty())
            return std::nullopt;
        int32_t distinct = 0;
        std::vector<const Engine::Render::Sprite*> seen;
        for (const auto& entry : singles)
        {
            if (entry.Tile == nullptr)
                continue;
            const auto thumbnail = entry.GetThumbnail();
            if (thumbnail == nullptr)
                continue;
            const std::string_view kind = entry.Tile->KindName();
            // These kinds can show more than one sprite, so each entry counts as three looks and
            // isn't recorded in seen. Other tiles count once per distinct sprite: two plain tiles
            // sharing a sprite plus one random tile make 1 + 3 = 4.
            if (Contains(kind, "Random") || Contains(kind, "Rule") || Contains(kind, "Animated"))
            {
                distinct += 3;
            }
            else if (std::find(seen.begin(), seen.end(), thumbnail.get()) == seen.end())
            {
                distinct += 1;
                seen.push_back(thumbnail.get());
            }
        }
        // ComplexSingleTileRatio is the percentage given to complex shapes, so a ratio of 40
        // leaves a single-tile share of 0.6.
        const float share = static_cast<float>(100 - ComplexSingleTileRatio) / 100.0f;
        const char* line = nullptr;
        // Tested from most to least severe, so the first match decides. Two distinct looks at a
        // share of 0.6 fail the first test and meet the second, giving the "High" line with 60%.
        // Four or more looks never warn.
        if (distinct < 2 && share > 0.3f)
            line = "Very high same-neighbor risk: Only {0} visually distinct single tile(s) but {1:F0}% of grid will "
                   "be single tiles - add more tile variety";
        else if (distinct < 3 && share > 0.5f)
            line = "High same-neighbor risk: Only {0} visually distinct single tile(s) but {1:F0}% of grid will be "
                   "single tiles - consider adding more tile variety";
        else if (distinct <= 3 && share > 0.7f)
            line = "Moderate same-neighbor risk: {0} visually distinct single tile(s) with {1:F0}% single tile "
                   "coverage - consider adding more variety";
        if (line == nullptr)
            return std::nullopt;
        return Engine::Text::Format(line, {distinct, share * 100.0f});
    }

    std::optional<float> TileShapeDistributorSetup::SameNeighborRate(const TileGrid& grid)
    {
        const auto w = static_cast<int64_t>(grid.size());
        // The grid is indexed [x][y] and the height comes from the first column, so the other
        // columns must be at least that long.
        const auto h = w > 0 ? static_cast<int64_t>(grid.front().size()) : 0;
        int64_t same = 0;
        for (int64_t x = 0; x < w; ++x)
            for (int64_t y = 0; y < h; ++y)
            {
                const auto* tile = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (tile == nullptr)
                    continue;
                // Looking only towards x + 1 and y + 1 counts each adjacent pair once. The bounds
                // test comes first so that the index is never past the edge.
                if (x + 1 < w && AreSameVisualTile(tile, grid[static_cast<size_t>(x + 1)][static_cast<size_t>(y)]))
                    ++same;
                if (y + 1 < h && AreSameVisualTile(tile, grid[static_cast<size_t>(x)][static_cast<size_t>(y + 1)]))
                    ++same;
            }
        // A 3 by 2 grid has 2 * 2 + 3 * 1 = 7 pairs. Empty cells still count towards this total,
        // which lowers the rate of a sparse grid. Columns of zero height make the result negative,
        // hence the test for zero or less.
        const int64_t pairs = h * (w - 1) + w * (h - 1);
        if (pairs <= 0)
            return std::nullopt;
        return static_cast<float>(same) / static_cast<float>(pairs) * 100.0f;
    }

    std::vector<std::string> TileShapeDistributorSetup::AnalyzeDistributionResults(
        const TileGrid* distributionGrid) const
    {
        if (distributionGrid == nullptr || SameNeighborsAllowed)
            return {};
        const auto rate = SameNeighborRate(*distributionGrid);
        // A rate of exactly 10% passes without a message.
        if (!rate || *rate <= 10.0f)
            return {};
        return {Engine::Text::Format("High same-neighbor rate: {0:F1}% (target: <10%, ideal: <5%) - add more single "
                                     "tile variety for better distribution",
                                     {*rate})};
    }

    bool TileShapeDistributorSetup::AreSameVisualTile(const Engine::World2D::Tile* tile1,
                                                      const Engine::World2D::Tile* tile2)
    {
        // Compares tile identity, not sprites: two different tiles that share a sprite are
        // distinct here, although PredictSameNeighborIssues counts them as one look. Two empty
        // cells don't match.
        return tile1 != nullptr && tile2 != nullptr && tile1 == tile2;
    }
} // namespace Geodrift::TilemapTools
