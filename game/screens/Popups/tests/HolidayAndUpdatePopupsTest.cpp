// The holiday gift popups and the large update notice on a real screen stack.
#include "game/Popups/ChristmasRewardPopup.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/NewYearRewardPopup.h"

#include "engine/testing/HeadlessRuntime.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using namespace Scripts::Runtime::Screens::Popups;

    // Serves both holiday popups, which differ here in type alone. The chest box covers the middle
    // of the screen, from 0.3 to 0.7 across and from 0.4 to 0.6 up.
    template <typename TPopup> Engine::SceneObject* HolidayTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Holiday");
        auto* popup = Scripts::Runtime::Screens::AddPopupOverCanvas<TPopup>(root);
        popup->Chest =
            Scripts::Runtime::Screens::TemplateBox(root, "Chest", {0.3f, 0.4f}, {0.7f, 0.6f}, Engine::Color::White());
        return root;
    }

    // Registers the three popups and starts the stack for each test. The shared chest serves as
    // the data that the holiday popups receive.
    class HolidayAndUpdatePopupsTest : public ::testing::Test
    {
    protected:
        HolidayAndUpdatePopupsTest()
        {
            // Templates are registered before the stack starts, and each gets its own instance of
            // the builder function, so the right popup type ends up on the root.
            stack.RegisterTemplate<ChristmasRewardPopup>("test/Christmas", &HolidayTemplate<ChristmasRewardPopup>);
            stack.RegisterTemplate<NewYearRewardPopup>("test/NewYear", &HolidayTemplate<NewYearRewardPopup>);
            stack.RegisterTemplate<LargeUpdatePopup>(
                "test/LargeUpdate",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("LargeUpdate");
                    auto* popup = Scripts::Runtime::Screens::AddPopupOverCanvas<LargeUpdatePopup>(root);
                    popup->m_ContinueButton = Scripts::Runtime::Screens::TemplateButton(root, "Continue", "Continue",
                                                                                        {0.3f, 0.1f}, {0.7f, 0.2f});
                    return root;
                });
            // The outer chest already exists, as member initializers run before this body; the
            // inner one has to be made before its id can be set.
            chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
            chest->Chest->Id = 12;
            stack.Start(context, runtime);
        }
        ~HolidayAndUpdatePopupsTest() override { stack.Stop(); }

        // Shows one popup, checks its data and leaves by Back. It returns void because ASSERT_NE
        // needs that; a failed assert ends this helper but not the calling test.
        template <typename TPopup> void ExpectTheBackButtonCloses()
        {
            // The cast makes the argument a pointer to const, the form in which the popup's data
            // is passed.
            runtime.Await(stack.holder->Show(TPopup::ID, static_cast<const ZelvanRewardChest*>(chest.get()), true)
                              ->WaitForShow());
            TPopup* popup = stack.holder->template GetOnStack<TPopup>(true);
            ASSERT_NE(popup, nullptr);
            // Compares addresses, so the popup must hold the very chest it was given; an equal
            // copy would fail.
            EXPECT_EQ(popup->Data(), chest.get());
            popup->Back();
            // Leaves time for the close to finish before the stack is asked again.
            runtime.RunFrames(10);
            EXPECT_EQ(stack.holder->template GetOnStack<TPopup>(false), nullptr);
        }

        // Members are destroyed in reverse order, so the stack goes before the context and the
        // runtime it was started with. The destructor stops it earlier still, while the chest is
        // alive.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
        std::shared_ptr<ZelvanRewardChest> chest = std::make_shared<ZelvanRewardChest>();
    };
} // namespace

TEST_F(HolidayAndUpdatePopupsTest, TheHolidayPopupsKeepTheirChestAndTheirBackButtonClosesThem)
{
    ExpectTheBackButtonCloses<ChristmasRewardPopup>();
    ExpectTheBackButtonCloses<NewYearRewardPopup>();
}

TEST_F(HolidayAndUpdatePopupsTest, TheLargeUpdateNoticeClosesOnContinue)
{
    runtime.Await(stack.holder->Show(LargeUpdatePopup::ID, true)->WaitForShow());
    LargeUpdatePopup* popup = stack.holder->GetOnStack<LargeUpdatePopup>(true);
    ASSERT_NE(popup, nullptr);
    // Presses the button itself, which also tests that the popup has connected it, since the
    // template only stores it in the field.
    popup->m_ContinueButton->Press();
    runtime.RunFrames(10);
    EXPECT_EQ(stack.holder->GetOnStack<LargeUpdatePopup>(false), nullptr);
}
