/*
 * Teaches the scene document how to build the components of a map scene. RegisterMapContent ties
 * component names to reader functions, and each reader copies the fields of one document entry
 * into its component. Work that depends on other objects, or whose errors should name the entry,
 * is handed to AfterReferences and runs later. The largest reader is the tilemap's: it builds the
 * palette, unpacks the run-length coded cells and then composes new tiles where terrains meet.
 */
#include "game/Map/MapContent.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AnimatorDocument.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/MathCs.h"
#include "engine/reflect/VectorJson.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/world2d/Body2D.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/PathRequester.h"
#include "engine/world2d/Tilemap.h"
#include "engine/world2d/TilemapRenderer.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Interaction/InteractionContent.h"
#include "game/Map/CameraControl.h"
#include "game/Map/Culling/InteractableObjectsMapCuller.h"
#include "game/Map/Culling/MapCulling.h"
#include "game/Map/DelayedCallback.h"
#include "game/Map/Extensions/Kinds/CounterTemplates.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayBuffCounterView.h"
#include "game/Map/Extensions/Kinds/PreFightOverlaySpellCounterView.h"
#include "game/Map/HeroPathMover.h"
#include "game/Map/InteractablesSeeking.h"
#include "game/Map/MapSettings.h"
#include "game/Map/MapTutorialMessagePublisher.h"
#include "game/Map/NavigationGraphGenerator.h"
#include "game/Map/PinchAndZoom.h"
#include "game/Map/PlayerAnimatorAnimation.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/PlayerShipVisualSwapper.h"
#include "game/Map/PlayerSounds.h"
#include "game/Map/PlayerVisualController.h"
#include "game/Map/PlayerWorldMapMovement.h"
#include "game/Map/Setup/WeightedPoolTypes.h"
#include "game/Map/TileMap/TilemapDataTransfer.h"
#include "game/Map/Travel/HarborBehaviour.h"
#include "game/Map/VelocityDrag.h"
#include "game/Map/ZelvanWorldMap.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map
{
    namespace
    {
        using Engine::SceneFields;
        using Json = Engine::Reflect::Json::Any;

        // Alpha is 1 when the array has three numbers, so [1, 0.5, 0] is an opaque orange. Any
        // other length is refused rather than padded or cut.
        Engine::Color ReadColor(const Json& json)
        {
            if (!json.is_array() || json.size() < 3 || json.size() > 4)
                throw Engine::SceneDocumentError("a colour is [r, g, b] or [r, g, b, a]");
            Engine::Color color{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), 1};
            if (json.size() == 4)
                color.a = json[3].get<float>();
            return color;
        }

        // Numbers such as 2.5 are refused instead of being truncated to a cell. The caller passes
        // what the pair stands for, and the error message begins with it.
        std::pair<int32_t, int32_t> ReadPair(const Json& json, const char* what)
        {
            if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer())
                throw Engine::SceneDocumentError(std::string(what) + " is [x, y] in whole cells");
            return {json[0].get<int32_t>(), json[1].get<int32_t>()};
        }

        void ReadGrid(Engine::World2D::Grid& grid, SceneFields& fields)
        {
            // Without the field the grid keeps the cell size it already has. The document gives
            // two numbers only, and the depth is set to 0.
            if (fields.Has("cellSize"))
            {
                const Json& size = fields.Entry()["cellSize"];
                if (!size.is_array() || size.size() != 2)
                    throw Engine::SceneDocumentError("cellSize is [width, height]");
                grid.SetCellSize({size[0].get<float>(), size[1].get<float>(), 0});
            }
        }

        // The sprite at the address; null (logged) when there is none.
        std::shared_ptr<Engine::Render::Sprite> LoadSprite(const std::string& address)
        {
            std::string error;
            const auto asset =
                std::dynamic_pointer_cast<Engine::SpriteAsset>(Engine::Catalog::Current().LoadPinned(address, &error));
            // An asset of another kind at the address fails the cast and is treated like one that
            // could not be loaded.
            if (!asset)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger("Scripts.Runtime.Map.MapContent")
                    .Warning("The sprite '{}' cannot be loaded ({}); the cells show its colour.", address, error);
                return nullptr;
            }
            return asset->Sprite();
        }

        // A sprite's pixels as a picture of its own, bottom row first.
        Engine::Render::PixelImage PixelsOf(const Engine::Render::Sprite& sprite)
        {
            const Engine::Render::RectF rect = sprite.TextureRect();
            const int width = Engine::MathCs::RoundToInt(rect.width);
            const int height = Engine::MathCs::RoundToInt(rect.height);
            // The size is clamped because a sprite rectangle could round to a negative one. The
            // loops below then run zero times and the picture holds no pixels.
            Engine::Render::PixelImage pixels(std::max(width, 0), std::max(height, 0));
            // A sprite without a texture still gives a picture of the right size, with no pixels
            // copied into it.
            if (const auto& texture = sprite.Texture())
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        pixels.SetPixel(x, y,
                                        texture->GetPixel(Engine::MathCs::RoundToInt(rect.x) + x,
                                                          Engine::MathCs::RoundToInt(rect.y) + y));
            return pixels;
        }

        // Draws an overlay over the picture by its alpha, stretched to the picture's size.
        void DrawOver(Engine::Render::PixelImage& picture, const Engine::Render::PixelImage& overlay)
        {
            // A missing overlay is kept as an empty picture, and sampling it would read pixels
            // that are not there.
            if (overlay.Empty())
                return;
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x)
                {
                    // Picks one overlay pixel for each picture pixel by integer scaling: with an
                    // overlay 32 wide and a picture 64 wide, x 5 reads overlay column 2.
                    const Engine::Color32 top =
                        overlay.Pixel(x * overlay.Width() / picture.Width(), y * overlay.Height() / picture.Height());
                    const Engine::Color32 under = picture.Pixel(x, y);
                    // Adding 127 before the division rounds to the nearest value. Low 100 and high
                    // 200 at alpha 128 give 38427 / 255, which is 150; alpha 0 returns low and
                    // alpha 255 returns high exactly.
                    const auto mix = [&](uint8_t low, uint8_t high)
                    { return static_cast<uint8_t>((low * (255 - top.a) + high * top.a + 127) / 255); };
                    // The picture's own alpha is kept, so an overlay cannot change the outline of
                    // the tile below it.
                    picture.SetPixel(x, y, {mix(under.r, top.r), mix(under.g, top.g), mix(under.b, top.b), under.a});
                }
        }

        // A terrain cell beside cells of terrains later in the palette shows each of them
        // reaching into it, the earlier first: "<sprite>-over-<sides>-<corners>", the sides as
        // bits (1 north, 2 east, 4 south, 8 west) and the corners whose two sides are not that
        // terrain's (1 north-east, 2 south-east, 4 south-west, 8 north-west). Every cell draws the
        // same reach of a terrain at a shared edge or corner, so the cells meet without a seam.
        // A missing overlay is left out.
        void OverlayTerrains(Engine::World2D::Tilemap& tilemap, const std::vector<int>& cells, int32_t ox, int32_t oy,
                             int32_t width, int32_t height, const std::vector<std::string>& sprites)
        {
            // Both caches live for one call. The first holds overlay pictures by address, the
            // second finished tiles by their combination, so a large map with few distinct borders
            // needs few textures.
            std::map<std::string, Engine::Render::PixelImage> overlays;
            std::map<std::string, std::shared_ptr<Engine::World2D::Tile>> composed;
            // Positions outside the map give -1, the same value as an unpainted cell. Cells on the
            // rim thus need no special case: nothing reaches in from there.
            const auto at = [&](int32_t x, int32_t y)
            { return x < 0 || y < 0 || x >= width || y >= height ? -1 : cells[static_cast<size_t>(y) * width + x]; };
            // The returned reference stays valid while further overlays are added, because a
            // std::map does not move its elements.
            const auto overlayAt = [&](const std::string& address) -> const Engine::Render::PixelImage&
            {
                auto found = overlays.find(address);
                if (found == overlays.end())
                {
                    Engine::Render::PixelImage pixels;
                    // The catalogue is asked first so that an overlay nobody supplied raises no
                    // warning from LoadSprite. The empty picture is cached too, so each address is
                    // looked up once.
                    if (Engine::Catalog::Current().Contains(address))
                        if (auto sprite = LoadSprite(address))
                            pixels = PixelsOf(*sprite);
                    found = overlays.emplace(address, std::move(pixels)).first;
                }
                return found->second;
            };
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x)
                {
                    const int own = at(x, y);
                    // Unpainted cells and palette entries without a usable sprite keep what they
                    // have; there is no picture to draw over.
                    if (own < 0 || sprites[static_cast<size_t>(own)].empty())
                        continue;
                    // North is up: the next row; then round clockwise, the corners likewise.
                    const int sides[4] = {at(x, y + 1), at(x + 1, y), at(x, y - 1), at(x - 1, y)};
                    // Corner i lies between side i and side (i + 1) % 4, and the mask test below
                    // depends on this order. Corner 3, north-west, lies between west (3) and north
                    // (0).
                    const int corners[4] = {at(x + 1, y + 1), at(x + 1, y - 1), at(x - 1, y - 1), at(x - 1, y + 1)};
                    std::string key;
                    std::vector<std::string> reaches;
                    // Only later palette entries reach into a cell, so of two neighbouring
                    // terrains just the earlier one is altered and the palette's order is the
                    // stacking order.
                    for (int other = own + 1; other < static_cast<int>(sprites.size()); ++other)
                    {
                        if (sprites[static_cast<size_t>(other)].empty())
                            continue;
                        int sideMask = 0;
                        for (int side = 0; side < 4; ++side)
                            if (sides[side] == other)
                                sideMask |= 1 << side;
                        int cornerMask = 0;
                        // A corner counts only if neither side next to it is the same terrain,
                        // since the side's overlay already covers that corner. With the other
                        // terrain to the north, north-west and south-east, the side mask is 1,
                        // north-west is dropped and south-east gives corner mask 2, so the address
                        // ends in "-over-1-2".
                        for (int corner = 0; corner < 4; ++corner)
                            if (corners[corner] == other && (sideMask & (1 << corner)) == 0 &&
                                (sideMask & (1 << ((corner + 1) % 4))) == 0)
                                cornerMask |= 1 << corner;
                        if (sideMask == 0 && cornerMask == 0)
                            continue;
                        const std::string address = sprites[static_cast<size_t>(other)] + "-over-" +
                                                    std::to_string(sideMask) + "-" + std::to_string(cornerMask);
                        if (overlayAt(address).Empty())
                            continue;
                        reaches.push_back(address);
                        key += "|" + address;
                    }
                    if (reaches.empty())
                        continue;
                    // The key is the cell's own sprite followed by its overlays in drawing order.
                    // Cells with the same surroundings therefore share one tile, and the key also
                    // names the new texture and sprite.
                    key = sprites[static_cast<size_t>(own)] + key;
                    auto found = composed.find(key);
                    if (found == composed.end())
                    {
                        std::shared_ptr<Engine::World2D::Tile> tile;
                        const Engine::Vector3Int cell{ox + x, oy + y, 0};
                        // The tilemap still holds the palette tile here, since each cell is
                        // visited once and replaced only afterwards. Neighbours are judged from
                        // the cells array, which the replacements do not touch.
                        const auto& base = tilemap.GetTile(cell);
                        if (base != nullptr && base->TileSprite != nullptr)
                        {
                            Engine::Render::PixelImage pixels = PixelsOf(*base->TileSprite);
                            for (const std::string& reach : reaches)
                                DrawOver(pixels, overlayAt(reach));
                            // The size has to be read before the picture is moved into the texture
                            // on the next lines.
                            const float w = static_cast<float>(pixels.Width());
                            const float h = static_cast<float>(pixels.Height());
                            auto texture = std::make_shared<Engine::Render::Texture2D>(std::move(pixels), key);
                            // The palette tile is shared by all cells painted with it, so its copy
                            // gets the new sprite; changing the original would alter them all.
                            // Pivot and pixels per unit are carried over so that the new sprite
                            // sits on the cell like the old one.
                            tile = std::make_shared<Engine::World2D::Tile>(*base);
                            tile->TileSprite =
                                Engine::Render::Sprite::Create(texture, {0, 0, w, h}, base->TileSprite->Pivot(),
                                                               base->TileSprite->PixelsPerUnit(), {}, key);
                        }
                        // A null tile is stored as well, which spares later cells with the same
                        // key another attempt and leaves their palette tile in place.
                        found = composed.emplace(key, std::move(tile)).first;
                    }
                    if (found->second)
                        tilemap.SetTile({ox + x, oy + y, 0}, found->second);
                }
        }

        // The cells row by row from the origin upwards, x fastest: "i*n" is n cells of palette
        // entry i, "-" an unpainted cell ("-*n" n of them). A palette tile with a "sprite" (an
        // address) shows it over its cells, untinted, with the later terrains beside it reaching in.
        void ReadTilemap(Engine::World2D::Tilemap& tilemap, SceneFields& fields)
        {
            const Json& entry = fields.Entry();
            // An entry with neither field leaves the tilemap untouched. If only one is given, the
            // other falls back to an empty default and the checks below still apply.
            if (!entry.contains("palette") && !entry.contains("rle"))
                return;
            std::vector<std::shared_ptr<Engine::World2D::Tile>> palette;
            std::vector<std::string> sprites;
            const Json& tiles = entry.value("palette", Json::array());
            if (!tiles.is_array())
                throw Engine::SceneDocumentError("a palette is a list of tiles");
            for (const Json& tile : tiles)
            {
                if (!tile.is_object())
                    throw Engine::SceneDocumentError("a palette tile is { \"name\": ..., \"color\": [r, g, b] }");
                auto made = std::make_shared<Engine::World2D::Tile>();
                made->Name = tile.value("name", std::string());
                if (tile.contains("color"))
                    made->TileColor = ReadColor(tile["color"]);
                // This list runs parallel to the palette, one entry for each tile, so a cell's
                // index works for both. An empty string marks a tile that shows only its colour.
                sprites.push_back(tile.value("sprite", std::string()));
                if (!sprites.back().empty())
                {
                    // A loaded sprite resets the tile to white so that the palette colour does not
                    // tint it. If loading fails, the colour stays and the address is cleared,
                    // which keeps the tile out of the terrain overlays.
                    if ((made->TileSprite = LoadSprite(sprites.back())))
                        made->TileColor = Engine::Color::White();
                    else
                        sprites.back().clear();
                }
                palette.push_back(std::move(made));
            }
            // Sets where the runs land. With origin (-2, 5), size 3 by 2 and runs "0*2 - 1*3",
            // entry 0 paints (-2, 5) and (-1, 5), the cell (0, 5) stays empty and entry 1 fills
            // the three cells of row 6.
            const auto [ox, oy] = ReadPair(entry.value("origin", Json::array({0, 0})), "an origin");
            const auto [width, height] = ReadPair(entry.value("size", Json::array({0, 0})), "a size");
            // The product is taken in 64 bits, so two large sides cannot overflow before they are
            // compared with the limit.
            if (width < 0 || height < 0 || static_cast<int64_t>(width) * height > 4096 * 4096)
                throw Engine::SceneDocumentError("a tilemap size is two whole numbers from 0 to 4096");
            const std::string rle = entry.value("rle", std::string());
            const int64_t total = static_cast<int64_t>(width) * height;
            int64_t at = 0;
            size_t pos = 0;
            // Keeps the palette index of each cell for the overlay step, with -1 for cells that no
            // run paints.
            std::vector<int> cells(static_cast<size_t>(total), -1);
            while (pos < rle.size())
            {
                // Several blanks between runs count as one, and blanks at the end leave the loop
                // through the break.
                while (pos < rle.size() && rle[pos] == ' ')
                    ++pos;
                if (pos >= rle.size())
                    break;
                const size_t end = rle.find(' ', pos);
                const std::string token = rle.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
                pos = end == std::string::npos ? rle.size() : end;
                const size_t star = token.find('*');
                // Without a star the position is npos and the whole token is taken, so "4" means
                // one cell of entry 4.
                const std::string what = token.substr(0, star);
                int64_t count = 1;
                int index = -1;
                // The number parsers throw on text that is no number or is out of range. Both
                // cases become a document error that quotes the run.
                try
                {
                    if (star != std::string::npos)
                        count = std::stoll(token.substr(star + 1));
                    if (what != "-")
                        index = std::stoi(what);
                }
                catch (const std::exception&)
                {
                    throw Engine::SceneDocumentError("'" + token + "' is not a run of cells (\"i*n\" or \"-*n\")");
                }
                if (count < 0 || (index != -1 && (index < 0 || static_cast<size_t>(index) >= palette.size())))
                    throw Engine::SceneDocumentError("'" + token + "' names no palette tile");
                // Checked before painting, because the loop below writes into the cells array and
                // must stay inside it.
                if (at + count > total)
                    throw Engine::SceneDocumentError("the runs hold more cells than the tilemap's size");
                for (int64_t i = 0; i < count; ++i, ++at)
                    if (index >= 0)
                    {
                        cells[static_cast<size_t>(at)] = index;
                        // The running position becomes a column by remainder and a row by
                        // division: position 7 in a width of 3 is column 1, row 2. A width of 0
                        // cannot divide here, because it makes the total 0 and a run with any
                        // cells has been refused above.
                        tilemap.SetTile(
                            {ox + static_cast<int32_t>(at % width), oy + static_cast<int32_t>(at / width), 0},
                            palette[static_cast<size_t>(index)]);
                    }
            }
            // Too few cells are an error as well, so unpainted cells at the end have to be written
            // out, for instance as "-*12".
            if (at != total)
                throw Engine::SceneDocumentError("the runs hold " + std::to_string(at) + " cells, the size " +
                                                 std::to_string(total));
            // This has to wait until all runs are read: a cell looks at the row above it, which
            // comes later in the runs.
            OverlayTerrains(tilemap, cells, ox, oy, width, height, sprites);
        }

        void ReadTilemapRenderer(Engine::World2D::TilemapRenderer& renderer, SceneFields& fields)
        {
            int32_t order = 0;
            // The setter runs only when Read reports a value; otherwise the renderer keeps its own
            // order instead of getting the local 0.
            if (fields.Read("sortingOrder", order))
                renderer.SetSortingOrder(order);
        }

        // The interactables and the fog tilemap read here are what InteractableObjectsMapCuller
        // takes from the map in its Start.
        void ReadWorldMap(ZelvanWorldMap& map, SceneFields& fields)
        {
            fields.Read("m_Interactables", map.m_Interactables);
            fields.Read("Player", map.Player);
            fields.Read("m_MapGrid", map.m_MapGrid);
            fields.Read("m_FogOfWarTileMap", map.m_FogOfWarTileMap);
        }

        // The groups name catalogue clips (audio/sounds.json); a name the catalogue does not know
        // is left out.
        void ReadPlayerSounds(PlayerSounds& sounds, SceneFields& fields)
        {
            const auto read =
                [&fields](const char* name, std::vector<std::shared_ptr<const Engine::Audio::AudioClip>>& group)
            {
                std::vector<std::string> clips;
                fields.Read(name, clips);
                // Clips are added in the document's order, and a name given twice is added twice.
                for (const std::string& clip : clips)
                    if (auto found = Engine::Audio::SoundManager::LoadClip(clip))
                        group.push_back(std::move(found));
            };
            read("m_SoundGroup", sounds.m_SoundGroup);
            read("m_SoundGroupShip", sounds.m_SoundGroupShip);
        }

        void ReadAnimatorAnimation(PlayerAnimatorAnimation& animation, SceneFields& fields)
        {
            fields.Read("m_Animator", animation.m_Animator);
        }

        // "m_DefaultAnimatorController": the land controller's address, loaded with the map;
        // "m_ShipAnimatorControllerOverrideReference": the ship override's, loaded on the first
        // swap to water.
        void ReadShipVisualSwapper(PlayerShipVisualSwapper& swapper, SceneFields& fields)
        {
            fields.Read("m_Animator", swapper.m_Animator);
            fields.Read("m_ShipAnimatorControllerOverrideReference", swapper.m_ShipAnimatorControllerOverrideReference);
            fields.Read("m_ShipFxGO", swapper.m_ShipFxGO);
            fields.Read("m_Sounds", swapper.m_Sounds);
            std::string land;
            // The controller's address is copied into the deferred work because the local string
            // is gone by the time that work runs. The swapper is held by reference, so the
            // component must still exist then. An empty address schedules nothing.
            if (fields.Read("m_DefaultAnimatorController", land) && !land.empty())
                fields.AfterReferences(
                    [&swapper, land] {
                        swapper.m_DefaultAnimatorController =
                            Engine::LoadAnimatorController(land, "m_DefaultAnimatorController");
                    });
        }

        void ReadVisualController(PlayerVisualController& visuals, SceneFields& fields)
        {
            fields.Read("DangerEntered", visuals.DangerEntered);
            fields.Read("DangerExited", visuals.DangerExited);
        }

        void ReadSeeking(InteractablesSeeking& seeking, SceneFields& fields)
        {
            fields.Read("Radius", seeking.Radius);
            fields.Read("RepathDelay", seeking.RepathDelay);
            fields.Read("DetectionMask", seeking.DetectionMask);
        }

        // The document is where a map scene is authored, so the hero's navigation grid is
        // generated from the walkable tilemap while the document is built; nothing generates
        // it once the scene runs.
        void ReadNavigationGraphGenerator(NavigationGraphGenerator& generator, SceneFields& fields)
        {
            // The Tilemap is looked up in the deferred work and not while this entry is read, so
            // its cells can be in place before the graph is generated. A generator without a
            // Tilemap stops with an error instead of giving an empty graph.
            fields.AfterReferences(
                [&generator]
                {
                    if (generator.GetComponent<Engine::World2D::Tilemap>() == nullptr)
                        throw std::invalid_argument(
                            "the navigation graph is generated from a Tilemap on the same object");
                    generator.Generate();
                });
        }

        void ReadHeroPathMover(HeroPathMover& mover, SceneFields& fields)
        {
            fields.Read("ShouldMoveAccordingToPath", mover.ShouldMoveAccordingToPath);
            fields.Read("Speed", mover.Speed);
            fields.Read("EndReachedDistance", mover.EndReachedDistance);
        }

        // These are the fields of one virtual camera; the two that CameraControl works with are
        // separate entries, linked by its m_PlayerVirtualCamera and m_LookVirtualCamera fields.
        void ReadVirtualCamera(Engine::Render::VirtualCamera& camera, SceneFields& fields)
        {
            fields.Read("Follow", camera.Follow);
            fields.Read("LensOrthographicSize", camera.LensOrthographicSize);
            fields.Read("Priority", camera.Priority);
        }

        void ReadCameraControl(CameraControl& control, SceneFields& fields)
        {
            fields.Read("m_PlayerVirtualCamera", control.m_PlayerVirtualCamera);
            fields.Read("m_LookVirtualCamera", control.m_LookVirtualCamera);
            fields.Read("m_DragSpeed", control.m_DragSpeed);
            fields.Read("m_MapCamera", control.m_MapCamera);
            fields.Read("m_FreeTarget", control.m_FreeTarget);
            fields.Read("m_VelocityDrag", control.m_VelocityDrag);
            fields.Read("DragEnabled", control.DragEnabled);
            fields.Read("m_PinchAndZoom", control.m_PinchAndZoom);
            fields.Read("m_ZoomSpeedModifierMin", control.m_ZoomSpeedModifierMin);
            fields.Read("m_ZoomSpeedModifierMax", control.m_ZoomSpeedModifierMax);
        }

        // The world map may be left out of the document: the culler then searches the running
        // world for one in Start.
        void ReadCuller(InteractableObjectsMapCuller& culler, SceneFields& fields)
        {
            fields.Read("m_ViewCamera", culler.m_ViewCamera);
            fields.Read("m_CullingCameraMargin", culler.m_CullingCameraMargin);
            fields.Read("m_WorldMap", culler.m_WorldMap);
        }

        void ReadMapCulling(MapCulling& culling, SceneFields& fields)
        {
            fields.Read("m_OccupiedSpace", culling.m_OccupiedSpace);
            fields.Read("m_MapInteractableObjectVisual", culling.m_MapInteractableObjectVisual);
        }

        // The bounds are tested as they stand after reading, so a default left in place counts
        // too. Bounds of 5 and 5 pass and fix the zoom, while 0 and 5 or 6 and 5 are refused. The
        // tests are written as negations so that NaN fails as well.
        void ReadPinchAndZoom(PinchAndZoom& zoom, SceneFields& fields)
        {
            fields.Read("MouseZoomSpeed", zoom.MouseZoomSpeed);
            fields.Read("TouchZoomSpeed", zoom.TouchZoomSpeed);
            fields.Read("ZoomMinBound", zoom.ZoomMinBound);
            fields.Read("ZoomMaxBound", zoom.ZoomMaxBound);
            fields.Read("m_Targets", zoom.m_Targets);
            fields.Read("ForceScroll", zoom.ForceScroll);
            // Failed from the work after the references, so that the error names the entry.
            if (!(zoom.ZoomMinBound > 0) || !(zoom.ZoomMaxBound >= zoom.ZoomMinBound))
                fields.AfterReferences(
                    [] { throw std::invalid_argument("the zoom bounds are 0 < ZoomMinBound <= ZoomMaxBound"); });
        }

        void ReadNavigation(PlayerMapNavigation& navigation, SceneFields& fields)
        {
            fields.Read("m_MapCamera", navigation.m_MapCamera);
            fields.Read("m_Target", navigation.m_Target);
            fields.Read("m_LineRender", navigation.m_LineRender);
            fields.Read("m_ScaleLine", navigation.m_ScaleLine);
            // The offset is taken from the raw entry and its shape is checked at once. Without the
            // field the component keeps its own offset.
            if (fields.Has("m_CenterOffset"))
            {
                const Json& offset = fields.Entry()["m_CenterOffset"];
                if (!offset.is_array() || offset.size() != 2 || !offset[0].is_number() || !offset[1].is_number())
                    throw Engine::SceneDocumentError("m_CenterOffset is [x, y]");
                navigation.m_CenterOffset = {offset[0].get<float>(), offset[1].get<float>()};
            }
            fields.Read("m_TargetCross", navigation.m_TargetCross);
            fields.Read("m_TargetFlag", navigation.m_TargetFlag);
            fields.Read("m_PathReportInterval", navigation.m_PathReportInterval);
        }

        void ReadLineRenderer(Engine::Render::LineRenderer& line, SceneFields& fields)
        {
            // The document gives one width, which is used for both ends, so a line authored here
            // does not taper.
            float width = 0;
            if (fields.Read("width", width))
            {
                line.SetStartWidth(width);
                line.SetEndWidth(width);
            }
            int32_t order = 0;
            if (fields.Read("sortingOrder", order))
                line.SetSortingOrder(order);
        }

        void ReadSpriteRenderer(Engine::Render::SpriteRenderer& sprite, SceneFields& fields)
        {
            // The colour applies to the sprite as a tint. Unlike a palette tile in ReadTilemap,
            // loading a sprite here does not reset it to white.
            if (fields.Has("color"))
                sprite.SetColor(ReadColor(fields.Entry()["color"]));
            std::string address;
            // A sprite that cannot be loaded has been logged by LoadSprite; the renderer then
            // keeps the sprite it had and reading goes on.
            if (fields.Read("sprite", address) && !address.empty())
                if (auto loaded = LoadSprite(address))
                    sprite.SetSprite(std::move(loaded));
            int32_t order = 0;
            if (fields.Read("sortingOrder", order))
                sprite.SetSortingOrder(order);
        }

        // A map object's tap area: "size": [w, h] (1 x 1 when not given), "offset": [x, y] from the
        // object, "isTrigger". Read after the references, so that a bad shape names the entry.
        void ReadBoxCollider(Engine::World2D::BoxCollider2D& box, SceneFields& fields)
        {
            bool trigger = false;
            if (fields.Read("isTrigger", trigger))
                box.SetIsTrigger(trigger);
            // The entry is copied into the capture because the work runs after this function has
            // returned. The collider is held by reference and has to exist until then.
            fields.AfterReferences(
                [&box, entry = fields.Entry()]
                {
                    // Returns false when the field is absent, so the collider's own value stays. A
                    // field that is present but misshapen throws instead of being skipped.
                    const auto pair = [&entry](const char* name, Engine::Vector2& value)
                    {
                        if (!entry.contains(name))
                            return false;
                        const Json& json = entry[name];
                        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
                            throw std::invalid_argument(std::string(name) + " is [x, y]");
                        value = {json[0].get<float>(), json[1].get<float>()};
                        return true;
                    };
                    // One variable serves both fields, since it is used only after the helper has
                    // just written it.
                    Engine::Vector2 value;
                    if (pair("size", value))
                        box.SetSize(value);
                    if (pair("offset", value))
                        box.SetOffset(value);
                });
        }

        // "m_MonoInteractables": the map objects ("#/path:MapInteractableObject"), inactive ones
        // included; without it the container's active children are the map objects.
        void ReadMapInteractables(Interactables::MapInteractables& objects, SceneFields& fields)
        {
            fields.Read("m_MonoInteractables", objects.m_MonoInteractables);
        }

        void ReadDelayedCallback(DelayedCallback& callback, SceneFields& fields)
        {
            fields.Read("m_Delay", callback.m_Delay);
        }

        void ReadTutorialMessage(MapTutorialMessagePublisher& publisher, SceneFields& fields)
        {
            // The document gives the message type as a number, so renumbering the enum would
            // change what existing scenes publish.
            int32_t type = 0;
            if (fields.Read("m_MessageType", type))
                publisher.m_MessageType = static_cast<MessageType>(type);
        }

        // "m_WaterSpawnPoint" and "m_GroundSpawnPoint": where the crossing puts the hero;
        // "m_ActionBeforeDelay": the listeners called as a crossing starts.
        void ReadHarbor(Interaction::Behaviours::HarborBehaviour& harbor, SceneFields& fields)
        {
            fields.Read("m_WaterSpawnPoint", harbor.m_WaterSpawnPoint);
            fields.Read("m_GroundSpawnPoint", harbor.m_GroundSpawnPoint);
            fields.Read("m_ActionBeforeDelay", harbor.m_ActionBeforeDelay);
        }

        // The reader's parameter type has to match T, so pairing a component with another
        // component's reader does not compile.
        template <typename T> void Register(const char* name, void (*read)(T&, SceneFields&))
        {
            Engine::SceneDocument::RegisterComponent<T>(name, std::function<void(T&, SceneFields&)>(read));
        }

        // For components that take no fields from the document: the empty reader lets an entry
        // name them and leaves them with their defaults.
        template <typename T> void Register(const char* name)
        {
            Engine::SceneDocument::RegisterComponent<T>(name,
                                                        std::function<void(T&, SceneFields&)>([](T&, SceneFields&) {}));
        }
    } // namespace

    // Has to run before a scene document that uses these names is built. The names are the ones
    // written in the documents, so renaming one here means changing the scenes that use it.
    void RegisterMapContent()
    {
        MapSettings::RegisterTypes();
        Setup::RegisterWeightedPoolTypes();
        Interaction::RegisterInteractionContent();
        // The grid, its tilemaps and their renderers are separate components, so a tilemap can
        // exist without being drawn, as one used only for navigation might.
        Register<Engine::World2D::Grid>("Grid", &ReadGrid);
        Register<Engine::World2D::Tilemap>("Tilemap", &ReadTilemap);
        Register<Engine::World2D::TilemapRenderer>("TilemapRenderer", &ReadTilemapRenderer);
        Register<ZelvanWorldMap>("ZelvanWorldMap", &ReadWorldMap);
        // The overlays and count widget the map's counter rules put on screens.
        Engine::SceneDocument::RegisterComponent<MapExtensions::PreFightOverlayBuffCounterView>(
            "PreFightOverlayBuffCounterView");
        Engine::SceneDocument::RegisterComponent<MapExtensions::PreFightOverlaySpellCounterView>(
            "PreFightOverlaySpellCounterView");
        Engine::SceneDocument::RegisterComponent<Shop::CurrencyView>("CurrencyView");
        MapExtensions::CounterTemplates::Register();
        // Tile changes around cleared places.
        Engine::SceneDocument::RegisterComponent<TileMap::TilemapDataTransfer>("TilemapDataTransfer");
        Register<Interactables::MapInteractables>("MapInteractables", &ReadMapInteractables);
        // Registered like any other component, although its reader does real work: it generates
        // the hero's navigation graph while the document is built.
        Register<NavigationGraphGenerator>("NavigationGraphGenerator", &ReadNavigationGraphGenerator);
        // The hero: his mover, the mover's requester, then his movement.
        Register<HeroPathMover>("HeroPathMover", &ReadHeroPathMover);
        Register<Engine::World2D::PathRequester>("PathRequester");
        Register<PlayerWorldMapMovement>("PlayerWorldMapMovement");
        Register<PlayerMapNavigation>("PlayerMapNavigation", &ReadNavigation);
        Register<PlayerSounds>("PlayerSounds", &ReadPlayerSounds);
        // His figure: its animator, fed with his walk, swapped to a ship on water.
        Engine::RegisterAnimatorComponent();
        // Both figure components have an m_Animator field of their own, so a scene must link the
        // animator in each entry.
        Register<PlayerAnimatorAnimation>("PlayerAnimatorAnimation", &ReadAnimatorAnimation);
        Register<PlayerShipVisualSwapper>("PlayerShipVisualSwapper", &ReadShipVisualSwapper);
        Register<PlayerVisualController>("PlayerVisualController", &ReadVisualController);
        Register<Engine::Render::LineRenderer>("LineRenderer", &ReadLineRenderer);
        Register<Engine::Render::SpriteRenderer>("SpriteRenderer", &ReadSpriteRenderer);
        Register<Engine::World2D::BoxCollider2D>("BoxCollider2D", &ReadBoxCollider);
        // The hero's side of trigger contacts, with a collider of its own.
        Register<Engine::World2D::Body2D>("Body2D");
        Register<InteractablesSeeking>("InteractablesSeeking", &ReadSeeking);
        // The map camera rig.
        Register<Engine::Render::VirtualCamera>("VirtualCamera", &ReadVirtualCamera);
        Register<Engine::Render::CameraRig>("CameraRig");
        Register<CameraControl>("CameraControl", &ReadCameraControl);
        Register<PinchAndZoom>("PinchAndZoom", &ReadPinchAndZoom);
        Register<VelocityDrag>("VelocityDrag");
        Register<DelayedCallback>("DelayedCallback", &ReadDelayedCallback);
        Register<MapTutorialMessagePublisher>("MapTutorialMessagePublisher", &ReadTutorialMessage);
        // The culler works on objects that carry an ICullable, while the view rectangle and margin
        // come from its own entry.
        Register<InteractableObjectsMapCuller>("InteractableObjectsMapCuller", &ReadCuller);
        Register<MapCulling>("MapCulling", &ReadMapCulling);
        Register<Interaction::Behaviours::HarborBehaviour>("HarborBehaviour", &ReadHarbor);
    }
} // namespace Scripts::Runtime::Map
