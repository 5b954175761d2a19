/*
 * Checks panels that turn a list of items, ids or a count into rows cloned from a template. Small
 * subclasses record what the panel called and when, so a test can tell a new row from a recycled
 * one. The fixture supplies an inactive template and a separate content object; MakePanel wires
 * both into a panel, and a test then calls Create and compares rows by pointer. Rows of the
 * rebuilding panel are destroyed, while the recycling panels park theirs as inactive children of
 * the content.
 */
#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/Components/Panels/GenericPrefabSelectPanel.h"
#include "framework/Components/Panels/GenericRecyclablePrefabPanel.h"
#include "framework/Components/Panels/RecyclablePrefabPanel.h"

#include "framework/Interfaces/IIdentificable.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvel::Framework::Components::Panels;
using Korvel::Framework::Core::Interfaces::IIdentificable;

namespace
{
    // Has an Id() without deriving from IIdentificable, which the matching panel accepts: it needs
    // the call to compile, not the base class.
    struct Item
    {
        int32_t Key = 0;
        std::string Label;
        int32_t Id() const { return Key; }
    };

    // A row recording what the panel did to it.
    class Row final : public Engine::Behaviour<Row>, public IIdentificable
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }

        std::string Shown;
        // The -1 tells a row that was not given an index from one placed at 0.
        int Index = -1;
        // Kept apart from Updates, so a test can tell whether a row was set up afresh or brought
        // up to date.
        int Setups = 0;
        int Updates = 0;

    private:
        int32_t m_Id = 0;
    };

    class ItemPanel final : public GenericItemPanel<Item, Row>
    {
    public:
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ItemPanel>(*this); }
        size_t RowsSeenAtSetup = 0;

    protected:
        void SetupPrefab(const Item& item, Row* row) override
        {
            row->Shown = item.Label;
            // Taken from inside the call: with three items the last one leaves 2 here.
            RowsSeenAtSetup = m_Instances->size();
        }
    };

    class MatchingPanel final : public GenericRecyclablePrefabPanel<Item, Row>
    {
    public:
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MatchingPanel>(*this); }
        // Refers to the panel's live list, which the next Create changes; a test that compares
        // across calls takes a copy.
        const std::vector<Row*>& Rows() const { return *m_Instances; }
        const std::vector<Row*>& Parked() const { return *m_InstancesRecyclabe; }
        int Clones = 0;

    protected:
        // Counts and then lets the base do the cloning, so Clones covers new rows and not those
        // taken from the parked ones.
        Row* InstantiatePrefab() override
        {
            ++Clones;
            return GenericRecyclablePrefabPanel::InstantiatePrefab();
        }
        void SetupPrefab(const Item& item, Row* row, int index) override
        {
            ++row->Setups;
            row->Index = index;
            row->Shown = item.Label;
        }
        // Left empty, so a row's counters and fields change through the indexed overloads alone.
        void SetupPrefab(const Item&, Row*) override {}
        void UpdatePrefab(const Item& item, Row* row, int index) override
        {
            ++row->Updates;
            row->Index = index;
            row->Shown = item.Label;
        }
    };

    class SelectPanel final : public GenericPrefabSelectPanel<Row>
    {
    public:
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SelectPanel>(*this); }
        const std::vector<Row*>& Rows() const { return *m_Instances; }

    protected:
        void SetupPrefab(Row* row) override { ++row->Setups; }
        void UpdatePrefab(Row* row) override { ++row->Updates; }
    };

    class CountPanel final : public RecyclablePrefabPanel<Row>
    {
    public:
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountPanel>(*this); }
        size_t RowsSeenAtSetup = 0;

    protected:
        void SetupPrefab(Row* row, int index) override
        {
            row->Index = index;
            // Here the row is already listed when it is set up, so the last of three sees 3, where
            // ItemPanel sees 2.
            RowsSeenAtSetup = m_Instances->size();
        }
    };

    class PanelsTest : public ::testing::Test
    {
    protected:
        PanelsTest()
        {
            Engine::Random::InitState(7);
            // The template stays outside Content, so it is not counted among the rows.
            templateObject = Engine::SceneObject::Create("RowTemplate");
            templateObject->SetActive(false);
            rowTemplate = templateObject->AddComponent<Row>();
            content = Engine::SceneObject::Create("Content");
        }

        // Panels differ in what their Prefab field holds. The requires test picks the Row pointer
        // where that assignment compiles and the scene object otherwise; since it depends on P,
        // the branch not taken is not instantiated.
        template <typename P> P* MakePanel()
        {
            auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<P>();
            panel->PanelContent = content;
            if constexpr (requires { panel->Prefab = rowTemplate; })
                panel->Prefab = rowTemplate;
            else
                panel->Prefab = templateObject;
            return panel;
        }

        // Returns rows in child order, parked ones included, which can differ from the order in
        // the panel's own list.
        std::vector<Row*> Children() const
        {
            std::vector<Row*> rows;
            for (size_t i = 0; i < content->ChildCount(); ++i)
                rows.push_back(content->GetChild(i)->GetComponent<Row>());
            return rows;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* templateObject = nullptr;
        Row* rowTemplate = nullptr;
        Engine::SceneObject* content = nullptr;
    };

    std::vector<Item> Items(std::initializer_list<int32_t> ids)
    {
        std::vector<Item> items;
        for (int32_t id : ids)
            items.push_back({id, "item " + std::to_string(id)});
        return items;
    }
} // namespace

TEST_F(PanelsTest, ItemPanelRebuildsEveryRowAndAnEmptyListLeavesNone)
{
    auto* panel = MakePanel<ItemPanel>();
    panel->Create(Items({1, 2, 3}));
    ASSERT_EQ(panel->Instances().size(), 3u);
    EXPECT_EQ(panel->RowsSeenAtSetup, 2u) << "a row is listed only after its own set-up";
    EXPECT_EQ(panel->Instances()[2].Get()->Shown, "item 3");
    Row* first = panel->Instances()[0].Get();

    panel->Create(Items({4}));
    // The old row is marked at once but removed later, so its pointer can still be read as long as
    // no frame has run.
    EXPECT_TRUE(first->Owner()->IsDestroyPending());
    ASSERT_EQ(panel->Instances().size(), 1u);
    EXPECT_NE(panel->Instances()[0].Get(), first);

    panel->Create({});
    runtime.RunFrames(1);
    EXPECT_TRUE(panel->Instances().empty());
    EXPECT_EQ(content->ChildCount(), 0u);
}

TEST_F(PanelsTest, ItemPanelClearSkipsRowsDestroyedElsewhere)
{
    auto* panel = MakePanel<ItemPanel>();
    panel->Create(Items({1, 2}));
    // Destroys a row while the panel's list still holds its handle, which the next Create has to
    // step over.
    Engine::DestroyNow(panel->Instances()[0].Get()->Owner());
    panel->Create(Items({3}));
    runtime.RunFrames(1);
    ASSERT_EQ(content->ChildCount(), 1u);
    EXPECT_EQ(Children()[0]->Shown, "item 3");
}

TEST_F(PanelsTest, RecyclablePanelOnlyUpdatesRowsWhoseIdsStay)
{
    auto* panel = MakePanel<MatchingPanel>();
    panel->Create(Items({1, 2, 3}));
    const std::vector<Row*> first = panel->Rows();
    ASSERT_EQ(panel->Clones, 3);

    panel->Create(Items({1, 2, 3}));
    EXPECT_EQ(panel->Rows(), first);
    EXPECT_EQ(panel->Clones, 3);
    EXPECT_TRUE(panel->Parked().empty());
    for (Row* row : first)
    {
        EXPECT_EQ(row->Setups, 1);
        EXPECT_EQ(row->Updates, 1);
    }
}

TEST_F(PanelsTest, RecyclablePanelParksMissingIdsAndReusesOneForANewId)
{
    auto* panel = MakePanel<MatchingPanel>();
    panel->Create(Items({1, 2, 3}));
    const std::vector<Row*> old = Children();
    // Switches the rows on, so the parked row found inactive further down must have been switched
    // off by the panel.
    for (Row* row : old)
        row->Owner()->SetActive(true);

    // Id 3 keeps its row and moves from index 2 to 0. Ids 1 and 2 are gone, so their rows are
    // parked; id 4 takes one of them and the other stays parked.
    panel->Create(Items({3, 4}));
    EXPECT_EQ(panel->Clones, 3) << "nothing is cloned";
    ASSERT_EQ(panel->Rows().size(), 2u);
    Row* kept = panel->Rows()[0];
    Row* reused = panel->Rows()[1];
    EXPECT_EQ(kept, old[2]);
    EXPECT_EQ(kept->Index, 0);
    EXPECT_TRUE(reused == old[0] || reused == old[1]);
    EXPECT_EQ(reused->Id(), 4);
    EXPECT_EQ(reused->Index, 1);
    // Reuse under a new id counts as an update; the one set-up is left from when the row was
    // cloned.
    EXPECT_EQ(reused->Updates, 1);
    EXPECT_EQ(reused->Setups, 1);
    EXPECT_TRUE(reused->Owner()->ActiveSelf());
    ASSERT_EQ(panel->Parked().size(), 1u);
    EXPECT_FALSE(panel->Parked()[0]->Owner()->ActiveSelf());
    EXPECT_EQ(Children(), old) << "rows keep their places among the children";

    // An item is looked up by id, so its empty label does not matter. A number is a position in
    // the list: 1 is the second row, while -1 and 2 lie outside the two rows and give null.
    EXPECT_EQ(panel->GetPrefabInstance(Item{4, ""}), reused);
    EXPECT_EQ(panel->GetPrefabInstance(Item{9, ""}), nullptr);
    EXPECT_EQ(panel->GetPrefabInstance(1), reused);
    EXPECT_EQ(panel->GetPrefabInstance(-1), nullptr);
    EXPECT_EQ(panel->GetPrefabInstance(2), nullptr);
}

TEST_F(PanelsTest, RecyclablePanelGivesObjectsWithOneIdOneRow)
{
    auto* panel = MakePanel<MatchingPanel>();
    std::vector<Item> items{{5, "first"}, {5, "second"}, {6, "other"}};
    // The first item with id 5 sets the row up at index 0; the second finds that row and updates
    // it to index 1, so three items end in two rows.
    panel->Create(items);
    ASSERT_EQ(panel->Rows().size(), 2u);
    Row* shared = panel->Rows()[0];
    EXPECT_EQ(shared->Setups, 1);
    EXPECT_EQ(shared->Updates, 1);
    EXPECT_EQ(shared->Shown, "second");
    EXPECT_EQ(shared->Index, 1);
}

TEST_F(PanelsTest, SelectPanelMatchesRowsAgainstIds)
{
    auto* panel = MakePanel<SelectPanel>();
    panel->Create({10, 20, 30});
    const std::vector<Row*> first = panel->Rows();
    // Id 30 keeps its row, 40 takes over one of the two left by 10 and 20, and the other remains
    // in the content.
    panel->Create({30, 40});
    ASSERT_EQ(panel->Rows().size(), 2u);
    EXPECT_EQ(panel->Rows()[0], first[2]);
    EXPECT_EQ(panel->Rows()[1]->Id(), 40);
    EXPECT_EQ(panel->Rows()[1]->Updates, 1);
    EXPECT_EQ(content->ChildCount(), 3u);
}

TEST_F(PanelsTest, CountPanelHidesEverythingForZeroAndReusesParkedRowsInReverse)
{
    auto* panel = MakePanel<CountPanel>();
    panel->Create(3);
    EXPECT_EQ(panel->RowsSeenAtSetup, 3u) << "a row is listed before its set-up";
    const std::vector<Row*> children = Children();
    for (Row* row : children)
        EXPECT_TRUE(row->Owner()->ActiveSelf());

    // The rows are parked in order and taken back from the end, so the third child becomes index 0
    // and the first becomes index 2.
    panel->Create(3);
    EXPECT_EQ(children[0]->Index, 2) << "the first child shows the last index";
    EXPECT_EQ(children[2]->Index, 0);

    // Zero hides the rows without destroying them, which is why the next call finds three to
    // reuse.
    panel->Create(0);
    EXPECT_TRUE(panel->Instances().empty());
    for (Row* row : children)
        EXPECT_FALSE(row->Owner()->ActiveSelf());

    panel->Create(4);
    EXPECT_EQ(content->ChildCount(), 4u) << "three parked rows and one clone";
    EXPECT_EQ(panel->Instances().size(), 4u);
}
