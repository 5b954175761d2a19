/*
 * Checks the tutorial steps that work on the hero and unit card popups: which element gets framed,
 * how the screen is dimmed, and what a tap does to the hero, the wallet and the popup. A test
 * opens the popup first, then starts a run made of the step under test and a second step that
 * waits for a settings popup nobody shows. That second step keeps the overlay alive, so its frame,
 * hint and alpha can still be read after the first step is done. Failures inside a step are read
 * from the run's task.
 */
#include "CardTutorialFixture.h"

#include "engine/ui/Image.h"
#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"
#include "game/CardScreens/CardDetailPanel.h"
#include "game/CardScreens/CardInfoScreenData.h"
#include "game/CardScreens/HeroArmyUnitInfoPanel.h"
#include "game/CardScreens/HeroCardInfoScreenData.h"
#include "game/CardScreens/HeroLevelUpStatsPanel.h"
#include "game/CardScreens/HeroModificationDetails.h"
#include "game/CardScreens/StatModificationPanel.h"
#include "game/CardWidgets/CostsPanel.h"
#include "game/CardWidgets/UnitUpgradePanel.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/CardInfoScreen/CardInfoTutorialSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace CardTutorialTesting
{
    namespace
    {
        using namespace Scripts::Runtime::Tutorials::Steps::CardInfoScreen;
        using Korvel::Framework::TutorialManager::OnBoarding::TutorialHelper;
        using Scripts::Runtime::Tutorials::WaitForScreen;

        // The settings popup is not shown in these tests, so this step stays pending and the run
        // does not close its overlay.
        std::shared_ptr<WaitForScreen<HolderTesting::SettingsPopup>> Hold()
        {
            return std::make_shared<WaitForScreen<HolderTesting::SettingsPopup>>();
        }

        // Gives null when the owner's transform is not a LayoutRect; callers that dereference the
        // result rely on a UI element being passed.
        Engine::UI::LayoutRect* RectOf(const Engine::Component* component)
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(component->Owner()->GetTransform());
        }

        class CardInfoTutorialStepsTest : public CardTutorialFixture
        {
        protected:
            // Opens the card screen on the heroes tab, then the hero popup above it, and runs 30
            // frames for the opening to finish. The data holds a raw pointer to the fixture's
            // hero. The result is null if the popup did not reach the stack, so each caller
            // asserts on it.
            HeroCardInfoPopup* OpenHero()
            {
                ShowCards(CardNavigationTab::Heroes);
                Scripts::Runtime::CardScreens::HeroCardInfoScreenData data;
                data.Hero = hero.get();
                data.CardsCount = 1;
                holder->Show(HeroCardInfoPopup::ID, data, true);
                runtime.RunFrames(30);
                return holder->GetOnStack<HeroCardInfoPopup>(true);
            }

            // The expected rectangle is worked out by the helper relative to the overlay's focus
            // view, because the overlay's own rectangle is in that space too. The zero vector asks
            // for the element's own scale. The width check at the end rules out two empty
            // rectangles that match each other.
            void ExpectFramed(const Engine::UI::LayoutRect& target) const
            {
                const Engine::Rect expected = TutorialHelper::TargetRect(
                    *Overlay()->FocusView()->Owner()->GetTransform(), target, Engine::Vector3{0, 0, 0});
                const Engine::Rect framed = Overlay()->TargetRect();
                EXPECT_FLOAT_EQ(framed.x, expected.x);
                EXPECT_FLOAT_EQ(framed.y, expected.y);
                EXPECT_FLOAT_EQ(framed.width, expected.width);
                EXPECT_GT(framed.width, 0.0f);
            }

            bool HintShown() const { return Overlay()->WithHint()->Owner()->ActiveSelf(); }
        };

        TEST_F(CardInfoTutorialStepsTest, TheStatStepsPlaceInItsTutorialChoosesTheValue)
        {
            HeroCardInfoPopup* popup = OpenHero();
            ASSERT_NE(popup, nullptr);
            auto* stats = popup->HeroDetails->LevelUpStats.Get();
            // Indices 6, 7, 10 and 11 each have a value of their own. 5 and 12 lie just outside
            // that range and stand for the fallback, where the whole stats panel is the target.
            const struct
            {
                int Index;
                const Engine::Component* Value;
            } cases[] = {{6, stats->StatModificationPanel->StatsToDistribute.Get()},
                         {7, stats->AttackText.Get()},
                         {10, stats->LeadershipText.Get()},
                         {11, stats->MagicText.Get()},
                         {5, stats},
                         {12, stats}};
            for (const auto& item : cases)
            {
                SCOPED_TRACE(item.Index);
                // GetTarget is called on the class, with no run or overlay, so this checks the
                // choice of element alone.
                EXPECT_EQ(SelectHeroStatsTutorialStep::GetTarget(*popup, item.Index), RectOf(item.Value));
            }
        }

        TEST_F(CardInfoTutorialStepsTest, TheRankUpIsPressedFreeForAPlayerWithoutTheCurrency)
        {
            HeroCardInfoPopup* popup = OpenHero();
            ASSERT_NE(popup, nullptr);
            auto* upgrade = popup->HeroDetails->UpgradeDetails.Get();
            auto rankUp = std::make_shared<TapRankUpHeroButtonTutorialStep>(nullptr);
            Start({rankUp, Hold()});
            ExpectFramed(*RectOf(upgrade->UpgradeButton.Get()));
            // The cost panel is hidden while the step is active and has to return after the tap; a
            // step that left it hidden would make later rank-ups look free.
            EXPECT_FALSE(upgrade->CostPanel->Owner()->ActiveSelf()) << "priced free";

            TapFrame();
            EXPECT_TRUE(rankUp->Completed());
            // The fake records how the rank-up was saved. Exactly one entry, the free one, means
            // that the paid path was not taken as well.
            EXPECT_THAT(heroes.Saves, ::testing::ElementsAre("rank up free"));
            EXPECT_EQ(hero->Rank(), 2);
            // The wallet fake starts without balances, so a map that is still empty shows that no
            // currency was touched.
            EXPECT_TRUE(wallet.Balances.empty()) << "nothing was spent or asked for";
            EXPECT_TRUE(upgrade->CostPanel->Owner()->ActiveSelf()) << "the price is back";
        }

        TEST_F(CardInfoTutorialStepsTest, TheLevelStepWithTheAlphaOverrideLeavesTheScreenUndimmedButFramed)
        {
            HeroCardInfoPopup* popup = OpenHero();
            ASSERT_NE(popup, nullptr);
            // The popup stays open over both passes, and each pass starts a new run on it. The
            // override changes only the dimming; the frame and the hint must be the same in both.
            for (bool alphaOverride : {false, true})
            {
                SCOPED_TRACE(alphaOverride);
                auto level = std::make_shared<ShowLevelOnHeroCardInfoScreenTutorialStep>(alphaOverride, nullptr);
                // The constructor got no definition, so the hint's text comes from the record
                // assigned here, which has to happen before the start.
                level->Definition = StepRecord("show_increase", "Your level cap grew");
                Start({level, Hold()});
                EXPECT_FLOAT_EQ(Alpha(), alphaOverride ? 0.0f : BackgroundAlpha);
                ExpectFramed(*popup->HeroDetails->LevelRow.Get());
                EXPECT_TRUE(HintShown());
                EXPECT_EQ(Overlay()->WithHint()->HintText->GetText(), "Your level cap grew");
            }
        }

        TEST_F(CardInfoTutorialStepsTest, TheCloseStepCompletesOnlyOnceTheUnitPopupHasHidden)
        {
            const ArmyStackCard knight = OwnedUnit("Knight", 2, 100);
            CardManagmentScreen* screen = ShowCards();
            ASSERT_NE(screen, nullptr);
            // The card is selected in the army panel first, because InfoClick acts on the selected
            // card's detail object to open the unit popup.
            screen->ArmyPanel->SelectCard(knight, screen->ArmyPanel->UnitCards->Find(knight.Id), -1);
            screen->ArmyPanel->SelectDetailObject->InfoClick();
            runtime.RunFrames(30);
            auto* popup = holder->GetOnStack<CardInfoPopup>(true);
            ASSERT_NE(popup, nullptr);
            auto close = std::make_shared<UnitInfoCloseTutorialStep>(nullptr);
            Start({close, Hold()});
            ExpectFramed(*RectOf(popup->CloseButton.Get()));
            // The hole takes the shape of the close button's second image: its face inside the rim.
            const auto images = popup->CloseButton->Owner()->GetComponentsInChildren<Engine::UI::Image>();
            // The size is asserted before images[1] is read, as a button with fewer images would
            // be indexed out of range.
            ASSERT_GE(images.size(), 2u);
            ASSERT_EQ(Overlay()->Masking().size(), 1u);
            const auto* hole = RectOf(Overlay()->Masking()[0].Get());
            const auto* face = RectOf(images[1]);
            EXPECT_FLOAT_EQ(hole->GetRect().width, face->GetRect().width);
            EXPECT_FLOAT_EQ(hole->GetRect().height, face->GetRect().height);
            // Without this check, a second image as large as the button would let a hole cut to
            // the whole button pass too.
            EXPECT_LT(face->GetRect().width, RectOf(popup->CloseButton.Get())->GetRect().width);
            Overlay()->HandleClick({0, 0, 0});
            bool hiddenFirst = true;
            // One frame at a time, so the test sees the very frame on which the step completes and
            // can look at the stack right then. If the popup is still there, hiddenFirst turns
            // false. After 120 frames the loop gives up and the next check fails.
            for (int frame = 0; frame < 120 && !close->Completed(); ++frame)
            {
                runtime.RunFrames(1);
                if (close->Completed() && holder->GetOnStack<CardInfoPopup>(false) != nullptr)
                    hiddenFirst = false;
            }
            EXPECT_TRUE(close->Completed());
            EXPECT_TRUE(hiddenFirst);
            EXPECT_EQ(holder->GetOnStack<CardInfoPopup>(false), nullptr);
        }

        TEST_F(CardInfoTutorialStepsTest, AHeroWithOneAbilityFailsTheSecondAbilityStep)
        {
            // The ability is removed before the popup opens, so the popup is built for a hero
            // without the second one.
            hero->Abilities.pop_back();
            HeroCardInfoPopup* popup = OpenHero();
            ASSERT_NE(popup, nullptr);
            popup->GoToAbilitiesTab();
            runtime.RunFrames(2);
            Start({std::make_shared<TapSecondAbilityHeroCardInfoButtonTutorialStep>(nullptr), Hold()});
            // The error does not come out of Start; it ends up in the run's task, so the test
            // waits for the task to finish and then asks whether it faulted.
            ASSERT_TRUE(runtime.RunUntil([&] { return running.IsCompleted(); }));
            ASSERT_TRUE(running.IsFaulted());
            try
            {
                // The fault was asserted just above, so there is an exception to rethrow. The
                // message counts from zero: index 1 is the second ability. Another exception type
                // would not be caught here and would fail the test.
                std::rethrow_exception(running.Exception());
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_STREQ(error.what(), "Ability with index 1 missing");
            }
        }
    } // namespace
} // namespace CardTutorialTesting
