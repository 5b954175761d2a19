// The map tutorials' start on a map still loading, and the lead to the map from a screen that has
// no tab for it, run by the command processor on the small map.

#include "game/Commands/TutorialCommands/NewCampaingIntro_GoToMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include "engine/async/TaskCompletionSource.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/ShellTesting/MapTutorialFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace MapTutorialCommandTesting
{
    using namespace TutorialsTesting;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Step = Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>;

    // Writes down what the map handed it as it starts, then lasts until released.
    class HeldStep final : public Step
    {
    public:
        HeldStep() : Step(nullptr) {}

        // Completes the task that OnStartAsync awaits, which lets the step come to its end.
        void Release() { m_Released.TrySetResult(); }

        // Tells the test that the step was allowed to run. The pointers below stay null until then
        // and are not owned.
        bool Started = false;
        CameraControl* Camera = nullptr;
        PlayerMapNavigation* Navigation = nullptr;
        ZelvanWorldMap* WorldMap = nullptr;

    protected:
        void OnStart() override {}
        Engine::Task<> OnStartAsync() override
        {
            // Set before the lookups, but nothing is awaited in between, so a test that sees
            // Started between frames also finds the three pointers filled in.
            Started = true;
            auto& locator = m_TutorialContext->TutorialDependencyLocator();
            Camera = locator.Get<CameraControl>();
            Navigation = locator.Get<PlayerMapNavigation>();
            WorldMap = locator.Get<ZelvanWorldMap>();
            co_await m_Released.GetTask();
        }

    private:
        Engine::TaskCompletionSource<> m_Released;
    };

    // A map tutorial with a single step that the test controls. Held and the step list share one
    // object, so the step the test releases is the one the run waits for.
    class HeldMapTutorialCommand final : public MapTutorialCommand
    {
    public:
        HeldMapTutorialCommand()
            : MapTutorialCommand(99, CategoryKeys({CommandCategories::EnterMapScreen}), nullptr, true)
        {
            // Done in the body because both members are built by then, although they are declared
            // further down than the constructor.
            m_Steps.push_back(Held);
        }
        // The id under which the test later asks the service whether the tutorial was completed.
        std::string TutorialId() const override { return "Lead"; }
        const StepList& TutorialSteps() const override { return m_Steps; }
        std::string_view TypeName() const override { return "HeldMapTutorialCommand"; }

        std::shared_ptr<HeldStep> Held = std::make_shared<HeldStep>();

    private:
        StepList m_Steps;
    };

    // The commands reach the game as the command service gives it to them.
    class MapTutorialCommandTest : public MapTutorialFixture
    {
    protected:
        // By default the map is ready when the test begins. With loading set, it stays unloaded
        // until the test calls FinishLoading.
        explicit MapTutorialCommandTest(Json tutorialSettings = Settings(), bool loading = false)
            : MapTutorialFixture(1, DefaultObjects(), std::move(tutorialSettings), loading)
        {
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
        }

        // Registers before processing, since Process picks from the registered commands. The
        // category has to be one the command was constructed with, or nothing starts.
        void Start(std::shared_ptr<TutorialCommand> command, CommandCategories category)
        {
            processor.RegisterCommands({std::move(command)}, true);
            processor.Process(CategoryKey(category));
        }

        // Declared ahead of the processor, which is given its address, so it is destroyed after
        // it.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
    };

    // Begins with the map not loaded yet, to catch a tutorial that starts too early.
    class MapStillLoadingTest : public MapTutorialCommandTest
    {
    protected:
        MapStillLoadingTest() : MapTutorialCommandTest(Settings(), true) {}
    };

    TEST_F(MapStillLoadingTest, AMapTutorialWaitsForTheLoadedShownMapThenPinsTheCameraOnTheHeroUntilItEnds)
    {
        // Starts from a state other than Player, so that the later check of Player proves the run
        // moved the camera.
        camera->SetState(CameraControl::CameraState::FreeLook);
        auto command = std::make_shared<HeldMapTutorialCommand>();
        Start(command, CommandCategories::EnterMapScreen);
        // A few frames give a step that does not wait for the map the chance to show itself.
        runtime.RunFrames(5);
        // The screen already exists while its map id is still -1, so having the screen is not
        // enough for the first step to start.
        ASSERT_NE(mapScreen, nullptr);
        EXPECT_EQ(mapScreen->CurrentMap(), -1);
        EXPECT_FALSE(command->Held->Started) << "no step before the map shows";
        EXPECT_TRUE(camera->DragEnabled);
        EXPECT_EQ(camera->State(), CameraControl::CameraState::FreeLook);
        // Back navigation goes off before the map is there, while dragging is still allowed. The
        // two are switched at different moments of the run, though both are given back at its end.
        EXPECT_FALSE(stack.holder->BackActionEnabled()) << "off from the start of the run";

        FinishLoading();
        ASSERT_TRUE(runtime.RunUntil([&] { return command->Held->Started; }));
        EXPECT_TRUE(mapScreen->MapVisible());
        EXPECT_FALSE(camera->DragEnabled);
        EXPECT_EQ(camera->State(), CameraControl::CameraState::Player);
        // The step got these from the tutorial's own locator. Being the fixture's objects, they
        // show that the locator was filled before the first step started.
        EXPECT_EQ(command->Held->Camera, camera);
        EXPECT_EQ(command->Held->Navigation, player);
        EXPECT_EQ(command->Held->WorldMap, worldMap);

        command->Held->Release();
        // Release only completes the awaited task. The command still has to finish and restore the
        // controls, so wait for the processor before looking at them.
        ASSERT_TRUE(runtime.RunUntil([&] { return !processor.IsSomethingBlockingRunning(); }));
        EXPECT_TRUE(camera->DragEnabled) << "dragging back once it ended";
        EXPECT_TRUE(stack.holder->BackActionEnabled());
        EXPECT_TRUE(service.GetTutorialData("Lead")->Completed);
    }

    // Reads the tutorial settings from the source tree, to be used in place of the fixture's
    // default ones.
    Json ShippedSettings()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        return Json::parse(file);
    }

    // Runs over the shipped settings with the map already loaded, as the loading flag keeps its
    // default.
    class LeadToTheMapTest : public MapTutorialCommandTest
    {
    protected:
        LeadToTheMapTest() : MapTutorialCommandTest(ShippedSettings()) {}
    };

    // The lead's tab is pressed after the run only when its step found one: on the map itself, or
    // on a screen whose bar has no map tab, the run ends at once and leaves the screens as they are.
    TEST_F(LeadToTheMapTest, WithoutAMapTabTheRunEndsAtOnceAndItsLaterPressDoesNothing)
    {
        // Both cases share one fixture. The map case goes first because the hub, once shown on
        // top, is not taken off again.
        for (bool overTheHub : {false, true})
        {
            SCOPED_TRACE(overTheHub);
            // Without this the second pass would find the tutorial completed by the first, and the
            // check of Completed would prove nothing.
            service.ResetTutorials();
            if (overTheHub)
                ShowOnTop(HubScreen::ID);
            auto command = std::make_shared<NewCampaingIntro_GoToMapTutorialCommand>(
                99, CategoryKeys({CommandCategories::EnterMainScreen}), nullptr, true);
            Start(command, CommandCategories::EnterMainScreen);
            ASSERT_TRUE(runtime.RunUntil([&] { return !processor.IsSomethingBlockingRunning(); }));
            // The press would come only after the run has ended, so a few more frames let it
            // happen before the checks.
            runtime.RunFrames(3);
            EXPECT_TRUE(service.GetTutorialData(NewCampaingIntro_GoToMapTutorialCommand::ID)->Completed);
            // The local shared pointer keeps the command alive, so it can still be asked after the
            // processor is done with it.
            EXPECT_EQ(command->RunningTutorial()->TutorialOverlayInstance(), nullptr);
            if (overTheHub)
                EXPECT_NE(stack.holder->GetOnStack<HubScreen>(true), nullptr) << "still on the hub";
            else
                EXPECT_NE(stack.holder->GetOnStack<MapScreen>(true), nullptr) << "still on the map";
            EXPECT_EQ(stack.holder->GetOnStack<TargetScreen>(false), nullptr) << "no tab pressed";
            // Empties the processor for the next pass. The locator is then registered again, as
            // the fixture's constructor does that only once.
            processor.Clear();
            processor.RegisterDependencyLocator(&commandLocator);
        }
    }
} // namespace MapTutorialCommandTesting
