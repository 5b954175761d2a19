/*
 * Plays the hub's tutorial steps on a small battle hub built in code, with taps fed straight into
 * the run's overlay. A step frames a widget, and a tap inside the frame is passed on as a press of
 * that widget's button. Listeners added through Count note whether the step had already completed
 * at each press, which makes the order of press and completion testable. Steps that need to be
 * looked at after completing are followed by a WaitForScreen step, so the run and its overlay stay
 * alive until a popup is shown.
 */
#include "TutorialsFixture.h"

#include "engine/core/Rect.h"
#include "engine/log/Log.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/FillerChest.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/ChestSlots/ChestSlotPrefab.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/ChestSlots/ZelvanChest.h"
#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Hub/HubTutorialSteps.h"
#include "game/Utils/NestedComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TutorialsTesting
{
    namespace
    {
        using Scripts::Runtime::Screens::BattleScreen;
        using namespace Scripts::Runtime::Tutorials::Steps::Hub;

        // Creates a child placed by anchors, which are fractions of the parent's area: {0, 0.2} to
        // {1, 0.35} is a full-width strip from 20 to 35 percent of its height. Callers that want
        // the object go through Owner().
        Engine::UI::LayoutRect* Area(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                     Engine::Vector2 max)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
            return rect;
        }

        // Returns the button and not the object, so the result can be assigned directly to the
        // screen's fields.
        Engine::UI::Button* ButtonIn(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                     Engine::Vector2 max)
        {
            Engine::SceneObject* object = Area(parent, name, min, max)->Owner();
            object->AddComponent<Engine::UI::Image>();
            return object->AddComponent<Engine::UI::Button>();
        }

        // The hub's widgets the tutorials point at: the three buttons (the fight button two
        // levels down a panel that takes a press), one chest slot whose chest takes a press and
        // the competitions tab.
        Engine::SceneObject* BuildBattleHub()
        {
            // Builds a template, from which the screen stack makes the hub the tests see. The
            // chest slot is not entered in the panel's instance list here; the fixture does that
            // on the shown hub.
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BattleHub");
            auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            auto* hub = root->AddComponent<BattleScreen>();
            hub->m_IsTransparentScreen = true;
            hub->QuestButton = ButtonIn(root, "Quest", {0.05f, 0.6f}, {0.3f, 0.7f});
            hub->AdventureButton = ButtonIn(root, "Adventure", {0.7f, 0.6f}, {0.95f, 0.7f});
            Engine::UI::Button* panel = ButtonIn(root, "FightPanel", {0.3f, 0.4f}, {0.7f, 0.55f});
            // Fills the whole panel and exists for the depth: it makes FightPanel the grandparent
            // of the fight button, which the fight guide test relies on.
            Engine::SceneObject* inner = Area(panel->Owner(), "Inner", {0, 0}, {1, 1})->Owner();
            hub->BattleButton = ButtonIn(inner, "Fight", {0.1f, 0.1f}, {0.9f, 0.9f});

            Engine::SceneObject* bar = Area(root, "ChestBar", {0, 0.2f}, {1, 0.35f})->Owner();
            hub->ChestSlots = bar->AddComponent<Scripts::Runtime::ChestSlots::ChestSlotPrefabPanel>();
            Engine::SceneObject* slotObject = Area(bar, "Slot0", {0, 0}, {0.25f, 1})->Owner();
            slotObject->AddComponent<Engine::UI::Image>();
            auto* slot = slotObject->AddComponent<Scripts::Runtime::ChestSlots::ChestSlotPrefab>();
            Engine::SceneObject* chest = Area(slotObject, "Chest", {0.2f, 0.2f}, {0.8f, 0.8f})->Owner();
            // The button sits on the same object as the ZelvanChest, so it can be reached from the
            // slot through ChestHolder's owner.
            chest->AddComponent<Engine::UI::Button>();
            slot->ChestHolder = chest->AddComponent<Scripts::Runtime::ChestSlots::ZelvanChest>();

            Engine::SceneObject* tabs = Area(root, "Tabs", {0, 0}, {1, 0.1f})->Owner();
            Engine::UI::Button* tabButton = ButtonIn(tabs, "CompetitionsTab", {0.6f, 0}, {0.8f, 1});
            // The navigation component is what the tests search for to find the tab; its m_Button
            // leads on to the button on the same object.
            tabButton->Owner()
                ->AddComponent<Scripts::Runtime::UI::Navigation::CompetitionsScreenNavigation>()
                ->m_Button = tabButton;
            return root;
        }

        // A press of a button: whether the step had completed when it came.
        struct Presses
        {
            // One entry per press in the order they came, so the size is the number of presses.
            // {false, true} means one press before completion and one after.
            std::vector<bool> CompletedAt;
        };
    } // namespace

    class HubTutorialStepsTest : public TutorialsFixture
    {
    protected:
        HubTutorialStepsTest()
        {
            // The canvas gets its size before the hub is shown, as the hub's widgets are laid out
            // as fractions of it and the framing checks need real widths.
            stack.canvas->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({540, 960});
            stack.RegisterTemplate<BattleScreen>("test/BattleHub", &BuildBattleHub);
            hub = ShowOnTop(BattleScreen::ID);
            // Enters the slot by hand as the panel's only instance, so that GetSlot(0) finds it.
            hub->ChestSlots->Instances().push_back(
                hub->GetComponentInChildren<Scripts::Runtime::ChestSlots::ChestSlotPrefab>());
        }

        // The Presses object is held by reference and must live as long as the button can still be
        // pressed, or the listener has to be removed first. The completed callback is copied, but
        // what it captures by reference is bound by the same rule.
        void Count(Engine::UI::Button& button, Presses& presses, const std::function<bool()>& completed)
        {
            button.onClick.AddListener([&presses, completed] { presses.CompletedAt.push_back(completed()); });
        }

        // The lead's step with the hint's text and an offset for the guides.
        StepDefinition LeadStep() const
        {
            // Works on a copy, so the offset does not change the definition held by the service.
            // Steps take a pointer to it, so callers keep the result in a local that outlives the
            // run.
            StepDefinition definition = *service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
            definition.FollowingObjectOffset = {30, 40, 0};
            return definition;
        }

        BattleScreen* hub = nullptr;
    };

    TEST_F(HubTutorialStepsTest, AButtonStepRaisesTheClickOnceCompletesAndThenPressesTheButton)
    {
        struct Case
        {
            const char* What;
            // Each case makes a fresh step from the definition and names the hub button it should
            // press, so one body can check all three steps.
            std::function<std::shared_ptr<HubButtonClickStep>(const StepDefinition*)> Make;
            Engine::UI::Button* (*Button)(BattleScreen&);
            // The dimming the step is expected to set on the overlay's focus view; the adventure
            // step's differs from the other two.
            float Alpha;
        };
        const Case cases[] = {
            {"quest", [](const StepDefinition* d) { return std::make_shared<QuestClickTutorialStep>(d); },
             [](BattleScreen& h) { return h.QuestButton.Get(); }, 0.5f},
            {"fight", [](const StepDefinition* d) { return std::make_shared<ArenaBattleClickTutorialStep>(d); },
             [](BattleScreen& h) { return h.BattleButton.Get(); }, 0.5f},
            {"adventure", [](const StepDefinition* d) { return std::make_shared<AdventureClickTutorialStep>(d); },
             [](BattleScreen& h) { return h.AdventureButton.Get(); }, 0.4f},
        };
        const StepDefinition definition = LeadStep();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.What);
            auto step = c.Make(&definition);
            Presses presses;
            Count(*c.Button(*hub), presses, [&step] { return step->Completed(); });
            // The wait for a popup that is not yet shown keeps the run going after the button
            // step, so the overlay can still be examined.
            auto run = Run("Lead", {step, std::make_shared<WaitForScreen<BarlessPopup>>()});
            auto task = run->StartTutorialAsync();
            auto* overlay = run->TutorialOverlayInstance();
            runtime.RunFrames(1);
            EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, c.Alpha);
            EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the button is framed";
            auto* guide = overlay->WithClickGuide();
            EXPECT_TRUE(guide->Visible());
            auto* hint = dynamic_cast<Scripts::Runtime::Tutorials::AvatarTutorialHint*>(overlay->WithHint());
            ASSERT_NE(hint, nullptr);
            EXPECT_TRUE(hint->Owner()->ActiveSelf());
            EXPECT_EQ(hint->HintText->GetText(), "Over here");

            // Comes before the tap inside, while no press has been recorded, so a step that
            // reacted to outside taps would show up as an entry.
            overlay->HandleOutsideClick({0, 0, 0});
            runtime.RunFrames(1);
            EXPECT_TRUE(presses.CompletedAt.empty()) << "a tap outside does nothing";
            overlay->HandleClick({0, 0, 0});
            // Checked before another frame runs: both presses happen within HandleClick, with the
            // step's completion between them.
            EXPECT_EQ(presses.CompletedAt, (std::vector<bool>{false, true}))
                << "the click raised before the step completes, the press after";
            runtime.RunFrames(2);
            EXPECT_TRUE(step->Completed());
            // Showing the popup satisfies the waiting step and lets the run end.
            ShowOnTop(BarlessPopup::ID);
            runtime.RunFrames(2);
            EXPECT_TRUE(task.IsCompleted());
            // The popup is closed completely so that the next case starts with the hub on top
            // again.
            runtime.Await(stack.holder->Close(BarlessPopup::ID)->WaitForFinish());
        }
    }

    TEST_F(HubTutorialStepsTest, TheFightGuideKeepsTheRunsDimmingShowsNoHintAndPressesThePanelTwoLevelsUp)
    {
        Presses fight;
        Presses panel;
        // Made without a definition, so there is no text from which a hint could be shown.
        auto step = std::make_shared<BattleButtonGuideTutorialStep>();
        Count(*hub->BattleButton, fight, [&step] { return step->Completed(); });
        // Goes from Fight to Inner to FightPanel. A change to the nesting in BuildBattleHub has to
        // be matched here.
        auto* panelButton =
            hub->BattleButton->Owner()->GetTransform()->Parent()->Parent()->Owner()->GetComponent<Engine::UI::Button>();
        Count(*panelButton, panel, [&step] { return step->Completed(); });
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, run->BackgroundAlpha());
        EXPECT_FALSE(overlay->WithHint()->Owner()->ActiveSelf());
        EXPECT_TRUE(overlay->WithClickGuide()->Visible());
        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        // One tap gives one press on each button: the fight button's while the step is still open,
        // the panel's after it has completed.
        EXPECT_EQ(fight.CompletedAt, (std::vector<bool>{false}));
        EXPECT_EQ(panel.CompletedAt, (std::vector<bool>{true}));
    }

    TEST_F(HubTutorialStepsTest, EachChestStepFramesTheFirstSlotAFifthOfASecondAfterItStartsAndNeverShowsTheGuide)
    {
        Presses chest;
        // The first step has a definition and so a hint, the second has neither. That shows
        // whether the first step's hint is cleared when the second begins.
        auto first = std::make_shared<ChestClickTutorialStep>(
            service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there"));
        auto second = std::make_shared<ChestClickTutorialStep>();
        // The listener asks the first step only, so entries made during the second step read true
        // whatever that step's state. The second press is therefore checked by count at the end.
        Count(*hub->ChestSlots->GetSlot(0)->ChestHolder->Owner()->GetComponent<Engine::UI::Button>(), chest,
              [&first] { return first->Completed(); });
        auto run = Run("Lead", {first, second});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        auto* guide = overlay->WithClickGuide();
        // Taken right after the start and compared once the slot is framed, to show that the step
        // leaves the dimming alone.
        const float alpha = overlay->FocusView()->Alpha;
        // 0.15 s is nine frames of 1/60 s.
        runtime.RunFrames(7);
        EXPECT_EQ(overlay->TargetRect().width, 0.0f) << "nothing framed yet";
        // Seven frames are about 0.117 s and still short of the wait; these four bring the total
        // to eleven, about 0.183 s, which is past it.
        runtime.RunFrames(4);
        const Engine::Rect framed = overlay->TargetRect();
        EXPECT_GT(framed.width, 0.0f) << "the slot is framed";
        EXPECT_FALSE(guide->Visible());
        // The guide is moved to the framed slot even though it stays invisible.
        EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->LocalPosition().x, framed.x);
        EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->LocalPosition().y, framed.y);
        EXPECT_TRUE(overlay->WithHint()->Owner()->ActiveSelf()) << "its hint over the whole bar";
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, alpha);

        overlay->HandleClick({0, 0, 0});
        // A single entry: unlike the hub's button steps, the chest step causes no press before it
        // completes.
        EXPECT_EQ(chest.CompletedAt, (std::vector<bool>{true})) << "the chest is pressed once the step completed";
        runtime.RunFrames(2);
        EXPECT_EQ(overlay->TargetRect().width, 0.0f) << "the second step starts over";
        // With the two frames above this makes twelve, 0.2 s, so the second step's own wait has
        // run out as well.
        runtime.RunFrames(10);
        EXPECT_GT(overlay->TargetRect().width, 0.0f);
        EXPECT_FALSE(guide->Visible());
        EXPECT_FALSE(overlay->WithHint()->Owner()->ActiveSelf()) << "the second step has no hint";
        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        // One press for each step.
        EXPECT_EQ(chest.CompletedAt.size(), 2u);
    }

    TEST_F(HubTutorialStepsTest, TheChestStepsSetUpNeverRunsOnceTheHubIsGone)
    {
        auto step = std::make_shared<ChestClickTutorialStep>();
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        // The hub is switched off before the step's wait is over, so the delayed framing finds it
        // gone.
        hub->Owner()->SetActive(false);
        // Twelve frames are 0.2 s, longer than the 0.15 s wait, so a framing that still took place
        // would be visible by now.
        runtime.RunFrames(12);
        EXPECT_EQ(run->TutorialOverlayInstance()->TargetRect().width, 0.0f);
        hub->Owner()->SetActive(true);
        // A tap completes the step even though its framing never happened, so the run does not get
        // stuck.
        run->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }

    TEST_F(HubTutorialStepsTest, TheCompetitionsTabGetsTheTapHandWhenTheOverlayHasOneElseTheClickGuide)
    {
        const StepDefinition definition = LeadStep();
        // Both positions are kept beyond the loop, as each pass yields one of them and the
        // comparison needs the two together.
        std::optional<Engine::Vector3> handAt;
        std::optional<Engine::Vector3> guideAt;
        for (bool withHand : {true, false})
        {
            SCOPED_TRACE(withHand);
            Presses tab;
            auto step = std::make_shared<CompetitionsClickTutorialStep>(&definition);
            auto* tabButton =
                hub->GetComponentInChildren<Scripts::Runtime::UI::Navigation::CompetitionsScreenNavigation>()
                    ->m_Button.Get();
            Count(*tabButton, tab, [&step] { return step->Completed(); });
            // The step waits behind the popup, so the hand can join the overlay before it starts.
            ShowOnTop(BarlessPopup::ID);
            auto run = Run("Lead", {std::make_shared<WaitForScreen<BattleScreen>>(), step});
            auto task = run->StartTutorialAsync();
            auto* overlay = run->TutorialOverlayInstance();
            Engine::SceneObject* hand = nullptr;
            if (withHand)
            {
                // Created under the overlay with the name the step class publishes, so the step
                // can find it. It starts inactive, so being active later shows that the step
                // switched it on.
                hand = Engine::SceneObject::Create(CompetitionsClickTutorialStep::TapHandName, overlay->Owner());
                hand->AddComponent<Engine::UI::LayoutRect>();
                hand->SetActive(false);
            }
            runtime.Await(stack.holder->Close(BarlessPopup::ID)->WaitForFinish());
            runtime.RunFrames(2);
            ASSERT_GT(overlay->TargetRect().width, 0.0f) << "the tab is framed";
            EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, CompetitionsClickTutorialStep::FramedAlpha);
            if (withHand)
            {
                EXPECT_TRUE(hand->ActiveSelf());
                handAt = hand->GetTransform()->LocalPosition();
                EXPECT_FALSE(overlay->WithClickGuide()->Visible());
            }
            else
            {
                EXPECT_TRUE(overlay->WithClickGuide()->Visible());
                guideAt = overlay->WithClickGuide()->Owner()->GetTransform()->LocalPosition();
            }

            overlay->HandleClick({0, 0, 0});
            EXPECT_EQ(tab.CompletedAt, (std::vector<bool>{false, true}));
            if (withHand)
            {
                EXPECT_FALSE(hand->ActiveSelf()) << "the tap hides the hand";
            }
            runtime.RunFrames(2);
            EXPECT_TRUE(task.IsCompleted());
            // Both passes use the same tab button, and the listener refers to this pass's step and
            // press list. Left in place, it would touch destroyed locals when the second pass
            // presses the button.
            tabButton->onClick.RemoveAllListeners();
        }
        // Both at the framed tab's centre as the step started, the hand shifted by the offset.
        ASSERT_TRUE(handAt.has_value() && guideAt.has_value());
        EXPECT_FLOAT_EQ(handAt->x - guideAt->x, 30.0f);
        EXPECT_FLOAT_EQ(handAt->y - guideAt->y, 40.0f);
    }

    TEST_F(HubTutorialStepsTest, WithoutACompetitionsTabTheStepLogsItsErrorAndCompletesWithTheDimmingUntouched)
    {
        auto* tab = hub->GetComponentInChildren<Scripts::Runtime::UI::Navigation::CompetitionsScreenNavigation>();
        // With the only navigation component switched off, the step's search comes up empty.
        tab->Owner()->SetActive(false);
        // Opened before the run starts, since the error is logged within StartTutorialAsync.
        Engine::Log::ScopedCapture log;
        auto step = std::make_shared<CompetitionsClickTutorialStep>();
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(log.Contains("CompetitionsClickTutorialStep: Could not find CompetitionsScreenNavigation!"));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(step->Completed());
        // The run is over by now and may have no overlay; the fallback avoids reading through a
        // null pointer in that case.
        EXPECT_FLOAT_EQ(run->TutorialOverlayInstance() != nullptr ? run->TutorialOverlayInstance()->FocusView()->Alpha
                                                                  : run->BackgroundAlpha(),
                        run->BackgroundAlpha());
    }
} // namespace TutorialsTesting
