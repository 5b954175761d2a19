/*
 * Checks that a GraphLink finds its graph through the catalogue, keeps it, and turns a bad file
 * into a null graph with one logged error. The fixture fills the catalogue with one good asset and
 * three that fail at different steps of the load. The format test runs without the fixture and so
 * without a runtime.
 */
#include "engine/bt/GraphLink.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/bt/Graph.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine::Bt;

namespace
{
    // Any asset that is not a text.
    class Other final : public Engine::DataAssetOf<Other>
    {
    };

    // Counts error entries only, so the same text logged at another level does not add to the
    // result.
    int ErrorsMentioning(const Engine::Log::ScopedCapture& capture, const std::string& text)
    {
        int count = 0;
        for (const auto& line : capture.Entries())
            if (line.Level == Engine::LogLevel::Error && line.Message.find(text) != std::string::npos)
                ++count;
        return count;
    }

    class GraphLinkTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            RegisterBuiltInNodeKinds();
            AddText("ai/Good", R"({"name": "good", "root": {"kind": "Selector", "name": "top", "children": []}})");
            // The unknown kind sits below a valid root, so it is found only if loading builds the
            // children too.
            AddText(
                "ai/UnknownKind",
                R"({"name": "bad", "root": {"kind": "Selector", "name": "top", "children": [{"kind": "Dance", "name": "twirl"}]}})");
            AddText("ai/NotJson", "{ root: ");
            // An asset that exists but is no TextAsset, so the load fails at the cast and not at
            // the lookup.
            Engine::Catalog::Current().Add("ai/Other", Engine::DataAsset::Create<Other>());
        }

        static void AddText(const std::string& address, const std::string& text)
        {
            Engine::Catalog::Current().Add(address, Engine::DataAsset::Create<Engine::TextAsset>(address, text));
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
    };
} // namespace

TEST_F(GraphLinkTest, AGraphFileIsReadOnceThroughTheCatalogueAndKeptByCopies)
{
    GraphLink link("ai/Good");
    const GraphRef graph = link.Get();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Name(), "good");
    EXPECT_EQ(graph->RootName(), "top");
    EXPECT_EQ(link.Get(), graph);
    // Copied after the first Get, so it should hold the same graph object and not parse a second
    // one.
    const GraphLink copy = link;
    EXPECT_EQ(copy.Get(), graph);

    // A graph made in code is its own link, keyed by its file.
    const GraphLink made(Graph::ParseText(R"({"root": {"kind": "Sequence", "children": []}})", "made.json"));
    EXPECT_EQ(made.Key(), "made.json");
    EXPECT_TRUE(made.IsSet());
    EXPECT_NE(made.Get(), nullptr);

    const GraphLink empty;
    EXPECT_FALSE(empty.IsSet());
    // An empty key skips the load, so null here is no failure.
    EXPECT_EQ(empty.Get(), nullptr);
}

TEST_F(GraphLinkTest, AnUnusableFileReadsAsNothingAndIsReportedOnceWithTheReason)
{
    struct Case
    {
        std::string Key;
        std::string Reason;
    };
    const std::vector<Case> cases = {
        {"ai/Missing", "ai/Missing: no asset has the key 'ai/Missing'"},
        {"ai/Other", "not a graph file"},
        {"ai/NotJson", "ai/NotJson: not valid JSON"},
        {"ai/UnknownKind", "ai/UnknownKind: node \"twirl\": unknown kind \"Dance\""},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so each count starts from zero.
        Engine::Log::ScopedCapture capture;
        const GraphLink link(c.Key);
        EXPECT_EQ(link.Get(), nullptr) << c.Key;
        EXPECT_FALSE(link);
        EXPECT_EQ(ErrorsMentioning(capture, c.Reason), 1) << c.Key;
        // Load itself throws on each call; Get is what turns that into null and a log line.
        EXPECT_THROW(GraphLink::Load(c.Key), GraphLoadError) << c.Key;
    }
}

TEST(GraphLinkFormatTest, ADesignerFileWritesTheAddressOrNothing)
{
    using Converter = Engine::Reflect::JsonConverter<GraphLink>;
    GraphLink link;
    Converter::Read(Engine::Reflect::Json::Any("ai/Good"), link);
    EXPECT_EQ(link.Key(), "ai/Good");
    Engine::Reflect::Json::Any written;
    Converter::Write(link, written);
    EXPECT_EQ(written, "ai/Good");

    // Null and an empty string both mean no link; a value of another kind, such as 3, is a
    // FormatError.
    Converter::Read(Engine::Reflect::Json::Any(nullptr), link);
    EXPECT_FALSE(link.IsSet());
    Converter::Read(Engine::Reflect::Json::Any(""), link);
    EXPECT_FALSE(link.IsSet());
    EXPECT_THROW(Converter::Read(Engine::Reflect::Json::Any(3), link), Engine::Reflect::FormatError);

    // Without a runtime there is no catalogue to read from.
    EXPECT_THROW(GraphLink::Load("ai/Good"), GraphLoadError);
}
