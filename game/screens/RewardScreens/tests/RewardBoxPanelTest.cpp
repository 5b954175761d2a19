/*
 * Plays one reward box through its whole sequence on a clock that moves 1/30 s per frame, and
 * checks what can be seen at chosen moments. The object tree is wired by hand, switched on,
 * opened, given rewards and uncovered, in that order. The checks after Uncover count frames from
 * that call, so changing one RunFrames shifts all the later ones.
 */
#include "game/RewardScreens/RewardBoxPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "game/RewardScreens/RewardLayout.h"

#include <gtest/gtest.h>

namespace
{
    using Korvel::Framework::VeyraComponents::Goals::RewardBoxPanel;

    class RewardBoxPanelTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime{1.0 / 30.0};
    };
} // namespace

TEST_F(RewardBoxPanelTest, TheBoxBurstsOncePerRewardThenSlidesAwayAndLaysTheRewardsOut)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("RewardBox");
    // The root stays off until the panel's fields are set, so it is switched on with everything in
    // place.
    root->SetActive(false);
    auto* box = root->AddComponent<RewardBoxPanel>();
    auto* particles = Engine::SceneObject::Create("Particles", root)->AddComponent<Engine::Render::ParticleSystem>();
    box->_RewadrdSpawnPArticles = particles;
    auto* boxObject = Engine::SceneObject::Create("Box", root);
    boxObject->GetTransform()->SetLocalPosition({120, 5, 0});
    box->_BoxAnimator = boxObject->AddComponent<Engine::Animator>();
    box->_OpenButon = Engine::SceneObject::Create("Open", root)->AddComponent<Engine::UI::Button>();
    auto* layout =
        Engine::SceneObject::Create("Layout", root)->AddComponent<Scripts::Runtime::Screens::Rewards::RewardLayout>();
    layout->_Content = Engine::SceneObject::Create("Content", layout->Owner())->AddComponent<Engine::UI::LayoutRect>();
    box->_RewardLayout = layout;
    root->SetActive(true);
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(boxObject->GetTransform()->LocalPosition().x, 0.0f) << "the box lands in the middle";
    EXPECT_FALSE(box->_OpenButon->Owner()->ActiveSelf());
    // With the 2 frames above this makes 20/30 s, about 0.67 s, just past the wait.
    runtime.RunFrames(18);
    EXPECT_TRUE(box->_OpenButon->Owner()->ActiveSelf()) << "after 0.6 s";
    box->Open();
    EXPECT_FALSE(box->_OpenButon->Owner()->ActiveSelf());

    // Null rewards are enough, since the bursts follow the number of entries and not their
    // content.
    box->Init({nullptr, nullptr, nullptr});
    box->Uncover();
    const auto emitted = [&] { return particles->ParticleCount(); };
    EXPECT_EQ(emitted(), 1) << "the first at once";
    // Counted from Uncover, the checks fall at 11, 21, 29 and 38 frames: 0.37, 0.70, 0.97 and 1.27
    // s.
    runtime.RunFrames(11);
    EXPECT_EQ(emitted(), 2) << "the second at 1/3 s";
    runtime.RunFrames(10);
    EXPECT_EQ(emitted(), 3) << "the third at 2/3 s";
    runtime.RunFrames(8);
    EXPECT_FLOAT_EQ(boxObject->GetTransform()->LocalPosition().x, 0.0f) << "still there just before 1 s";
    runtime.RunFrames(9);
    EXPECT_FLOAT_EQ(boxObject->GetTransform()->LocalPosition().x, -400.0f) << "slid away in 0.2 s";

    // The layout starts over from its first place at 1.5 s.
    layout->_Content->SetAnchoredPosition({50, 0});
    // Frame 43 is 1.43 s and frame 46 is 1.53 s, one on either side of the restart.
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(layout->_Content->AnchoredPosition().x, 50.0f);
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(layout->_Content->AnchoredPosition().x, 0.0f);
}
