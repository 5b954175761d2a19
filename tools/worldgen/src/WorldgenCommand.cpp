/*
 * Runs the worldgen commands: RunWorldgen checks the command word, ParseArguments turns the rest
 * into paths, a seed and an output, and Place, Tiles or Regions reads its input files, runs a
 * generator and prints a report. The generators work while a ToolRuntime exists, whose Await pumps
 * frames until a task is finished. Place and Regions also save PNG pictures, with y flipped
 * because cells count upward and pixel rows downward. Bad usage and bad input travel as exceptions
 * to RunWorldgen, which turns them into a message and code 2; errors reported by a generator are
 * printed and the code stays 0.
 */
#include "tools/worldgen/Cli/WorldgenCommand.h"

#include "tools/worldgen/Cli/WorldInput.h"
#include "tools/worldgen/Cli/WorldgenInputs.h"
#include "tools/worldgen/Placement/AreaObjectsPlacer.h"
#include "tools/worldgen/TilemapTools/TileShapeDistributorAlgorithm.h"
#include "tools/worldgen/WorldGraph/RegionsStepModule.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/async/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace Geodrift::Cli
{
    using Engine::Vector2Int;

    namespace
    {
        constexpr const char* Usage = "usage: zelvan-worldgen place AREA.png OBJECTS.json --seed N [--out FILE.png]\n"
                                      "       zelvan-worldgen tiles SETUP.json MASK.png --seed N\n"
                                      "       zelvan-worldgen regions WORLD.json --seed N [--out DIR]\n";

        // Kept apart from InputError so that RunWorldgen can add the usage text for a wrong
        // command line but leave it out for a bad input file.
        class UsageError : public std::runtime_error
        {
        public:
            using std::runtime_error::runtime_error;
        };

        struct Arguments
        {
            // Input paths in the order given, without the command word; the commands index into it
            // without a check because ParseArguments has fixed its size.
            std::vector<std::string> Positional;
            // Optional, so that a missing seed can be told from a seed of 0.
            std::optional<int32_t> Seed;
            // Empty means the command's own default: placement.png for place, the current folder
            // for regions.
            std::string Out;
        };

        // Needs a non-empty list whose first word is a known command, since args[0] is read
        // unchecked and decides how many files are expected. Options and files may be mixed in any
        // order.
        Arguments ParseArguments(const std::vector<std::string>& args)
        {
            Arguments parsed;
            for (size_t i = 1; i < args.size(); ++i)
            {
                const std::string& arg = args[i];
                if (arg == "--seed" || arg == "--out")
                {
                    if (i + 1 >= args.size())
                        throw UsageError(arg + " needs a value.");
                    // Taking the value here moves the loop past it, so it is not tested as an
                    // option itself: "--seed -5" gives the seed -5 instead of an unknown option.
                    const std::string& value = args[++i];
                    if (arg == "--out")
                    {
                        parsed.Out = value;
                        continue;
                    }
                    int32_t seed = 0;
                    // from_chars stops at the first character it cannot use, so the end is
                    // compared too: "12x" parses as 12 but is refused for the leftover x. A number
                    // beyond 32 bits is refused through the error code.
                    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
                    if (error != std::errc() || end != value.data() + value.size())
                        throw UsageError("--seed takes a 32-bit integer, not \"" + value + "\".");
                    // A repeated option overwrites the earlier value, so the last one counts.
                    parsed.Seed = seed;
                }
                else if (arg.size() > 1 && arg[0] == '-')
                    throw UsageError("Unknown option \"" + arg + "\".");
                else
                    parsed.Positional.push_back(arg);
            }
            // regions takes a single world file; place and tiles each take two, whose order
            // matters because they are read by position.
            const size_t files = args[0] == "regions" ? 1 : 2;
            if (parsed.Positional.size() != files)
                throw UsageError(args[0] + (files == 1 ? " takes one file." : " takes two files."));
            if (!parsed.Seed)
                throw UsageError("--seed N is required, so a run can be repeated.");
            return parsed;
        }

        std::string ReadText(const std::string& path)
        {
            // Binary mode hands the bytes on unchanged, without line-end translation on Windows.
            std::ifstream in(path, std::ios::binary);
            if (!in)
                throw InputError("Cannot read \"" + path + "\".");
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }

        std::string CellText(Vector2Int cell)
        {
            return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
        }

        // A runtime without a window whose frame loop brings worker results back.
        class ToolRuntime
        {
        public:
            ToolRuntime() : m_Runtime(Options())
            {
                m_Runtime.Scenes().CreateScene("Worldgen");
                Engine::MainThread::Install();
            }

            // Runs frames on the calling thread until the task is done, then returns its result. A
            // worker's result comes back through the frame loop, so merely blocking here could
            // wait forever. A task that is already complete runs no frame at all.
            template <typename T> T Await(const Engine::Task<T>& task)
            {
                while (!task.IsCompleted())
                {
                    m_Runtime.Frame();
                    // Pacing is off, so without this short sleep the loop would spin at full speed
                    // while workers compute. The second check skips the sleep when the frame just
                    // run has finished the task.
                    if (!task.IsCompleted())
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return task.Result();
            }

        private:
            // Static because the constructor calls it to build m_Runtime, before the object has
            // any finished member to use.
            static Engine::RuntimeOptions Options()
            {
                Engine::RuntimeOptions options;
                options.VirtualClock = true;
                options.Pacing = false;
                return options;
            }

            Engine::Runtime m_Runtime;
        };

        // Shade scales red, green and blue alike, while alpha is set to full, so a transparent
        // category colour still shows in the picture.
        Engine::Render::Rgba32 ToPixel(Engine::Color color, float shade = 1.0f)
        {
            return Engine::Render::ToRgba32(color.r * shade, color.g * shade, color.b * shade, 1.0f);
        }

        // Turns a cell into a pixel by flipping y: in a picture 10 high, cell y 0 lands in row 9
        // and cell y 9 in row 0. Cells outside the picture are dropped, because an object's
        // offsets may reach past the mask's edge.
        void PutCell(Engine::Render::PixelImage& image, Vector2Int cell, Engine::Render::Rgba32 pixel)
        {
            if (cell.x >= 0 && cell.x < image.Width() && cell.y >= 0 && cell.y < image.Height())
                image.SetPixel(cell.x, image.Height() - 1 - cell.y, pixel);
        }

        int Place(const Arguments& arguments, std::ostream& out)
        {
            const auto mask = ReadAreaMask(arguments.Positional[0]);
            const auto input = ReadPlacementInput(ReadText(arguments.Positional[1]));
            const std::string picture = arguments.Out.empty() ? "placement.png" : arguments.Out;

            // Plain pointers into input.Objects, which keeps ownership and outlives the placer.
            // The results are read back from these same objects below.
            std::vector<Experiments::DovenForge::Scripts::IMapPlacementObjectDefinition*> definitions;
            for (const auto& object : input.Objects)
                definitions.push_back(object.get());
            std::vector<Common::GenerationError> errors;
            {
                // The inner block ends the placer and then the runtime before drawing starts; what
                // the drawing needs lives in input and errors, outside the block.
                ToolRuntime runtime;
                Experiments::DovenForge::Scripts::AreaObjectsPlacer placer(input.AreaId, &mask.Area, definitions,
                                                                           input.EntryPoints, *arguments.Seed,
                                                                           input.ForceLockedPlacements);
                runtime.Await(placer.Process(&errors));
            }

            // Later painting covers earlier: black ground, light grey area cells, blue entry
            // points, then the objects in file order.
            Engine::Render::PixelImage image(mask.Width, mask.Height, {0, 0, 0, 255});
            for (const auto& cell : mask.Area.Cells())
                PutCell(image, cell, {220, 220, 220, 255});
            for (const auto& cell : input.EntryPoints)
                PutCell(image, cell, {60, 90, 230, 255});
            for (const auto& object : input.Objects)
            {
                const bool placed = !object->PlacementWasInvalid();
                if (placed)
                {
                    const auto& category = *object->PlacementConfig();
                    // Clear cells go first at half brightness, so where an object's clear and
                    // shape offsets overlap the full colour of the shape wins.
                    for (const auto& offset : category.TileMask.ClearOffsets)
                        PutCell(image, object->Position() + offset, ToPixel(category.Color, 0.5f));
                    for (const auto& offset : category.TileMask.ShapeOffsets)
                        PutCell(image, object->Position() + offset, ToPixel(category.Color));
                    out << object->Name() << ": " << CellText(object->Position()) << " score "
                        << Engine::Text::Format("{0:F2}", {object->PlacementScore()}) << "\n";
                }
                else
                {
                    out << object->Name() << ": no placement\n";
                }
            }
            // Placement errors are part of the report: the picture is still written and the
            // command still returns 0.
            for (const auto& error : errors)
                out << "error: " << error.Message << "\n";
            if (!Engine::Render::Screenshot::SavePng(image, picture))
                throw InputError("Cannot write \"" + picture + "\".");
            out << "wrote " << picture << "\n";
            return 0;
        }

        int Tiles(const Arguments& arguments, std::ostream& out)
        {
            const auto input = ReadTileSetup(ReadText(arguments.Positional[0]));
            const auto mask = ReadAreaMask(arguments.Positional[1]);
            const auto& setup = *input.Setup;

            ToolRuntime runtime;
            // The engine's global random state and the separate seed source both start from
            // --seed, so that neither brings a value from outside into the run.
            Engine::Random::InitState(*arguments.Seed);
            Korvel::Framework::Core::Randomization::SeedRandom seeds(*arguments.Seed);
            // The algorithm is given a pointer to a local object, which is why it is set back to
            // null once the tiles are laid.
            TilemapTools::TileShapeDistributorAlgorithm::SetSeedSource(&seeds);
            auto* tilemap = Engine::SceneObject::Create("Tiles")->AddComponent<Engine::World2D::Tilemap>();
            // A list of its own for the algorithm, passed by pointer; the loops below ask the mask
            // for its cells again and do not depend on what became of this one.
            std::vector<Vector2Int> cells = mask.Area.Cells();
            TilemapTools::TileShapeDistributorAlgorithm::DistributeTiles(&setup, tilemap, &cells);
            TilemapTools::TileShapeDistributorAlgorithm::SetSeedSource(nullptr);

            const auto bounds = mask.Area.Bounds();
            // Indexed by column first, then by row, both relative to the corner of the bounds:
            // with bounds starting at (3, 2), cell (5, 2) is grid[2][0]. Entries start as null,
            // and those outside the mask stay so.
            TilemapTools::TileGrid grid(static_cast<size_t>(bounds.width),
                                        std::vector<const Engine::World2D::Tile*>(static_cast<size_t>(bounds.height)));
            for (const auto& cell : mask.Area.Cells())
                grid[static_cast<size_t>(cell.x - bounds.x)][static_cast<size_t>(cell.y - bounds.y)] =
                    tilemap->GetTile(Engine::Vector3Int(cell.x, cell.y, 0));
            for (const auto& tile : input.Tiles)
            {
                // Tiles are counted by identity, not by name. A shape adds one for each grid entry
                // that holds its tile, so cells it merely covers are not counted.
                int count = 0;
                for (const auto& column : grid)
                    for (const auto* placed : column)
                        count += placed == tile.get() ? 1 : 0;
                out << "tile " << tile->Name << ": " << count << "\n";
            }
            // Rows from the top, as the mask picture shows them: a letter per tile of the file in
            // its order, '+' for a cell a shape covers beyond its origin, a blank outside the mask.
            for (int32_t y = bounds.height - 1; y >= 0; --y)
            {
                std::string row;
                for (int32_t x = 0; x < bounds.width; ++x)
                {
                    const auto* placed = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
                    // This is the symbol for a cell without a tile of the file. A match below
                    // replaces it: the first tile prints 'a', the 26th 'z', and those after that
                    // share '#'.
                    char symbol = mask.Area.Contains(Vector2Int(x + bounds.x, y + bounds.y)) ? '+' : ' ';
                    for (size_t i = 0; i < input.Tiles.size() && placed != nullptr; ++i)
                        if (input.Tiles[i].get() == placed)
                            symbol = static_cast<char>(i < 26 ? 'a' + i : '#');
                    row += symbol;
                }
                out << row << "\n";
            }
            for (const auto& line : setup.GetDistributionIssues())
                out << "issue: " << line << "\n";
            for (const auto& line : setup.AnalyzeDistributionResults(&grid))
                out << "issue: " << line << "\n";
            // The rate may have no value, in which case a dash is printed in place of a
            // percentage.
            const auto rate = TilemapTools::TileShapeDistributorSetup::SameNeighborRate(grid);
            out << "same-neighbour rate: " << (rate ? Engine::Text::Format("{0:F1}%", {*rate}) : std::string("-"))
                << "\n";
            return 0;
        }
        // The land types and the biomes, after the regions.
        class LandAndBiomesModule final : public WorldGraph::IGeodriftStepModule
        {
        public:
            // The generation type makes no difference here: the same two tasks are returned for
            // each call, land types first.
            std::vector<std::shared_ptr<WorldGraph::IGenerationTask>> ScheduleGeneration(
                WorldGraph::WorldGraphScene& graphScene, WorldGraph::GenerationType type) override
            {
                (void)type;
                return {std::make_shared<WorldGraph::GenerateBasicLandTypesMapTask>(),
                        std::make_shared<WorldGraph::GenerateBiomeMaskTask>(&graphScene)};
            }
        };

        // A missing texture is reported and skipped, not treated as a failure, so the other
        // pictures of a run are still saved. A picture that cannot be written does throw, which
        // ends the command.
        void SavePicture(const WorldGraph::Texture& texture, const std::string& path, std::ostream& out)
        {
            if (texture == nullptr)
            {
                out << "no " << path << "\n";
                return;
            }
            // Pictures run downward; the map's y runs up.
            Engine::Render::PixelImage image(texture->Width(), texture->Height());
            for (int32_t y = 0; y < texture->Height(); ++y)
                for (int32_t x = 0; x < texture->Width(); ++x)
                    image.SetPixel(x, texture->Height() - 1 - y, texture->Pixel(x, y));
            if (!Engine::Render::Screenshot::SavePng(image, path))
                throw InputError("Cannot write \"" + path + "\".");
            out << "wrote " << path << "\n";
        }

        int Regions(const Arguments& arguments, std::ostream& out)
        {
            const auto input = ReadWorldInput(ReadText(arguments.Positional[0]));
            const std::string folder = arguments.Out.empty() ? "." : arguments.Out;
            // A reference into input: the runner works on this scene, and the report and pictures
            // below read their results from it.
            auto& scene = input->Scene;

            // Declared before the runners so that it is destroyed after them, as locals go in
            // reverse order.
            ToolRuntime runtime;
            Korvel::Framework::Core::Randomization::SeedRandom random(*arguments.Seed);
            MapGraph::GraphLibrary library;
            RegisterSampleGraphs(library);
            // The graph runner and the regions module share one generator by pointer, which ties
            // both to --seed; it has to outlive them.
            MapGraph::GraphRunner graphRunner(library, &random);
            WorldGraph::GeodriftRunner runner(
                &scene, &graphRunner,
                {std::make_shared<WorldGraph::RegionsStepModule>(&random), std::make_shared<LandAndBiomesModule>()});
            const auto errors = runtime.Await(runner.Run(WorldGraph::GenerationType::Fresh, std::nullopt));

            for (const auto* region : scene.Graph->Regions())
                out << "region " << region->Guid << ": seed " << scene.RuntimeData[region].GeneralSeed << "\n";
            for (const auto* connection : scene.Graph->Connections())
                out << "connection " << connection->Guid << ": "
                    << CellText(scene.RuntimeData[connection].ChokePointPosition) << "\n";
            // The node is named in brackets when the error carries one. Errors do not stop the
            // command: whatever pictures exist are still saved and 0 is returned.
            for (const auto& error : errors)
                out << "error: " << error.Message << (error.NodeId ? " (" + *error.NodeId + ")" : std::string())
                    << "\n";
            const auto& output = scene.RuntimeData.Output;
            SavePicture(output.RegionsShape(), folder + "/regions.png", out);
            SavePicture(output.BasicLandTypesMap(), folder + "/land-types.png", out);
            SavePicture(output.BiomeShape(), folder + "/biomes.png", out);
            return 0;
        }
    } // namespace

    // Returns 0 when the command ran through and 2 for bad usage or bad input. Other exception
    // types are not caught here and reach the caller.
    int RunWorldgen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
    {
        try
        {
            // The emptiness test comes first, as the later tests and ParseArguments read args[0].
            if (args.empty() || (args[0] != "place" && args[0] != "tiles" && args[0] != "regions"))
                throw UsageError(args.empty() ? "A command is needed." : "Unknown command \"" + args[0] + "\".");
            const auto arguments = ParseArguments(args);
            if (args[0] == "regions")
                return Regions(arguments, out);
            return args[0] == "place" ? Place(arguments, out) : Tiles(arguments, out);
        }
        catch (const UsageError& error)
        {
            err << "zelvan-worldgen: " << error.what() << "\n" << Usage;
            return 2;
        }
        catch (const InputError& error)
        {
            err << "zelvan-worldgen: " << error.what() << "\n";
            return 2;
        }
    }
} // namespace Geodrift::Cli
