/*
 * A castle tutorial runs on a small hand-built map while simulated taps probe whether the hero can
 * use the castle. The fixture builds the scene, starts the context and the screen stack,
 * initializes the player and shows the map screen last. A counting behaviour on the castle turns
 * each use into a number, and the probe compares that number before and after a tap. One test
 * plays both steps to the end, the other leaves out the camera so that the run fails, and both
 * expect the castle to be usable afterwards.
 */
#include "game/Commands/TutorialCommands/CastleFightTutorialCommand.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/CameraControl.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/MapDefinition.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialService.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace CastleTutorialLockTesting
{
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Json = Engine::Reflect::Json::Any;
    using Scripts::Runtime::Screens::MapScreen;

    // Counts the castle's interactions.
    class CountedInteraction final : public Engine::Behaviour<CountedInteraction>,
                                     public Scripts::Runtime::Interaction::IInteractionBehaviour
    {
    public:
        ENGINE_DECLARE_BASES(CountedInteraction, Scripts::Runtime::Interaction::IInteractionBehaviour);
        void Setup(Scripts::Runtime::Interaction::IInteractable*) override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::IInteractionResult>> OnInteraction(
            Scripts::Runtime::Interaction::IInteractable*) override
        {
            // This is all the interaction does before it returns an empty result, so no real
            // battle starts and the count alone tells that the castle was used.
            ++Count;
            co_return Scripts::Runtime::Interaction::InteractionResult::Empty(false);
        }
        int Count = 0;
    };

    // What outlives the screen stack.
    struct MapParts
    {
        // As the fixture's first base, these parts are built before its members and destroyed
        // after them.
        Scripts::Testing::MapServiceStub maps;
        Scripts::Runtime::Map::MapDefinition definition;
        // Declared last so that it is destroyed first: its state points at the definition and at
        // the data held by the map service stub.
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> instance;
    };

    // Map 1 on top with the castle (1001) beside a hero who stands within its reach, so a tap on
    // it uses it at once unless arrival interactions are off.
    class CastleTutorialLockTest : protected MapParts, public ::testing::Test
    {
    protected:
        explicit CastleTutorialLockTest(bool withCamera = true) : settings("TutorialSettings", Settings())
        {
            // A static call, so what it clears is shared between tests. It is made here and again
            // in the destructor, so that nothing carries over in either direction.
            MapScreen::ResetOnShowed();
            Scripts::Runtime::Tutorials::RegisterTutorialContent();
            stack.RegisterPlain<MapScreen>("Map");
            screens.Holder = stack.holder;
            // Has to come before the services start: it fills the map service stub and sets
            // `player`, which is initialized a few lines below.
            BuildMap(withCamera);
            context.Start({Descriptor(&screens), Descriptor(&service), Descriptor(&maps)});
            stack.Start(context, runtime);
            player->Initialize(context);
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            locator.Register(Any(&screens));
            locator.Register(Any(&service));
            locator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&locator);
            Scripts::Runtime::Screens::MapScreenData data;
            // The screen data takes the address of the definition, which is why the definition
            // lives in MapParts.
            data.MapSetup.Map = &definition;
            // Waits until the map screen has been shown, so the tests start with it in place.
            runtime.Await(stack.holder->Show(MapScreen::ID, std::move(data), true)->WaitForShow());
        }
        ~CastleTutorialLockTest() override
        {
            // The stack is stopped by hand while the fixture's members are still alive, since it
            // was started with the context and the runtime.
            stack.Stop();
            MapScreen::ResetOnShowed();
        }

        // Static because the constructor calls it while the members are still being initialized,
        // so it must not touch any of them.
        static Json Settings()
        {
            Json settings{{"$type", "TutorialSettings"},
                          {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                          {"BackgroundAlpha", 0.5}};
            // The key is the name the tests later pass to GetTutorialData, so the two have to
            // match. The two steps are the one left by an outside click and the one left by a
            // click on the castle.
            settings["$children"]["ReclaimCastle"] =
                Json{{"$type", "ZelvanTutorialDefinition"},
                     {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                     {"id", 6},
                     {"TutorialOverlayPrefab", Scripts::Runtime::Tutorials::TutorialOverlayTemplateAddress},
                     {"TutorialSteps",
                      Json::array({Json{{"StepName", "highlight_castle"}}, Json{{"StepName", "fight_for_castle"}}})}};
            return settings;
        }

        void BuildMap(bool withCamera)
        {
            definition.Id = 1;
            // Taken by reference because the map state keeps a pointer to this entry; a copy would
            // leave the service and the instance with different data.
            auto& data = maps.Data[1];
            data.MapId = 1;
            // The same id is given to the castle object below, which ties the active entry to the
            // object in the scene.
            data.ActiveInteractables = {CastleFightTutorialCommand::CastleId};
            Scripts::Runtime::Map::MapState state;
            state.Definition = &definition;
            state.Data = &data;
            instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            maps.Loaded = 1;
            maps.Current = instance.get();

            Engine::SceneObject* root = Engine::SceneObject::Create("Map", runtime.MainScene());
            auto* world = root->AddComponent<Scripts::Runtime::Map::ZelvanWorldMap>();
            Engine::SceneObject* hero = Engine::SceneObject::Create("Hero", root);
            player = hero->AddComponent<Scripts::Runtime::Map::PlayerMapNavigation>();
            world->SetPlayer(hero);
            // Without this rig the castle cannot be shown, which is how the second test makes the
            // tutorial fail.
            if (withCamera)
            {
                Engine::SceneObject* rig = Engine::SceneObject::Create("Rig", root);
                rig->GetTransform()->SetPosition({0, 0, -10});
                auto* control = rig->AddComponent<Scripts::Runtime::Map::CameraControl>();
                control->m_MapCamera = rig->AddComponent<Engine::Render::Camera>();
                control->m_FreeTarget = Engine::SceneObject::Create("FreeTarget", root)->GetTransform();
            }
            Engine::SceneObject* objects = Engine::SceneObject::Create("Objects", root);
            Engine::SceneObject* castleObject = Engine::SceneObject::Create("Castle", objects);
            castle = castleObject->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>();
            castle->m_Id = CastleFightTutorialCommand::CastleId;
            interaction = castleObject->AddComponent<CountedInteraction>();
            // The id and the counting interaction are set before this call, so both are in place
            // when the castle initializes.
            castle->Initialize();
            // Added last, when the castle is already a child of the object that carries it.
            world->m_Interactables = objects->AddComponent<Scripts::Runtime::Map::Interactables::MapInteractables>();
        }

        // Starts the command the way the game does, by processing its category, and gives the run
        // three frames to open its overlay.
        std::shared_ptr<CastleFightTutorialCommand> Start()
        {
            auto command = std::make_shared<CastleFightTutorialCommand>(
                99, CategoryKeys({CommandCategories::EnterMapScreen}), nullptr, false);
            processor.RegisterCommands({command}, true);
            processor.Process(CategoryKey(CommandCategories::EnterMapScreen));
            runtime.RunFrames(3);
            return command;
        }

        // Whether a tap on the castle uses it now.
        bool TapUsesTheCastle()
        {
            // The count is never reset, so the probe looks for a rise and not for a value above
            // zero: after one earlier use, a tap that works moves it from 1 to 2.
            const int before = interaction->Count;
            // The click's task is not awaited, so the frames that follow give it time to reach the
            // castle.
            player->OnInteractableClick(castle).Forget();
            runtime.RunFrames(2);
            return interaction->Count > before;
        }

        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        // First among the members, so it is built before the others and outlives them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad settings;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::ScreenHolderLocatorStub screens;
        Scripts::Runtime::Tutorials::TutorialService service;
        Scripts::Testing::TestScreenStack stack;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
        // The three pointers do not own their components; BuildMap creates them on scene objects
        // and fills them in.
        Scripts::Runtime::Map::PlayerMapNavigation* player = nullptr;
        Scripts::Runtime::Interaction::MapInteractableObject* castle = nullptr;
        CountedInteraction* interaction = nullptr;
    };

    class CastleTutorialWithoutCameraTest : public CastleTutorialLockTest
    {
    protected:
        CastleTutorialWithoutCameraTest() : CastleTutorialLockTest(false) {}
    };

    TEST_F(CastleTutorialLockTest, WhileTheCastleTutorialRunsTheHeroUsesNothingHeReachesAndAfterItHeDoesAgain)
    {
        auto command = Start();
        ASSERT_NE(command->RunningTutorial(), nullptr);
        ASSERT_TRUE(service.IsTutorialRunning()) << "the castle is shown and explained";
        EXPECT_FALSE(TapUsesTheCastle());

        command->RunningTutorial()->TutorialOverlayInstance()->HandleOutsideClick({0, 0, 0});
        // The second step is recognised by its click guide being active. Run and overlay are
        // fetched again on each poll, as either may be null in between.
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                auto* run = command->RunningTutorial();
                auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
                return overlay != nullptr && overlay->WithClickGuide()->Owner()->ActiveSelf();
            }));
        // The lock has to hold through the second step as well, not just through the first.
        EXPECT_FALSE(TapUsesTheCastle());
        command->RunningTutorial()->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        // Both blocked taps left the count at 0, so the single use comes from the tutorial's step.
        // This has to be checked before the last probe, which raises it to 2.
        EXPECT_EQ(interaction->Count, 1) << "the step itself starts the castle's battle";
        EXPECT_TRUE(service.GetTutorialData("ReclaimCastle")->Completed);
        EXPECT_TRUE(TapUsesTheCastle());
    }

    TEST_F(CastleTutorialWithoutCameraTest, AFailedRunGivesTheHeroHisArrivalInteractionsBack)
    {
        // The run is expected to fail, so its log output is captured for the length of the test.
        Engine::Log::ScopedCapture quiet;
        auto command = Start();
        ASSERT_TRUE(runtime.RunUntil([&] { return !service.IsTutorialRunning(); }));
        EXPECT_FALSE(service.GetTutorialData("ReclaimCastle")->Completed) << "the castle could not be shown";
        // The lock has to be lifted on the failing path too, or the hero could use nothing for the
        // rest of the map.
        EXPECT_TRUE(TapUsesTheCastle());
    }
} // namespace CastleTutorialLockTesting
