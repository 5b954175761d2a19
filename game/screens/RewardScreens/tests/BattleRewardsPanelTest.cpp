/*
 * Tests the battle rewards block and the reward layout on a headless runtime whose frames last a
 * tenth of a second, so times are checked by counting frames. One fixture registers classes and
 * templates, builds a panel and records the currency messages it sends; two others build on it for
 * the layout and for drawing on a canvas. Registries, messages and screen settings are shared by
 * the whole process, so the fixtures reset them on the way out. Expected positions rest on the
 * sizes the templates set.
 */
#include "game/RewardScreens/BattleRewardsPanel.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"
#include "game/RewardScreens/RewardLayout.h"
#include "game/RewardScreens/Views/RewardViewTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Canvas.h"
#include "framework/Core/Messages.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Events/ChannelId.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Screens/TemplateLayout.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Scripts::Runtime::Screens;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::Currencies::GameCurrencyRewards;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Rewards::Views::RewardPrefabService;

namespace
{
    // Makes a currency known by its id alone, which is enough to choose how its count is written.
    std::shared_ptr<GameCurrency> Currency(int32_t id)
    {
        auto currency = std::make_shared<GameCurrency>();
        currency->SetId(id);
        return currency;
    }

    CurrencyChange Change(const std::shared_ptr<GameCurrency>& currency, int32_t value)
    {
        CurrencyChange change;
        change.Currency = currency;
        change.Value = value;
        return change;
    }

    // Holds a panel with view templates for currency and unit cards. An amount of another class
    // would find no row in prefabs.
    class BattleRewardsPanelTest : public ::testing::Test
    {
    protected:
        BattleRewardsPanelTest()
        {
            // Classes and templates are registered first, since the rows below name them by class
            // name and by template key.
            Scripts::Runtime::Rewards::RegisterRewardAmountClasses();
            Rewards::RewardViewTemplates::Register();
            prefabs = Engine::DataAsset::Create<RewardPrefabService>();
            prefabs->Prefabs = {{"CurrencyRewardAmount", Engine::AssetRef(Rewards::RewardViewTemplates::Currency)},
                                {"UnitCardRewardAmount", Engine::AssetRef(Rewards::RewardViewTemplates::UnitCard)}};
            panel = Rewards::BuildBattleRewardsPanel(Engine::SceneObject::Create("BattleRewards"));
            panel->RewardPrefabs = prefabs;
            // Subscribed before a test runs, so no flight sent by a claim is missed.
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::CURRENCY_CHANGE_UI, onChangeUi);
        }
        ~BattleRewardsPanelTest() override
        {
            // Drops the subscription while the delegate and the fixture it points to still exist,
            // as members are destroyed after this body.
            Korvel::Framework::Core::Messages::Reset();
            Engine::TemplateRegistry::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Copies the value out at once, so the record does not depend on the change outliving the
        // message.
        void ChangeUi(CurrencyChange* change, Engine::Vector3 from) { flights.push_back({change->Value, from}); }

        std::string CountText(size_t row) const { return CountText(panel, row); }
        // Takes the panel as an argument so that a test with a second panel can read its rows too.
        // A missing row throws from at() instead of reading past the end.
        static std::string CountText(const BattleRewardsPanel* of, size_t row)
        {
            return of->CurrencyRewards->Rows().at(row)->_RewardCountText->GetText()->GetText();
        }

        struct Flight
        {
            int32_t Value;
            Engine::Vector3 From;
        };

        // Declared first, so it exists before the constructor body makes scene objects and is
        // destroyed after the other members.
        Engine::Testing::HeadlessRuntime runtime{0.1};
        std::shared_ptr<RewardPrefabService> prefabs;
        BattleRewardsPanel* panel = nullptr;
        std::shared_ptr<GameCurrency> gold = Currency(1);
        // Has the id that is written in large-number form, while gold, with id 1, is written in
        // plain digits.
        std::shared_ptr<GameCurrency> gems = Currency(Rewards::RewardScript::LargeNumberCurrencyId);
        std::vector<Flight> flights;
        Engine::Delegate<void(CurrencyChange*, Engine::Vector3)> onChangeUi{this, &BattleRewardsPanelTest::ChangeUi};
    };
} // namespace

TEST_F(BattleRewardsPanelTest, CardsAndAChestWithoutCurrencyStillShowTheCurrencyBlock)
{
    EXPECT_FALSE(panel->CurrencyRewards->Owner()->ActiveSelf()) << "a new block starts cleared";
    auto card = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
    card->SetGameCard(std::make_shared<Scripts::Cards::UnitCard>());
    card->SetAmount(3);
    // The same card is passed twice and must still give two views, as the child count below shows.
    panel->SetCardRewards({card, card});
    auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    chest->Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest>();

    // The chest must show for different ranks, including 0, so that rank 0 is not taken for no
    // chest.
    for (int32_t rank : {0, 7})
    {
        panel->SetChestReward(chest, rank);
        EXPECT_TRUE(panel->ChestReward->Owner()->ActiveSelf()) << rank;
    }
    // No currency was set, so the block must be active while holding no rows.
    EXPECT_TRUE(panel->CurrencyRewards->Owner()->ActiveSelf());
    EXPECT_TRUE(panel->CurrencyRewards->Rows().empty());
    EXPECT_EQ(panel->CardRewards->ChildCount(), 2u);

    panel->Clear();
    // The children are counted after a frame, which leaves time for objects whose removal is put
    // off to the frame's end.
    runtime.RunFrames(1);
    EXPECT_EQ(panel->CardRewards->ChildCount(), 0u);
    EXPECT_FALSE(panel->CardRewards->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->ChestReward->Owner()->ActiveSelf());
}

TEST_F(BattleRewardsPanelTest, CountsArePlainOrLargeAndMultiplyRepeatsTheValue)
{
    // Rows keep the order of the list, so indexes 0 and 3 are gold and 1 and 4 are gems, with
    // equal values in each pair. Only the currency can then explain a different text.
    panel->SetCurrencyRewards(GameCurrencyRewards(
        {Change(gold, 1500), Change(gems, 1500), Change(gold, 50), Change(gold, 15000), Change(gems, 15000)}));
    ASSERT_EQ(panel->CurrencyRewards->Rows().size(), 5u);
    EXPECT_EQ(CountText(0), "1500");
    // Compared with the helper's own result, so the test checks which form is chosen and not how
    // that form is spelled.
    EXPECT_EQ(CountText(1), Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(int64_t{1500}, 1));
    EXPECT_EQ(CountText(3), "15000");
    EXPECT_EQ(CountText(4), Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(int64_t{15000}, 1));
    // Without this, a helper that returned plain digits would let the comparisons above pass with
    // no large form at all.
    EXPECT_NE(CountText(4), "15000") << "the large-number form";

    panel->CurrencyRewards->Multiply(1);
    EXPECT_EQ(CountText(2), "50") << "once changes nothing";
    // The count is repeated as a sum and not multiplied out: 50 times 3 reads "50 + 50 + 50", not
    // "150".
    panel->CurrencyRewards->Multiply(3);
    EXPECT_EQ(CountText(2), "50 + 50 + 50");

    // A new list reuses the rows; the counts start over.
    panel->SetCurrencyRewards(GameCurrencyRewards({Change(gold, 50)}));
    ASSERT_EQ(panel->CurrencyRewards->Rows().size(), 1u);
    EXPECT_EQ(CountText(0), "50");
}

TEST_F(BattleRewardsPanelTest, AClaimFliesEachCurrencyFromItsIcon)
{
    panel->SetCurrencyRewards(GameCurrencyRewards({Change(gold, 150), Change(gems, 40)}));
    auto* icon = panel->CurrencyRewards->Rows().at(1)->RewardIcon->Owner()->GetTransform();
    // Moves the icon off its laid-out place, so the flight can only match if it starts from where
    // the icon is at the claim.
    icon->SetLocalPosition(icon->LocalPosition() + Engine::Vector3{12, 34, 0});
    panel->ClaimVisual();
    // No frame has run since the claim, so both messages must have been sent before ClaimVisual
    // returned.
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].Value, 150);
    EXPECT_EQ(flights[1].Value, 40);
    EXPECT_EQ(flights[1].From, icon->Position());
    // Four frames are 0.4 seconds, by which time the shrinking must be finished.
    runtime.RunFrames(4);
    EXPECT_EQ(panel->CurrencyRewards->Rows().at(0)->_RewardCountText->Owner()->GetTransform()->LocalScale(),
              (Engine::Vector3{0, 0, 0}))
        << "the counts shrink away as they fly";
}

TEST_F(BattleRewardsPanelTest, HideShrinksTheBlockOverSixTenthsThenDeactivates)
{
    panel->SetCurrencyRewards(GameCurrencyRewards({Change(gold, 10)}));
    panel->Hide();
    // 0.4 of the 0.6 seconds: the block must still be active and not yet fully shrunk.
    runtime.RunFrames(4);
    EXPECT_TRUE(panel->Owner()->ActiveSelf());
    EXPECT_GT(panel->RewardContent->LocalScale().x, 0.0f);
    // Brings the total to 0.7 seconds, one frame beyond the end, so rounding in the summed frame
    // times cannot matter.
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(panel->RewardContent->LocalScale().x, 0.0f);
    EXPECT_FALSE(panel->Owner()->ActiveSelf());

    // Hide leaves the scale at zero, so Show must restore it as well as activate the block, or the
    // block would be active but invisible.
    panel->Show();
    EXPECT_TRUE(panel->Owner()->ActiveSelf());
    EXPECT_EQ(panel->RewardContent->LocalScale(), (Engine::Vector3{1, 1, 1}));
}

namespace
{
    // Adds a reward layout assembled by hand from a content area and a collect button, using the
    // base fixture's prefab table.
    class RewardLayoutTest : public BattleRewardsPanelTest
    {
    protected:
        RewardLayoutTest()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Layout");
            root->AddComponent<Engine::UI::LayoutRect>();
            layout = root->AddComponent<Rewards::RewardLayout>();
            Engine::SceneObject* content = Engine::SceneObject::Create("Content", root);
            layout->_Content = content->AddComponent<Engine::UI::LayoutRect>();
            Engine::SceneObject* collect = Engine::SceneObject::Create("Collect", root);
            collect->AddComponent<Engine::UI::LayoutRect>();
            layout->_CollectButton = collect->AddComponent<Engine::UI::Button>();
            layout->RewardPrefabService = prefabs;
            // Lets a frame pass before the test body, so work the new components do on their first
            // frame does not shift the timings.
            runtime.RunFrames(1);
        }

        // Makes the given number of gold rewards worth 10, 20, 30 and so on, each a separate
        // object.
        Rewards::RewardLayout::RewardList Gold(int count) const
        {
            Rewards::RewardLayout::RewardList rewards;
            for (int at = 0; at < count; ++at)
            {
                auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
                amount->Currency = Engine::AssetLink<GameCurrency>(gold);
                amount->SetAmount(10 * (at + 1));
                rewards.push_back(amount);
            }
            return rewards;
        }

        // The content moves left as it scrolls, so the values are negative: one reward's width is
        // -450.
        float X() const { return layout->_Content->AnchoredPosition().x; }
        // The button's scale serves as its state: 0 is hidden and 1 is full size.
        float Collect() const { return layout->_CollectButton->Owner()->GetTransform()->LocalScale().x; }

        Rewards::RewardLayout* layout = nullptr;
    };
} // namespace

TEST_F(RewardLayoutTest, ThreeRewardsComeInOnePerSecondScrollingTwiceThenTheCollectButtonPopsUp)
{
    // The same 450 as the width of the view templates, and the distance of one scroll step below.
    EXPECT_FLOAT_EQ(layout->RewardWidth(), 450.0f);
    layout->Clear();
    EXPECT_FLOAT_EQ(Collect(), 0.0f);
    layout->SpawnRewards(Gold(3));
    // Frame by frame on a clock of tenths: when each view comes in, and when the button starts to
    // grow and reaches its size.
    std::vector<int> arrivals;
    int growing = -1;
    int grown = -1;
    // Fifty frames are five seconds, enough for three arrivals a second apart, the last wait and
    // the button's growth.
    for (int frame = 1; frame <= 50; ++frame)
    {
        runtime.RunFrames(1);
        // Records at most one arrival a frame. Two views coming in together would be noted on
        // successive frames and fail the ten-frame gaps below.
        if (layout->Rewards().size() > arrivals.size())
            arrivals.push_back(frame);
        if (growing < 0 && Collect() > 0.0f)
            growing = frame;
        if (grown < 0 && Collect() >= 1.0f)
            grown = frame;
        // Six frames after the second view arrives, the scroll must have finished exactly one
        // width along.
        if (arrivals.size() == 2 && frame == arrivals[1] + 6)
        {
            EXPECT_FLOAT_EQ(X(), -450.0f);
        }
        // The third view adds a second step, so the content stands at twice 450 to the left.
        if (arrivals.size() == 3 && frame == arrivals[2] + 6)
        {
            EXPECT_FLOAT_EQ(X(), -900.0f);
        }
    }
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[1] - arrivals[0], 10) << "one second apart";
    EXPECT_EQ(arrivals[2] - arrivals[1], 10);
    // The button waits out the ten frames of the third reward's second; one extra frame is allowed
    // for the step on which growth first shows.
    EXPECT_GE(growing, arrivals[2] + 10) << "after the third reward's second";
    EXPECT_LE(growing, arrivals[2] + 11);
    // Growth of 0.3 seconds takes three frames. The first already shows a scale above 0 and the
    // third reaches 1, so the two marks lie two frames apart.
    EXPECT_EQ(grown - growing, 2) << "0.3 s of growing";
    EXPECT_FLOAT_EQ(X(), -900.0f) << "no scroll after the last";

    // Clearing must also hide the button again, so that the next set of rewards starts as this one
    // did.
    layout->Clear();
    runtime.RunFrames(1);
    EXPECT_TRUE(layout->Rewards().empty());
    EXPECT_EQ(layout->_Content->ChildCount(), 0u);
    EXPECT_FLOAT_EQ(Collect(), 0.0f);
}

TEST_F(RewardLayoutTest, OneRewardNeverScrolls)
{
    layout->SpawnRewards(Gold(1));
    // Three seconds, long enough for a mistaken scroll to show and for the button to reach full
    // size.
    runtime.RunFrames(30);
    EXPECT_EQ(layout->Rewards().size(), 1u);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(Collect(), 1.0f);
}

TEST_F(RewardLayoutTest, MergingCountsEntriesOfOneCardAndListsTheRestFirst)
{
    auto card = std::make_shared<Scripts::Cards::UnitCard>();
    card->SetId(5);
    // Each call gives a new reward for the same card, so the two entries differ as objects and in
    // amount.
    auto copies = [&card](int amount)
    {
        auto reward = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
        reward->SetGameCard(card);
        reward->SetAmount(amount);
        return reward;
    };
    const auto gold = Gold(1);
    // The gold stands between the two card entries, so the merge must find duplicates that are not
    // neighbours.
    const auto merged = Rewards::RewardLayout::MergeDuplicates({copies(3), gold[0], copies(4)});
    ASSERT_EQ(merged.size(), 2u);
    // Compares pointers: an entry without a duplicate is passed on as the same object.
    EXPECT_EQ(merged[0], gold[0]);
    // Amounts of 3 and 4 give 2 and not 7, since the merge counts entries and does not add up
    // copies.
    EXPECT_EQ(merged[1]->Amount(), 2) << "two entries, whatever their counts";
}

namespace
{
    // The block drawn on a headless canvas of a phone's size.
    class BattleRewardsShotTest : public BattleRewardsPanelTest
    {
    protected:
        BattleRewardsShotTest()
        {
            canvas = Engine::SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            Engine::SceneObject* strip = Engine::SceneObject::Create("Rewards", canvas);
            // The strip takes nine tenths of the canvas width and 0.12 of its height, a narrow
            // band in which crowded parts would soon overlap.
            Stretch(strip, {0.05f, 0.4f}, {0.95f, 0.52f});
            strip->AddComponent<Engine::UI::Image>()->SetColor({0.16f, 0.19f, 0.26f, 1});
            // A second panel, on the canvas. The base fixture's panel stays off it, so this class
            // must use shown and not panel.
            shown = Rewards::BuildBattleRewardsPanel(strip);
            shown->RewardPrefabs = prefabs;
        }
        // Runs before the base fixture's destructor and puts back the screen state, so the size
        // used here does not reach other tests.
        ~BattleRewardsShotTest() override { Engine::Screen::Reset(); }

        static Engine::Rect RectOf(const Engine::SceneObject* object)
        {
            // Corners 0 and 2 are opposite ones, so their difference gives the width and height.
            const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
            return Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
        }

        // The pipeline uses the runtime of the base class, which is built before this member and
        // destroyed after it.
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
        Engine::SceneObject* canvas = nullptr;
        BattleRewardsPanel* shown = nullptr;
    };
} // namespace

TEST_F(BattleRewardsShotTest, GoldTrophiesAChestAndTwoCardsLieSideBySideInTheBlock)
{
    Engine::Log::ScopedCapture quiet;
    // Must be set before the frames run, or there would be no kept frame to write at the end.
    pipeline->SetKeepLastFrame(true);
    shown->Clear();
    shown->SetCurrencyRewards(GameCurrencyRewards({Change(gold, 120), Change(gems, 1500)}));
    auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    chest->Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest>();
    shown->SetChestReward(chest, -1);
    std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>> cards;
    for (int copies : {2, 5})
    {
        auto card = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
        card->SetGameCard(std::make_shared<Scripts::Cards::UnitCard>());
        card->SetAmount(copies);
        cards.push_back(card);
    }
    shown->SetCardRewards(cards);
    // Positions are read only after some frames, when the layout has placed the new parts.
    runtime.RunFrames(3);

    const Engine::Rect block = RectOf(shown->Owner());
    std::vector<Engine::Rect> parts;
    // Collects the parts in order: two currency rows, the chest and two cards, which makes the
    // five expected below.
    for (const auto* row : shown->CurrencyRewards->Rows())
        parts.push_back(RectOf(row->Owner()));
    parts.push_back(RectOf(shown->ChestReward->Owner()));
    ASSERT_EQ(shown->CardRewards->ChildCount(), 2u);
    for (size_t at = 0; at < shown->CardRewards->ChildCount(); ++at)
        parts.push_back(RectOf(shown->CardRewards->GetChild(at)->Owner()));
    ASSERT_EQ(parts.size(), 5u);
    for (size_t a = 0; a < parts.size(); ++a)
    {
        // An empty rectangle would pass the overlap check without proving anything, so the width
        // is tested first.
        EXPECT_GT(parts[a].width, 0.0f) << a;
        // Half a unit of slack on both sides absorbs rounding in the layout.
        EXPECT_GE(parts[a].x, block.x - 0.5f) << a;
        EXPECT_LE(parts[a].x + parts[a].width, block.x + block.width + 0.5f) << a;
        // Starting after a compares each pair once and no part with itself: ten pairs for five
        // parts.
        for (size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_FALSE(parts[a].Overlaps(parts[b])) << a << " and " << b;
    }
    EXPECT_EQ(CountText(shown, 0), "120");

    pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("battle_rewards.png"));
    EXPECT_TRUE(pipeline->WriteScreenshot());
    pipeline->SetScreenshotPath("");
}
