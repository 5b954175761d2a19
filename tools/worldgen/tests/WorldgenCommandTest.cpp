/*
 * Tests for the worldgen command line and for the readers that turn JSON and pictures into its
 * inputs. Refusals are table-driven: a bad input is paired with a fragment of the expected
 * message, matched as a substring, so text around the fragment may change but the fragment may
 * not. Through the command a refusal is a return code and error text, while readers called
 * directly throw InputError. The other checks fix the mask's orientation and the values a region
 * gets when its file omits them.
 */
#include "tools/worldgen/Cli/WorldgenCommand.h"
#include "tools/worldgen/Cli/WorldInput.h"
#include "tools/worldgen/Cli/WorldgenInputs.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace Geodrift::Cli;

namespace
{
    // The trailing slash matters, because file names are appended directly.
    const std::string Samples = std::string(ZELVAN_SOURCE_DIR) + "/tools/worldgen/samples/";
} // namespace

TEST(WorldgenCommandTest, BadCommandLinesAndInputsAreRefusedWithAReason)
{
    struct Case
    {
        std::vector<std::string> Args;
        std::string Reason;
    };
    // The last two cases pass existing samples in the wrong role, so the refusal comes from the
    // content and not from a missing path.
    const Case cases[] = {
        {{}, "A command is needed."},
        {{"grow"}, "Unknown command \"grow\"."},
        {{"place", Samples + "area.png", Samples + "objects.json"}, "--seed N is required"},
        {{"place", Samples + "area.png", "--seed", "x1"}, "--seed takes a 32-bit integer, not \"x1\"."},
        {{"tiles", Samples + "setup.json", Samples + "area.png", "--seed", "1", "--fast"},
         "Unknown option \"--fast\"."},
        {{"place", Samples + "missing.png", Samples + "objects.json", "--seed", "1"}, "is not a file."},
        {{"place", Samples + "objects.json", Samples + "objects.json", "--seed", "1"}, "is not a PNG picture"},
        {{"tiles", Samples + "area.png", Samples + "area.png", "--seed", "1"}, "The tile setup is not valid"},
    };
    for (const auto& c : cases)
    {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunWorldgen(c.Args, out, err), 2) << c.Reason;
        EXPECT_NE(err.str().find(c.Reason), std::string::npos) << err.str();
        // A refused run must leave the normal output empty, so messages cannot be mistaken for
        // results.
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(WorldgenCommandTest, PlacementInputNamesMustResolve)
{
    struct Case
    {
        const char* Json;
        const char* Reason;
    };
    // Order counts for parents: B is listed, but after A, so A's reference to it is still refused.
    const Case cases[] = {
        {R"({"Objects": [{"Name": "Gate", "Category": "Gate"}]})", "names an unknown category \"Gate\""},
        {R"({"Categories": [{"Name": "C", "Strategies": [{"Kind": "Luck"}]}]})", "unknown strategy \"Luck\""},
        {R"({"Categories": [{"Name": "C"}], "Objects": [{"Name": "A", "Category": "C", "Parent": "B"},
                                                       {"Name": "B", "Category": "C"}]})",
         "not an object listed before it"},
        {R"({"Categories": [{"Name": "C", "Color": "red"}]})", "is not a colour"},
        {R"({"Objects": 3})", "is not valid at Objects"},
    };
    for (const auto& c : cases)
    {
        try
        {
            ReadPlacementInput(c.Json);
            // Reached only when nothing was thrown; the failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.Reason;
        }
        catch (const InputError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
        }
    }
}

TEST(WorldgenCommandTest, MaskCellsAreTheLightPixelsWithYUp)
{
    Engine::Render::PixelImage image(3, 2, {0, 0, 0, 255});
    image.SetPixel(0, 0, {255, 255, 255, 255}); // top left
    image.SetPixel(2, 1, {200, 210, 220, 255}); // bottom right
    image.SetPixel(1, 1, {255, 255, 255, 40});  // nearly transparent
    const auto mask = AreaFromImage(image);
    // Rows flip as height - 1 - y: pixel (0, 0) becomes cell (0, 1) and (2, 1) becomes (2, 0).
    // Pixel (1, 1) is white but its alpha of 40 excludes it. The vector comparison also fixes the
    // order, bottom row first.
    EXPECT_EQ(mask.Area.Cells(), (std::vector<Engine::Vector2Int>{{2, 0}, {0, 1}}));
    EXPECT_EQ(mask.Width, 3);
    EXPECT_EQ(mask.Height, 2);
}

TEST(WorldgenCommandTest, WorldGraphFilesMustNameWhatTheyHold)
{
    struct Case
    {
        const char* Json;
        const char* Reason;
    };
    const Case cases[] = {
        {R"({"Regions": [{"Guid": "a", "Segment": "nowhere"}]})", "names an unknown segment \"nowhere\""},
        {R"({"Regions": [{"Guid": "a"}, {"Guid": "a"}]})", "\"a\" is empty or repeated"},
        {R"({"Regions": [{"Guid": "a"}], "Edges": [{"From": "a", "To": "b"}]})", "An edge names an unknown node"},
        {R"({"Connections": [{"Guid": "c", "Type": 7}]})", "has an unknown type 7"},
        {R"({"Size": {"x": 0, "y": 4}})", "The map size must lie between 1 and 1024"},
    };
    for (const auto& c : cases)
    {
        try
        {
            ReadWorldInput(c.Json);
            ADD_FAILURE() << c.Reason;
        }
        catch (const InputError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
        }
    }
    const auto world = ReadWorldInput(R"({"Regions": [{"Guid": "a", "Position": {"x": 3, "y": 5}}, {"Guid": "b"}]})");
    const auto regions = world->Scene.Graph->Regions();
    // Fatal on purpose, since the lines below index both regions.
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(world->Scene.RuntimeData[regions[0]].Position, Engine::Vector2(3.0f, 5.0f));
    // Region "b" gives no position, and infinity keeps that distinct from a region placed at the
    // origin.
    EXPECT_TRUE(std::isinf(world->Scene.RuntimeData[regions[1]].Position.x));
    EXPECT_EQ(world->Scene.RuntimeData[regions[1]].GeneralSeed, -1);
}
