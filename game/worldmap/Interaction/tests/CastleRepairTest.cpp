// A castle repaired for gold becomes a door back to the main hub, at the payment and at every
// later load of the map.
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/Behaviours/CastleRepairedAfterBehaviour.h"
#include "game/Interaction/Behaviours/CurrencyBarrierBehaviour.h"
#include "game/Interaction/Behaviours/ShowMainScreenInteractionBehaviour.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickupResult.h"
#include "game/Screens/MainScreen.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace CastleRepairTesting
{
    // The map screen's place on the stack.
    class MapStandIn : public Korvel::Framework::Screens::ScreenView<MapStandIn>
    {
    };
} // namespace CastleRepairTesting

namespace
{
    using namespace Scripts::Runtime::Interaction;
    using namespace Scripts::Runtime::Interaction::Behaviours;
    using CastleRepairTesting::MapStandIn;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // An in-memory progress record with a single flag. The tests pass true for a castle still
    // unrepaired and false for one already repaired, so inactive progress is what makes the step
    // convert the castle on load.
    class Progress final : public IInteractableProgressData
    {
    public:
        explicit Progress(bool active) : m_Active(active) {}
        bool Active() const override { return m_Active; }
        void SetActive(bool active) override { m_Active = active; }

    private:
        bool m_Active;
    };

    // Counts the object's initialisations with the context.
    class InitCount final : public Engine::Behaviour<InitCount>,
                            public IInteractionBehaviour,
                            public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(InitCount, Scripts::Runtime::Boothstrap::IInitializableContext);
        // The fixture's own Initialize brings the count to 1, so a test that expects 2 is asking
        // for exactly one more initialisation, the one that follows a conversion.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override { ++Count; }
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable*) override
        {
            co_return InteractionResult::Empty(false);
        }
        int Count = 0;
    };

    // Builds a castle with a barrier, a repair step and a counter on a map screen that lies above
    // the bottom screen. Each test drives the step directly, through LoadProgress or
    // OnInteractionFinished, and then looks at which components the castle has left.
    class CastleRepairTest : public ::testing::Test
    {
    protected:
        CastleRepairTest()
        {
            stack.RegisterPlain<MapStandIn>("MapStandIn");
            locator.Holder = stack.holder;
            // The locator gets its holder first and is registered before the object is
            // initialized, since the steps receive this context in Initialize.
            context.DependencyManager().Register(std::vector<Descriptor>{{&locator}});
            // The main screen type is static state shared by the whole process. It names the
            // bottom screen here, so going to the hub can be seen as that screen coming back on
            // top.
            Scripts::Runtime::Screens::MainScreen::Set(&Engine::TypeInfo::Of<Scripts::Testing::StackBottomScreen>());
            stack.Start(context, runtime);
            runtime.Await(stack.holder->Show(MapStandIn::ID, true)->WaitForShow());

            castle = Engine::SceneObject::Create("Castle", runtime.MainScene());
            object = castle->AddComponent<MapInteractableObject>();
            object->m_Id = 1002;
            castle->AddComponent<CurrencyBarrierBehaviour>();
            counter = castle->AddComponent<InitCount>();
            step = castle->AddComponent<CastleRepairedAfterBehaviour>();
            // With this condition a PickupResult sets off the conversion and an empty result does
            // not. The payment test tries both.
            step->TriggerCondition = InteractionCondition::WasPicked;
            // Comes after every component is added, so that the barrier, the counter and the
            // repair step are all there when the object initializes its steps.
            object->Initialize(context);
        }
        ~CastleRepairTest() override
        {
            // Clears the static main screen type so that it does not carry over into the next
            // test.
            Scripts::Runtime::Screens::MainScreen::Set(nullptr);
            stack.Stop();
        }

        // Runs the call at the update phase of a frame, where the game's steps run.
        void InFrame(const std::function<void()>& call)
        {
            bool done = false;
            const auto hook = runtime->AddPhaseHook(Engine::FramePhase::Update,
                                                    [&]
                                                    {
                                                        // The exchange returns the old flag, so the call
                                                        // runs the first time the hook fires and is skipped
                                                        // if it fires again. The hook captures locals by
                                                        // reference and therefore has to be removed before
                                                        // this method returns.
                                                        if (!std::exchange(done, true))
                                                            call();
                                                    });
            runtime.RunFrames(1);
            runtime->RemovePhaseHook(hook);
        }

        // A full conversion needs all three: barrier gone, repair step gone and the door to the
        // main screen present. Once this holds, the fixture's step pointer refers to a removed
        // component and must not be used.
        bool Converted() const
        {
            return castle->GetComponent<CurrencyBarrierBehaviour>() == nullptr &&
                   castle->GetComponent<CastleRepairedAfterBehaviour>() == nullptr &&
                   castle->GetComponent<ShowMainScreenInteractionBehaviour>() != nullptr;
        }

        // Declared first and so destroyed last, after the context, the locator and the stack that
        // was started with it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        Scripts::Testing::TestScreenStack stack;
        Engine::SceneObject* castle = nullptr;
        MapInteractableObject* object = nullptr;
        InitCount* counter = nullptr;
        CastleRepairedAfterBehaviour* step = nullptr;
    };
} // namespace

TEST_F(CastleRepairTest, ACastleRepairedInAnEarlierVisitLeadsToTheHubOneFrameAfterTheLoad)
{
    Progress standing(true);
    step->LoadProgress(standing, *object);
    // Two frames leave room for a conversion that comes one frame late, so the barrier still being
    // there means none was started.
    runtime.RunFrames(2);
    EXPECT_NE(castle->GetComponent<CurrencyBarrierBehaviour>(), nullptr) << "a castle not repaired keeps its barrier";
    EXPECT_EQ(counter->Count, 1);

    Progress repaired(false);
    // The load happens in the update phase of one frame, and the single frame run after it is the
    // one the step waits for.
    InFrame([&] { step->LoadProgress(repaired, *object); });
    runtime.RunFrames(1);
    EXPECT_TRUE(Converted());
    EXPECT_EQ(counter->Count, 2) << "the object rebuilt its steps with the context";

    // With the barrier gone, a plain interaction goes through the new door and uncovers the bottom
    // screen.
    auto visit = object->InteractAsync();
    runtime.Await(visit);
    runtime.RunFrames(2);
    Korvel::Framework::Screens::IScreenView* top = nullptr;
    ASSERT_TRUE(stack.holder->TryGetTopOnStack(top));
    EXPECT_NE(dynamic_cast<Scripts::Testing::StackBottomScreen*>(top), nullptr) << "the hub is on top again";
}

TEST_F(CastleRepairTest, PayingConvertsTheCastleAndADeclinedPaymentDoesNot)
{
    auto declined = step->OnInteractionFinished(
        InteractionResultsCollection(std::vector<std::shared_ptr<IInteractionResult>>{InteractionResult::Empty(false)}),
        object);
    runtime.Await(declined);
    runtime.RunFrames(2);
    EXPECT_NE(castle->GetComponent<CurrencyBarrierBehaviour>(), nullptr);

    auto paid =
        step->OnInteractionFinished(InteractionResultsCollection(std::vector<std::shared_ptr<IInteractionResult>>{
                                        std::make_shared<PickupResult>()}),
                                    object);
    runtime.Await(paid);
    // No extra frames are run here: the conversion is already complete when the awaited task ends.
    EXPECT_TRUE(Converted());
    EXPECT_EQ(counter->Count, 2);
}

TEST_F(CastleRepairTest, AMapObjectDestroyedDuringTheFrameOfWaitingIsNotInitializedAgain)
{
    auto paid =
        step->OnInteractionFinished(InteractionResultsCollection(std::vector<std::shared_ptr<IInteractionResult>>{
                                        std::make_shared<PickupResult>()}),
                                    object);
    // Destroys only the map object component, while the step's task is still waiting for its
    // frame. The castle and its counter live on, so the count can still be read and must stay at
    // 1.
    Engine::Destroy(object);
    runtime.Await(paid);
    runtime.RunFrames(2);
    EXPECT_EQ(counter->Count, 1);
}
