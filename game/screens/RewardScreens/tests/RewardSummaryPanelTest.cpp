/*
 * Checks how a summary panel sorts rewards into a regular and a double grid, sizes the cells by
 * the number of rewards, unfolds and plays its sound, and then draws one to a picture. AddReward
 * picks the grid as each reward comes in, Show starts the unfolding, and Clear folds the panel and
 * forgets both the rewards and the offer to double. SetCanDoubleRewards therefore has to come
 * after Clear and before AddReward.
 */
#include "game/RewardScreens/RewardSummaryPanel.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Scripts::Runtime::Rewards::Views::RewardPrefab;
using Scripts::Runtime::Screens::Rewards::RewardSummaryPanel;

namespace
{
    // A reward of 10 whose one variable is whether it can be increased, which is what decides its
    // grid.
    class FixedAmount final : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
    {
    public:
        explicit FixedAmount(bool increasable) : m_Increasable(increasable) {}
        int32_t Amount() const override { return 10; }
        // Ignored, so the amount stays 10 whatever is asked for.
        void SetAmount(int32_t) override {}
        bool IsIncreasable() const override { return m_Increasable; }

    private:
        bool m_Increasable;
    };

    // A reward view with empty detail methods, since the tests look at where a view is placed and
    // not at what it shows.
    class View final : public Engine::Behaviour<View, RewardPrefab>
    {
    protected:
        void SetupDetails(const IRewardAmount&) override {}
        void SetupDetails(const IRewardPreview&) override {}
    };

    class RewardSummaryPanelTest : public ::testing::Test
    {
    protected:
        // The anchors split the panel in two, with y from 0.5 to 1 for Regular and from 0 to 0.5
        // for Double. Cells of 60 by 80 are the size at a modifier of 1.
        RewardSummaryPanelTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Summary");
            object->AddComponent<Engine::UI::LayoutRect>();
            panel = object->AddComponent<RewardSummaryPanel>();
            panel->ReferenceGridSize = {60, 80};
            panel->RegularRewards =
                Scripts::Runtime::Screens::Rewards::BuildSummaryGrid(object, "Regular", {0, 0.5f}, {1, 1});
            panel->DoubleRewards =
                Scripts::Runtime::Screens::Rewards::BuildSummaryGrid(object, "Double", {0, 0}, {1, 0.5f});
            Engine::SceneObject* button = Engine::SceneObject::Create("Continue", object);
            button->AddComponent<Engine::UI::LayoutRect>();
            panel->ContinueButton = button->GetTransform();
        }

        RewardPrefab* Reward(bool increasable)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Reward");
            // The scale of 3 gives AddReward something to undo: a reward placed in a grid is
            // expected at scale 1.
            object->AddComponent<Engine::UI::LayoutRect>()->SetLocalScale({3, 3, 3});
            auto* view = object->AddComponent<View>();
            view->SetReward(std::make_shared<FixedAmount>(increasable));
            return view;
        }

        bool Shown(const Engine::ObjectRef<Engine::UI::GridLayout>& grid) const { return grid->Owner()->ActiveSelf(); }

        Engine::Testing::HeadlessRuntime runtime{0.05};
        RewardSummaryPanel* panel = nullptr;
    };
} // namespace

// The cases stand on both sides of each limit: 1 to 4 rewards double the cell, 5 to 10 make it one
// and a half times as large, and 11 leave it as it is. Five rewards give cells of 60 x 1.5 = 90 by
// 80 x 1.5 = 120.
TEST_F(RewardSummaryPanelTest, FewerRewardsGetLargerCells)
{
    struct Case
    {
        int rewards;
        float modifier;
    };
    for (const Case c : {Case{1, 2.0f}, Case{4, 2.0f}, Case{5, 1.5f}, Case{10, 1.5f}, Case{11, 1.0f}})
    {
        // Otherwise the rewards of the case before would still count and push the total over the
        // next limit.
        panel->Clear();
        for (int i = 0; i < c.rewards; ++i)
            panel->AddReward(Reward(false));
        panel->Show();
        EXPECT_FLOAT_EQ(RewardSummaryPanel::GetSizeModifier(c.rewards), c.modifier);
        EXPECT_FLOAT_EQ(panel->RegularRewards->CellSize().x, 60 * c.modifier) << c.rewards << " rewards";
        // The double grid is empty here and still gets the larger cells, so its size follows the
        // total and not its own count.
        EXPECT_FLOAT_EQ(panel->DoubleRewards->CellSize().y, 80 * c.modifier) << c.rewards << " rewards";
    }
}

TEST_F(RewardSummaryPanelTest, OnlyIncreasableRewardsGoToTheDoubleGridAndOnlyWhenDoublingIsOffered)
{
    panel->Clear();
    RewardPrefab* plain = Reward(false);
    RewardPrefab* more = Reward(true);
    panel->AddReward(plain);
    panel->AddReward(more);
    EXPECT_EQ(more->Owner()->Parent(), panel->RegularRewards->Owner()) << "no doubling offered";
    EXPECT_FALSE(Shown(panel->DoubleRewards));

    panel->Clear();
    // Clear drops the offer, so it is made again here, before the rewards are placed. Show is not
    // called in this test, so the placement checked below does not wait for it.
    panel->SetCanDoubleRewards(true);
    panel->AddReward(plain);
    panel->AddReward(more);
    EXPECT_EQ(plain->Owner()->Parent(), panel->RegularRewards->Owner());
    EXPECT_EQ(more->Owner()->Parent(), panel->DoubleRewards->Owner());
    EXPECT_TRUE(Shown(panel->RegularRewards));
    EXPECT_TRUE(Shown(panel->DoubleRewards)) << "both grids at once";
    EXPECT_EQ(more->Owner()->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));
}

// At 0.05 s a frame the panel has its full height after 4 frames, or 0.2 s, while the button is
// still flat. Two frames later the button has begun to grow.
TEST_F(RewardSummaryPanelTest, ShowUnfoldsThePanelThenTheButtonAndClearFoldsBoth)
{
    panel->Clear();
    // Folded means a y scale of 0, with x and z left at 1.
    EXPECT_EQ(panel->Owner()->GetTransform()->LocalScale(), (Engine::Vector3{1, 0, 1}));
    panel->AddReward(Reward(false));
    panel->Show();
    runtime.RunFrames(4);
    EXPECT_FLOAT_EQ(panel->Owner()->GetTransform()->LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(panel->ContinueButton->LocalScale().y, 0.0f) << "the button waits for the panel";
    runtime.RunFrames(2);
    EXPECT_GT(panel->ContinueButton->LocalScale().y, 0.0f);

    panel->Clear();
    EXPECT_TRUE(panel->Rewards().empty());
    EXPECT_FALSE(panel->m_CanDoubleReward);
    // Clear came while the button was unfolding. A tween left running would raise the scale again
    // within these 10 frames, or 0.5 s, so a y scale of 0 afterwards shows that it was stopped.
    runtime.RunFrames(10);
    EXPECT_EQ(panel->Owner()->GetTransform()->LocalScale(), (Engine::Vector3{1, 0, 1})) << "the unfolding stopped";
    EXPECT_EQ(panel->ContinueButton->LocalScale(), (Engine::Vector3{1, 0, 1}));
    EXPECT_FALSE(Shown(panel->RegularRewards));
}

// Six rewards of which the advert would double one, as the chest reward popup sums them up.
TEST_F(RewardSummaryPanelTest, ShowPlaysTheShowSoundEachTimeAndAMissingSoundIsNoFault)
{
    using Engine::Audio::SoundManager;
    // SoundManager keeps its state outside the fixture, so clips and plays from earlier tests are
    // dropped before anything is counted.
    SoundManager::Reset();
    SoundManager::LoadCatalogueText(R"({"clips":[{"name":"victory","length":0.5}]})");
    const auto played = [] { return SoundManager::Silent()->Played().size(); };

    panel->AddReward(Reward(false));
    // ShowSound is not set yet, and Show has to go through without it and play nothing.
    panel->Show();
    EXPECT_EQ(played(), 0u) << "no sound set";

    auto* sound = Engine::SceneObject::Create("Show sound")->AddComponent<Korvel::Framework::Components::SoundEffect>();
    sound->OnEventSounds = {"victory"};
    panel->ShowSound = sound;
    panel->Clear();
    panel->AddReward(Reward(false));
    panel->Show();
    // This second call comes without a Clear in between and still plays the sound, which makes the
    // count 2.
    panel->Show();
    // An assert, because front() below needs at least one entry.
    ASSERT_EQ(played(), 2u);
    EXPECT_EQ(SoundManager::Silent()->Played().front().Clip->Name, "victory");
    SoundManager::Reset();
}

// Builds the panel without the fixture, under a render pipeline of 540 by 960, and writes what is
// drawn to reward-summary.png. The reward at index 2 goes to the double grid and the other five to
// the regular one.
TEST(RewardSummaryShotTest, SixRewardsWithOneDoubledAreDrawn)
{
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    Engine::Log::ScopedCapture quiet;
    auto pipeline = std::make_unique<Engine::Render::RenderPipeline>(
        runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
    // The picture is written after the frames have run, so the pipeline is told beforehand to keep
    // the last one.
    pipeline->SetKeepLastFrame(true);

    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::LayoutRect>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject* box = Engine::SceneObject::Create("Summary", canvas);
    Scripts::Runtime::Screens::Stretch(box, {0.04f, 0.2f}, {0.96f, 0.8f});
    box->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
    auto* panel = box->AddComponent<RewardSummaryPanel>();
    panel->ReferenceGridSize = {90, 100};
    // From the bottom up, the button takes y from 0.02 to 0.12, Double from 0.14 to 0.38 and
    // Regular from 0.4 to 0.97, so the three do not overlap.
    panel->RegularRewards =
        Scripts::Runtime::Screens::Rewards::BuildSummaryGrid(box, "Regular", {0.03f, 0.4f}, {0.97f, 0.97f});
    panel->DoubleRewards =
        Scripts::Runtime::Screens::Rewards::BuildSummaryGrid(box, "Double", {0.03f, 0.14f}, {0.97f, 0.38f});
    Engine::SceneObject* button = Engine::SceneObject::Create("Continue", box);
    Scripts::Runtime::Screens::Stretch(button, {0.3f, 0.02f}, {0.7f, 0.12f});
    button->AddComponent<Engine::UI::Image>()->SetColor({0.35f, 0.45f, 0.7f, 1});
    panel->ContinueButton = button->GetTransform();

    panel->Clear();
    panel->SetCanDoubleRewards(true);
    const Engine::Color colours[] = {{0.9f, 0.75f, 0.2f, 1}, {0.4f, 0.8f, 0.95f, 1}, {0.6f, 0.4f, 0.9f, 1},
                                     {0.3f, 0.8f, 0.4f, 1},  {0.9f, 0.4f, 0.3f, 1},  {0.8f, 0.8f, 0.8f, 1}};
    for (int i = 0; i < 6; ++i)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Reward" + std::to_string(i), canvas);
        object->AddComponent<Engine::UI::LayoutRect>();
        object->AddComponent<Engine::UI::Image>()->SetColor(colours[i]);
        Engine::SceneObject* label = Engine::SceneObject::Create("Amount", object);
        Scripts::Runtime::Screens::Stretch(label, {0, 0}, {1, 0.35f});
        auto* text = label->AddComponent<Engine::UI::Text>();
        // Index 2 reads x2, matching the one increasable amount below, and the others read +10,
        // +20, +40, +50 and +60. The texts are just for the picture, as the amount behind each
        // view is 10.
        text->SetText(i == 2 ? "x2" : "+" + std::to_string(10 * (i + 1)));
        text->SetFontSize(22);
        text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        text->SetColor({0.05f, 0.05f, 0.1f, 1});
        auto* view = object->AddComponent<View>();
        view->SetReward(std::make_shared<FixedAmount>(i == 2));
        // The view is handed over inactive, and the test does not switch it on itself.
        object->SetActive(false);
        panel->AddReward(view);
    }
    panel->Show();
    // 40 frames of 1/60 s are 0.67 s, well past the 0.2 s in which the panel unfolds, so it is
    // drawn at full height.
    runtime.RunFrames(40);

    EXPECT_EQ(panel->RegularRewards->Owner()->GetTransform()->ChildCount(), 5u);
    EXPECT_EQ(panel->DoubleRewards->Owner()->GetTransform()->ChildCount(), 1u);
    // Six rewards fall in the band from 5 to 10, so the cell width is 90 x 1.5 = 135.
    EXPECT_FLOAT_EQ(panel->RegularRewards->CellSize().x, 135.0f) << "six rewards: one and a half times";
    pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("reward-summary.png"));
    EXPECT_TRUE(pipeline->WriteScreenshot());
    // Left to the end of the scope, the pipeline would be destroyed after Screen::Reset. Here it
    // goes first, and while the runtime it was built with still exists.
    pipeline.reset();
    Engine::Screen::Reset();
}
