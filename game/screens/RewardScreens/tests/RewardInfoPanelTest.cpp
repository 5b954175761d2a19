/*
 * Checks how a list of reward previews becomes a summary: amounts in a currency row and a resource
 * row, a total for the cards, and rarity icons split into sure and possible ones. The fixture
 * builds the panel's object tree and its lists of reward types; the tests pass previews to Create
 * and read labels, active states and child counts. Create starts afresh on each call, so several
 * calls in one test do not add up. The last test covers the simpler panel that makes one row per
 * preview.
 */
#include "game/RewardScreens/RewardInfoPanel.h"
#include "game/RewardScreens/RewardTypeCountPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaRewards/DecoratedRewardTypePreview.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "game/Rewards/CardDecoratedRewardTypePreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Screens::Rewards;
using Korvel::Framework::MetaRewards::DecoratedRewardTypePreview;
using Korvel::Framework::MetaRewards::RangeRewardPreview;
using Korvel::Framework::MetaRewards::RewardType;
using Korvel::Framework::MetaRewards::Interfaces::IRewardPreview;

namespace
{
    // Both alphas are below 1, so a check can tell an icon that keeps its colour from one that was
    // made opaque.
    const Engine::Color Common{0.6f, 0.6f, 0.6f, 0.5f};
    const Engine::Color Epic{0.6f, 0.2f, 0.8f, 0.4f};

    class RewardInfoPanelTest : public ::testing::Test
    {
    protected:
        // The reward types put into the lists here have member initialisers, so they exist before
        // this body runs.
        RewardInfoPanelTest()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("RewardInfo");
            panel = root->AddComponent<RewardInfoPanel>();
            panel->CurrencyRewardRow = Row(root, "Currency");
            panel->ResourceRewardRow = Row(root, "Resource");
            panel->CardsLabel = Engine::SceneObject::Create("Cards", root)->AddComponent<Engine::UI::Text>();
            panel->SureCardTypesPanel = Engine::SceneObject::Create("Sure", root)->GetTransform();
            panel->PossibleCardTypesPanel = Engine::SceneObject::Create("Possible", root)->GetTransform();
            // The icon template is switched off and sits under the root, not in either icon panel,
            // so Icons does not count it.
            panel->CarTypePrefab = Engine::SceneObject::Create("RarityIcon", root)->AddComponent<Engine::UI::Image>();
            panel->CarTypePrefab->Owner()->SetActive(false);
            // The shared type is in both lists, so one preview of it belongs to both rows.
            panel->CurrencyRewards = {gold, shared};
            panel->ResourceRewards = {dust, shared};
            panel->CardRewards = {cards};
        }

        // Makes a row with an amount label and a type icon. The last test uses one as its
        // template.
        static RewardTypeCountRow* Row(Engine::SceneObject* parent, const char* name)
        {
            auto* row = Engine::SceneObject::Create(name, parent)->AddComponent<RewardTypeCountRow>();
            row->Label = Engine::SceneObject::Create("Label", row->Owner())->AddComponent<Engine::UI::Text>();
            row->TypeIcon = Engine::SceneObject::Create("Icon", row->Owner())->AddComponent<Engine::UI::Image>();
            return row;
        }

        // Without an id the preview gets 1, so several previews in one list can carry the same id.
        std::shared_ptr<IRewardPreview> Range(const std::shared_ptr<RewardType>& type, int min, int max, int id = 1)
        {
            return std::make_shared<RangeRewardPreview>(id, type, nullptr, Engine::Vector2Int{min, max});
        }

        // A minimum of 0 makes the card a possible one, and a minimum of 1 or more makes it sure.
        // The rarity and its colour travel as a decoration on the preview, which is where the
        // icons get them.
        std::shared_ptr<IRewardPreview> Card(int id, int min, int max, const char* rarity, Engine::Color colour)
        {
            auto preview =
                std::make_shared<DecoratedRewardTypePreview>(id, cards, nullptr, Engine::Vector2Int{min, max});
            preview->Decorations.push_back(
                std::make_shared<Scripts::Runtime::Rewards::CardRarityColorDecorator>(rarity, colour));
            return preview;
        }

        size_t Icons(const Engine::ObjectRef<Engine::Transform>& parent) const { return parent->ChildCount(); }

        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<RewardType> gold = std::make_shared<RewardType>("Gold");
        std::shared_ptr<RewardType> dust = std::make_shared<RewardType>("Dust");
        std::shared_ptr<RewardType> shared = std::make_shared<RewardType>("Trophy");
        std::shared_ptr<RewardType> cards = std::make_shared<RewardType>("Cards");
        RewardInfoPanel* panel = nullptr;
    };
} // namespace

// The bounds are summed over the cards. In the first case 1 + 2 and 3 + 2 read as 3 - 5; in the
// second both sums are 2 + 1, so a single 3 is shown.
TEST_F(RewardInfoPanelTest, CardTotalsReadAsARangeOrAsOneNumber)
{
    struct Case
    {
        int Min1, Max1, Min2, Max2;
        const char* Label;
    };
    for (const Case c : {Case{1, 3, 2, 2, "3 - 5"}, Case{2, 2, 1, 1, "3"}})
    {
        panel->Create({Card(10, c.Min1, c.Max1, "Common", Common), Card(11, c.Min2, c.Max2, "Epic", Epic)});
        EXPECT_EQ(panel->CardsLabel->GetText(), c.Label);
    }
}

TEST_F(RewardInfoPanelTest, OneIconPerRarityAndASureRarityIsNotOfferedAgain)
{
    // Two commons and an epic are sure; a second preview of card 11 may give none, but card 11 is
    // already sure; card 12 (epic) may come.
    panel->Create({Card(10, 1, 1, "Common", Common), Card(11, 1, 2, "Common", Common), Card(13, 1, 1, "Epic", Epic),
                   Card(11, 0, 1, "Rare", Epic), Card(12, 0, 1, "Epic", Epic)});
    EXPECT_EQ(Icons(panel->SureCardTypesPanel), 2u) << "common and epic, once each";
    // Epic is already sure through card 13, yet card 12 still adds an epic icon here. What is sure
    // is therefore matched by card id and not by rarity.
    EXPECT_EQ(Icons(panel->PossibleCardTypesPanel), 1u) << "card 12 only: card 11 is sure already";
    EXPECT_TRUE(panel->PossibleCardTypesPanel->Owner()->ActiveSelf());
    // Graphics holds the icons of both panels, 2 sure and 1 possible.
    ASSERT_EQ(panel->Graphics().size(), 3u);
    const auto* possible = panel->PossibleCardTypesPanel->GetChild(0)->Owner()->GetComponent<Engine::UI::Image>();
    // The possible icon has alpha 1 in place of Epic's 0.4, while the sure icon below keeps the
    // 0.5 of Common.
    EXPECT_EQ(possible->GetColor(), (Engine::Color{Epic.r, Epic.g, Epic.b, 1})) << "coloured, fully opaque";
    const auto* sure = panel->SureCardTypesPanel->GetChild(0)->Owner()->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(sure->GetColor(), Common);
    // The template is inactive, so the copy has to be switched on.
    EXPECT_TRUE(sure->Owner()->ActiveSelf());

    // A new summary replaces the icons of the last one.
    panel->Create({Card(10, 1, 1, "Common", Common)});
    // A frame passes before the children are counted, so the test does not demand that the old
    // icons leave at once.
    runtime.RunFrames(1);
    EXPECT_EQ(Icons(panel->SureCardTypesPanel), 1u);
    EXPECT_EQ(Icons(panel->PossibleCardTypesPanel), 0u);
    EXPECT_EQ(panel->Graphics().size(), 1u);
}

// With no cards the label's text is still set to 0, so its object has to be hidden. A maximum
// above 0 is enough to bring it back, even when the minimum is 0.
TEST_F(RewardInfoPanelTest, WithoutCardsTheCardsLineAndThePossiblePanelHide)
{
    panel->Create({Range(gold, 20, 40)});
    EXPECT_EQ(panel->CardsLabel->GetText(), "0");
    EXPECT_FALSE(panel->CardsLabel->Owner()->ActiveSelf()) << "no bare 0 on show";
    EXPECT_TRUE(panel->Graphics().empty());
    EXPECT_FALSE(panel->PossibleCardTypesPanel->Owner()->ActiveSelf());
    EXPECT_TRUE(panel->CurrencyRewardRow->Owner()->ActiveSelf());
    EXPECT_EQ(panel->CurrencyRewardRow->Label->GetText(), "20 - 40");
    EXPECT_FALSE(panel->ResourceRewardRow->Owner()->ActiveSelf());

    panel->Create({Card(10, 0, 1, "Common", Common)});
    EXPECT_TRUE(panel->CardsLabel->Owner()->ActiveSelf()) << "a chest that may give a card counts it again";
}

// A row shows one preview, not a sum: the 5 dust give way to 7 - 9 and do not make 12 - 14. The
// order of the list therefore decides what a row shows.
TEST_F(RewardInfoPanelTest, ATypeInBothListsFillsBothRowsAndALaterPreviewOverwrites)
{
    panel->Create({Range(dust, 5, 5), Range(shared, 7, 9)});
    EXPECT_TRUE(panel->CurrencyRewardRow->Owner()->ActiveSelf());
    EXPECT_TRUE(panel->ResourceRewardRow->Owner()->ActiveSelf());
    EXPECT_EQ(panel->CurrencyRewardRow->Label->GetText(), "7 - 9");
    EXPECT_EQ(panel->ResourceRewardRow->Label->GetText(), "7 - 9") << "the later preview overwrites the dust";

    // An empty list has to hide both rows, although the call before had shown them.
    panel->Create({});
    EXPECT_FALSE(panel->CurrencyRewardRow->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->ResourceRewardRow->Owner()->ActiveSelf());
}

// Both previews carry id 1 and still get a row each, in list order, so nothing is merged by id.
// The template sits under the same root but is not among Instances.
TEST_F(RewardInfoPanelTest, AnItemPanelMakesOneRowPerPreview)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Rows");
    auto* list = root->AddComponent<RewardTypeCountPanel>();
    list->Prefab = Row(root, "Template");
    list->PanelContent = root;
    list->Create({Range(gold, 3, 3), Range(dust, 1, 4)});
    ASSERT_EQ(list->Instances().size(), 2u);
    EXPECT_EQ(list->Instances()[0]->Label->GetText(), "3");
    EXPECT_EQ(list->Instances()[1]->Label->GetText(), "1 - 4");
}
