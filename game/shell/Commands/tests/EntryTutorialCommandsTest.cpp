// The opening and the end of the entry tutorial run by the command processor over the shipped
// tutorial settings, on a small map with the tutorial map's objects, played through with taps.

#include "game/Commands/TutorialCommands/MapIntroTutorialCommand.h"
#include "game/Commands/TutorialCommands/RepairCastleTutorialCommand.h"

#include "engine/assets/DataAsset.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Arena/BattleProgressService.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Events/ChannelId.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ShellTesting/MapTutorialFixture.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/MapIntroStartTutorialStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace EntryTutorialCommandsTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;

    // Reads the file from the source tree given by ZELVAN_SOURCE_DIR. The tests below compare
    // whole hint texts and look steps up by name, so a change of wording or of a step name in that
    // file has to be matched here.
    Json ShippedSettings()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // The ruined castle: asks for its repair in the currency popup until it is paid, then lets the
    // hero in.
    class CastleRepair final : public Engine::Behaviour<CastleRepair>,
                               public Scripts::Runtime::Interaction::IInteractionBehaviour
    {
    public:
        ENGINE_DECLARE_BASES(CastleRepair, Scripts::Runtime::Interaction::IInteractionBehaviour);

        void Setup(Scripts::Runtime::Interaction::IInteractable*) override {}
        // The first branch is the end of the story, the rest is the question about payment. A
        // refusal leaves Repaired false, so the next interaction asks again; the full run depends
        // on that, refusing on the first tap and paying on the second.
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::IInteractionResult>> OnInteraction(
            Scripts::Runtime::Interaction::IInteractable*) override
        {
            if (Repaired)
            {
                Journal->Add("enter castle");
                co_return Scripts::Runtime::Interaction::InteractionResult::Empty(false);
            }
            Scripts::Runtime::Screens::Popups::CurrencyConfirmScreenData data;
            data.Cost = {CurrencyChange{Gold, Price}};
            auto popup = Holder->Show(CurrencyConfirmPopup::ID, std::move(data), true);
            co_await popup->WaitForShow();
            // The popup is looked up again once it has shown. If it is no longer found, the check
            // for null skips the second wait and the visit counts as a refusal.
            auto* shown = Holder->GetOnStack<CurrencyConfirmPopup>(true);
            const bool paid = shown != nullptr && co_await shown->WaitToFinish();
            if (paid)
            {
                // With a balance of 50 and a Price of 50 this leaves 0. The money goes and
                // Repaired is set before the journal entry is written, so a test that sees "repair
                // paid" can check both at once.
                Wallet->Spend(*Gold, Price);
                Repaired = true;
            }
            Journal->Add(paid ? "repair paid" : "repair refused");
            co_return Scripts::Runtime::Interaction::InteractionResult::Empty(false);
        }

        // These pointers are not owned and are used without a check, so the fixture has to fill
        // them in before the castle is first tapped.
        MapJournal* Journal = nullptr;
        Korvel::Framework::Screens::IScreenHolder* Holder = nullptr;
        Scripts::Testing::FakeWallet* Wallet = nullptr;
        std::shared_ptr<GameCurrency> Gold;
        int32_t Price = 50;
        bool Repaired = false;
    };

    // The resource guard's battle, won: the resources are the player's and the guard is gone.
    class GuardBeaten final : public Engine::Behaviour<GuardBeaten>,
                              public Scripts::Runtime::Interaction::IInteractionBehaviour
    {
    public:
        ENGINE_DECLARE_BASES(GuardBeaten, Scripts::Runtime::Interaction::IInteractionBehaviour);

        void Setup(Scripts::Runtime::Interaction::IInteractable*) override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::IInteractionResult>> OnInteraction(
            Scripts::Runtime::Interaction::IInteractable*) override
        {
            // Adds the reward before the guard leaves the active list. With a balance of 0 and an
            // Amount of 50 the player then holds exactly what the castle asks. Nothing is awaited
            // here, so both changes happen in one go.
            Wallet->Balances[Gold] += Amount;
            std::erase(*ActiveIds, Id);
            co_return Scripts::Runtime::Interaction::InteractionResult::Empty(false);
        }

        Scripts::Testing::FakeWallet* Wallet = nullptr;
        // The fixture's own list, not a copy: erasing Id from it is what makes the guard count as
        // gone.
        std::vector<int32_t>* ActiveIds = nullptr;
        int32_t Gold = 0;
        int32_t Amount = 0;
        int32_t Id = 0;
    };

    // Map 1 with the goblin (1), the castle (1002), the resource guard (8) in sight of the camera,
    // the resource chest (100055), already taken, and a sign (7) beside the hero, in his reach;
    // the commands reach the game as the command service gives it to them.
    class EntryTutorialCommandsTest : public MapTutorialFixture
    {
    protected:
        // The command processor finds what a command needs through commandLocator, which is filled
        // here with the fixture's locator, the tutorial service and the game context. The cast
        // offers the context as the game interface rather than as the fixture's concrete type. The
        // speed lets the hero arrive within a wait; tests that want to catch him on the way lower
        // it.
        EntryTutorialCommandsTest() : MapTutorialFixture(1, Objects(), ShippedSettings())
        {
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
            mover->Speed = 5;
        }

        // Static because the result goes to the base constructor, before this class's own members
        // exist. The last value of each entry says whether the object starts active: the chest
        // starts inactive, which is why its step has nothing to wait for.
        static std::vector<Placed> Objects()
        {
            return {{1, {1, 1, 0}, true},
                    {1002, {-1, -1, 0}, true},
                    {8, {1.5f, -1.5f, 0}, true},
                    {100055, {-1.5f, 1.5f, 0}, false},
                    {7, {0.2f, 0, 0}, true}};
        }

        // The command is registered before its category is processed, since processing is what
        // sets it off. Callers keep their own pointer to the command, because the helpers below go
        // on asking it for its running tutorial.
        void Start(std::shared_ptr<TutorialCommand> command, CommandCategories category)
        {
            processor.RegisterCommands({std::move(command)}, true);
            processor.Process(CategoryKey(category));
        }

        // The text of the hint the running tutorial shows, empty while none shows.
        static std::string ShownHint(const TutorialCommand& command)
        {
            // Each link may be missing: there is no run before the start or after the end, and the
            // hint may be of another kind. Every gap gives an empty text instead of a crash, so
            // this can be polled on any frame.
            auto* run = command.RunningTutorial();
            auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
            auto* hint = overlay != nullptr ? dynamic_cast<AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
            // Beside an avatar, or on its own.
            const bool shown =
                hint != nullptr && ((hint->AvatarsHolder.Get() != nullptr && hint->AvatarsHolder->ActiveSelf()) ||
                                    hint->Owner()->ActiveSelf());
            if (!shown)
                return {};
            return hint->m_AvatarHint->GetText();
        }

        std::string JournalText() const
        {
            // Made for failure messages: two entries come out as "; journal: [ping 1] [interact
            // 1]".
            std::string text = "; journal:";
            for (const std::string& entry : journal.Entries)
                text += " [" + entry + "]";
            return text;
        }

        ::testing::AssertionResult WaitForHint(const TutorialCommand& command, const std::string& text)
        {
            // The text has to match in full. On a timeout the message gives the hint that was
            // showing and the journal so far, which tells whether the run got stuck or went
            // another way.
            if (runtime.RunUntil([&] { return ShownHint(command) == text; }))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "no hint \"" << text << "\"; shown: \"" << ShownHint(command) << "\"" << JournalText();
        }

        // Once the running tutorial's click guide shows, so its hole takes taps.
        ::testing::AssertionResult WaitForGuide(const TutorialCommand& command)
        {
            // A missing run or overlay counts as not shown yet, so the wait may begin before the
            // step has built its overlay.
            const bool shown = runtime.RunUntil(
                [&]
                {
                    auto* run = command.RunningTutorial();
                    auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
                    return overlay != nullptr && overlay->WithClickGuide()->Owner()->ActiveSelf();
                });
            return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no click guide";
        }

        // A tap inside the running tutorial's focus hole.
        void TapTheHole(const TutorialCommand& command)
        {
            // Follows the run, overlay and focus view without checks, so it needs a running
            // tutorial; the tests wait for the guide first.
            Tap(CentreOf(command.RunningTutorial()->TutorialOverlayInstance()->FocusView()->ClickAbleArea.Get()));
        }

        // Goes through the screen as a player's finger does, so the object has to be in the
        // camera's view and the overlay has to let the tap through.
        void TapObject(int32_t id) { Tap(ScreenPointOf(Object(id)->WorldPosition())); }

        // Taps somewhere on the screen until the hint shown goes, for a hint that any tap closes
        // once its step has set up.
        ::testing::AssertionResult TapPast(const TutorialCommand& command)
        {
            // A tap made before the step has set up may be lost, hence the repeated tries: at most
            // 60 taps with 3 frames after each, 180 frames in all. Success means that the text
            // differs from the one at the start, whether the next hint or none has come, so the
            // hint to be closed must already be showing.
            const std::string shown = ShownHint(command);
            auto* overlay = command.RunningTutorial()->TutorialOverlayInstance();
            for (int attempt = 0; attempt < 60; ++attempt)
            {
                Tap(CentreOf(overlay->Owner()));
                runtime.RunFrames(3);
                if (ShownHint(command) != shown)
                    return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << "the hint \"" << shown << "\" stays";
        }

        // Declared before the processor, which is given its address, so it is destroyed after it.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
    };

    TEST_F(EntryTutorialCommandsTest, TheOpeningPlaysFromTheBoatToTheGoblinsBattleAndEndsWithTheMapsInterfaceShown)
    {
        // The marked spot is projected with this camera further down.
        Engine::Render::Camera* main = AddMainCamera();
        Boat(Scripts::Runtime::Tutorials::Steps::EntryTutorial::MapIntroStartTutorialStep::ANIMATION_NAME);
        // Keeps the goblin's interaction open until Release(). Without it the battle could finish
        // at once, and the check that the tutorial ends before "done 1" would mean nothing.
        InteractionOf(1)->Hold = true;
        Engine::SceneObject* mapInterface = Engine::SceneObject::Create("MapInterface", mapScreen->Owner());
        // Hidden beforehand, so that finding it active at the end shows that the command turned it
        // on. The plus button is checked for the opposite.
        mapInterface->SetActive(false);
        Engine::SceneObject* plusButton = Engine::SceneObject::Create("PlusButton", mapScreen->Owner());
        mapScreen->UIelemnts.emplace_back(mapInterface);
        mapScreen->PlusButtons.emplace_back(plusButton);
        // Switched on first, so that finding it off after the start is the command's doing and not
        // the default.
        stack.holder->SetBackAction(true);

        auto command = std::make_shared<MapIntroTutorialCommand>(
            1099, CategoryKeys({CommandCategories::ApplicationStarted}), nullptr);
        Start(command, CommandCategories::ApplicationStarted);
        runtime.RunFrames(2);
        ASSERT_TRUE(service.IsTutorialRunning());
        EXPECT_FALSE(camera->DragEnabled);
        EXPECT_FALSE(stack.holder->BackActionEnabled());

        // No cinematic is ready here: the boat brings the hero, then the welcome.
        ASSERT_TRUE(WaitForHint(*command, "Welcome, commander! This valley is yours to take back."));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap the marked spot to walk there."));
        // The spot is taken from the loaded settings, so moving it there does not break the
        // comparison.
        const Engine::Vector3 spot =
            service.GetTutorialDefinition("MapIntro")->GetStepDefinition("click_to_move")->FollowingObjectOffset;
        EXPECT_FLOAT_EQ(command->RunningTutorial()->TutorialOverlayInstance()->TargetRect().x, spot.x);
        EXPECT_FLOAT_EQ(command->RunningTutorial()->TutorialOverlayInstance()->TargetRect().y, spot.y);
        // Works out where the hero will head by the route a tap takes: the spot is projected to
        // the screen, brought back to the world through the map camera and turned into a grid
        // position. The result may differ a little from the spot itself, so distances are measured
        // to the destination.
        const Engine::Vector3 drawn = main->WorldToScreenPoint(spot);
        const Engine::Vector3 destination =
            worldMap->GetGridPosition(mapCamera->ScreenToWorldPoint({drawn.x, drawn.y, 0}));
        ASSERT_TRUE(WaitForGuide(*command));
        // The spot is near: slow enough to be seen on his way.
        mover->Speed = 0.1f;
        // The speed is lowered before the tap. At 5 the hero might be there within a few frames,
        // and neither the check of his movement nor the one of his halted walk would have anything
        // to see.
        TapTheHole(*command);
        runtime.RunFrames(1);
        EXPECT_TRUE(mover->Moving());

        ASSERT_TRUE(WaitForHint(*command, "A goblin blocks the road ahead."));
        // On his way there; the goblin's lesson stops him where he is.
        const auto distance = [&](Engine::Vector3 at)
        { return std::hypot(at.x - destination.x, at.y - destination.y); };
        // Compares with the origin, where he set out. Being nearer than that proves he walked,
        // without demanding that he arrived.
        EXPECT_LT(distance(mover->WorldPosition()), distance({0, 0, 0}));
        EXPECT_TRUE(journal.Has("ping 1"));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap the goblin to attack it."));
        ASSERT_TRUE(WaitForGuide(*command));
        // Guards against the goblin's interaction starting by itself; from here on it can be put
        // down to the tap.
        EXPECT_FALSE(journal.Has("interact 1"));
        TapObject(1);
        // The wait ends while the interaction is still held, so the checks that follow see the
        // state during the battle.
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_TRUE(journal.Has("interact 1"));
        EXPECT_FALSE(journal.Has("done 1")) << "the opening ends as the goblin's battle starts";
        EXPECT_TRUE(service.GetTutorialData("MapIntro")->Completed);
        EXPECT_TRUE(mapInterface->ActiveSelf());
        EXPECT_FALSE(plusButton->ActiveSelf());
        EXPECT_TRUE(camera->DragEnabled);
        EXPECT_FALSE(stack.holder->BackActionEnabled()) << "off until the entry tutorial ends";
        // Lets the held interaction finish, with two frames to do so, before the fixture is taken
        // down.
        InteractionOf(1)->Release();
        runtime.RunFrames(2);
    }

    // The repair costs 50 gold, which the player lacks until the guard is beaten.
    class RepairCastleCommandTest : public EntryTutorialCommandsTest
    {
    protected:
        RepairCastleCommandTest()
        {
            // The same id is used by the guard's Gold and by wallet.Balances[1] in the tests. If
            // they differed, the reward would land on another currency than the one the castle
            // spends.
            gold->SetId(1);
            // The game's screens sit in a canvas, which lays the popups out and takes their taps.
            stack.canvas->AddComponent<Engine::UI::Canvas>();
            stack.RegisterTemplate<CurrencyConfirmPopup>(CurrencyConfirmPopup::TemplateAddress,
                                                         &CurrencyConfirmPopup::BuildTemplate);
            context.DependencyManager().Register(Descriptor(&wallet));
            // The progress service is initialized and started before it goes into the locator, so
            // the command finds it ready for the arena unlock.
            progress.Initialize(context);
            progress.OnStart();
            context.ServiceLocator().Register(Descriptor(&progress));

            // The two components are added and filled in first and the objects initialized
            // afterwards, because that is when an object collects its interaction steps. A
            // component added later would be left out and the tap would not reach it.
            castle = Object(1002)->Owner()->AddComponent<CastleRepair>();
            castle->Journal = &journal;
            castle->Holder = stack.holder;
            castle->Wallet = &wallet;
            castle->Gold = gold;
            auto* guard = Object(8)->Owner()->AddComponent<GuardBeaten>();
            guard->Wallet = &wallet;
            guard->ActiveIds = &ActiveIds();
            guard->Gold = 1;
            guard->Amount = 50;
            guard->Id = 8;
            // The objects take their interaction steps as they are set up.
            Object(1002)->Initialize();
            Object(8)->Initialize();
            // Drops whatever the setup wrote, so that each entry a test finds comes from its own
            // run.
            journal.Entries.clear();
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::ARENA_UNLOCKED,
                                                         {this, &RepairCastleCommandTest::OnArenaUnlocked});
        }
        // The message channel is not owned by this fixture and holds a pointer to it, so the
        // subscription has to go before the fixture does. The same object and method are passed as
        // when subscribing, which is how the entry is identified.
        ~RepairCastleCommandTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::ARENA_UNLOCKED,
                                                           {this, &RepairCastleCommandTest::OnArenaUnlocked});
        }

        // Counts instead of setting a flag, so a test can tell one unlock from two.
        void OnArenaUnlocked() { ++arenaUnlocks; }

        std::shared_ptr<RepairCastleTutorialCommand> Command()
        {
            return std::make_shared<RepairCastleTutorialCommand>(99, CategoryKeys({CommandCategories::EnterMapScreen}),
                                                                 nullptr, true);
        }

        std::shared_ptr<GameCurrency> gold = Engine::DataAsset::Create<GameCurrency>();
        Scripts::Testing::FakeWallet wallet;
        Scripts::Runtime::Arena::BattleProgressService progress;
        // Belongs to the castle's scene object, so it is valid only as long as that object lives.
        CastleRepair* castle = nullptr;
        int arenaUnlocks = 0;
    };

    TEST_F(RepairCastleCommandTest, TheRepairIsShownWonPaidAndTheLastTapOnTheCastleEndsTheEntryTutorialInTheFirstArena)
    {
        // Both start opposite to what is checked later: the free camera has to become the
        // player's, and the back action, off as the opening leaves it, has to be on again at the
        // end.
        camera->SetState(CameraControl::CameraState::FreeLook);
        stack.holder->SetBackAction(false);
        auto command = Command();
        Start(command, CommandCategories::EnterMapScreen);

        ASSERT_TRUE(WaitForHint(*command, "Your castle lies in ruins. Tap it to see the repair."));
        EXPECT_EQ(camera->State(), CameraControl::CameraState::Player) << "on the hero";
        EXPECT_FALSE(camera->DragEnabled);
        // What the player taps himself he reaches without using it.
        player->OnInteractableClick(Object(7)).Forget();
        // The sign is only 0.2 away from the hero, so three frames give him time to reach it. The
        // missing entry therefore means that using things on arrival is switched off, not that he
        // is still walking.
        runtime.RunFrames(3);
        EXPECT_FALSE(journal.Has("interact 7"));

        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(1002);
        ASSERT_TRUE(WaitForHint(*command, "You lack the resources for the repair yet."));
        // The popup opened by the castle stays up under the hint. Tapping past the hint closes it
        // unpaid, which is where the "repair refused" entry checked below comes from.
        EXPECT_NE(stack.holder->GetOnStack<CurrencyConfirmPopup>(true), nullptr);
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "A guard keeps resources nearby."));
        EXPECT_TRUE(journal.Has("repair refused"));
        EXPECT_TRUE(journal.Has("ping 8"));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap the guard to fight for them."));
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(8);
        // The chest was taken already: its step ends at once and the castle is next.
        ASSERT_TRUE(WaitForHint(*command, "Now go back to the castle."));
        EXPECT_TRUE(journal.Has("done 8"));
        // The balance went from 0 to the guard's 50, exactly the price of the repair.
        EXPECT_EQ(wallet.Balances[1], 50);
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(1002);

        // The castle asks again; its confirm button is framed once the popup is up and laid out.
        ASSERT_TRUE(runtime.RunUntil([&] { return stack.holder->GetOnStack<CurrencyConfirmPopup>(false) != nullptr; }))
            << JournalText();
        ASSERT_TRUE(WaitForGuide(*command));
        // The hole lies over the popup's confirm button, so this one tap pays: the castle's wait
        // for the popup gives true.
        TapTheHole(*command);
        ASSERT_TRUE(WaitForHint(*command, "Tap the castle to enter it."));
        // The castle hears of the payment as its popup has gone.
        EXPECT_TRUE(runtime.RunUntil([&] { return journal.Has("repair paid"); })) << JournalText();
        // The 50 from the guard less the price of 50. The castle spends before it writes "repair
        // paid", so the wait above has already made sure of this.
        EXPECT_EQ(wallet.Balances[1], 0);
        EXPECT_GE(progress.Progress().ArenaProgres.ArenaRank, 1);
        EXPECT_GE(progress.Progress().ArenaProgres.MaxArenaReached, 1);
        EXPECT_TRUE(progress.Progress().ArenaProgres.Unlocked);
        EXPECT_EQ(arenaUnlocks, 1);
        // Payment unlocks the arena but does not end the entry tutorial; the tap on the castle is
        // still to come.
        EXPECT_FALSE(service.EntryTutorialCompleted());

        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(1002);
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_TRUE(service.EntryTutorialCompleted()) << "at the tap, before the hero gets in";
        // Repaired is true by now, so the castle takes its first branch and opens no popup.
        ASSERT_TRUE(runtime.RunUntil([&] { return journal.Has("enter castle"); }))
            << "the map's own tap handling lets the hero in";
        // Still one: ending the tutorial must not announce the arena a second time.
        EXPECT_EQ(arenaUnlocks, 1);
        EXPECT_TRUE(camera->DragEnabled);
        EXPECT_TRUE(stack.holder->BackActionEnabled());

        // The hero uses what he reaches again.
        player->OnInteractableClick(Object(7)).Forget();
        // The same click as at the start of the test, now with the opposite outcome: the hero uses
        // the sign on reaching it, and "done 7" shows that the interaction also finished.
        EXPECT_TRUE(runtime.RunUntil([&] { return journal.Has("done 7"); }));
    }

    TEST_F(RepairCastleCommandTest, AFailedRepairGivesTheHeroHisArrivalInteractionsAndTheCameraBack)
    {
        // Everything on the way used up and the repair payable, but the castle gone from the scene
        // by the last tap: that step fails the run.
        wallet.Balances[1] = 50;
        // This empties the sign's entry too, which is why 7 is put back before the last click.
        ActiveIds().clear();
        Scripts::Runtime::Screens::Popups::CurrencyConfirmScreenData data;
        data.Cost = {CurrencyChange{gold, 50}};
        // The test opens the popup itself, since the castle that would normally do so is about to
        // be destroyed. The step that frames the confirm button then still has a button to frame.
        runtime.Await(stack.holder->Show(CurrencyConfirmPopup::ID, std::move(data), true)->WaitForShow());
        // The map hears of its objects going, as it does once it has set them up.
        auto* mapObjects = worldMap->m_Interactables.Get();
        mapObjects->Initialize(context);
        // Undoes the Initialize above when the test is left, including when a failed ASSERT
        // returns early.
        struct StopListening
        {
            Scripts::Runtime::Map::Interactables::MapInteractables* map;
            ~StopListening() { map->DeInitialize(); }
        } stopListening{mapObjects};
        // The scene object is destroyed before its entry is erased, because Object(id) looks it up
        // there. Without the erase the fixture would keep handing out a pointer to a destroyed
        // object. The castle member is not to be used from here on.
        for (const int32_t id : {8, 1002})
        {
            Engine::DestroyNow(Object(id)->Owner());
            objects.erase(id);
        }
        // Holds back the log while the run fails, as it is meant to in this test.
        Engine::Log::ScopedCapture quiet;
        auto command = Command();
        Start(command, CommandCategories::EnterMapScreen);
        ASSERT_TRUE(WaitForGuide(*command));
        // Confirms the popup. The arena is unlocked at that point, and only the next step finds
        // the castle missing, so the run ends with one unlock but without being marked as
        // completed.
        TapTheHole(*command);
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_FALSE(service.GetTutorialData("RepairCastle")->Completed);
        EXPECT_EQ(arenaUnlocks, 1) << "the arena comes before the last tap";
        EXPECT_TRUE(camera->DragEnabled);

        ActiveIds().push_back(7);
        player->OnInteractableClick(Object(7)).Forget();
        // A run that fails has to clean up like one that succeeds. If the command left arrival
        // interactions off, the hero would stop at the sign and "done 7" would not come.
        EXPECT_TRUE(runtime.RunUntil([&] { return journal.Has("done 7"); }));
    }
} // namespace EntryTutorialCommandsTesting
