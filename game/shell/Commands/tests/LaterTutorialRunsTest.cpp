// The later map tutorials run by the command processor over the shipped tutorial settings, on small
// maps with their objects, played through with taps: the first dungeon, ship travel, the root and
// the campaign info.

#include "game/Commands/TutorialCommands/FirstDungeonTutorialCommand.h"
#include "game/Commands/TutorialCommands/PickYggdrasilRootTutorialCommand.h"
#include "game/Commands/TutorialCommands/ShipTravelTutorialCommand.h"
#include "game/Commands/TutorialCommands/ShowCampaingInfoTutorialCommand.h"

#include "engine/assets/DataAsset.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Campaing/CampaingState.h"
#include "game/Campaing/MapInfoButton.h"
#include "game/Campaing/MapInfoPopup.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Map/MapOverlays.h"
#include "game/Map/MapSettings.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/Settings/DungeonSettings.h"
#include "game/ShellTesting/MapTutorialFixture.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"
#include "game/WorldmapTesting/FakeCampaigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LaterTutorialRunsTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Map::DungeonState;

    // The hint texts expected in the tests below are those of this file and have to be changed
    // together with it.
    Json ShippedSettings()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // A later map tutorial run by the command processor over the shipped settings on a small map,
    // with the player's taps and what the running tutorial shows.
    class MapTutorialRunTest : public MapTutorialFixture
    {
    protected:
        // Each derived fixture gives its map's id and objects; the rest of the setup is shared.
        // The locator is filled and handed to the processor here, before any command is
        // registered, so that a command finds the tutorial service and the game context when it
        // starts.
        MapTutorialRunTest(int32_t mapId, std::vector<Placed> objects)
            : MapTutorialFixture(mapId, std::move(objects), ShippedSettings())
        {
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
            mover->Speed = 5;
        }

        // Registered and started as its category comes.
        // Held by the test: the processor lets go of it once it has run.
        template <typename TCommand>
        std::shared_ptr<TCommand> Start(std::shared_ptr<TCommand> command, CommandCategories category)
        {
            // Registers a copy of the pointer and returns the other, so the test can go on asking
            // the command for its run. Registration comes first because processing the category is
            // what starts the command.
            processor.RegisterCommands({command}, true);
            processor.Process(CategoryKey(category));
            return command;
        }

        // Null before a tutorial runs and after it has ended. The waits check for that; TapTheHole
        // does not.
        Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* Overlay(const TutorialCommand& command) const
        {
            auto* run = command.RunningTutorial();
            return run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        }

        std::string ShownHint(const TutorialCommand& command) const
        {
            return Scripts::Testing::ShownHint(command.RunningTutorial());
        }

        ::testing::AssertionResult WaitForHint(const TutorialCommand& command, const std::string& text)
        {
            // Compares the whole text and names the hint that was showing if the wait runs out.
            if (runtime.RunUntil([&] { return ShownHint(command) == text; }))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "no hint \"" << text << "\"; shown: \"" << ShownHint(command) << "\"";
        }

        ::testing::AssertionResult WaitForGuide(const TutorialCommand& command)
        {
            // Having no overlay yet counts as not shown, so this may be called right after the
            // previous step's tap.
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
            // Needs a running tutorial with its overlay up, so a wait for the guide comes before
            // it.
            Tap(CentreOf(Overlay(command)->FocusView()->ClickAbleArea.Get()));
        }

        // Taps the middle of the overlay until the hint shown goes.
        ::testing::AssertionResult TapPast(const TutorialCommand& command)
        {
            // Early taps can be lost while a step is still setting up, so up to 60 are made, with
            // 3 frames after each. The overlay is fetched anew each time, as a tap may end the
            // tutorial and take the overlay with it. That also counts as success when a hint was
            // showing, because the text is then empty.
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
            // Counts entries equal to the whole text: for 501 "interact 501" counts, while "done
            // 501" and "ping 501" do not. The number matters where an object is used twice, as the
            // dungeon's gate is.
            const std::string entry = "interact " + std::to_string(id);
            return static_cast<size_t>(std::count(journal.Entries.begin(), journal.Entries.end(), entry));
        }

        // The processor below is given this locator's address, so the locator is declared first
        // and destroyed last.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
    };

    // The entrance (501), which the map no longer counts active, and the key chest (100100) in
    // sight of the camera; dungeon 0 is locked behind 300 keys the unlock may spend.
    class FirstDungeonRunTest : public MapTutorialRunTest
    {
    protected:
        FirstDungeonRunTest() : MapTutorialRunTest(1, Objects())
        {
            keys = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            keys->SetId(9);
            // The settings, the record and the stub describe one dungeon, with id 0 throughout.
            // The record only points at dungeonSettings, which is declared before the stub and so
            // outlives it.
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
            // The container gets pointers to the fixture's own stubs, so a test can read back what
            // the tutorial did through dungeons.Entered and shops.OpenedAt.
            context.DependencyManager().Register(std::vector<Descriptor>{{&dungeons}, {&shops}});
        }

        // Static because it is called for the base constructor's arguments. The gate starts
        // inactive and the chest active, so the run has to find the gate by its id and not among
        // the active objects.
        static std::vector<Placed> Objects()
        {
            return {{FirstDungeonTutorialCommand::EntranceId, {1, 1, 0}, false},
                    {FirstDungeonTutorialCommand::KeyChestId, {-1, -2, 0}, true}};
        }

        std::shared_ptr<FirstDungeonTutorialCommand> Start()
        {
            // The base call is qualified because this Start hides the template of the same name.
            return MapTutorialRunTest::Start(
                std::make_shared<FirstDungeonTutorialCommand>(99, CategoryKeys({CommandCategories::DungeonDiscovered}),
                                                              nullptr, true),
                CommandCategories::DungeonDiscovered);
        }

        // What the entrance's own interaction does: the entry screen over the dungeon.
        void OpenEntry()
        {
            // In this fixture an interaction with the gate is only noted in the journal, so the
            // test opens the screen itself. It waits until the screen has shown, so the next step
            // finds it in place.
            runtime.Await(stack.holder->Show(DungeonEnterScreen::ID, &dungeons.Records[0], true)->WaitForShow());
        }
        bool EntryOnStack() const { return stack.holder->GetOnStack<DungeonEnterScreen>(false) != nullptr; }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> keys;
        Miskana::Settings::DungeonSettings dungeonSettings;
        Scripts::Testing::DungeonServiceStub dungeons;
        Scripts::Testing::FakeShopOpener shops;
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
        // Waits for a count and not for mere presence: the gate is used again in step 5, when an
        // entry from this visit would already be there.
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(501) == 1; }))
            << "the step starts the gate's interaction once the hero is there";
        OpenEntry();

        // 3: a tap anywhere closes the entry screen.
        ASSERT_TRUE(WaitForHint(*command, "Dungeons open with keys. Find some nearby. Tap to go on."));
        EXPECT_EQ(Overlay(*command)->TargetRect().width, 0.0f) << "nothing framed";
        ASSERT_TRUE(TapPast(*command));
        // The tap that ends the hint also closes the screen, but closing may take more frames than
        // the hint does, hence a wait of its own.
        ASSERT_TRUE(runtime.RunUntil([&] { return !EntryOnStack(); }));
        // Leaving the screen by a tap anywhere must not spend the keys.
        EXPECT_EQ(dungeons.Records[0].State, DungeonState::Locked);

        // 4: the key chest.
        ASSERT_TRUE(WaitForHint(*command, "This chest holds keys. Tap it."));
        ASSERT_TRUE(WaitForGuide(*command));
        // Still zero before the tap, so the interaction awaited next comes from the player and not
        // from a step that started it early.
        EXPECT_EQ(Interactions(100100), 0u);
        TapObject(FirstDungeonTutorialCommand::KeyChestId);
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(100100) == 1; }));

        // 5: back to the gate.
        ASSERT_TRUE(WaitForHint(*command, "Now back to the gate."));
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(FirstDungeonTutorialCommand::EntranceId);
        // The second visit, counted on top of the first: 1 becomes 2.
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(501) == 2; }));
        OpenEntry();

        // 6: only the unlock button goes on; the speaker then waits for one more tap.
        ASSERT_TRUE(WaitForHint(*command, "Tap Unlock to spend the keys and enter."));
        ASSERT_TRUE(WaitForGuide(*command));
        // A point near the screen's corner, away from the button. Five frames give a wrong
        // reaction time to show before the checks.
        Tap({1, 1});
        runtime.RunFrames(5);
        EXPECT_TRUE(dungeons.Entered.empty()) << "a tap beside the button does nothing";
        EXPECT_TRUE(EntryOnStack());
        TapTheHole(*command);
        ASSERT_TRUE(runtime.RunUntil([&] { return !EntryOnStack(); }));
        // The whole list is compared, so a second entry into the dungeon would fail the test as
        // well as an entry into another one.
        EXPECT_EQ(dungeons.Entered, (std::vector<int32_t>{0}));
        EXPECT_EQ(dungeons.Records[0].State, DungeonState::Unlocked);
        // Looks at the speaker's object because no text is expected here. The overlay and the hint
        // are checked for null, since the step may still be changing over.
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
        // The totals for the whole run: two taps on the gate and one on the chest, with nothing
        // added by the hero's walking past them.
        EXPECT_EQ(Interactions(501), 2u) << "the hero started nothing by himself";
        EXPECT_EQ(Interactions(100100), 1u);
        // The dungeon could be unlocked with the keys at hand, so the run must not have sent the
        // player to the shop.
        EXPECT_TRUE(shops.OpenedAt.empty());
    }
} // namespace LaterTutorialRunsTesting

namespace LaterTutorialRunsTesting
{
    // Map 15 with the harbour to board (2030) in sight and the one across the water (2028).
    class ShipTravelRunTest : public MapTutorialRunTest
    {
    protected:
        // Both harbours are active and on the map, so the test can tell whether the tutorial leads
        // to the right one. The speed replaces the 5 set by the base, whose constructor has
        // already run.
        ShipTravelRunTest()
            : MapTutorialRunTest(ShipTravelTutorialCommand::MapId,
                                 {{ShipTravelTutorialCommand::HarbourEntryId, {1, 1, 0}, true},
                                  {ShipTravelTutorialCommand::HarbourExitId, {-1, -2, 0}, true}})
        {
            // Slow enough to see the tutorial end before the hero gets there.
            mover->Speed = 0.1f;
        }
    };

    TEST_F(ShipTravelRunTest, TheHarbourIsShownThenItsTapEndsTheTutorialBeforeTheHeroWalksThereAndBoards)
    {
        AddMainCamera();
        // The command is told which tutorial to run and which harbour to point at; here it is the
        // one for boarding, with the other harbour left as a bystander.
        auto command = Start(std::make_shared<ShipTravelTutorialCommand>(
                                 94, "ShipTutorial_Embark", ShipTravelTutorialCommand::HarbourEntryId,
                                 CategoryKeys({CommandCategories::MapObjectExhausted}), nullptr, true),
                             CommandCategories::MapObjectExhausted);
        ASSERT_TRUE(WaitForHint(*command, "A harbour. Ships sail from here."));
        EXPECT_TRUE(journal.Has("ping 2030"));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap the harbour to board a ship."));
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(ShipTravelTutorialCommand::HarbourEntryId);
        // The tutorial ends at the tap itself. The harbour is at (1, 1) and the hero moves at 0.1,
        // so he is still walking when the next checks are made.
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_TRUE(service.GetTutorialData("ShipTutorial_Embark")->Completed);
        EXPECT_EQ(Interactions(2030), 0u) << "saved before the walk";
        // He set out from the origin, so any positive x means that he is heading for the harbour.
        EXPECT_GT(mover->WorldPosition().x, 0.0f) << "on the way";
        // The walk goes on without the tutorial, and the interaction on arrival is the map's own.
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(2030) == 1; })) << "the map's own tap boards";
        EXPECT_EQ(Interactions(2028), 0u);
    }

    // The root (2022) on its map in sight and the map screen's right-hand panel, where the roots
    // are counted.
    class YggdrasilRootRunTest : public MapTutorialRunTest
    {
    protected:
        // Builds the side panels that the last step frames. The right one spans 0.8 to 1 of the
        // width and the left one 0 to 0.2, so their centres lie at 0.9 and 0.1. A frame around the
        // wrong panel would be far outside the tolerance used in the test.
        YggdrasilRootRunTest()
            : MapTutorialRunTest(PickYggdrasilRootTutorialCommand::MapId,
                                 {{PickYggdrasilRootTutorialCommand::RootId, {1, 1, 0}, true}})
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Overlays", mapScreen->Owner());
            Scripts::Runtime::Screens::Stretch(root);
            auto* overlays = root->AddComponent<Scripts::Runtime::Screens::MapOverlays>();
            Engine::SceneObject* right = Engine::SceneObject::Create("Right", root);
            Scripts::Runtime::Screens::Stretch(right, {0.8f, 0}, {1, 1});
            overlays->RightScreenOverlayParent = right;
            Engine::SceneObject* left = Engine::SceneObject::Create("Left", root);
            Scripts::Runtime::Screens::Stretch(left, {0, 0}, {0.2f, 1});
            overlays->LeftScreenOverlayParent = left;
            mapScreen->Overlays = overlays;
            // One frame for the layout, so the panels have their places before a test measures
            // them.
            runtime.RunFrames(1);
        }
    };

    TEST_F(YggdrasilRootRunTest, TheRootIsShownPickedWithATapAndThenItsCounterOnTheRightIsFramed)
    {
        AddMainCamera();
        auto command = Start(std::make_shared<PickYggdrasilRootTutorialCommand>(
                                 94, CategoryKeys({CommandCategories::MapObjectExhausted}), nullptr),
                             CommandCategories::MapObjectExhausted);
        ASSERT_TRUE(WaitForHint(*command, "A root of the great tree!"));
        EXPECT_TRUE(journal.Has("ping 2022"));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForHint(*command, "Tap it to pick it up."));
        ASSERT_TRUE(WaitForGuide(*command));
        TapObject(PickYggdrasilRootTutorialCommand::RootId);
        // The pick has to be in the journal before the counter is explained; the tutorial goes on
        // only after the root's interaction.
        ASSERT_TRUE(runtime.RunUntil([&] { return Interactions(2022) == 1; }));

        ASSERT_TRUE(WaitForHint(*command, "Your roots are counted here."));
        const auto framed = Scripts::Testing::FrameCentre(command->RunningTutorial());
        // There may be no frame at all, so this is checked before the value is read.
        ASSERT_TRUE(framed.has_value());
        const Engine::Vector2 panel = CentreOf(mapScreen->Overlays->RightScreenOverlayParent.Get());
        // Adds the horizontal and the vertical error: 1 and 0.5 give 1.5 and pass, 1.5 and 1 give
        // 2.5 and fail. The small allowance covers rounding in the layout.
        EXPECT_LT(std::abs(framed->x - panel.x) + std::abs(framed->y - panel.y), 2.0f) << "the right-hand panel";
        ASSERT_TRUE(TapPast(*command));
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_TRUE(service.GetTutorialData("PickYggdrasilRoot")->Completed);
        // Picked once in the whole run: the taps on the last hint did not reach the root again.
        EXPECT_EQ(Interactions(2022), 1u);
    }
} // namespace LaterTutorialRunsTesting

namespace LaterTutorialRunsTesting
{
    // The map screen with its campaign info button over a map of the first campaign, whose info
    // the popup's template holds, with its trigger (997) used up.
    class CampaignInfoRunTest : public MapTutorialRunTest
    {
    protected:
        // The trigger starts inactive, as it would be once the player has used it up, which is the
        // moment the command's category stands for.
        CampaignInfoRunTest()
            : MapTutorialRunTest(ShowCampaingInfoTutorialCommand::MapId,
                                 {{ShowCampaingInfoTutorialCommand::TriggerId, {1, 1, 0}, false}})
        {
            Scripts::Runtime::Campaing::MapInfoPopup::RegisterTemplate();
            // The popup's template has to be known to the screen stack before the info button is
            // tapped, as the button opens the popup through it.
            stack.RegisterTemplate<Scripts::Runtime::Campaing::MapInfoPopup>(
                Scripts::Runtime::Campaing::MapInfoPopup::TemplateAddress,
                &Scripts::Runtime::Campaing::MapInfoPopup::BuildTemplate);
            campaigns.All = {{1, Scripts::Runtime::Campaing::CampaingState::Unlocked}};
            campaigns.CurrentId = 1;
            instance->Settings = std::make_shared<Scripts::Runtime::Map::MapSettings>();
            // The campaigns are registered before the button is initialized with the context, so
            // the button can find them there.
            context.DependencyManager().Register(Descriptor(&campaigns));
            auto* button = Scripts::Runtime::Campaing::MapInfoButton::Build(mapScreen->Owner())
                               ->GetComponent<Scripts::Runtime::Campaing::MapInfoButton>();
            button->Initialize(context);
            mapScreen->InfoButton = button;
            // Lets the button be laid out, so that the guide can frame it and a tap can hit it.
            runtime.RunFrames(1);
        }

        Scripts::Testing::FakeCampaigns campaigns;
    };

    TEST_F(CampaignInfoRunTest, TheInfoButtonOpensThePopupWhoseMapStoryAndFeaturesAreShownInTurn)
    {
        AddMainCamera();
        auto command = Start(std::make_shared<ShowCampaingInfoTutorialCommand>(
                                 99, CategoryKeys({CommandCategories::MapObjectExhausted}), nullptr, true),
                             CommandCategories::MapObjectExhausted);
        ASSERT_TRUE(WaitForHint(*command, "A new land. Let us see what it holds."));
        ASSERT_TRUE(TapPast(*command));

        ASSERT_TRUE(WaitForGuide(*command));
        using Scripts::Runtime::Campaing::MapInfoPopup;
        // No popup before the tap, so the one found afterwards was opened by the button and not by
        // the tutorial.
        EXPECT_EQ(stack.holder->GetOnStack<MapInfoPopup>(false), nullptr);
        TapTheHole(*command);
        // The popup comes up over several frames. The pointer is kept to find the sections in it
        // and to recognise the same popup at the end.
        MapInfoPopup* popup = stack.WaitForPopup<MapInfoPopup>(runtime);
        ASSERT_NE(popup, nullptr) << "the info button's own action";

        // Framed is a function and not a pointer, so the section's object is fetched when its turn
        // comes and not when the table is built.
        struct Section
        {
            const char* Hint;
            std::function<Engine::SceneObject*()> Framed;
        };
        const Section sections[] = {
            {"Here is what this map holds.", [&] { return popup->MapInfo.Get(); }},
            {"This is the story of this land.", [&] { return popup->StoryInfo(); }},
            {"And these are its features. Tap them.", [&] { return popup->FeaturesInfo.Get(); }},
        };
        // The order of the table is the order of the steps: each round waits for its hint, checks
        // that the frame is centred on the section within 2 units, and taps the hole to bring up
        // the next one. The tap of the last round ends the tutorial.
        for (const Section& section : sections)
        {
            // Adds the section's hint to any failure, as the three rounds share the same lines.
            SCOPED_TRACE(section.Hint);
            ASSERT_TRUE(WaitForHint(*command, section.Hint));
            ASSERT_NE(section.Framed(), nullptr);
            const auto framed = Scripts::Testing::FrameCentre(command->RunningTutorial());
            ASSERT_TRUE(framed.has_value());
            const Engine::Vector2 centre = CentreOf(section.Framed());
            EXPECT_LT(std::abs(framed->x - centre.x) + std::abs(framed->y - centre.y), 2.0f);
            TapTheHole(*command);
        }
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_TRUE(service.GetTutorialData(ShowCampaingInfoTutorialCommand::ID)->Completed);
        // Compared with the pointer from before, so the popup has to be the very one the button
        // opened.
        EXPECT_EQ(stack.holder->GetOnStack<MapInfoPopup>(true), popup) << "left open on its features";
    }
} // namespace LaterTutorialRunsTesting
