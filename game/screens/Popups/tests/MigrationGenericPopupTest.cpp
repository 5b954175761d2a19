// The update message popup on a real screen stack: its chest is announced once, when the popup
// leaves the stack.
#include "game/Popups/MigrationGenericPopup.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/Messages.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace MigrationPopupTesting
{
    // A full screen that hides what is under it.
    class Cover : public Korvel::Framework::Screens::ScreenView<Cover>
    {
    };
} // namespace MigrationPopupTesting

namespace
{
    using MigrationPopupTesting::Cover;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using Scripts::Runtime::Screens::Popups::MigrationGenericPopup;
    using Scripts::Runtime::Screens::Popups::MigrationPopupData;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Records both effects of a granted chest: the id announced over the message channel and the
    // roll that was asked for, with its arena.
    class MigrationGenericPopupTest : public ::testing::Test
    {
    protected:
        MigrationGenericPopupTest()
        {
            stack.RegisterTemplate<MigrationGenericPopup>(
                "test/MigrationGenericPopup",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Migration");
                    auto* popup = Scripts::Runtime::Screens::AddPopupOverCanvas<MigrationGenericPopup>(root);
                    // Marks the popup as transparent, unlike the cover below, which leaves this
                    // flag alone.
                    popup->m_IsTransparentScreen = true;
                    popup->Caption = Scripts::Runtime::Screens::TemplateLabel(root, "Caption", "", 24);
                    popup->Description = Scripts::Runtime::Screens::TemplateLabel(root, "Description", "", 20);
                    return root;
                });
            // The cover is a second screen to open over the popup, so that a popup being hidden
            // can be told apart from one leaving the stack.
            stack.RegisterTemplate<Cover>("test/Cover",
                                          []
                                          {
                                              Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Cover");
                                              Scripts::Runtime::Screens::AddPopupOverCanvas<Cover>(root);
                                              return root;
                                          });
            // The arena that the chest must be rolled at; the last test expects this 4 next to the
            // chest's id.
            progress.State.ArenaProgres.MaxArenaReached = 4;
            // Registers the recorder and the progress as services before the stack starts, so that
            // they are in place when a popup is shown.
            context.DependencyManager().Register(std::vector<Descriptor>{{&rolls}, {&progress}});
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         onAcquired);
            stack.Start(context, runtime);
        }
        ~MigrationGenericPopupTest() override
        {
            // The delegate captures this fixture, so it must be off the channel before the members
            // go. Since it is removed before the stack stops, nothing sent during the stop is
            // recorded.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                           onAcquired);
            stack.Stop();
        }

        // Moves the data into the show, waits for it and returns the popup from the stack. A
        // caller must not use its own data object afterwards.
        MigrationGenericPopup* Show(MigrationPopupData data)
        {
            runtime.Await(stack.holder->Show(MigrationGenericPopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<MigrationGenericPopup>(true);
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::TestScreenStack stack;
        std::vector<int32_t> announced;
        // Keeps the source id of each announcement in order, so a chest announced twice would
        // leave two entries. The same delegate object is used to subscribe and to unsubscribe.
        Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)> onAcquired{
            [this](Scripts::Events::RewardsAcquiredArgs* args) { announced.push_back(args->SourceId); }};
    };
} // namespace

TEST_F(MigrationGenericPopupTest, TheDefaultMessageShowsNoCaptionAndGrantsNothing)
{
    // Only the message is set. The caption must come out empty, and without a chest the close must
    // neither announce nor roll anything.
    MigrationPopupData data;
    data.UpdateMessage = "Welcome to 3.2.1";
    MigrationGenericPopup* popup = Show(std::move(data));
    EXPECT_EQ(popup->Caption->GetText(), "");
    EXPECT_EQ(popup->Description->GetText(), "Welcome to 3.2.1");
    popup->Close();
    runtime.RunFrames(10);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(rolls.Asked.empty());
}

TEST_F(MigrationGenericPopupTest, TheChestIsGrantedOnceAtTheHighestArenaEvenWhenThePopupWasCoveredFirst)
{
    auto chest = std::make_shared<ZelvanRewardChest>();
    chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
    // An id that can be recognised in both records at the end, as the source of the announcement
    // and as the chest that was rolled.
    chest->Chest->Id = 77;
    MigrationPopupData data;
    data.UpdateCaption = "Version 3.2.1";
    data.UpdateMessage = "Dragons in 3.2.1";
    data.MigrationChest = chest;
    MigrationGenericPopup* popup = Show(std::move(data));
    EXPECT_EQ(popup->Caption->GetText(), "Version 3.2.1");

    // Covering hides the popup without closing it. If the grant hung on hiding, the chest would be
    // announced here already and once more at the close.
    runtime.Await(stack.holder->Show(Cover::ID, true)->WaitForShow());
    runtime.RunFrames(5);
    EXPECT_TRUE(announced.empty()) << "only covered, still on the stack";
    stack.holder->Close(Cover::ID);
    runtime.RunFrames(10);
    // The same instance has to be back on top, or the close below would act on a popup that is no
    // longer the one on the stack.
    ASSERT_EQ(stack.holder->GetOnStack<MigrationGenericPopup>(true), popup);

    popup->Close();
    runtime.RunFrames(10);
    // The whole list is compared, so exactly one announcement is allowed, even though the popup
    // was hidden twice: under the cover and at its close.
    EXPECT_EQ(announced, std::vector<int32_t>{77});
    // One roll, for chest 77 at arena 4, the value the fixture put into the progress.
    EXPECT_EQ(rolls.Asked, (std::vector<std::pair<int32_t, int32_t>>{{77, 4}}));
}
