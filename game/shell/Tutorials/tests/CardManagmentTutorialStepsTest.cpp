/*
 * Drives the card screen's tutorial steps through whole runs: opening tabs, scrolling the list,
 * picking the card to upgrade, and pressing the button that the raised card shows. Tests prepare
 * the army, wallet or hero, open the screen, start the step under test with a holding step behind
 * it, let some frames pass, and compare the overlay's frame with a rectangle worked out from the
 * expected element. Real presses are told from mere completion by names that button listeners
 * write into a shared list. Tests that loop over cases close the screen and run frames before the
 * next pass, so each case starts from a newly opened screen.
 */
#include "CardTutorialFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"
#include "game/CardScreens/HeroCardSelector.h"
#include "game/CardScreens/UnitArmyCardPrefab.h"
#include "game/CardWidgets/HeroCardPrefab.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"
#include "game/Prefabs/UnitArmyCardPanel.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/CardManagmentScreen/CardManagmentTutorialSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace CardTutorialTesting
{
    namespace
    {
        using namespace Scripts::Runtime::Tutorials::Steps::CardManagmentScreen;
        using Korvel::Framework::TutorialManager::OnBoarding::TutorialHelper;
        using Scripts::Runtime::Tutorials::WaitForScreen;
        using ::testing::ElementsAre;

        // Keeps the run and its overlay open after the step under test.
        std::shared_ptr<WaitForScreen<HolderTesting::SettingsPopup>> Hold()
        {
            return std::make_shared<WaitForScreen<HolderTesting::SettingsPopup>>();
        }

        // Takes the scene object itself, since the buttons here are often held as objects. The
        // result is null when the transform is not a LayoutRect.
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        }

        // An upgrade the game's own price list does not describe.
        class OtherUpgrade final : public Korvel::Framework::MetaCards::IGameCardUpgrade
        {
        public:
            // Only the getters matter and the setters do nothing, so the values stay fixed. The
            // cost of 1000 is far above what the test's wallet holds, so a step that read this
            // number would refuse the upgrade.
            int32_t CardsNeededForNextLevel() const override { return 1; }
            void SetCardsNeededForNextLevel(int32_t) override {}
            int64_t UpgradeCost() const override { return 1000; }
            void SetUpgradeCost(int64_t) override {}
            int32_t MaxLevel() const override { return 5; }
            void SetMaxLevel(int32_t) override {}
        };

        class CardManagmentTutorialStepsTest : public CardTutorialFixture
        {
        protected:
            // What the overlay frames for that element at that scale (0: the element's own).
            Engine::Rect Framed(const Engine::UI::LayoutRect& target, float scale = 0) const
            {
                // The one scale is used for all three axes. Zero on each is the helper's sign to
                // take the element's own scale, so 0 does not mean an empty frame.
                return TutorialHelper::TargetRect(*Overlay()->FocusView()->Owner()->GetTransform(), target,
                                                  Engine::Vector3{scale, scale, scale});
            }

            // All four values are compared, and the width must also be above zero, so that an
            // element which was not laid out cannot match an empty frame.
            void ExpectFramed(const Engine::UI::LayoutRect& target, float scale = 0) const
            {
                const Engine::Rect expected = Framed(target, scale);
                const Engine::Rect framed = Overlay()->TargetRect();
                EXPECT_FLOAT_EQ(framed.x, expected.x);
                EXPECT_FLOAT_EQ(framed.y, expected.y);
                EXPECT_FLOAT_EQ(framed.width, expected.width);
                EXPECT_FLOAT_EQ(framed.height, expected.height);
                EXPECT_GT(framed.width, 0.0f);
            }

            // Writes down each press of the button.
            void Record(Engine::SceneObject* object, const std::string& name)
            {
                // The name is captured by copy, since the argument is gone by the time of the
                // press. A second call on the same button adds a second listener and would write
                // each press down twice, so tests that loop call this in one pass only.
                object->GetComponent<Engine::UI::Button>()->onClick.AddListener(
                    Engine::Delegate<void()>([this, name] { pressed.push_back(name); }));
            }

            Engine::UI::LayoutRect* Content(CardManagmentScreen* screen) const
            {
                return RectOf(screen->Scroller->Content());
            }

            // Tests clear this at the start of a pass, so that it holds the presses of that pass
            // alone.
            std::vector<std::string> pressed;
        };

        TEST_F(CardManagmentTutorialStepsTest, TheTabStepFramesTheTabButtonUnlessItsTabIsOpen)
        {
            Unit("Knight", 10);
            CardManagmentScreen* screen = ShowCards(CardNavigationTab::Army);
            ASSERT_NE(screen, nullptr);

            // The step gets the tab that is already open, so it completes without a tap and has no
            // button to frame.
            auto open = std::make_shared<CardManagmentNavigateTo>(CardNavigationTab::Army, nullptr);
            Start({open, Hold()});
            EXPECT_TRUE(open->Completed()) << "the army tab is open";
            EXPECT_EQ(open->TargetButton(), nullptr);

            auto heroesTab = std::make_shared<CardManagmentNavigateTo>(CardNavigationTab::Heroes, nullptr);
            Start({heroesTab, Hold()});
            EXPECT_FALSE(heroesTab->Completed());
            // ASSERT and not EXPECT, because the next line goes through this button.
            ASSERT_EQ(heroesTab->TargetButton(), screen->CardNavigation->HeroesButton.Get());
            ExpectFramed(*RectOf(heroesTab->TargetButton()->Owner()));
            TapFrame();
            EXPECT_TRUE(heroesTab->Completed());
            EXPECT_EQ(screen->CardNavigation->ActiveTab(), CardNavigationTab::Heroes) << "the tap pressed the tab";
        }

        TEST_F(CardManagmentTutorialStepsTest, TheScrollStepTweensToItsRecordsPositionUndimmedAndThenDimsAgain)
        {
            // Eight units make the list's content long enough to have something to scroll.
            for (int i = 0; i < 8; ++i)
                Unit("Unit " + std::to_string(i), 10);
            CardManagmentScreen* screen = ShowCards();
            ASSERT_NE(screen, nullptr);
            // Only the step moves the content: the view's own bounds and inertia are off.
            screen->Scroller->SetMovementType(Engine::UI::ScrollView::MovementType::Unrestricted);
            screen->Scroller->SetInertia(false);
            runtime.RunFrames(2);
            Engine::UI::LayoutRect* content = Content(screen);
            // The starting position is read after the view has settled. Targets are written
            // relative to it, so the test does not depend on where the layout puts the content.
            const Engine::Vector2 from = content->AnchoredPosition();

            auto scroll = std::make_shared<CardManagmentScrollTo>(nullptr);
            // The third argument is the place to scroll to: 300 units further on y than the
            // content stands now.
            scroll->Definition = StepRecord("scroll_to_target_position", "-", {0, from.y + 300, 0});
            Start({scroll, Hold()});
            EXPECT_FLOAT_EQ(Alpha(), 0.0f);
            runtime.RunFrames(2);
            // The start counts as the first frame and the two just run make three, so the tween is
            // about to begin and nothing has moved yet.
            EXPECT_FLOAT_EQ(content->AnchoredPosition().y, from.y) << "three frames first, the start's among them";
            // Six more frames land in the middle of the tween. The test asks only that the content
            // lies strictly between both ends, so the easing curve may change without breaking it.
            runtime.RunFrames(6);
            const float halfway = content->AnchoredPosition().y;
            EXPECT_GT(halfway, from.y);
            EXPECT_LT(halfway, from.y + 300);
            EXPECT_FALSE(scroll->Completed());
            EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "undimmed while it scrolls";
            // Ten more frames bring the tween to its end. Only then is the step completed and the
            // normal dimming back; restoring it earlier would darken the list while it moves.
            runtime.RunFrames(10);
            EXPECT_FLOAT_EQ(content->AnchoredPosition().y, from.y + 300);
            EXPECT_TRUE(scroll->Completed());
            EXPECT_FLOAT_EQ(Alpha(), BackgroundAlpha);

            // A record without a hint has nowhere to go.
            auto still = std::make_shared<CardManagmentScrollTo>(nullptr);
            // Nothing was assigned to this step's Definition, so it completes at once and leaves
            // the content where the first step put it.
            Start({still, Hold()});
            EXPECT_TRUE(still->Completed());
            EXPECT_FLOAT_EQ(content->AnchoredPosition().y, from.y + 300);
        }

        TEST_F(CardManagmentTutorialStepsTest, TheUpgradableUnitIsTheHeroSlotsCardElseTheListsWhichScrollsToIt)
        {
            // Of the three, only Knight qualifies with a balance of 150. Rich costs 900, which is
            // too much; Peasant costs 10, which is affordable, but its 0 falls short of the 2 that
            // the others have. Knight is added last, so taking the first unit in the list would be
            // wrong.
            OwnedUnit("Peasant", 0, 10);
            OwnedUnit("Rich", 2, 900);
            const ArmyStackCard knight = OwnedUnit("Knight", 2, 100);
            wallet.Balances[1] = 150;
            // The led pass runs first and puts Knight into the hero's slot 1; the second pass
            // empties the hero's army so that the step has to fall back to the list.
            for (bool led : {true, false})
            {
                SCOPED_TRACE(led);
                if (led)
                    Lead(knight, 1);
                else
                    heroes.Selected->Units->Army().clear();
                CardManagmentScreen* screen = ShowCards();
                ASSERT_NE(screen, nullptr);
                auto* panel = screen->ArmyPanel.Get();
                Engine::UI::LayoutRect* content = Content(screen);
                // The content goes back to zero before each pass, because the check below compares
                // its final position with an exact value.
                content->SetAnchoredPosition({0, 0});
                auto select = std::make_shared<SelectUpgradableUnitCardTutorialStep>(nullptr);
                select->Definition = StepRecord("select_card", "Upgrade your {0}");
                Start({select, Hold()});
                runtime.RunFrames(3);
                // The same unit has two possible cards on the screen. Slot 1 matches the slot
                // given to Lead above; in the other pass the card is found in the list by its ID.
                Scripts::UI::Prefabs::UnitStackCardPrefab* expected =
                    led ? panel->HeroArmy->GetSlot(1)->CardFill.Get() : panel->UnitCards->Find(knight.Id);
                ExpectFramed(*RectOf(expected->Owner()));
                // The {0} in the record's text is filled with the name of the unit that the step
                // chose, so this also shows that it picked Knight.
                EXPECT_EQ(Overlay()->WithHint()->HintText->GetText(), "Upgrade your Knight");
                runtime.RunFrames(20);
                // The list scrolls until the content's y equals the card's local y. A card in the
                // hero's slot is not part of the list, so in that pass the content has to stay at
                // zero.
                const float listY = expected->Owner()->GetTransform()->LocalPosition().y;
                EXPECT_FLOAT_EQ(content->AnchoredPosition().y, led ? 0.0f : listY) << "only the list scrolls";

                TapFrame();
                EXPECT_TRUE(select->Completed());
                EXPECT_EQ(panel->SelectDetailObject->Card().Id, knight.Id) << "the tap selected it";
                // The screen is closed and given 30 frames to go away, so that the next pass opens
                // it again with the changed army.
                holder->Close(CardManagmentScreen::ID);
                runtime.RunFrames(30);
            }
        }

        TEST_F(CardManagmentTutorialStepsTest, AnUpgradeOfAnotherKindCountsAsPaidFor)
        {
            const ArmyStackCard knight = OwnedUnit("Knight", 2, 100);
            // The card and its shared stats are passed back as they were, and only the upgrade is
            // exchanged, so the kind of upgrade is the one thing that differs.
            knight.Card->Setup(knight.Card->Card(), knight.Card->SharedStats(), std::make_shared<OtherUpgrade>());
            // The step is used without a run. Initialize gives it the context, and through that
            // the wallet, so it has to come before the question.
            SelectUpgradableUnitCardTutorialStep step(nullptr);
            step.Initialize(*tutorialContext);
            EXPECT_TRUE(step.HaveResourcesForUpgrade(knight)) << "with an empty wallet";
            const ArmyStackCard archer = OwnedUnit("Archer", 2, 100);
            // Archer keeps the usual kind of upgrade, for which the wallet counts: with nothing in
            // it the answer is no, and with a balance of 100 against a cost of 100 it is yes. An
            // exact match is enough.
            EXPECT_FALSE(step.HaveResourcesForUpgrade(archer));
            wallet.Balances[1] = 100;
            EXPECT_TRUE(step.HaveResourcesForUpgrade(archer));
        }

        TEST_F(CardManagmentTutorialStepsTest, TheUnitInfoStepPressesUpgradeForAnUpgradableUnitAndInfoOtherwise)
        {
            // The two cost the same and differ only in the first number: 2 makes Knight ready for
            // an upgrade, while 1 leaves Archer short.
            const ArmyStackCard ready = OwnedUnit("Knight", 2, 100);
            const ArmyStackCard early = OwnedUnit("Archer", 1, 100);
            for (const ArmyStackCard& card : {ready, early})
            {
                SCOPED_TRACE(card.Id);
                pressed.clear();
                CardManagmentScreen* screen = ShowCards();
                ASSERT_NE(screen, nullptr);
                auto* raised = screen->ArmyPanel->SelectDetailObject.Get();
                // The listeners are added in the first pass only. They are still there in the
                // second, because the same buttons come back when the screen is shown again;
                // adding them once more would record one press twice.
                if (card.Id == ready.Id)
                {
                    Record(raised->UpgradeButton.Get(), "upgrade");
                    Record(raised->InfoButton.Get(), "info");
                }
                screen->ArmyPanel->SelectCard(card, screen->ArmyPanel->UnitCards->Find(card.Id), -1);
                runtime.RunFrames(20);
                // Exactly one of the two buttons is visible, and which one depends on whether the
                // unit can be upgraded. The frames run before this let the raised card finish its
                // change.
                EXPECT_EQ(raised->UpgradeButton->ActiveSelf(), card.Id == ready.Id) << "in the information's place";
                EXPECT_NE(raised->InfoButton->ActiveSelf(), card.Id == ready.Id);
                auto info = std::make_shared<UnitCardInfoTutorialStep>(nullptr);
                Start({info, Hold()});
                runtime.RunFrames(3);
                // The frame is measured from the info button in both passes, even when the upgrade
                // button stands in its place, and at the enlarged scale rather than the button's
                // current one.
                ExpectFramed(*RectOf(raised->InfoButton.Get()), CardSelectionBase::EnlargedScale);
                TapFrame();
                EXPECT_TRUE(info->Completed());
                // One entry is expected, so pressing both buttons would fail just like pressing
                // the wrong one.
                EXPECT_THAT(pressed, ElementsAre(card.Id == ready.Id ? "upgrade" : "info"));
                runtime.RunFrames(30);
                EXPECT_NE(holder->GetOnStack<CardInfoPopup>(true), nullptr) << "either opens the unit's card";
                // The popup is closed before the screen beneath it, and the frames after that let
                // both leave before the next pass.
                holder->Close(CardInfoPopup::ID);
                holder->Close(CardManagmentScreen::ID);
                runtime.RunFrames(30);
            }
        }

        TEST_F(CardManagmentTutorialStepsTest, TheHeroButtonStepPressesInfoWhenShownElseUpgradeWithTheGuideOffTwice)
        {
            for (int points : {0, 2})
            {
                SCOPED_TRACE(points);
                pressed.clear();
                // The points are set before the screen opens, so the hero's card is built with
                // them. With 0 points the info button shows; with 2 there is something to
                // distribute and the upgrade button takes over.
                hero->SetStatsToDistribute(points);
                CardManagmentScreen* screen = ShowCards(CardNavigationTab::Heroes);
                ASSERT_NE(screen, nullptr);
                auto* selector = screen->HeroesPanel->HeroSelector.Get();
                // As with the unit cards, the listeners go on once, in the first pass, and stay
                // for the second.
                if (points == 0)
                {
                    Record(selector->InfoButton.Get(), "info");
                    Record(selector->UpgradeButton.Get(), "upgrade");
                }
                // A click on the hero's card raises it, and only then are the buttons there to be
                // framed. The step starts after the 20 frames this takes.
                screen->HeroesPanel->PlayerHero->Click();
                runtime.RunFrames(20);
                auto active = std::make_shared<HeroCardActiveButtonTutorialStep>(nullptr);
                // The last argument is the offset for the click guide, with a different number on
                // each axis so that mixed-up axes would show.
                active->Definition = StepRecord("tap_active_button", "", {}, {10, 20, 5});
                Start({active, Hold()});
                runtime.RunFrames(3);
                Engine::SceneObject* button = points == 0 ? selector->InfoButton.Get() : selector->UpgradeButton.Get();
                ExpectFramed(*RectOf(button), CardSelectionBase::EnlargedScale);
                const Engine::Rect frame = Overlay()->TargetRect();
                const Engine::Vector3 guide = Overlay()->WithClickGuide()->Owner()->GetTransform()->LocalPosition();
                // The offset counts twice on x and y: 10 becomes 20 and 20 becomes 40, both
                // measured from the frame's position. On z it is used once and stays 5.
                EXPECT_FLOAT_EQ(guide.x, frame.x + 20);
                EXPECT_FLOAT_EQ(guide.y, frame.y + 40);
                EXPECT_FLOAT_EQ(guide.z, 5);
                TapFrame();
                EXPECT_TRUE(active->Completed());
                EXPECT_THAT(pressed, ElementsAre(points == 0 ? "info" : "upgrade"));
                runtime.RunFrames(30);
                EXPECT_NE(holder->GetOnStack<HeroCardInfoPopup>(true), nullptr) << "the hero popup opened";
                holder->Close(HeroCardInfoPopup::ID);
                holder->Close(CardManagmentScreen::ID);
                runtime.RunFrames(30);
            }
        }

        TEST_F(CardManagmentTutorialStepsTest, ATapOnTheRankStarFramePressesNothing)
        {
            CardManagmentScreen* screen = ShowCards(CardNavigationTab::Heroes);
            ASSERT_NE(screen, nullptr);
            auto star = std::make_shared<ShowRankStarOnHeroTutorialStep>(nullptr);
            Start({star, Hold()});
            // This step has a dimming value of its own, so the check is made against its constant
            // and not against the usual background alpha.
            EXPECT_FLOAT_EQ(Alpha(), ShowRankStarOnHeroTutorialStep::Alpha);
            ExpectFramed(*RectOf(screen->HeroesPanel->PlayerHero->RankUpEffect.Get()));
            TapFrame();
            // The frames after the tap give a selection or an opening popup time to appear;
            // checking at once could miss one that comes late.
            runtime.RunFrames(20);
            EXPECT_TRUE(star->Completed());
            EXPECT_FALSE(screen->HeroesPanel->HeroSelector->IsSelected());
            // Comparing with the pointer from the start shows that the same screen is still on
            // top, not merely one of its type.
            EXPECT_EQ(holder->GetOnStack<CardManagmentScreen>(true), screen) << "nothing opened over the screen";
        }

        // The navigation bar opens the card screen on the army tab, where the hero's card is hidden:
        // each step that starts a hero tutorial's work on that card brings the hero tab, and its
        // tap then selects the shown card.
        TEST_F(CardManagmentTutorialStepsTest, TheHeroCardStepsOpenTheHeroTabOverTheArmyTab)
        {
            // Holds the step through its interface, so that steps of different classes can go
            // through one loop. Selects tells whether the tap should raise the hero's card; the
            // rank star step only points at it.
            struct Case
            {
                const char* Name;
                std::shared_ptr<Korvel::Framework::TutorialManager::ITutorialStep> Step;
                bool Selects;
            };
            // The steps are created before any screen is open and each is used in a single run, so
            // they must find the screen when they start and not when they are built.
            const Case cases[] = {
                {"rank star", std::make_shared<ShowRankStarOnHeroTutorialStep>(nullptr), false},
                {"hero to rank up", std::make_shared<SelectHeroCardToRankUpTutorialStep>(nullptr), true},
                {"hero", std::make_shared<SelectHeroCardTutorialStep>(nullptr), true},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                CardManagmentScreen* screen = ShowCards(CardNavigationTab::Army);
                ASSERT_NE(screen, nullptr);
                // Guards the premise: if the screen opened on the heroes tab, the steps would have
                // nothing to switch and the test would prove nothing.
                ASSERT_EQ(screen->CardNavigation->ActiveTab(), CardNavigationTab::Army);
                Start({c.Step, Hold()});
                // The wait is taken from the steps' own delay, with two frames to spare, so the
                // test follows if that delay is changed.
                runtime.RunFrames(CardSelectionBase::DelayFrames + 2);
                EXPECT_EQ(screen->CardNavigation->ActiveTab(), CardNavigationTab::Heroes);
                // This local hides the fixture's member of the same name for the rest of the loop
                // body; it is the card on the screen, not the hero's data.
                auto* hero = screen->HeroesPanel->PlayerHero.Get();
                // The whole chain of parents has to be active, since a card on a hidden tab can be
                // active itself and still not be seen.
                ASSERT_TRUE(hero->Owner()->ActiveInHierarchy());
                // The selecting steps frame the whole card, while the rank star step frames only
                // the effect on it.
                ExpectFramed(c.Selects ? *RectOf(hero->Owner()) : *RectOf(hero->RankUpEffect.Get()));
                TapFrame();
                runtime.RunFrames(20);
                EXPECT_TRUE(c.Step->Completed());
                EXPECT_EQ(screen->HeroesPanel->HeroSelector->IsSelected(), c.Selects);
                holder->Close(CardManagmentScreen::ID);
                runtime.RunFrames(30);
            }
        }

        TEST_F(CardManagmentTutorialStepsTest, ARealTapOnTheHubsCardTabUnderTheLeadOpensTheCardScreenWithOnePress)
        {
            Unit("Knight", 10);
            auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
            ASSERT_NE(hub, nullptr);
            // The hub gets time to settle before its tab is looked up, as the tap below goes to a
            // real position on the screen.
            runtime.RunFrames(30);
            auto* tab = hub->Navigation()->GetNavigator(Engine::TypeInfo::Of<CardManagmentScreen>());
            ASSERT_NE(tab, nullptr);
            // The listener sits on the hub's own tab button, so it counts a press from the step
            // and a press from the mouse alike.
            Record(tab->Owner(), "cards");

            auto lead =
                std::make_shared<Scripts::Runtime::Tutorials::NavigateToScreenTutorialStep<CardManagmentScreen>>();
            // Between the lead and the holding step comes a wait for the card screen, so the run
            // follows the navigation that the lead sets off.
            Start({lead, std::make_shared<WaitForScreen<CardManagmentScreen>>(), Hold()});
            runtime.RunFrames(5);
            ASSERT_FALSE(lead->Completed());
            // The other tests call the overlay directly; here the tap is injected as mouse input
            // at the centre of the frame, so it takes the same way as a player's and has to be
            // hit-tested.
            const auto centre = Scripts::Testing::FrameCentre(run.get());
            ASSERT_TRUE(centre.has_value());
            Engine::Input::InputInjector input;
            // Press and release fall on different frames, so that the input system sees the button
            // held for a frame before it is let go.
            input.PressAt(*centre);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(30);
            EXPECT_TRUE(lead->Completed());
            EXPECT_NE(holder->GetOnStack<CardManagmentScreen>(true), nullptr) << "the first tap opened the card screen";
            // The list would hold "cards" twice if the tap also reached the tab beneath the
            // overlay, and would be empty if the step did not press it.
            EXPECT_THAT(pressed, ElementsAre("cards")) << "the step pressed the tab; the tap stayed in the overlay";
        }
    } // namespace
} // namespace CardTutorialTesting
