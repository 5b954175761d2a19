/*
 * Steps a navigation panel through a short list and checks which buttons stay visible and which
 * steps it reports. SetNavigation gives the position, the number of cards and their type; the
 * clicks then move the position and raise the event.
 */
#include "game/CardScreens/CardNavigationPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
    using Scripts::Runtime::CardScreens::CardDetailType;
    using Scripts::Runtime::CardScreens::CardNavigationPanel;
    using Scripts::Runtime::CardScreens::NavigateParams;

    TEST(CardNavigationPanel, StepsThroughTheListAndShowsOnlyTheButtonsThatLeadSomewhere)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* root = Engine::SceneObject::Create("Navigation");
        auto* panel = root->AddComponent<CardNavigationPanel>();
        auto* forward = Engine::SceneObject::Create("Forward", root)->AddComponent<Engine::UI::Button>();
        auto* back = Engine::SceneObject::Create("Back", root)->AddComponent<Engine::UI::Button>();
        panel->ForwardButton = forward;
        panel->BackwardButton = back;
        std::vector<int> heard;
        panel->OnNavigation.Add(
            [&heard](const NavigateParams& step)
            {
                EXPECT_EQ(step.Type, CardDetailType::Spell);
                // Direction and index share one number: a step forward to 2 gives 2, a step back
                // to 1 gives -1 - 100 = -101. Even a step back to 0 would differ from a step
                // forward to 0.
                heard.push_back(step.Forward ? step.DetailIndex : -step.DetailIndex - 100);
            });

        // A single card has no neighbours, so both buttons hide.
        panel->SetNavigation(0, 1, CardDetailType::Spell);
        EXPECT_FALSE(forward->Owner()->ActiveSelf());
        EXPECT_FALSE(back->Owner()->ActiveSelf());

        panel->SetNavigation(0, 3, CardDetailType::Spell);
        EXPECT_FALSE(back->Owner()->ActiveSelf());
        EXPECT_TRUE(forward->Owner()->ActiveSelf());
        panel->ForwardClick();
        // From 0 through 1 to 2, the last of three cards.
        panel->ForwardClick();
        EXPECT_TRUE(back->Owner()->ActiveSelf());
        EXPECT_FALSE(forward->Owner()->ActiveSelf());
        // Already at the end: the index stays 2.
        panel->ForwardClick();
        EXPECT_EQ(panel->DetailIndex(), 2);
        panel->BackwardsClick();
        EXPECT_THAT(heard, ::testing::ElementsAre(1, 2, -101)) << "forward at the last card raises nothing";

        panel->DisableNavigation();
        EXPECT_FALSE(forward->Owner()->ActiveSelf());
        EXPECT_FALSE(back->Owner()->ActiveSelf());
    }
} // namespace
