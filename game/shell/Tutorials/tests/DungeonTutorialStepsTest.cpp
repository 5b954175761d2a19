/*
 * Follows the dungeon steps from the entry screen to their two outcomes, a dungeon that is
 * unlocked and entered or a refusal that leads to the shop. The real entry screen runs over a
 * stubbed dungeon service and a fake shop opener, both owned by the fixture, so a tap on the
 * overlay passes through the screen's button and leaves its trace in the record, the Entered list
 * or OpenedAt. Closing and opening screens takes several frames, so the tests mostly run until a
 * condition holds instead of counting.
 */
#include "TutorialsFixture.h"

#include "engine/assets/DataAsset.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/DungeonTutorial/DungeonTutorialSteps.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"

#include <memory>

namespace TutorialsTesting
{
    using Scripts::Runtime::Dungeons::DungeonData;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Map::DungeonState;
    using namespace Scripts::Runtime::Tutorials::Steps::DungeonTutorial;

    // The dungeon entry screen from its own template over a locked dungeon of 300 gems, the
    // dungeons and the shop behind it.
    class DungeonTutorialStepsTest : public TutorialsFixture
    {
    protected:
        DungeonTutorialStepsTest()
        {
            gems = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            // The id reappears in the refused unlock, where the shop must have been opened at 7.
            gems->SetId(7);
            settings.Id = 0;
            settings.UnlockCost.Currency = gems;
            settings.UnlockCost.Amount = 300;
            dungeons.Records[0].ID = 0;
            dungeons.Records[0].State = DungeonState::Locked;
            // The record refers to the settings by address. Both are members of the fixture, so
            // they live equally long.
            dungeons.Records[0].Settings = &settings;
            stack.RegisterTemplate<DungeonEnterScreen>(DungeonEnterScreen::TemplateAddress,
                                                       &DungeonEnterScreen::BuildTemplate);
            stack.RegisterPlain<Scripts::Testing::ShopStandIn>("Shop");
            // The fakes are registered by address before any entry screen is shown, so that they
            // are in place when it looks for its services.
            context.DependencyManager().Register(std::vector<Descriptor>{{&dungeons}, {&shops}});
            ShowOnTop(HubScreen::ID);
        }

        // Hands over the address of the record itself, so a state change made through the screen
        // can be read back from Records[0]. The result is null if the entry screen is not found
        // after showing.
        DungeonEnterScreen* ShowEntry()
        {
            runtime.Await(stack.holder->Show(DungeonEnterScreen::ID, &dungeons.Records[0], true)->WaitForShow());
            return stack.holder->GetOnStack<DungeonEnterScreen>(true);
        }
        bool EntryOnStack() const { return stack.holder->GetOnStack<DungeonEnterScreen>(false) != nullptr; }

        const StepDefinition* LeadStep() const
        {
            return service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
        }
        static AvatarTutorialHint* Hint(Tutorial& run)
        {
            return dynamic_cast<AvatarTutorialHint*>(run.TutorialOverlayInstance()->WithHint());
        }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems;
        Miskana::Settings::DungeonSettings settings;
        Scripts::Testing::DungeonServiceStub dungeons;
        Scripts::Testing::FakeShopOpener shops;
    };

    TEST_F(DungeonTutorialStepsTest, TheKeysAreToldOnceTheEntryIsOnTopAndATapAnywhereClosesIt)
    {
        auto step = std::make_shared<IntroduceKeyOnEnterScreen>(LeadStep());
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        // The entry screen is deliberately not open yet. The run must hold for it, then continue
        // when ShowEntry brings it up.
        runtime.RunFrames(3);
        EXPECT_FALSE(task.IsCompleted()) << "waits for the entry screen";
        ShowEntry();
        runtime.RunFrames(2);
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_EQ(overlay->TargetRect().width, 0.0f) << "nothing framed: the dimming keeps the buttons away";
        EXPECT_TRUE(Hint(*run)->Owner()->ActiveSelf());
        EXPECT_EQ(Hint(*run)->HintText->GetText(), "Over here");

        overlay->HandleOutsideClick({0, 0, 0});
        // The task ends after the screen has been closed, so the check that follows finds no entry
        // screen on the stack.
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(EntryOnStack());
        EXPECT_FALSE(step->Completed()) << "no next button: the tap only ends the wait";
    }

    TEST_F(DungeonTutorialStepsTest, OnlyTheUnlockButtonGoesOnAndTheEnteredDungeonWaitsForTheSpeakersTap)
    {
        // Makes the stub grant the unlock. The next test leaves this at its default and gets the
        // refusal.
        dungeons.Unlockable = true;
        ShowEntry();
        auto step = std::make_shared<EnterDungeonStep>(LeadStep());
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, EnterDungeonStep::FramedAlpha);
        runtime.RunFrames(3);
        EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the unlock button is framed";
        EXPECT_TRUE(overlay->WithClickGuide()->Visible());

        // An outside tap is ignored while the button is framed, yet the same call ends the step
        // further down, once the speaker has taken over.
        overlay->HandleOutsideClick({0, 0, 0});
        runtime.RunFrames(3);
        EXPECT_TRUE(dungeons.Entered.empty()) << "a tap beside it does nothing";

        overlay->HandleClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return !EntryOnStack(); }));
        // The list holds dungeon ids, so this is one entry into the dungeon with ID 0.
        EXPECT_EQ(dungeons.Entered, (std::vector<int32_t>{0}));
        EXPECT_EQ(dungeons.Records[0].State, DungeonState::Unlocked);
        runtime.RunFrames(2);
        // The button's dimming has given way to the run's own value before the speaker appears.
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, run->BackgroundAlpha());
        EXPECT_TRUE(Hint(*run)->AvatarsHolder->ActiveSelf());
        EXPECT_TRUE(Hint(*run)->CastleObjects[0]->ActiveSelf());
        EXPECT_FALSE(task.IsCompleted()) << "the speaker waits for a tap";
        overlay->HandleOutsideClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(step->Completed());
    }

    TEST_F(DungeonTutorialStepsTest, ARefusedUnlockOpensTheShopAndTheTutorialEndsThereWithTheDungeonLocked)
    {
        ShowEntry();
        auto step = std::make_shared<EnterDungeonStep>(LeadStep());
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(3);
        run->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        // Waits for the shop to be on the stack, since the refused press first has to close the
        // entry screen and then open the shop.
        ASSERT_TRUE(
            runtime.RunUntil([&] { return stack.holder->GetOnStack<Scripts::Testing::ShopStandIn>(true) != nullptr; }));
        // The shop is opened at the id of the missing currency, 7, and not at the price of 300.
        EXPECT_EQ(shops.OpenedAt, (std::vector<int32_t>{7}));
        EXPECT_FALSE(EntryOnStack());
        runtime.RunFrames(3);
        EXPECT_TRUE(Hint(*run)->AvatarsHolder->ActiveSelf()) << "the speaker over the shop";
        EXPECT_FALSE(task.IsCompleted());
        // This tap ends the speaker's wait, after which the step goes on to close an entry screen
        // that has already gone. The task must still finish.
        run->TutorialOverlayInstance()->HandleOutsideClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }))
            << "closing the entry screen that is gone finishes";
        EXPECT_EQ(dungeons.Records[0].State, DungeonState::Locked);
        // The end of the tutorial leaves the shop open for the player.
        EXPECT_NE(stack.holder->GetOnStack<Scripts::Testing::ShopStandIn>(true), nullptr);
    }
} // namespace TutorialsTesting
