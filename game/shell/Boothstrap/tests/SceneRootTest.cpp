/*
 * Checks how a scene root gathers services, installers and initializables from a scene, how extra
 * cameras are stacked on a base camera, and when local notifications are cancelled or scheduled.
 * The fakes write what is called on them into one shared list, and the tests compare that list in
 * order. For a root the order of calls is ProcessObjects, then RegisterServices where services are
 * wanted in the container, then Initialize, and DeInitialize last. The fixture empties the list
 * and the registry of service components before each test.
 */
#include "game/Boothstrap/SceneRoot.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/Boothstrap/SceneUtilities.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Notifications/ILocalNotificationService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Scripts::Runtime::Boothstrap;
using ::testing::ElementsAre;

namespace
{
    using Korvel::Framework::Core::IService;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

    // The engine creates the components itself and passes them nothing, so they reach the list
    // through this function. The static lives as long as the process, hence the clearing in SetUp.
    std::vector<std::string>& Calls()
    {
        static std::vector<std::string> calls;
        return calls;
    }

    using FakeContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    // A scene service that is also initializable.
    class ServiceComponent : public Engine::Behaviour<ServiceComponent>, public IService, public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ServiceComponent, IService, IInitializableContext);
        void Initialize(IZelvanGameContext&) override { Calls().push_back("init:" + Owner()->Name()); }
        void DeInitialize() override { Calls().push_back("deinit:" + Owner()->Name()); }
    };

    // Not an IService, so the scan files it under installers and initializables but not under
    // services.
    class InitializableInstaller : public Engine::Behaviour<InitializableInstaller>,
                                   public IInitializableContext,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void Initialize(IZelvanGameContext&) override { Calls().push_back("init:" + Owner()->Name()); }
        void DeInitialize() override { Calls().push_back("deinit:" + Owner()->Name()); }
        void RegisterServices(IZelvanGameContext&) override { Calls().push_back("register:" + Owner()->Name()); }
    };

    // Records just the two calls that the controller test compares; the other overrides do
    // nothing.
    class FakeNotifications final : public Scripts::Runtime::Notifications::ILocalNotificationService
    {
    public:
        ENGINE_DECLARE_BASES(FakeNotifications, Scripts::Runtime::Notifications::ILocalNotificationService);
        void CancelAll() override { Calls().push_back("cancel"); }
        void Cancel(int32_t) override {}
        void SetNotifications() override { Calls().push_back("schedule"); }
        void RegisterNotification(int32_t, std::shared_ptr<Scripts::Runtime::Timers::ITimer>) override {}
    };

    class SceneRootTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Calls().clear();
            // The registry is shared by the process. Only ServiceComponent is put back, which the
            // test with an unregistered class depends on.
            ServiceComponents::Reset();
            ServiceComponents::Register<ServiceComponent>();
        }
        void TearDown() override { ServiceComponents::Reset(); }

        Engine::Testing::HeadlessRuntime m_Runtime;
        FakeContext m_Context;
    };
} // namespace

TEST_F(SceneRootTest, AnEmptyListScansEveryOtherRootObjectOfTheScene)
{
    Engine::SceneObject* rootObject = Engine::SceneObject::Create("Root");
    auto* root = rootObject->AddComponent<SceneRoot>();
    rootObject->AddComponent<ServiceComponent>(); // on the root's own object: not scanned
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    a->AddComponent<ServiceComponent>();
    Engine::SceneObject* b = Engine::SceneObject::Create("B");
    b->AddComponent<InitializableInstaller>();
    // Only the root objects' own components count, not their children's.
    Engine::SceneObject::Create("Child", b)->AddComponent<ServiceComponent>();

    root->ProcessObjects();
    ASSERT_EQ(root->Services().size(), 1u);
    // The root holds the component on A itself, seen through its IService base. The services on
    // the root's own object and on B's child would make the count above 3 if they were scanned.
    EXPECT_EQ(root->Services()[0].Instance, static_cast<IService*>(a->GetComponent<ServiceComponent>()));
    // A's component is initializable too, but as a service it is left out here. The single entry
    // is B's installer, which also appears in the installers list.
    EXPECT_EQ(root->Initiliazables().size(), 1u);
    EXPECT_EQ(root->Installers().size(), 1u);

    root->RegisterServices(m_Context);
    // RegisterServices does two things: it puts the scanned services into the context's container
    // and calls the scanned installers.
    EXPECT_NE(m_Context.ServiceLocator().Get<IService>(), nullptr);
    root->Initialize(m_Context);
    // The service is initialized by the container, not by the root.
    EXPECT_THAT(Calls(), ElementsAre("register:B", "init:B"));
    root->DeInitialize();
    EXPECT_THAT(Calls(), ElementsAre("register:B", "init:B", "deinit:B"));
}

TEST_F(SceneRootTest, AMonoRootAddsTheServicesAndStartersOfItsListedObjects)
{
    // Has no service or initializable base, so on the Extra object only ServiceComponent can
    // supply the service and the "init" entry, and only this class "start" and "update".
    class Starting : public Engine::Behaviour<Starting>,
                     public Korvel::Framework::Core::IStarteable,
                     public Korvel::Framework::Core::IUpdateable
    {
    public:
        void OnStart() override { Calls().push_back("start"); }
        void OnUpdate() override { Calls().push_back("update"); }
    };
    Engine::SceneObject* rootObject = Engine::SceneObject::Create("Root");
    auto* root = rootObject->AddComponent<MonoBoothstrapSceneRoot>();
    Engine::SceneObject* extra = Engine::SceneObject::Create("Extra");
    extra->AddComponent<ServiceComponent>();
    extra->AddComponent<Starting>();
    // Listing only its own object: the root skips itself and scans nothing else.
    root->SceneObjects = {Engine::ObjectRef<Engine::SceneObject>(rootObject)};
    // The same object goes into all four lists, and each list uses only the components of its own
    // kind. That is why one service is found although the object carries two components.
    root->MonoServices = {Engine::ObjectRef<Engine::SceneObject>(extra)};
    root->InitializableMonoObjects = {Engine::ObjectRef<Engine::SceneObject>(extra)};
    root->StartableMonoObject = {Engine::ObjectRef<Engine::SceneObject>(extra)};
    root->UpdatableMonoObject = {Engine::ObjectRef<Engine::SceneObject>(extra)};

    root->ProcessObjects();
    EXPECT_EQ(root->RegisteringServices().size(), 1u);
    root->Initialize(m_Context);
    root->OnStart();
    root->OnUpdate();
    EXPECT_THAT(Calls(), ElementsAre("init:Extra", "start", "update"));
    // Unlike the scanned initializables in the test above, objects from InitializableMonoObjects
    // get no DeInitialize call from the root, so no "deinit:Extra" may appear.
    root->DeInitialize();
    EXPECT_THAT(Calls(), ElementsAre("init:Extra", "start", "update")) << "the listed objects stay initialized";
}

TEST_F(SceneRootTest, AServiceWhoseClassIsNotRegisteredStopsTheScan)
{
    // SetUp registers only ServiceComponent, so the scan meets an IService it has no registration
    // for. It must throw and not leave the service out silently.
    class Unregistered : public Engine::Behaviour<Unregistered>, public IService
    {
    };
    Engine::SceneObject::Create("Root")->AddComponent<SceneRoot>();
    Engine::SceneObject::Create("A")->AddComponent<Unregistered>();
    EXPECT_THROW(Engine::World::Current()->FindObjectOfType<SceneRoot>()->ProcessObjects(), std::logic_error);
}

TEST_F(SceneRootTest, StackedCamerasDrawAfterTheBaseAndAFirstOneBeforeTheOthers)
{
    auto* base = Engine::SceneObject::Create("Main")->AddComponent<Engine::Render::Camera>();
    base->SetDepth(-1);
    // Puts the camera and its AddCameraToStack on one object. The camera joins no stack until Add
    // is called with a base camera.
    const auto stacked = [](const char* name, bool first)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* camera = object->AddComponent<Engine::Render::Camera>();
        auto* add = object->AddComponent<AddCameraToStack>();
        add->Camera = camera;
        add->First = first;
        return std::make_pair(camera, add);
    };
    auto [ui, addUi] = stacked("UI", false);
    auto [back, addBack] = stacked("Back", true);
    // UI is added before Back, but Back has First set. The expected order follows the flag, not
    // the order of the Add calls.
    addUi->Add(base);
    addBack->Add(base);

    // The test never adds a CameraStack itself; the Add calls bring it to the base camera's
    // object.
    auto* stack = base->GetComponent<CameraStack>();
    ASSERT_NE(stack, nullptr);
    EXPECT_THAT(stack->Cameras(), ElementsAre(back, ui));
    EXPECT_LT(base->Depth(), back->Depth());
    EXPECT_LT(back->Depth(), ui->Depth());
    std::vector<Engine::Render::Camera*> drawn;
    // Checks the order of the global camera list as well as the depths: the lowest depth comes
    // first, so the base at the front, then Back, then UI.
    for (auto* camera : Engine::Render::Camera::AllCameras())
        drawn.push_back(camera);
    EXPECT_THAT(drawn, ElementsAre(base, back, ui));
}

TEST_F(SceneRootTest, NotificationsAreClearedAtStartAndOnResumeAndScheduledOnPause)
{
    auto* controller = Engine::SceneObject::Create("Notifications")->AddComponent<NotificationsController>();
    // The controller already exists but has no service yet, so a pause and a resume must pass
    // without effect and without a crash.
    Engine::Application::SimulatePause(true);
    Engine::Application::SimulatePause(false);
    EXPECT_TRUE(Calls().empty()) << "nothing happens before the service is known";

    FakeNotifications notifications;
    // The service has to be in the context before the controller's Initialize, which is the
    // controller's only access to it.
    m_Context.DependencyManager().Register(Descriptor(&notifications));
    controller->Initialize(m_Context);
    controller->OnStart();
    Engine::Application::SimulatePause(true);
    Engine::Application::SimulatePause(false);
    // The last cancel has to follow the schedule, so that what was scheduled for the pause does
    // not outlast the resume.
    EXPECT_THAT(Calls(), ElementsAre("cancel", "cancel", "schedule", "cancel"));
    // The simulated pause acts on process-wide application state, which would otherwise carry over
    // into later tests.
    Engine::Application::Reset();
}
