/*
 * Checks how the tutorial steps around the castle repair react to the currency popup, depending on
 * what the wallet holds. The fixture loads a small tutorial definition, starts the services and a
 * real screen stack, and wraps a single step in a tutorial. A test sets balances, opens the cost
 * popup, starts the tutorial and taps its overlay, then reads the result from the popup's finish
 * task, the stack, and the wallet and shop logs. The popup has to be open before the tutorial
 * starts, since the step looks at the top of the stack.
 */
#include "game/Commands/TutorialCommands/ShowResourceScreenStep.h"

#include "engine/assets/DataAsset.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/PayForCastleRepairStep.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialContext.h"
#include "game/Tutorials/TutorialService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::TutorialManager::Tutorial;
    using Scripts::Runtime::Commands::TutorialCommands::ShowResourceScreenStep;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;
    using Json = Engine::Reflect::Json::Any;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The id matters here, because the wallet balances are keyed by it: 1 for gold and 2 for gems.
    std::shared_ptr<GameCurrency> Currency(const char* name, int32_t id)
    {
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetName(name);
        currency->SetId(id);
        return currency;
    }

    // Builds the settings that the tutorial service reads. The key "RepairCastle" and the step
    // name "resources" are the lookup names used by Run and Step, so a rename has to be made in
    // both places.
    Json Settings()
    {
        Json settings{{"$type", "TutorialSettings"},
                      {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                      {"BackgroundAlpha", 0.5}};
        settings["$children"]["RepairCastle"] =
            Json{{"$type", "ZelvanTutorialDefinition"},
                 {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                 {"id", 7},
                 {"TutorialOverlayPrefab", Scripts::Runtime::Tutorials::TutorialOverlayTemplateAddress},
                 {"TutorialSteps",
                  Json::array({Json{{"StepName", "resources"}, {"Description", Json{{"Text", "We need more"}}}}})}};
        return settings;
    }

    // The repair's cost over a real screen stack and the shipped overlay: 50 gold and 10 gems.
    class ShowResourceScreenStepTest : public ::testing::Test
    {
    protected:
        // The settings are loaded in the initializer list, before the services start. In the body,
        // templates are registered and the holder is handed to the locator ahead of context.Start,
        // the stack starts on the running context, and the tutorial context comes last because it
        // needs the service locator.
        ShowResourceScreenStepTest() : settings("TutorialSettings", Settings())
        {
            Scripts::Runtime::Tutorials::RegisterTutorialContent();
            stack.RegisterTemplate<CurrencyConfirmPopup>(CurrencyConfirmPopup::TemplateAddress,
                                                         &CurrencyConfirmPopup::BuildTemplate);
            screens.Holder = stack.holder;
            context.Start({Descriptor(&screens), Descriptor(&service), Descriptor(&wallet), Descriptor(&shops)});
            stack.Start(context, runtime);
            tutorialContext = std::make_unique<Scripts::Runtime::Tutorials::TutorialContext>(screens, service,
                                                                                             context.ServiceLocator());
        }
        // Stops the stack in the destructor body, while the runtime, the context and the services
        // are still alive; members are destroyed after it.
        ~ShowResourceScreenStepTest() override { stack.Stop(); }

        // Opens the popup for 50 gold and 10 gems and waits until it is shown, so that a step
        // started afterwards finds it on top. Returns null if it did not reach the stack.
        CurrencyConfirmPopup* ShowRepairCost()
        {
            Scripts::Runtime::Screens::Popups::CurrencyConfirmScreenData data;
            data.Cost = {CurrencyChange{gold, 50}, CurrencyChange{gems, 10}};
            runtime.Await(stack.holder->Show(CurrencyConfirmPopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<CurrencyConfirmPopup>(true);
        }

        // Wraps one step in a tutorial and initializes it, but does not start it. The caller must
        // hold the returned tutorial as long as its task runs, since the tutorial owns the step
        // and gives access to the overlay.
        std::unique_ptr<Tutorial> Run(std::shared_ptr<Korvel::Framework::TutorialManager::ITutorialStep> step)
        {
            auto tutorial = std::make_unique<Tutorial>(service.GetTutorialDefinition("RepairCastle"),
                                                       Tutorial::StepList{std::move(step)});
            tutorial->Initialize(*tutorialContext);
            return tutorial;
        }

        // Takes its text from the loaded definition, which is how "We need more" gets into the
        // hint.
        std::shared_ptr<ShowResourceScreenStep> Step() const
        {
            return std::make_shared<ShowResourceScreenStep>(
                service.GetTutorialDefinition("RepairCastle")->GetStepDefinition("resources"));
        }

        // Declared first and so destroyed last, after the objects that run on it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad settings;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::ScreenHolderLocatorStub screens;
        Scripts::Runtime::Tutorials::TutorialService service;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeShopOpener shops;
        Scripts::Testing::TestScreenStack stack;
        // Refers to the screens and service members above, so it has to be destroyed before them,
        // which its later position ensures.
        std::unique_ptr<Scripts::Runtime::Tutorials::TutorialContext> tutorialContext;
        std::shared_ptr<GameCurrency> gold = Currency("Gold", 1);
        std::shared_ptr<GameCurrency> gems = Currency("Gems", 2);
    };

    TEST_F(ShowResourceScreenStepTest, APayableRepairEndsTheStepWithoutAHintAndLeavesThePopupOpen)
    {
        // The balances equal the cost exactly, which pins the boundary: having 50 of 50 and 10 of
        // 10 counts as payable.
        wallet.Balances = {{1, 50}, {2, 10}};
        CurrencyConfirmPopup* popup = ShowRepairCost();
        ASSERT_NE(popup, nullptr);
        auto run = Run(Step());
        auto task = run->StartTutorialAsync();
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_NE(stack.holder->GetOnStack<CurrencyConfirmPopup>(true), nullptr) << "left for the player to pay";
        EXPECT_TRUE(wallet.Log.empty()) << "nothing spent";
    }

    TEST_F(ShowResourceScreenStepTest, OneOfTwoCostsShortShowsTheCastlesHintAndAnyTapClosesThePopupUnpaid)
    {
        // Gold is covered with 80 against 50, while gems are one short with 9 against 10. A single
        // missing currency is enough to show the hint.
        wallet.Balances = {{1, 80}, {2, 9}};
        CurrencyConfirmPopup* popup = ShowRepairCost();
        ASSERT_NE(popup, nullptr);
        // Taken before the tutorial starts, so the popup's answer can still be read once the popup
        // has closed.
        auto finished = popup->WaitToFinish();
        auto run = Run(Step());
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(3);
        // Running a few frames first makes this meaningful: the step had time to end by itself and
        // did not.
        ASSERT_FALSE(task.IsCompleted()) << "waits for a tap";
        auto* overlay = run->TutorialOverlayInstance();
        // The cast confirms that the overlay uses the hint with avatars, whose castle object and
        // text are checked next.
        auto* hint = dynamic_cast<Scripts::Runtime::Tutorials::AvatarTutorialHint*>(overlay->WithHint());
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->AvatarsHolder->ActiveSelf());
        EXPECT_TRUE(hint->CastleObjects[0]->ActiveSelf());
        EXPECT_EQ(hint->m_AvatarHint->GetText(), "We need more");
        EXPECT_NE(stack.holder->GetOnStack<CurrencyConfirmPopup>(true), nullptr);

        // The tap lands outside any target and still has to end the step and close the popup.
        overlay->HandleOutsideClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_EQ(stack.holder->GetOnStack<CurrencyConfirmPopup>(false), nullptr);
        // False means closed without confirmation, so the code that opened the popup must not take
        // payment.
        EXPECT_FALSE(runtime.Await(finished)) << "closed unconfirmed";
        EXPECT_TRUE(wallet.Log.empty());
        EXPECT_TRUE(shops.OpenedAt.empty()) << "not sent to the shop";
    }

    // No popup is opened, so the step has nothing to explain. The task has to be complete on
    // return, as no frame is run between the start and the check; otherwise the tutorial would
    // block the player.
    TEST_F(ShowResourceScreenStepTest, WithoutTheCurrencyPopupOnTopTheStepEndsAtOnce)
    {
        auto run = Run(Step());
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
    }

    TEST_F(ShowResourceScreenStepTest, ThePaymentStepConfirmsTheRepairCostThroughThePopupsOwnButton)
    {
        // The wallet can pay in full, so the popup is able to confirm instead of leading
        // elsewhere.
        wallet.Balances = {{1, 50}, {2, 10}};
        CurrencyConfirmPopup* popup = ShowRepairCost();
        ASSERT_NE(popup, nullptr);
        auto finished = popup->WaitToFinish();
        auto run = Run(std::make_shared<Scripts::Runtime::Tutorials::Steps::EntryTutorial::PayForCastleRepairStep>());
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(3);
        // The tap goes to the overlay, and the step passes it on to the popup's own button. That
        // keeps a single path for confirming, whether or not a tutorial is running.
        run->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // True is the popup's confirmation. The popup itself only answers; spending is left to
        // whoever awaited it.
        EXPECT_TRUE(runtime.Await(finished)) << "confirmed: the caller spends";
        EXPECT_EQ(stack.holder->GetOnStack<CurrencyConfirmPopup>(false), nullptr);
    }
} // namespace
