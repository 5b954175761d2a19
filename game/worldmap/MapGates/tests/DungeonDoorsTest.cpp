// The dungeon doors on the map: the entrance that opens a dungeon's entry screen and makes the
// dungeon known, and the hub door that trades the map for the dungeon hub.
#include "engine/assets/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Dungeons/Interaction/ShowDungeonScreenBehaviour.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/IInteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/MapScreen.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/MapGates/DungeonEntranceInteractionBehaviour.h"
#include "game/MapGates/MapGatesContent.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/DungeonSettings.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using Scripts::Runtime::Dungeons::DungeonEnterScreen;
using Scripts::Runtime::Map::DungeonClass;
using Scripts::Runtime::Map::DungeonState;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    // Gives each test a headless runtime, a screen stack and one entrance wired to dungeon 12 of
    // class Gold. The tests call Target->Initialize themselves, which leaves them room to change
    // the settings or the looks first.
    class DungeonDoorsTest : public ::testing::Test
    {
    protected:
        DungeonDoorsTest()
        {
            // Layers without a name here stay empty strings. Player and Map get different indexes
            // so that the contact test can tell the hero from another body.
            std::array<std::string, Engine::World2D::Layers::Count> names;
            names[0] = "Default";
            names[6] = "Player";
            names[7] = "Map";
            Engine::World2D::Layers::SetNames(names);
            Settings.Id = 12;
            Settings.DungeonClass = DungeonClass::Gold;
            Dungeons.Records[12].ID = 12;
            // The record and the entrance point at the same Settings object, so a test that edits
            // Settings changes what both of them see.
            Dungeons.Records[12].Settings = &Settings;
            Stack.RegisterPlain<DungeonEnterScreen>("DungeonEnterScreen");
            Stack.RegisterPlain<Scripts::Runtime::Screens::DungeonMainScreen>("DungeonMainScreen");
            Stack.RegisterPlain<Scripts::Runtime::Screens::MapScreen>("MapScreen");
            Locator.Holder = Stack.holder;
            // The services are registered before the stack starts with this context and before any
            // test initializes the entrance from it.
            Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Dungeons), Descriptor(&Locator)});
            Stack.Start(Context, Runtime);

            Object = Engine::SceneObject::Create("Entrance", Runtime.MainScene());
            Target = Object->AddComponent<MapInteractableObject>();
            Entrance = Object->AddComponent<DungeonEntranceInteractionBehaviour>();
            Entrance->Dungeon = &Settings;
        }
        ~DungeonDoorsTest() override
        {
            // The stack is stopped while the runtime and the services it was started with still
            // exist. Layer names and message subscriptions are global, so they are reset to keep
            // one test from affecting the next.
            Stack.Stop();
            Engine::World2D::Layers::Reset();
            Korvel::Framework::Core::Messages::Reset();
        }

        // Creates the look as a child of the entrance object.
        Engine::SceneObject* Look(const char* name) { return Engine::SceneObject::Create(name, Object); }
        // A body on the named layer touching the entrance.
        void Touch(const char* layer)
        {
            // The handler is called directly with a real collider, so no physics step has to run
            // and the contact happens exactly once.
            Engine::SceneObject* body = Engine::SceneObject::Create("Body", Runtime.MainScene());
            body->SetLayer(Engine::World2D::Layers::NameToLayer(layer));
            Entrance->OnTriggerEnter2D(*body->AddComponent<Engine::World2D::BoxCollider2D>());
        }
        // Gives null when no such screen is found, which the tests also use to show that nothing
        // was opened.
        template <typename T> T* Top() const { return Stack.holder->GetOnStack<T>(true); }

        // Declared first and therefore destroyed last, after the stack, the stubs and the context.
        Engine::Testing::HeadlessRuntime Runtime;
        Miskana::Settings::DungeonSettings Settings;
        Scripts::Testing::DungeonServiceStub Dungeons;
        Scripts::Testing::ScreenHolderLocatorStub Locator;
        Scripts::Testing::TestScreenStack Stack;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        // These three are plain pointers to things created in the runtime's main scene; the
        // fixture does not delete them.
        Engine::SceneObject* Object = nullptr;
        MapInteractableObject* Target = nullptr;
        DungeonEntranceInteractionBehaviour* Entrance = nullptr;
    };
} // namespace

TEST_F(DungeonDoorsTest, TheEntranceWearsTheLookOfItsDungeonsClassOnly)
{
    Engine::SceneObject* bronze = Look("Bronze");
    Engine::SceneObject* gold = Look("Gold");
    Engine::SceneObject* goldBanner = Look("GoldBanner");
    // Switched off beforehand, so finding it active later proves that the entrance turns the
    // matching look on and does not merely leave it alone.
    gold->SetActive(false);
    Entrance->ClassSetup = {{DungeonClass::Bronze, {bronze}}, {DungeonClass::Gold, {gold, goldBanner}}};
    Target->Initialize(Context);
    EXPECT_FALSE(bronze->ActiveSelf());
    EXPECT_TRUE(gold->ActiveSelf());
    EXPECT_TRUE(goldBanner->ActiveSelf());

    // A class the setup has no entry for shows none of the looks.
    Settings.DungeonClass = DungeonClass::Avalon;
    // Setup is called again because the class changed after initialization; the looks are expected
    // to follow the new value.
    Entrance->Setup(Target);
    EXPECT_FALSE(bronze->ActiveSelf());
    EXPECT_FALSE(gold->ActiveSelf());
    EXPECT_FALSE(goldBanner->ActiveSelf());
}

TEST_F(DungeonDoorsTest, OnlyTheHeroWalkingPastAnUnknownDungeonMakesItKnown)
{
    Target->Initialize(Context);
    // Each row is one contact: the layer of the body, the state of the dungeon before it, and
    // whether a discovery is expected.
    struct Contact
    {
        const char* Layer;
        DungeonState Before;
        bool Discovers;
    };
    // The first row varies only the layer and the next two only the state from the last row, the
    // one case that discovers. A failure thus points at the condition that broke.
    for (const Contact& contact :
         {Contact{"Map", DungeonState::Inaccessible, false}, Contact{"Player", DungeonState::Locked, false},
          Contact{"Player", DungeonState::Finished, false}, Contact{"Player", DungeonState::Inaccessible, true}})
    {
        SCOPED_TRACE(std::string(contact.Layer) + " " + std::to_string(static_cast<int>(contact.Before)));
        // The list is emptied for each row, so the comparison sees the calls of this contact
        // alone.
        Dungeons.Discovered.clear();
        Dungeons.Records[12].State = contact.Before;
        Touch(contact.Layer);
        // Whole lists are compared, so discovering dungeon 12 twice would fail just as discovering
        // it not at all.
        EXPECT_EQ(Dungeons.Discovered, contact.Discovers ? std::vector<int32_t>{12} : std::vector<int32_t>{});
    }
}

TEST_F(DungeonDoorsTest, ReachingTheEntranceShowsTheEntryScreenWithTheDungeonAndDoesNotWaitForIt)
{
    Target->Initialize(Context);
    auto entering = Entrance->OnInteraction(Target);
    // Awaiting succeeds although nobody has closed the screen, which is what shows that the
    // interaction does not wait for it.
    const auto result = Runtime.Await(entering);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled());
    DungeonEnterScreen* screen = Top<DungeonEnterScreen>();
    ASSERT_NE(screen, nullptr) << "still open after the interaction has finished";
    // Compares addresses: the screen must be given the service's own record and not a copy.
    EXPECT_EQ(screen->Data(), &Dungeons.Records[12]);

    // The screen tells its opener once it closes; only a promotion gate bought there answers true.
    auto finished = screen->WaitToFinish();
    EXPECT_FALSE(finished.IsCompleted());
    // Closing without a purchase has to complete the pending wait with false.
    Stack.holder->Close(DungeonEnterScreen::ID);
    EXPECT_FALSE(Runtime.Await(finished));
}

TEST_F(DungeonDoorsTest, AnEntranceOfADungeonTheServiceDoesNotKnowFailsNamingIt)
{
    // The fixture only has a record for 12, so 40 is a number the service cannot resolve.
    Settings.Id = 40;
    Target->Initialize(Context);
    // The call itself stands outside the try block, because the exception is expected when the
    // task is awaited.
    auto entering = Entrance->OnInteraction(Target);
    try
    {
        Runtime.Await(entering);
        FAIL() << "no dungeon 40";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("dungeon 40"), std::string::npos) << error.what();
    }
    // The failure must come before anything is shown, so no half-opened entry screen may remain.
    EXPECT_EQ(Top<DungeonEnterScreen>(), nullptr);
}

TEST_F(DungeonDoorsTest, TheHubDoorShowsTheHubAndClosesTheMap)
{
    // The map is opened and awaited first; otherwise the later check that it is gone would pass
    // without the door doing anything.
    Runtime.Await(Stack.holder->Show(Scripts::Runtime::Screens::MapScreen::ID, {}, true)->WaitForShow());
    Engine::SceneObject* door = Engine::SceneObject::Create("Hub", Runtime.MainScene());
    auto* target = door->AddComponent<MapInteractableObject>();
    auto* hub = door->AddComponent<ShowDungeonScreenBehaviour>();
    target->Initialize(Context);

    auto going = hub->OnInteraction(target);
    const auto result = Runtime.Await(going);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled());
    // The map may still be closing when the interaction's result arrives, so the runtime is run on
    // until the map has left the stack.
    Runtime.RunUntil([this]
                     { return Stack.holder->GetOnStack<Scripts::Runtime::Screens::MapScreen>(false) == nullptr; });
    EXPECT_NE(Top<Scripts::Runtime::Screens::DungeonMainScreen>(), nullptr);
    EXPECT_EQ(Stack.holder->GetOnStack<Scripts::Runtime::Screens::MapScreen>(false), nullptr);
}

// A map document places the doors: the entrance with its dungeon (by its settings ID) and the
// looks of each class, and the hub door; an ID no dungeon has fails the map naming the door.
TEST(DungeonDoorsContentTest, AMapDocumentPlacesTheEntranceWithItsDungeonAndLooksAndTheHubDoor)
{
    using Scripts::Testing::SettingsRegistryLoad;
    Engine::Testing::HeadlessRuntime runtime;
    const std::string cryptId = SettingsRegistryLoad::NewId();
    // The settings must be registered before the document is built, since the door refers to its
    // dungeon by this generated ID. The object is named so that it lives until the end of the
    // test.
    const SettingsRegistryLoad settings(
        "Dungeons", SettingsRegistryLoad::Json{{"$type", "DungeonSettingsCollection"},
                                               {"ID", SettingsRegistryLoad::NewId()},
                                               {"$children",
                                                {{"Crypt",
                                                  {{"$type", "DungeonSettings"},
                                                   {"ID", cryptId},
                                                   {"Id", 12},
                                                   {"DungeonClass", static_cast<int>(DungeonClass::Gold)}}}}}});
    // Has to come before the documents are built, as they name the gate components by their type
    // strings.
    Scripts::Runtime::MapGates::RegisterMapGatesContent();
    // The dungeon ID is the only part that varies, so the good and the failing document differ in
    // nothing else.
    const auto document = [](const std::string& dungeon)
    {
        // The graphics are given as paths to the door's own children, which are listed after the
        // component that refers to them. Building therefore has to resolve these links whatever
        // the order in the text.
        return R"({ "objects": [ { "name": "Objects", "children": [
            { "name": "CryptDoor", "components": [ { "$type": "DungeonEntranceInteractionBehaviour", "Dungeon": ")" +
               dungeon + R"(",
                "ClassSetup": [ { "Class": 0, "Graphics": [ "#/Objects/CryptDoor/Bronze" ] },
                                { "Class": )" +
               std::to_string(static_cast<int>(DungeonClass::Gold)) +
               R"(, "Graphics": [ "#/Objects/CryptDoor/Gold" ] } ] } ],
              "children": [ { "name": "Bronze" }, { "name": "Gold" } ] },
            { "name": "HubDoor", "components": [ { "$type": "ShowDungeonScreenBehaviour" } ] } ] } ] })";
    };

    Engine::Scene* scene = runtime->Scenes().CreateScene("Map");
    Engine::SceneDocument::Parse(document(cryptId), "maps/Test/map").Build(*scene);
    // Objects is the only root in the document, so index 0 is enough; the doors are found by paths
    // below it.
    Engine::SceneObject* objects = scene->GetRootObjects()[0];
    auto* entrance = objects->Find("CryptDoor")->GetComponent<DungeonEntranceInteractionBehaviour>();
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(entrance->Dungeon, nullptr);
    EXPECT_EQ(entrance->Dungeon->Id, 12);
    // The size is asserted before index 1 is read, so a missing entry ends the test instead of
    // reading past the end.
    ASSERT_EQ(entrance->ClassSetup.size(), 2u);
    EXPECT_EQ(entrance->ClassSetup[1].Class, DungeonClass::Gold);
    ASSERT_EQ(entrance->ClassSetup[1].Graphics.size(), 1u);
    // Checks the identity of the object, so a path resolved to some other object would fail.
    EXPECT_EQ(entrance->ClassSetup[1].Graphics[0].Get(), objects->Find("CryptDoor/Gold"));
    EXPECT_NE(objects->Find("HubDoor")->GetComponent<ShowDungeonScreenBehaviour>(), nullptr);

    // Stays empty if the build throws nothing, and the search at the end then fails the test.
    std::string error;
    try
    {
        // A freshly generated ID matches no registered dungeon. The document is built into a
        // second scene, apart from the one already checked.
        Engine::SceneDocument::Parse(document(SettingsRegistryLoad::NewId()), "maps/Test/map")
            .Build(*runtime->Scenes().CreateScene("Other"));
    }
    catch (const Engine::SceneDocumentError& e)
    {
        error = e.what();
    }
    // The expected text names the door, the position of the component and the field, so that an
    // author can find the bad entry in a large map.
    EXPECT_NE(
        error.find("'CryptDoor': components[0] DungeonEntranceInteractionBehaviour: Dungeon: no dungeon has the ID"),
        std::string::npos)
        << error;
}
