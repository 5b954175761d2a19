// The perk received popup on the adventure's stack: the card's reveal and the confirm that waits
// for it, over the game clock (a frame is 0.02 s).
#include "AdventureStackFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "game/AdventureScreens/AdventurePerkVisual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AdventureScreensTests;
using Scripts::Runtime::AdventureScreens::PerkReceivedPopup;
using Scripts::Runtime::AdventureScreens::PerkReceivedPopupData;

namespace
{
    class PerkReceivedPopupTest : public AdventureStackFixture
    {
    protected:
        // The base fixture is already built when this body runs, and the controller is in the
        // catalog before a test can show a popup. CardController returns a pointer to const, so
        // the cast drops the const for the catalog.
        PerkReceivedPopupTest()
        {
            // The card's controller, where the popup's card finds it.
            Engine::Catalog::Current().Add(
                Scripts::Runtime::AdventureScreens::AdventurePerkVisualAnimated::ControllerAddress,
                std::const_pointer_cast<Engine::AnimatorController>(CardController()));
        }

        // The returned operation is how a test learns that the popup has closed, through
        // WaitForHide.
        std::shared_ptr<Korvel::Framework::Screens::IScreenOperation<PerkReceivedPopup>> Show(
            std::shared_ptr<Scripts::Runtime::Settings::Perk> perk)
        {
            return stack.holder->Show(PerkReceivedPopup::ID, PerkReceivedPopupData{std::move(perk)}, true);
        }

        static std::string Value(const PerkReceivedPopup& popup)
        {
            return popup.m_AdventurePerkVisual->m_AdventurePerkVisual->m_ValueText->GetText();
        }
    };
} // namespace

TEST_F(PerkReceivedPopupTest, TheConfirmIsIgnoredForTheFirstSecondAndThenCloses)
{
    auto shown = Show(MakePerk(12.5f, kingdom, attack, rare));
    PerkReceivedPopup* popup = Top<PerkReceivedPopup>();
    ASSERT_NE(popup, nullptr);
    Engine::UI::Button* confirm = popup->m_ConfirmButton.Get();
    EXPECT_FALSE(confirm->IsInteractable());
    // 25 frames of 0.02 s make 0.5 s, inside the second in which the confirm is ignored. The 5
    // frames after the press give a press that was wrongly accepted time to show up as a close.
    runtime.RunFrames(25);
    confirm->Press();
    runtime.RunFrames(5);
    EXPECT_FALSE(shown->WaitForHide().IsCompleted()) << "half a second in";
    EXPECT_EQ(Value(*popup), "+12%") << "the perk is on the card meanwhile";
    // Brings the total to 55 frames, or 1.1 s, just past the one second limit.
    runtime.RunFrames(25);
    ASSERT_TRUE(confirm->IsInteractable()) << "a second after the reveal began";
    confirm->Press();
    runtime.Await(shown->WaitForHide(), std::chrono::milliseconds(500));
    EXPECT_EQ(stack.holder->GetOnStack<PerkReceivedPopup>(false), nullptr);
}

TEST_F(PerkReceivedPopupTest, ASecondPerkIsRevealedFromTheResetState)
{
    auto first = Show(MakePerk(12.5f, kingdom, attack, rare));
    PerkReceivedPopup* popup = Top<PerkReceivedPopup>();
    ASSERT_NE(popup, nullptr);
    // 60 frames are 1.2 s, enough for the confirm to accept the press below and for the card to
    // have reached its uncovered state.
    runtime.RunFrames(60);
    // This pointer is used again after the popup has been hidden and shown a second time. That
    // relies on the stack reusing the same popup, which the test also checks near its end.
    Engine::Animator* animator = popup->m_AdventurePerkVisual->m_Animator.Get();
    EXPECT_EQ(animator->CurrentStateName(), "uncover");
    popup->m_ConfirmButton->Press();
    runtime.Await(first->WaitForHide(), std::chrono::milliseconds(500));

    auto second =
        stack.holder->Show(PerkReceivedPopup::ID, PerkReceivedPopupData{MakePerk(7, kingdom, attack, epic)}, true);
    // The states the card passes through, and the value it shows at each.
    std::vector<std::string> states{animator->CurrentStateName()};
    // Seeded together with the states, so both lists start with one entry and stay the same
    // length.
    std::vector<std::string> values{Value(*popup)};
    for (int frame = 0; frame < 60; ++frame)
    {
        runtime.RunFrames(1);
        // Only changes are recorded, sampled once a frame, so a state that lasts many frames gives
        // one entry.
        if (animator->CurrentStateName() != states.back())
        {
            states.push_back(animator->CurrentStateName());
            values.push_back(Value(*popup));
        }
    }
    // The leading "uncover" is left from the first perk; the second show adds the other three.
    EXPECT_EQ(states, (std::vector<std::string>{"uncover", "reset", "ready", "uncover"}));
    EXPECT_EQ(values.back(), "+7%");
    EXPECT_EQ(Top<PerkReceivedPopup>(), popup) << "the stack keeps the one popup";
    EXPECT_TRUE(popup->m_ConfirmButton->IsInteractable());
    popup->m_ConfirmButton->Press();
    runtime.Await(second->WaitForHide(), std::chrono::milliseconds(500));
}
