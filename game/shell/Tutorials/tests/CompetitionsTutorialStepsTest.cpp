/*
 * Checks the steps that explain the competitions screen: how they find an object by name, what
 * they frame, where the click guide goes and what happens when the object is absent. The screen's
 * template is empty, so a test has Show put the named objects below it and lay them out before a
 * run starts. The steps then search that tree, and the overlay's target rectangle, the guide's
 * position and the captured log reveal what they found. Names and nesting in the built trees are
 * thus the real test input.
 */
#include "TutorialsFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Competitions/CompetitionsTutorialSteps.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TutorialsTesting
{
    namespace
    {
        using Scripts::Runtime::Competitions::CompetitionsScreen;
        using namespace Scripts::Runtime::Tutorials::Steps::Competitions;

        // The anchors are fractions of the parent, so {0.7, 0.8} to {0.9, 0.9} spans a fifth of
        // its width and a tenth of its height, near one corner.
        Engine::SceneObject* Named(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 min,
                                   Engine::Vector2 max)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
            return object;
        }

        // Builds a screen that fills its parent and has no children, so a name search finds just
        // what the current test has added.
        Engine::SceneObject* BuildCompetitions()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CompetitionsScreen");
            auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            root->AddComponent<CompetitionsScreen>()->m_IsTransparentScreen = true;
            return root;
        }
    } // namespace

    class CompetitionsTutorialStepsTest : public TutorialsFixture
    {
    protected:
        CompetitionsTutorialStepsTest()
        {
            // Gives the anchor fractions a definite size to work on before anything is laid out: a
            // span of 0.2 across a width of 540 comes to 108.
            stack.canvas->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({540, 960});
            // The template has to be registered before the next line shows the screen by its ID.
            stack.RegisterTemplate<CompetitionsScreen>("test/Competitions", &BuildCompetitions);
            screen = ShowOnTop(CompetitionsScreen::ID);
        }

        // The objects of one case below the screen, laid out; the previous case's are gone.
        CompetitionsScreen* Show(const std::function<void(Engine::SceneObject*)>& build)
        {
            // Destroyed at once and before the new objects are built, because a leftover with the
            // same name could be found by the next search.
            if (current != nullptr)
                Engine::DestroyNow(current);
            current = Named(screen->Owner(), "Case", {0, 0}, {1, 1});
            // An empty function is allowed and leaves "Case" without children, which is how the
            // closing step's test asks for a bare screen.
            if (build)
                build(current);
            // One frame for the layout pass, so the steps measure finished rectangles.
            runtime.RunFrames(1);
            return screen;
        }

        // Works on a copy, which leaves the definition held by the service without the offset. The
        // tests keep the result in a local for the length of the run, because the steps are given
        // its address.
        StepDefinition WithOffset() const
        {
            StepDefinition definition = *service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
            definition.FollowingObjectOffset = {30, 40, 0};
            return definition;
        }

        CompetitionsScreen* screen = nullptr;
        // Null until the first Show. The object is a child of the screen, and Show replaces it on
        // its next call.
        Engine::SceneObject* current = nullptr;
    };

    TEST(CompetitionsFindChildRecursive, TheFirstExactNameDepthFirstBelowTheParentWins)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // The tree is root > First > Inner > Target, with a second Target directly below root. A
        // search by levels would return the shallow one, a depth-first search returns the deep
        // one, so the expected result settles the order.
        Engine::SceneObject* root = Engine::SceneObject::Create("Point_TutorialStep");
        Engine::SceneObject* first = Engine::SceneObject::Create("First", root);
        Engine::SceneObject* deep = Engine::SceneObject::Create("Target", Engine::SceneObject::Create("Inner", first));
        Engine::SceneObject* second = Engine::SceneObject::Create("Target", root);
        // Differs from the root's name in case alone, so a search that ignored case would return
        // this object where null is expected.
        Engine::SceneObject::Create("point_tutorialstep", second);

        EXPECT_EQ(FindChildRecursive(root->GetTransform(), "Target"), deep->GetTransform())
            << "the first child's subtree before the next child";
        EXPECT_EQ(FindChildRecursive(first->GetTransform(), "Target"), deep->GetTransform());
        EXPECT_EQ(FindChildRecursive(root->GetTransform(), "Point_TutorialStep"), nullptr)
            << "the parent's own name is not looked at, and the case must match";
        // The start object is itself called "Target", but its one child is not, so the search
        // comes back empty.
        EXPECT_EQ(FindChildRecursive(second->GetTransform(), "Target"), nullptr);
        EXPECT_EQ(FindChildRecursive(nullptr, "Target"), nullptr);
    }

    TEST_F(CompetitionsTutorialStepsTest, TheLeaderboardWinsOverTheOlderSectionWhereverItStandsElseTheWholeScreen)
    {
        struct Case
        {
            const char* What;
            std::vector<const char*> Names;
            // Null means that no named object is expected and the whole screen should be framed.
            const char* Framed;
        };
        // The older section is listed first on purpose: a search that took whichever name came
        // first in the tree would frame the wrong object in the first case.
        const Case cases[] = {
            {"the section first", {"LeaderboardSection", "CompetitionLeaderboard"}, "CompetitionLeaderboard"},
            {"the section alone", {"LeaderboardSection"}, "LeaderboardSection"},
            {"neither", {}, nullptr},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.What);
            // A new capture for each round, so a warning logged in one case cannot satisfy or
            // spoil the check in another.
            Engine::Log::ScopedCapture log;
            CompetitionsScreen* screen = Show(
                [&c](Engine::SceneObject* root)
                {
                    // The holders span 0 to 0.3 and then 0.4 to 0.7 of the width. Being equally
                    // wide, they can be told apart by x alone, while the width tells either of
                    // them from the whole screen.
                    float left = 0;
                    for (const char* name : c.Names)
                    {
                        // Each object sits one level deeper, inside a holder, so looking at direct
                        // children would not be enough to find it.
                        Named(Named(root, "Holder", {left, 0.2f}, {left + 0.3f, 0.6f}), name, {0, 0}, {1, 1});
                        left += 0.4f;
                    }
                });
            auto run = Run("Lead", {std::make_shared<ShowLeaderboardTutorialStep>(
                                       service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there"))});
            auto task = run->StartTutorialAsync();
            runtime.RunFrames(1);
            auto* overlay = run->TutorialOverlayInstance();
            // Copied before the overlay is given another target below, since that changes what
            // TargetRect returns.
            const Engine::Rect hole = overlay->TargetRect();
            Engine::Transform* expected = c.Framed != nullptr
                                              ? FindChildRecursive(screen->Owner()->GetTransform(), c.Framed)
                                              : screen->Owner()->GetTransform();
            ASSERT_NE(expected, nullptr);
            // The overlay itself works out the wanted rectangle from the expected object. Both
            // sides go through the same conversion, so the test needs no layout numbers of its
            // own.
            overlay->SetTarget(dynamic_cast<Engine::UI::LayoutRect*>(expected), {0, 0, 0});
            const Engine::Rect wanted = overlay->TargetRect();
            EXPECT_FLOAT_EQ(hole.x, wanted.x);
            EXPECT_FLOAT_EQ(hole.width, wanted.width);
            EXPECT_EQ(log.Contains("ShowLeaderboardTutorialStep: Could not find leaderboard, showing whole screen"),
                      c.Framed == nullptr);
            EXPECT_FALSE(overlay->WithClickGuide()->Visible()) << "no click guide";
            EXPECT_TRUE(overlay->WithHint()->Owner()->ActiveSelf());
            EXPECT_FALSE(task.IsCompleted()) << "it waits like any step";
            overlay->HandleClick({0, 0, 0});
            runtime.RunFrames(2);
            EXPECT_TRUE(task.IsCompleted());
        }
    }

    TEST_F(CompetitionsTutorialStepsTest, AMissingObjectIsWarnedAboutAndStepsAsideAPresentOneGetsTheGuideAtItsOffset)
    {
        CompetitionsScreen* screen = Show(
            [](Engine::SceneObject* root) {
                Named(root, "MoreInfoButton", {0.7f, 0.8f}, {0.9f, 0.9f});
            });
        (void)screen;
        Engine::Log::ScopedCapture log;
        const StepDefinition definition = WithOffset();
        // The step without an object comes first, so the second one can appear at all only if the
        // first gives way.
        auto missing = std::make_shared<ShowCompetitionPointsTutorialStep>(&definition);
        auto present = std::make_shared<ShowCompetitionInfoTutorialStep>(&definition);
        auto run = Run("Lead", {missing, present});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        EXPECT_TRUE(log.Contains("ShowCompetitionPointsTutorialStep: Could not find Point_TutorialStep"));
        EXPECT_TRUE(missing->Completed()) << "counted as done";
        auto* overlay = run->TutorialOverlayInstance();
        const Engine::Rect hole = overlay->TargetRect();
        ASSERT_GT(hole.width, 0.0f);
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        // Kept for the comparison with the second run: the guide's place with the offset minus its
        // place without it must be 30 across and 40 up, wherever the layout puts the button.
        const Engine::Vector3 shifted = guide->Owner()->GetTransform()->LocalPosition();
        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());

        // The same step without an offset puts the guide at the object's centre.
        auto plain = Run("Lead", {std::make_shared<ShowCompetitionInfoTutorialStep>()});
        auto plainTask = plain->StartTutorialAsync();
        const Engine::Vector3 centred =
            plain->TutorialOverlayInstance()->WithClickGuide()->Owner()->GetTransform()->LocalPosition();
        EXPECT_FLOAT_EQ(shifted.x - centred.x, 30.0f);
        EXPECT_FLOAT_EQ(shifted.y - centred.y, 40.0f);
        plain->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(plainTask.IsCompleted());
    }

    TEST_F(CompetitionsTutorialStepsTest, AnObjectNamedInAnotherCaseIsNotFound)
    {
        // The name differs in its first letter only, and the object is otherwise large and
        // present, so the case of the name is the sole reason for the miss.
        Show([](Engine::SceneObject* root) { Named(root, "point_TutorialStep", {0, 0}, {1, 0.5f}); });
        Engine::Log::ScopedCapture log;
        auto run = Run("Lead", {std::make_shared<ShowCompetitionPointsTutorialStep>()});
        // With its only step unable to find the object, the run ends within the start call and no
        // frame is needed.
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
        EXPECT_TRUE(log.Contains("ShowCompetitionPointsTutorialStep: Could not find Point_TutorialStep"));
    }

    TEST_F(CompetitionsTutorialStepsTest, TheCurrencyHoleIsAPlainRectangleWhateverTheMask)
    {
        Show(
            [](Engine::SceneObject* root)
            {
                Engine::SceneObject* reward = Named(root, "Reward_TutorialStep", {0.7f, 0.1f}, {0.9f, 0.2f});
                // The reward carries a sprite so that the null check below means something: a step
                // that shaped the hole after the object's image would leave this sprite in the
                // mask.
                reward->AddComponent<Engine::UI::Image>()->SetSprite(
                    Engine::Render::Sprite::CreatePlaceholder("Gem", 10, 10));
            });
        auto run = Run("Lead", {std::make_shared<ShowCompetitionCurrencyTutorialStep>()});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_GT(overlay->TargetRect().width, 0.0f);
        EXPECT_EQ(overlay->FocusView()->ClickAbleAreaMask->GetSprite(), nullptr) << "not the reward's picture";
        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }

    TEST_F(CompetitionsTutorialStepsTest, TheClosingStepLetsTapsThroughAndItsNextButtonEndsTheTutorial)
    {
        Show(nullptr);
        StepDefinition definition = WithOffset();
        auto step = std::make_shared<CompetitionsFinishTutorialStep>(&definition);
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FALSE(overlay->FocusView()->MouseBlock) << "taps reach the screen below";
        EXPECT_EQ(overlay->TargetRect().width, 0.0f) << "nothing framed";
        EXPECT_TRUE(overlay->WithHint()->Owner()->ActiveSelf());
        auto* navigation = overlay->WithNavigation();
        ASSERT_NE(navigation, nullptr);
        ASSERT_TRUE(navigation->NextButton->Owner()->ActiveInHierarchy());
        // Invoked directly, because this step frames nothing that a tap could hit. The step is
        // marked completed within this call, while the run's task needs further frames to end.
        navigation->NextButton->onClick.Invoke();
        EXPECT_TRUE(step->Completed());
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }
} // namespace TutorialsTesting
