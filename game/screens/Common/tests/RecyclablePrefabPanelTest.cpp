/*
 * Tests how RecyclablePrefabPanel makes, parks and reuses rows, and how a click travels from a
 * row's button through the panel to the handler. The panel subclass counts the rows made and the
 * handler records what is reported, so reuse and repeated listeners both show up as plain numbers.
 */
#include "CommonFixture.h"

#include "game/Common/RecyclablePrefabPanel.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CommonTesting;
using Scripts::Runtime::UI::Common::IPrefabClickHandler;
using Scripts::Runtime::UI::Common::RecyclablePrefabPanel;

namespace
{
    class RowPanel final : public Engine::Behaviour<RowPanel, RecyclablePrefabPanel<Row>>
    {
    public:
        // Counts rows really made; showing a parked or existing row again does not raise it.
        int Made = 0;

    protected:
        Row* InstantiatePrefab() override
        {
            ++Made;
            return RecyclablePrefabPanel::InstantiatePrefab();
        }
        void SetupPrefab(Row* row, int index) override { row->Index = index; }
    };

    class Clicks final : public IPrefabClickHandler<Row>
    {
    public:
        std::vector<std::pair<Row*, int>> Seen;
        void OnClicked(Row* row, int index) override { Seen.emplace_back(row, index); }
    };
} // namespace

TEST(RecyclablePrefabPanelTest, RowsTakeTheSiblingPlaceOfTheirIndexAndReportItOnClick)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Panel");
    Engine::SceneObject* content = Engine::SceneObject::Create("Content", root);
    auto* panel = root->AddComponent<RowPanel>();
    // The template sits under the root and not under the content, so the content's children are
    // just the rows.
    panel->Prefab = MakeRowTemplate(root);
    panel->PanelContent = content;
    Clicks clicks;

    panel->Create(3, &clicks);
    // Shrinking from 3 to 2 makes no new row, so Made stays at 3 and the last row is parked.
    panel->Create(2, &clicks);
    EXPECT_EQ(panel->Made, 3);
    ASSERT_EQ(panel->Instances().size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        Row* row = panel->Instances()[static_cast<size_t>(i)];
        EXPECT_EQ(row->Owner()->SiblingIndex(), i);
        EXPECT_TRUE(row->Owner()->ActiveSelf());
        EXPECT_EQ(row->Index, i);
    }
    EXPECT_FALSE(content->GetChild(2)->ActiveSelf()) << "the third row stays parked";

    Row* second = panel->Instances()[1];
    // This row was set up by both Create calls, yet one click gives one report. Its position, 1,
    // is looked up in the instances at the moment of the click.
    second->RowButton.Get()->onClick.Invoke();
    ASSERT_EQ(clicks.Seen.size(), 1u) << "the listener is added once per row, not per reuse";
    EXPECT_EQ(clicks.Seen[0], std::make_pair(second, 1));

    // Create replaces the handler even when the row count stays the same, so after this call the
    // click finds a null handler and the record keeps its single entry.
    panel->Create(2, nullptr);
    second->RowButton.Get()->onClick.Invoke();
    EXPECT_EQ(clicks.Seen.size(), 1u) << "no handler, nothing reported";
}
