// The parts of a campaign view and of map lists: the star counter, a map's node with its progress
// marks, and the map tiles' panel.
#include "CampaignTestSettings.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"
#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Campaing/MapInstancePanel.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"

#include <vector>

#include <gtest/gtest.h>

using namespace CampaignTesting;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Campaing::CampaignDetail;
    using Scripts::Runtime::Campaing::CampaignInfoPanel;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Campaing::MapDetailView;
    using Scripts::Runtime::Campaing::MapInstancePanel;
    using Scripts::Runtime::Campaing::ProgressPoint;
    using Scripts::Runtime::Screens::VeyraEventToggle;

    // Expresses a share through what is left to explore: out of 100 interactables, 0.65 leaves 35
    // entries in the list, 0 leaves 100 and 1 leaves none. The product is rounded because float
    // arithmetic can land just beside the whole number, and cutting it off could then lose an
    // entry.
    Map::Data::MapData Explored(int32_t mapId, float progress)
    {
        Map::Data::MapData data;
        data.MapId = mapId;
        data.ProgresInteractablesCount = 100;
        data.ActiveInteractables.assign(static_cast<size_t>(Engine::MathCs::RoundToInt((1.0f - progress) * 100.0f)), 7);
        return data;
    }

    // Four maps, the last one hidden, and a second campaign whose map must not count.
    Json Folder()
    {
        Json first = CampaignOf(1, {{1, 0}, {2, 1}, {3, 2}, {4, 3}});
        // Children are keyed by their position from zero, so "Map3" is the fourth map, the one
        // with the id 4.
        first["$children"]["Map3"]["Hidden"] = true;
        return FolderOf({first, CampaignOf(2, {{20, 4}})});
    }
} // namespace

// Hidden maps count: records at 0.99, 0.65 and 0.1 give 3 + 2 + 0 stars out of 4 x 3.
TEST(CampaignStarCounter, CountsTheStarsOfTheCampaignsRecordsOutOfThreePerMap)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::SettingsRegistryLoad registry{"Maps", Folder()};
    Scripts::Testing::FakeCampaigns campaigns;
    // The fake service gets the settings objects of the loaded folder itself, so the registry load
    // has to come first and stay alive for the whole test.
    for (auto* settings : LoadedFolder()->Campaings())
        campaigns.All.push_back({settings->Id, CampaingState::Unlocked, settings});
    Scripts::Testing::FakeMapDataManager records;
    // Map 3 has no record: it adds no stars but still counts for three in the total. Map 20 is
    // fully explored and belongs to campaign 2, so counting it by mistake would show as three
    // stars too many.
    for (const auto& [id, progress] :
         std::vector<std::pair<int32_t, float>>{{1, 0.99f}, {2, 0.65f}, {4, 0.1f}, {20, 1}})
        records.SaveData(Explored(id, progress));
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    context.Start({&campaigns, &records});

    Engine::SceneObject* root = Engine::SceneObject::Create("View");
    auto* detail = root->AddComponent<CampaignDetail>();
    auto* panel = Engine::SceneObject::Create("Stars", root)->AddComponent<CampaignInfoPanel>();
    // No prefab is loaded here, so the references a scene would supply are set by hand before
    // Initialize.
    panel->m_CompletionText = Engine::SceneObject::Create("Text", panel->Owner())->AddComponent<Engine::UI::Text>();
    detail->m_CampaignInfoPanel = panel;
    detail->Initialize(context, campaigns.All[0].Settings);
    EXPECT_EQ(detail->GetSettings(), campaigns.All[0].Settings);
    detail->Refresh();
    EXPECT_EQ(panel->m_CompletionText.Get()->GetText(), "5/12");

    // A share of 0.6 is worth two stars, which takes 5 to 7, while the total stays at 12.
    // Refreshing the panel alone is enough to pick up the new record; the view is not initialised
    // again.
    records.SaveData(Explored(3, 0.6f));
    panel->Refresh();
    EXPECT_EQ(panel->m_CompletionText.Get()->GetText(), "7/12");
}

namespace
{
    // Builds one map node with its switches, progress points, label and feedback object wired by
    // hand. The node and feedback pointers are only borrowed from the scene; the fixture never
    // deletes them.
    class MapNodeTest : public ::testing::Test
    {
    protected:
        MapNodeTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Node");
            node = object->AddComponent<MapDetailView>();
            // Puts each switch on a child object of its own, so that the values can be told apart.
            const auto toggle = [object](const char* name)
            { return Engine::SceneObject::Create(name, object)->AddComponent<VeyraEventToggle>(); };
            node->LockedToggle = toggle("Locked");
            node->CurrentToggle = toggle("Current");
            node->CompletedToggle = toggle("Completed");
            node->NewMapToggle = toggle("New");
            // The shares at which the points light up, in rising order. The expected lists in the
            // cases below follow the same order.
            for (float value : {0.3f, 0.6f, 1.0f})
            {
                auto* point = Engine::SceneObject::Create("Point", object)->AddComponent<ProgressPoint>();
                point->ProgressValue = value;
                node->ProgressPoints.emplace_back(point);
            }
            node->NameLabel = Engine::SceneObject::Create("Name", object)->AddComponent<Engine::UI::Text>();
            feedback = Engine::SceneObject::Create("Feedback", object);
            node->m_ClickFeedbackGO = feedback;
            map.Id = 7;
            map.NameLocalization = Korvel::Framework::Localization::LocalizedTermId("Maps/Seven", "Seven Hills");
        }

        // Reads the points in the order they were added, so position 0 is the point for 0.3.
        std::vector<bool> Points() const
        {
            std::vector<bool> values;
            for (const auto& point : node->ProgressPoints)
                values.push_back(point.Get()->Value());
            return values;
        }

        // Declared first, so the runtime exists before the constructor makes its objects and goes
        // away after the other members.
        Engine::Testing::HeadlessRuntime runtime;
        // The map states in the tests hold a plain pointer to this definition, so it has to live
        // as long as the node shows it.
        Map::MapDefinition map;
        MapDetailView* node = nullptr;
        Engine::SceneObject* feedback = nullptr;
    };
} // namespace

// From 0.98 the map counts as explored: the completed switch and every progress point up to 1.
TEST_F(MapNodeTest, SwitchesItsMarksAndProgressPointsByTheMapsStateAndShare)
{
    struct Case
    {
        const char* Name;
        float Progress;
        bool Playable;
        bool Current;
        bool New;
        std::vector<bool> Points;
        bool Completed;
    };
    // At 0.5 the point for 0.3 is lit and the one for 0.6 is not. At 0.98 even the point for 1 is
    // lit, although the share is still below it.
    const Case cases[] = {{"locked", 0, false, false, false, {false, false, false}, false},
                          {"new", 0, true, false, true, {false, false, false}, false},
                          {"half explored, current", 0.5f, true, true, false, {true, false, false}, false},
                          {"ninety-eight percent", 0.98f, true, false, false, {true, true, true}, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Map::Data::MapData data = Explored(7, c.Progress);
        Map::MapState state;
        state.Definition = &map;
        // A share of 0 is passed as no record at all, so the first two cases cover a map without
        // data and not one with 100 entries left.
        state.Data = c.Progress > 0 ? &data : nullptr;
        state.IsPlayable = c.Playable;
        state.IsCurrent = c.Current;
        state.IsNew = c.New;
        // The same node is used for every case, so each call must also switch off what the case
        // before turned on, such as the New mark after the second case.
        node->SetMapInstance(state);
        EXPECT_EQ(node->LockedToggle.Get()->Value(), !c.Playable);
        EXPECT_EQ(node->CurrentToggle.Get()->Value(), c.Current);
        EXPECT_EQ(node->NewMapToggle.Get()->Value(), c.New);
        EXPECT_EQ(node->CompletedToggle.Get()->Value(), c.Completed);
        EXPECT_EQ(Points(), c.Points);
    }
    // Nothing in the test supplies a translation, so the label falls back to the text given with
    // the term and marks it.
    EXPECT_EQ(node->NameLabel.Get()->GetText(), "[Not Localized] Seven Hills");
}

TEST_F(MapNodeTest, ATapShowsItsFeedbackAndPassesTheBoundMapOn)
{
    Map::MapState state;
    state.Definition = &map;
    node->SetMapInstance(state);
    // Turned on by hand first, so that finding it hidden proves that enabling the node hides it,
    // and not merely that it was never shown.
    feedback->SetActive(true);
    node->Owner()->SetActive(false);
    node->Owner()->SetActive(true);
    EXPECT_FALSE(feedback->ActiveSelf()) << "hidden whenever the node is enabled";
    std::vector<int32_t> tapped;
    // The listener gets the whole map state that was bound; its id comes from the definition, here
    // 7.
    node->OnMapClick->Add([&tapped](const Map::MapState& shown) { tapped.push_back(shown.Id()); });
    node->Click();
    EXPECT_TRUE(feedback->ActiveSelf());
    EXPECT_EQ(tapped, std::vector<int32_t>{7});
}

// Tiles are kept per map id, each passes its taps to the owner's handler, and the panel takes
// its handler off the tiles when it goes.
TEST(MapInstancePanel, KeepsATilePerMapPassesItsTapsOnAndLetsGoWhenDestroyed)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* tiles = Engine::SceneObject::Create("Tiles");
    auto* prefab = Engine::SceneObject::CreateTemplate("Tile")->AddComponent<Map::MapInstanceDetail>();
    auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<MapInstancePanel>();
    panel->Prefab = prefab;
    panel->PanelContent = tiles;
    // Captured by reference in the panel's handler, so it has to outlive every click below.
    std::vector<int32_t> tapped;
    *panel->OnMapClick = [&tapped](const Map::MapState& state) { tapped.push_back(state.Id()); };

    // Sized once and never grown afterwards: the states point at its elements, and a reallocation
    // would leave them dangling. The ids are 10, 11 and 12.
    std::vector<Map::MapDefinition> maps(3);
    for (size_t i = 0; i < maps.size(); ++i)
        maps[i].Id = static_cast<int32_t>(10 + i);
    const auto states = [&maps](std::initializer_list<size_t> which)
    {
        std::vector<Map::MapState> list;
        for (size_t i : which)
        {
            Map::MapState state;
            state.Definition = &maps[i];
            list.push_back(state);
        }
        return list;
    };
    panel->Create(states({0, 1}));
    Map::MapInstanceDetail* first = panel->GetInstance(10);
    ASSERT_NE(first, nullptr);
    // A map that was never listed has no tile, and asking for it gives null.
    EXPECT_EQ(panel->GetInstance(12), nullptr);
    // Map 10 appears in both lists and must keep the tile it had, while map 12 gets one now.
    panel->Create(states({0, 2}));
    EXPECT_EQ(panel->GetInstance(10), first) << "kept for its map";
    ASSERT_NE(panel->GetInstance(12), nullptr);
    panel->GetInstance(12)->Click();
    first->Click();
    // Map 10 went through Create twice but reports its tap once. A handler added again for a kept
    // tile would give a second 10 here.
    EXPECT_EQ(tapped, (std::vector<int32_t>{12, 10}));

    // The tiles hang under an object of their own and not under the panel, so the first tile is
    // still there to be clicked once the panel has gone.
    Engine::DestroyNow(panel->Owner());
    first->Click();
    EXPECT_EQ(tapped.size(), 2u) << "the handler is off the tiles";
}
