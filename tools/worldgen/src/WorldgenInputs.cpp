/*
 * Turns the tool's input files into the objects the generators work on: a PNG mask into an area,
 * JSON text into placement objects or a tile setup. JSON is first parsed into the plain structs of
 * Records, guided by the Describe specialisations, and the Read functions then check those records
 * and build the real objects, resolving names into pointers. Order matters there: categories come
 * before objects, and tiles before the entries that name them. Input that breaks a rule throws
 * InputError with a message naming the culprit, so a caller never gets a half-built result.
 */
#include "tools/worldgen/Cli/WorldgenInputs.h"

#include "tools/worldgen/TilemapTools/TileKinds.h"
#include "tools/worldgen/WorldGraph/DistributionStrategy.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/VectorJson.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <unordered_map>

namespace Geodrift::Cli::Records
{
    using Engine::Vector2Int;

    // One scoring rule of a category, turned into a strategy config by MakeStrategy.
    struct Strategy
    {
        // Must be one of the four names MakeStrategy knows, spelled exactly; the empty default is
        // refused, so a strategy has to state its kind.
        std::string Kind;
        float ScoreMin = 1.0f;
        float ScoreMax = 10.0f;
        // Used for NonWalkablesAround and ignored for the other kinds.
        bool SkipDiagonals = false;
    };

    struct Category
    {
        std::string Name;
        int32_t ProcessingPriority = 0;
        // Offsets are added to the object's position. The default is the single cell the object
        // stands on.
        std::vector<Vector2Int> ShapeOffsets{Vector2Int(0, 0)};
        std::vector<Vector2Int> ClearOffsets;
        bool CheckOuterEdgeBasedWalls = false;
        std::string Color = "#FFFFFF";
        std::vector<Strategy> Strategies;
    };

    struct Object
    {
        std::string Name;
        // Has to match the Name of an entry in Categories exactly.
        std::string Category;
        // Empty for a root object; otherwise the name of an object listed earlier in the file.
        std::string Parent;
        // Copied as it stands into the MinMaxDistance of the object's parent distance.
        Vector2Int ParentDistance{1, 1};
        bool LockedPosition = false;
        Vector2Int Position;
        // 0 other, 1 battle, 2 gate; ReadPlacementInput refuses other numbers before casting to
        // the enum.
        int32_t PlacementType = 0;
        int32_t RegionID = 0;
    };

    struct PlacementFile
    {
        std::string AreaId = "area";
        std::vector<Vector2Int> EntryPoints;
        bool ForceLockedPlacements = false;
        std::vector<Category> Categories;
        std::vector<Object> Objects;
    };

    // One record serves five kinds of tile, so which fields count depends on Kind; MakeTile
    // ignores the rest.
    struct Tile
    {
        std::string Name;
        std::string Kind = "Tile";
        // Read for Tile, RuleTile and ShapedTile, whereas RandomTile and AnimatedTile take their
        // pictures from Sprites.
        std::string Sprite;
        std::vector<std::string> Sprites;
        std::string Color = "#FFFFFF";
        // This and PivotOffset matter for a ShapedTile alone.
        std::vector<Vector2Int> ShapeOffsets{Vector2Int(0, 0)};
        Vector2Int PivotOffset;
    };

    struct WeightedShape
    {
        // Name of a tile whose kind is ShapedTile; an empty name makes an entry with a weight but
        // no shape.
        std::string Shape;
        float Weight = 1.0f;
    };

    struct Frequency
    {
        std::string Tile;
        // A member may carry the name of its struct only as long as the struct declares no
        // constructor, so adding one here would stop this from compiling.
        float Frequency = 0.5f;
        std::string Thumbnail;
    };

    struct Unified
    {
        std::string Tile;
        float Frequency = 0.5f;
        std::string Thumbnail;
        float LegacyWeight = 1.0f;
    };

    struct SetupFile
    {
        std::string Name = "Setup";
        std::vector<Tile> Tiles;
        std::vector<WeightedShape> WeightedTileShapes;
        std::vector<std::string> SingleTiles;
        // Empty means that the setup gets no placeholder.
        std::string PlaceholderTile;
        std::vector<Frequency> FrequencyOverrides;
        std::vector<Unified> UnifiedTiles;
        bool HasMigratedToUnified = false;
        bool SameNeighborsAllowed = false;
        // A percentage; ReadTileSetup refuses values outside 0 to 100.
        int32_t ComplexSingleTileRatio = 50;
        int32_t MaxPlacementAttempts = 100;
    };
} // namespace Geodrift::Cli::Records

namespace R = Geodrift::Cli::Records;

// Ties each JSON name to the member it fills. A field added to a record needs its line here as
// well, and renaming the string changes the file format. These specialisations must stand before
// Parse is instantiated with a record, because a specialisation has to be declared before its
// first use.
template <> constexpr auto Engine::Reflect::Describe<R::Strategy>()
{
    return Record<R::Strategy>("Strategy")
        .Field("Kind", &R::Strategy::Kind)
        .Field("ScoreMin", &R::Strategy::ScoreMin)
        .Field("ScoreMax", &R::Strategy::ScoreMax)
        .Field("SkipDiagonals", &R::Strategy::SkipDiagonals);
}

template <> constexpr auto Engine::Reflect::Describe<R::Category>()
{
    return Record<R::Category>("Category")
        .Field("Name", &R::Category::Name)
        .Field("ProcessingPriority", &R::Category::ProcessingPriority)
        .Field("ShapeOffsets", &R::Category::ShapeOffsets)
        .Field("ClearOffsets", &R::Category::ClearOffsets)
        .Field("CheckOuterEdgeBasedWalls", &R::Category::CheckOuterEdgeBasedWalls)
        .Field("Color", &R::Category::Color)
        .Field("Strategies", &R::Category::Strategies);
}

template <> constexpr auto Engine::Reflect::Describe<R::Object>()
{
    return Record<R::Object>("Object")
        .Field("Name", &R::Object::Name)
        .Field("Category", &R::Object::Category)
        .Field("Parent", &R::Object::Parent)
        .Field("ParentDistance", &R::Object::ParentDistance)
        .Field("LockedPosition", &R::Object::LockedPosition)
        .Field("Position", &R::Object::Position)
        .Field("PlacementType", &R::Object::PlacementType)
        .Field("RegionID", &R::Object::RegionID);
}

// Comes after Category and Object, whose records it holds in lists and whose descriptions are
// therefore needed to read it.
template <> constexpr auto Engine::Reflect::Describe<R::PlacementFile>()
{
    return Record<R::PlacementFile>("PlacementFile")
        .Field("AreaId", &R::PlacementFile::AreaId)
        .Field("EntryPoints", &R::PlacementFile::EntryPoints)
        .Field("ForceLockedPlacements", &R::PlacementFile::ForceLockedPlacements)
        .Field("Categories", &R::PlacementFile::Categories)
        .Field("Objects", &R::PlacementFile::Objects);
}

template <> constexpr auto Engine::Reflect::Describe<R::Tile>()
{
    return Record<R::Tile>("Tile")
        .Field("Name", &R::Tile::Name)
        .Field("Kind", &R::Tile::Kind)
        .Field("Sprite", &R::Tile::Sprite)
        .Field("Sprites", &R::Tile::Sprites)
        .Field("Color", &R::Tile::Color)
        .Field("ShapeOffsets", &R::Tile::ShapeOffsets)
        .Field("PivotOffset", &R::Tile::PivotOffset);
}

template <> constexpr auto Engine::Reflect::Describe<R::WeightedShape>()
{
    return Record<R::WeightedShape>("WeightedShape")
        .Field("Shape", &R::WeightedShape::Shape)
        .Field("Weight", &R::WeightedShape::Weight);
}

template <> constexpr auto Engine::Reflect::Describe<R::Frequency>()
{
    return Record<R::Frequency>("Frequency")
        .Field("Tile", &R::Frequency::Tile)
        .Field("Frequency", &R::Frequency::Frequency)
        .Field("Thumbnail", &R::Frequency::Thumbnail);
}

template <> constexpr auto Engine::Reflect::Describe<R::Unified>()
{
    return Record<R::Unified>("Unified")
        .Field("Tile", &R::Unified::Tile)
        .Field("Frequency", &R::Unified::Frequency)
        .Field("Thumbnail", &R::Unified::Thumbnail)
        .Field("LegacyWeight", &R::Unified::LegacyWeight);
}

// Holds lists of Tile, WeightedShape, Frequency and Unified records, so it follows their
// descriptions.
template <> constexpr auto Engine::Reflect::Describe<R::SetupFile>()
{
    return Record<R::SetupFile>("SetupFile")
        .Field("Name", &R::SetupFile::Name)
        .Field("Tiles", &R::SetupFile::Tiles)
        .Field("WeightedTileShapes", &R::SetupFile::WeightedTileShapes)
        .Field("SingleTiles", &R::SetupFile::SingleTiles)
        .Field("PlaceholderTile", &R::SetupFile::PlaceholderTile)
        .Field("FrequencyOverrides", &R::SetupFile::FrequencyOverrides)
        .Field("UnifiedTiles", &R::SetupFile::UnifiedTiles)
        .Field("HasMigratedToUnified", &R::SetupFile::HasMigratedToUnified)
        .Field("SameNeighborsAllowed", &R::SetupFile::SameNeighborsAllowed)
        .Field("ComplexSingleTileRatio", &R::SetupFile::ComplexSingleTileRatio)
        .Field("MaxPlacementAttempts", &R::SetupFile::MaxPlacementAttempts);
}

namespace Geodrift::Cli
{
    using Engine::Vector2Int;
    using namespace Geodrift::TilemapTools;
    using namespace Geodrift::WorldGraph;

    namespace
    {
        // Rewraps the reader's FormatError as an InputError, the type RunWorldgen reports. The
        // text reads "The tile setup is not valid at <path>: <reason>", with the "at" part dropped
        // when the error has no path; what supplies the words after "The".
        template <typename T> T Parse(std::string_view json, const char* what)
        {
            try
            {
                return Engine::Reflect::FieldJson::FromJson<T>(json);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                throw InputError(std::string("The ") + what + " is not valid" +
                                 (error.Path().empty() ? std::string() : " at " + error.Path()) + ": " +
                                 error.Reason());
            }
        }

        // Value of one hex digit in either case, so 'b' and 'B' both give 11, or -1 for another
        // character.
        int HexDigit(char c)
        {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        }

        // Builds the config class that fits the record's kind. The category's name is used for the
        // error message alone, to show where in the file the bad kind stands.
        std::shared_ptr<DistributionStrategyConfig> MakeStrategy(const Records::Strategy& record,
                                                                 const std::string& category)
        {
            std::shared_ptr<DistributionStrategyConfig> strategy;
            if (record.Kind == "CloseToCentroid")
                strategy = std::make_shared<CloseToCentroidStrategyConfig>();
            else if (record.Kind == "DistanceFromPlacements")
                strategy = std::make_shared<DistanceFromPlacementsStrategyConfig>();
            else if (record.Kind == "Insideness")
                strategy = std::make_shared<InsidenessStrategyConfig>();
            else if (record.Kind == "NonWalkablesAround")
            {
                // Held by its own type until SkipDiagonals is set, since the base pointer used
                // below gives no access to that member.
                auto nonWalkables = std::make_shared<NonWalkablesAroundStrategyConfig>();
                nonWalkables->SkipDiagonals = record.SkipDiagonals;
                strategy = nonWalkables;
            }
            else
                throw InputError("The category \"" + category + "\" names an unknown strategy \"" + record.Kind +
                                 "\" (CloseToCentroid, DistanceFromPlacements, Insideness or NonWalkablesAround).");
            // Shared by the four kinds, and reached only with a strategy made, because an unknown
            // kind has thrown above.
            strategy->ScoreMinMax = Engine::Vector2(record.ScoreMin, record.ScoreMax);
            return strategy;
        }

        // Sprites by name: one shared sprite per name, so equal names are one picture.
        class SpriteBook
        {
        public:
            // Gives null for an empty name. Otherwise the sprite is made on the first request and
            // handed out again on later ones, so tiles naming the same sprite can be recognised as
            // looking alike.
            SpriteRef Get(const std::string& name)
            {
                if (name.empty())
                    return nullptr;
                // Indexing adds a null entry for a new name, and the reference lets the sprite
                // created next be stored in that entry.
                auto& sprite = m_Sprites[name];
                if (sprite == nullptr)
                    sprite = Engine::Render::Sprite::CreatePlaceholder(name, 1.0f, 1.0f);
                return sprite;
            }

        private:
            std::map<std::string, SpriteRef> m_Sprites;
        };

        // Creates the class for the record's kind, fills in what is special to it, then sets name
        // and colour for whichever kind it was. TileSprite is set in each branch, so code that
        // knows just the base class has one picture to go by.
        TileRef MakeTile(const Records::Tile& record, SpriteBook& sprites)
        {
            std::shared_ptr<TileKind> tile;
            if (record.Kind == "Tile")
            {
                auto plain = std::make_shared<PlainTile>();
                plain->TileSprite = sprites.Get(record.Sprite);
                tile = plain;
            }
            else if (record.Kind == "RuleTile")
            {
                auto rule = std::make_shared<RuleTile>();
                rule->m_DefaultSprite = sprites.Get(record.Sprite);
                // The default sprite doubles as the tile's general picture.
                rule->TileSprite = rule->m_DefaultSprite;
                tile = rule;
            }
            else if (record.Kind == "RandomTile" || record.Kind == "AnimatedTile")
            {
                std::vector<SpriteRef> list;
                // An empty name in the list stays in it as a null sprite, so positions match those
                // in the file.
                for (const auto& name : record.Sprites)
                    list.push_back(sprites.Get(name));
                if (record.Kind == "RandomTile")
                {
                    auto random = std::make_shared<RandomTile>();
                    random->m_Sprites = list;
                    tile = random;
                }
                else
                {
                    auto animated = std::make_shared<AnimatedTile>();
                    animated->m_AnimatedSprites = list;
                    tile = animated;
                }
                // The first picture stands for the whole list; with no pictures the tile has none.
                tile->TileSprite = list.empty() ? nullptr : list.front();
            }
            else if (record.Kind == "ShapedTile")
            {
                auto shaped = std::make_shared<ShapedTile>();
                shaped->m_Sprite = sprites.Get(record.Sprite);
                shaped->TileSprite = shaped->m_Sprite;
                shaped->shapeOffsets = record.ShapeOffsets;
                shaped->m_CustomPivotOffset = record.PivotOffset;
                // The same colour is also written to TileColor below, so the two agree.
                shaped->m_Color = ParseColor(record.Color);
                tile = shaped;
            }
            else
                throw InputError("The tile \"" + record.Name + "\" is of an unknown kind \"" + record.Kind +
                                 "\" (Tile, RuleTile, RandomTile, AnimatedTile or ShapedTile).");
            tile->Name = record.Name;
            tile->TileColor = ParseColor(record.Color);
            return tile;
        }
    } // namespace

    // Accepts '#' with six or eight hex digits and scales each pair to 0..1: "#FF8000" gives red
    // 1, green 128/255 or about 0.5, blue 0 and, with no fourth pair, alpha 1.
    Engine::Color ParseColor(std::string_view text)
    {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            throw InputError("\"" + std::string(text) + "\" is not a colour (#RRGGBB or #RRGGBBAA).");
        float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Steps through the digit pairs behind the '#'. With 7 characters i runs from 0 to 2 and
        // the last digit read is text[6]; with 9 it runs to 3 and text[8]. The length check above
        // keeps i * 2 + 2 within the text.
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i)
        {
            const int high = HexDigit(text[i * 2 + 1]);
            const int low = HexDigit(text[i * 2 + 2]);
            // HexDigit's -1 has to be caught before the sum, where it would pass for part of a
            // number.
            if (high < 0 || low < 0)
                throw InputError("\"" + std::string(text) + "\" is not a colour (#RRGGBB or #RRGGBBAA).");
            parts[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Engine::Color(parts[0], parts[1], parts[2], parts[3]);
    }

    // Collects the bright pixels as cells, with (0, 0) at the bottom left of the picture. The
    // picture's full size is kept next to the area, because the area may fill just a part of it
    // and the output picture should match the mask.
    AreaMask AreaFromImage(const Engine::Render::PixelImage& image)
    {
        // Tested before the loop, so an oversized picture costs no walk over its pixels and no
        // cell list.
        if (image.Width() > MaxMaskSide || image.Height() > MaxMaskSide)
            throw InputError("The mask is " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                             " pixels; at most " + std::to_string(MaxMaskSide) + " on a side is read.");
        std::vector<Vector2Int> cells;
        for (int32_t y = 0; y < image.Height(); ++y)
            for (int32_t x = 0; x < image.Width(); ++x)
            {
                // The picture's rows run downward; cells' y runs up.
                const auto pixel = image.Pixel(x, image.Height() - 1 - y);
                // A pixel counts when it is at least half opaque and light in all three channels.
                // White and greys from 128 up are in; pure red (255, 0, 0) is out because green
                // and blue are 0, and transparent white is out through its alpha.
                if (pixel.a >= 128 && pixel.r >= 128 && pixel.g >= 128 && pixel.b >= 128)
                    cells.emplace_back(x, y);
            }
        return AreaMask{MapGraph::Area(cells), image.Width(), image.Height()};
    }

    // Gives a path that is no file and a file that is no readable picture separate messages.
    AreaMask ReadAreaMask(const std::string& pngPath)
    {
        std::error_code error;
        // The overload with an error code reports a failed lookup as false instead of throwing a
        // filesystem_error, which RunWorldgen does not catch.
        if (!std::filesystem::is_regular_file(pngPath, error))
            throw InputError("The mask \"" + pngPath + "\" is not a file.");
        const auto image = Engine::Render::Screenshot::LoadPng(pngPath);
        // An empty image is taken as the sign that loading failed.
        if (image.Empty())
            throw InputError("The mask \"" + pngPath + "\" is not a PNG picture that can be read.");
        return AreaFromImage(image);
    }

    // Works in three passes: build the categories, build the objects that point to them, then link
    // parents. The result owns both lists, and its objects hold plain pointers into them, so it
    // has to stay alive as long as they are in use.
    PlacementInput ReadPlacementInput(std::string_view json)
    {
        const auto file = Parse<Records::PlacementFile>(json, "placement input");
        PlacementInput input;
        input.AreaId = file.AreaId;
        input.EntryPoints = file.EntryPoints;
        input.ForceLockedPlacements = file.ForceLockedPlacements;

        // Finds a category by name while reading. The pointers stay valid when the owning
        // unique_ptr is moved into input, because the config itself does not move.
        std::unordered_map<std::string, const DistributionCategoryConfig*> categories;
        for (const auto& record : file.Categories)
        {
            if (categories.count(record.Name) != 0)
                throw InputError("The category \"" + record.Name + "\" is named twice.");
            auto category = std::make_unique<DistributionCategoryConfig>();
            category->Name = record.Name;
            category->ProcessingPriority = record.ProcessingPriority;
            category->TileMask.ShapeOffsets = record.ShapeOffsets;
            category->TileMask.ClearOffsets = record.ClearOffsets;
            category->TileMask.CheckOuterEdgeBasedWalls = record.CheckOuterEdgeBasedWalls;
            // Comes after the mask's fields are filled in, so that it sees the final shape.
            category->TileMask.OnShapeChanged();
            category->Color = ParseColor(record.Color);
            for (const auto& strategy : record.Strategies)
                category->AttachedStrategies.push_back(MakeStrategy(strategy, record.Name));
            // Has to precede the move below, after which category.get() would be null.
            categories.emplace(record.Name, category.get());
            input.Categories.push_back(std::move(category));
        }

        // Serves to detect repeated names here and to look up parents in the next pass.
        std::unordered_map<std::string, PlacementObject*> objects;
        for (const auto& record : file.Objects)
        {
            if (objects.count(record.Name) != 0)
                throw InputError("The object \"" + record.Name + "\" is named twice.");
            const auto category = categories.find(record.Category);
            if (category == categories.end())
                throw InputError("The object \"" + record.Name + "\" names an unknown category \"" + record.Category +
                                 "\".");
            // A cast to the enum would accept any number, so the range is checked first.
            if (record.PlacementType < 0 || record.PlacementType > 2)
                throw InputError("The object \"" + record.Name + "\" has an unknown placement type " +
                                 std::to_string(record.PlacementType) + " (0 other, 1 battle, 2 gate).");
            auto object = std::make_unique<PlacementObject>();
            object->m_Name = record.Name;
            // Borrowed from input.Categories; objects of the same category share one config.
            object->m_Config = category->second;
            object->m_ParentDistance.MinMaxDistance = record.ParentDistance;
            object->m_LockedPosition = record.LockedPosition;
            object->m_Position = record.Position;
            object->m_Type = static_cast<IntractablePlacementType>(record.PlacementType);
            object->m_RegionID = record.RegionID;
            objects.emplace(record.Name, object.get());
            input.Objects.push_back(std::move(object));
        }
        // Parents come before their children, so a chain of parents always ends at a root.
        for (size_t i = 0; i < file.Objects.size(); ++i)
        {
            // Index i means the same object in file.Objects and input.Objects, since the loop
            // above added exactly one object per record, in order.
            const auto& parent = file.Objects[i].Parent;
            if (parent.empty())
                continue;
            const auto found = objects.find(parent);
            // Searches the i objects before this one: for i = 2 those are 0 and 1. An object
            // naming itself or a later one is therefore refused just like an unknown name, which
            // rules out cycles.
            const bool earlier = found != objects.end() &&
                                 std::any_of(input.Objects.begin(), input.Objects.begin() + static_cast<long>(i),
                                             [&found](const auto& o) { return o.get() == found->second; });
            if (!earlier)
                throw InputError("The object \"" + file.Objects[i].Name + "\" names a parent \"" + parent +
                                 "\" that is not an object listed before it.");
            input.Objects[i]->m_Parent = found->second;
        }
        return input;
    }

    // Builds the tiles first, then resolves the names in the setup's lists against them. Entries
    // refer to the same tile objects as input.Tiles, which is what lets the tiles command
    // recognise a placed tile by its pointer.
    TileSetupInput ReadTileSetup(std::string_view json)
    {
        const auto file = Parse<Records::SetupFile>(json, "tile setup");
        TileSetupInput input;
        input.Setup = std::make_unique<TileShapeDistributorSetup>();
        auto& setup = *input.Setup;
        setup.Name = file.Name;
        // One book for tiles and thumbnails alike, so a thumbnail with the name of a tile's sprite
        // is that same sprite.
        SpriteBook sprites;
        std::unordered_map<std::string, TileRef> tiles;
        for (const auto& record : file.Tiles)
        {
            // An empty name is reserved for entries without a tile, and a repeated one would leave
            // it open which tile an entry means.
            if (record.Name.empty() || tiles.count(record.Name) != 0)
                throw InputError("Every tile needs a name of its own; \"" + record.Name + "\" is empty or repeated.");
            auto tile = MakeTile(record, sprites);
            tiles.emplace(record.Name, tile);
            // Keeps the order of the file, which the unordered map does not; the tiles command
            // assigns its letters by it.
            input.Tiles.push_back(tile);
        }
        // An empty name is an entry without a tile.
        const auto tileNamed = [&tiles](const std::string& name, const char* where) -> TileRef
        {
            if (name.empty())
                return nullptr;
            const auto found = tiles.find(name);
            if (found == tiles.end())
                throw InputError(std::string(where) + " names an unknown tile \"" + name + "\".");
            return found->second;
        };
        for (const auto& record : file.WeightedTileShapes)
        {
            auto tile = tileNamed(record.Shape, "WeightedTileShapes");
            // The cast gives null both for an empty name and for a tile of another kind. Looking
            // at tile as well separates the two: the first is allowed, the second is an error.
            auto shape = std::dynamic_pointer_cast<ShapedTile>(tile);
            if (tile != nullptr && shape == nullptr)
                throw InputError("WeightedTileShapes names \"" + record.Shape + "\", which is not a ShapedTile.");
            setup.WeightedTileShapes.push_back(WeightedTileShape{shape, record.Weight});
        }
        for (const auto& name : file.SingleTiles)
            setup.SingleTiles.push_back(tileNamed(name, "SingleTiles"));
        setup.PlaceholderTile = tileNamed(file.PlaceholderTile, "PlaceholderTile");
        // An empty tile or thumbnail name becomes null, and the entry is kept with its frequency.
        for (const auto& record : file.FrequencyOverrides)
            setup.FrequencyOverrides.push_back(TileFrequencyOverride{tileNamed(record.Tile, "FrequencyOverrides"),
                                                                     record.Frequency, sprites.Get(record.Thumbnail)});
        for (const auto& record : file.UnifiedTiles)
            setup.UnifiedTiles.push_back(UnifiedTileEntry{tileNamed(record.Tile, "UnifiedTiles"), record.Frequency,
                                                          sprites.Get(record.Thumbnail), record.LegacyWeight});
        // Checked here because the record takes any 32-bit integer; both ends, 0 and 100, are
        // allowed.
        if (file.ComplexSingleTileRatio < 0 || file.ComplexSingleTileRatio > 100)
            throw InputError("ComplexSingleTileRatio is a percentage (0 to 100), not " +
                             std::to_string(file.ComplexSingleTileRatio) + ".");
        // The attempt budget grows with it: a bound keeps a run that cannot fit a shape short.
        if (file.MaxPlacementAttempts < 0 || file.MaxPlacementAttempts > MaxPlacementAttemptsRead)
            throw InputError("MaxPlacementAttempts must lie between 0 and " + std::to_string(MaxPlacementAttemptsRead) +
                             ", not " + std::to_string(file.MaxPlacementAttempts) + ".");
        // Copied as the file states it; the old lists and UnifiedTiles are both filled in above
        // whatever this flag says.
        setup.HasMigratedToUnified = file.HasMigratedToUnified;
        setup.SameNeighborsAllowed = file.SameNeighborsAllowed;
        setup.ComplexSingleTileRatio = file.ComplexSingleTileRatio;
        setup.MaxPlacementAttempts = file.MaxPlacementAttempts;
        return input;
    }
} // namespace Geodrift::Cli
