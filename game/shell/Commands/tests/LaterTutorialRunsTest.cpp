// The first dungeon's tutorial run by the command processor over the shipped tutorial settings,
// on a small map with the dungeon's entrance and its key chest, played through with taps.

#include "game/Commands/TutorialCommands/FirstDungeonTutorialCommand.h"

#include "engine/assets/DataAsset.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/Settings/DungeonSettings.h"
#include "game/ShellTesting/MapTutorialFixture.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace LaterTutorialRunsTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Map::DungeonState;

    Json ShippedSettings()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // The entrance (501), which the map no longer counts active, and the key chest (100100) in
    // sight of the camera; dungeon 0 is locked behind 300 keys the unlock may spend.
    class FirstDungeonRunTest : public MapTutorialFixture
    {
    protected:
        FirstDungeonRunTest() : MapTutorialFixture(1, Objects(), ShippedSettings())
        {
            keys = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            keys->SetId(9);
            dungeonSettings.Id = 0;
            dungeonSettings.UnlockCost.Currency = keys;
            dungeonSettings.UnlockCost.Amount = 300;
            dungeons.Records[0].ID = 0;
            dungeons.Records[0].State = DungeonState::Locked;
            dungeons.Records[0].Settings = &dungeonSettings;
            dungeons.Unlockable = true;
            stack.RegisterTemplate<DungeonEnterScreen>(DungeonEnterScreen::TemplateAddress,
                                                       &DungeonEnterScreen::BuildTemplate);
            stack.RegisterPlain<Scripts::Testing::ShopStandIn>("Shop");
            context.DependencyManager().Register(std::vector<Descriptor>{{&dungeons}, {&shops}});

            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
            mover->Speed = 5;
        }

        static std::vector<Placed> Objects()
        {
            return {{FirstDungeonTutorialCommand::EntranceId, {1, 1, 0}, false},
                    {FirstDungeonTutorialCommand::KeyChestId, {-1, -2, 0}, true}};
        }

        std::shared_ptr<FirstDungeonTutorialCommand> Start()
        {
            auto command = std::make_shared<FirstDungeonTutorialCommand>(
                99, CategoryKeys({CommandCategories::DungeonDiscovered}), nullptr, true);
            processor.RegisterCommands({command}, true);
            processor.Process(CategoryKey(CommandCategories::DungeonDiscovered));
            return command;
        }

        Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* Overlay(const TutorialCommand& command) const
        {
            auto* run = command.RunningTutorial();
            return run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        }

        // The text of the hint the running tutorial shows, empty while none shows.
        std::string ShownHint(const TutorialCommand& command) const
        {
            auto* overlay = Overlay(command);
            auto* hint = overlay != nullptr ? dynamic_cast<AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
            const bool shown =
                hint != nullptr && ((hint->AvatarsHolder.Get() != nullptr && hint->AvatarsHolder->ActiveSelf()) ||
                                    hint->Owner()->ActiveSelf());
            return shown ? hint->m_AvatarHint->GetText() : std::string();
        }

        ::testing::AssertionResult WaitForHint(const TutorialCommand& command, const std::string& text)
        {
            if (runtime.RunUntil([&] { return ShownHint(command) == text; }))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "no hint \"" << text << "\"; shown: \"" << ShownHint(command) << "\"";
        }

        ::testing::AssertionResult WaitForGuide(const TutorialCommand& command)
        {
            const bool shown = runtime.RunUntil(
                [&]
                {
                    auto* overlay = Overlay(command);
                    return overlay != nullptr && overlay->WithClickGuide()->Owner()->ActiveSelf();
                });
            return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no click guide";
        }

        void TapTheHole(const TutorialCommand& command)
        {
            Tap(CentreOf(Overlay(command)->FocusView()->ClickAbleArea.Get()));
        }

        // Taps the middle of the overlay until the hint shown goes.
        ::testing::AssertionResult TapPast(const TutorialCommand& command)
        {
            const std::string shown = ShownHint(command);
            for (int attempt = 0; attempt < 60 && Overlay(command) != nullptr; ++attempt)
            {
                Tap(CentreOf(Overlay(command)->Owner()));
                runtime.RunFrames(3);
                if (ShownHint(command) != shown)
                    return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << "the hint \"" << shown << "\" stays";
        }

        void TapObject(int32_t id) { Tap(ScreenPointOf(Object(id)->WorldPosition())); }

        size_t Interactions(int32_t id) const
        {
            const std::string entry = "interact " + std::to_string(id);
            return static_cast<size_t>(std::count(journal.Entries.begin(), journal.Entries.end(), entry));
        }

        // What the entrance's own interaction does: the entry screen over the dungeon.
        void OpenEntry()
        {
            runtime.Await(stack.holder->Show(DungeonEnterScreen::ID, &dungeons.Records[0], true)->WaitForShow());
        }
        bool EntryOnStack() const { return stack.holder->GetOnStack<DungeonEnterScreen>(false) != nullptr; }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> keys;
        Miskana::Settings::DungeonSettings dungeonSettings;
        Scripts::Testing::DungeonServiceStub dungeons;
        Scripts::Testing::FakeShopOpener shops;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
    };

    TEST_F(FirstDungeonRunTest, TheSixStepsLeadFromTheLockedGateThroughTheKeyChestIntoTheDungeon)
    {
        AddMainCamera();
        auto command = Start();
        runtime.RunFrames(2);
        ASSERT_TRUE(service.IsTutorialRunning());

        // 1: the camera shows the gate.
        ASSERT_TRUE(WaitForHint(*command, "A dungeon! Its gate is locked."));
        EXPECT_TRUE(journal.Has("ping 501"));
        ASSERT_TRUE(TapPast(*command)) << "a tap anywhere goes on, though nothing was framed yet";

        // 2: the gate is found though the map no longer counts it active.
        ASSERT_TRUE(WaitForHint(*command, "Tap the gate to walk there."));
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(FirstDungeonTutorialCommand::EntranceId);
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(501) == 1; }))
            << "the step starts the gate's interaction once the hero is there";
        OpenEntry();

        // 3: a tap anywhere closes the entry screen.
        ASSERT_TRUE(WaitForHint(*command, "Dungeons open with keys. Find some nearby. Tap to go on."));
        EXPECT_EQ(Overlay(*command)->TargetRect().width, 0.0f) << "nothing framed";
        ASSERT_TRUE(TapPast(*command));
        ASSERT_TRUE(runtime.RunUntil([&] { return !EntryOnStack(); }));
        EXPECT_EQ(dungeons.Records[0].State, DungeonState::Locked);

        // 4: the key chest.
        ASSERT_TRUE(WaitForHint(*command, "This chest holds keys. Tap it."));
        ASSERT_TRUE(WaitForGuide(*command));
        EXPECT_EQ(Interactions(100100), 0u);
        TapObject(FirstDungeonTutorialCommand::KeyChestId);
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(100100) == 1; }));

        // 5: back to the gate.
        ASSERT_TRUE(WaitForHint(*command, "Now back to the gate."));
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(FirstDungeonTutorialCommand::EntranceId);
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(501) == 2; }));
        OpenEntry();

        // 6: only the unlock button goes on; the speaker then waits for one more tap.
        ASSERT_TRUE(WaitForHint(*command, "Tap Unlock to spend the keys and enter."));
        ASSERT_TRUE(WaitForGuide(*command));
        Tap({1, 1});
        runtime.RunFrames(5);
        EXPECT_TRUE(dungeons.Entered.empty()) << "a tap beside the button does nothing";
        EXPECT_TRUE(EntryOnStack());
        TapTheHole(*command);
        ASSERT_TRUE(runtime.RunUntil([&] { return !EntryOnStack(); }));
        EXPECT_EQ(dungeons.Entered, (std::vector<int32_t>{0}));
        EXPECT_EQ(dungeons.Records[0].State, DungeonState::Unlocked);
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                auto* overlay = Overlay(*command);
                auto* hint = overlay != nullptr ? dynamic_cast<AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
                return hint != nullptr && hint->AvatarsHolder->ActiveSelf();
            }))
            << "the speaker shows once the dungeon is entered";
        EXPECT_TRUE(service.IsTutorialRunning());
        ASSERT_TRUE(TapPast(*command));
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));

        EXPECT_TRUE(service.GetTutorialData(FirstDungeonTutorialCommand::ID)->Completed);
        EXPECT_EQ(Interactions(501), 2u) << "the hero started nothing by himself";
        EXPECT_EQ(Interactions(100100), 1u);
        EXPECT_TRUE(shops.OpenedAt.empty());
    }
} // namespace LaterTutorialRunsTesting
