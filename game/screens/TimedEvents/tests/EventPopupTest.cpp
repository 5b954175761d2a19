// The event popup and the panels' adapter: a panel reused while active and made anew otherwise,
// one graphic, and the difficulty asked before the first play of a map event that offers one.
#include "game/TimedEvents/GameModes/IChoosableDifficultyGame.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"
#include "game/TimedEvents/Visuals/TimedEventPrefabVisualBase.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ScreensTesting/FakeTimedEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::TimedEvents;
    using Scripts::Runtime::Map::MapDifficulty;

    struct PanelMode
    {
        int Plays = 0;
    };

    class CountingPanel : public Engine::Behaviour<CountingPanel, EventVisualPrefab>
    {
    public:
        int Initialized = 0;
        int SetUp = 0;
        bool ActiveWhenInitialized = true;
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&, PanelMode&)
        {
            ++Initialized;
            ActiveWhenInitialized = Owner()->ActiveSelf();
        }
    };

    class OtherPanel : public Engine::Behaviour<OtherPanel, EventVisualPrefab>
    {
    };

    class CountingVisual final : public TimedEventPrefabVisualBase<CountingPanel, PanelMode>
    {
    public:
        using TimedEventPrefabVisualBase::TimedEventPrefabVisualBase;

    protected:
        const Engine::AssetRef& VisualPrefab() const override { return m_Panel; }
        const Engine::AssetRef& EventGraphicPrefab() const override { return m_Graphic; }
        void SetupInstance(ITimedEvent&, CountingPanel& panel) override { ++panel.SetUp; }

    private:
        Engine::AssetRef m_Panel{"test/events/Panel"};
        Engine::AssetRef m_Graphic{"test/events/Graphic"};
    };

    // A map event's game: records the difficulty and the plays.
    class ChoosingGame final : public IEventGame, public GameModes::IChoosableDifficultyGame
    {
    public:
        ITimedEventVisual* EventVisual() const override { return Visual; }
        void EventStart(ITimedEvent&, TimedEventData&) override {}
        Engine::Task<> StartGame() override
        {
            ++Plays;
            co_return;
        }
        void OnUpdate() override {}
        void EventFinish() override {}
        void SaveData(TimedEventData&) override {}
        bool IsDifficultyChoosen() const override { return Difficulty != MapDifficulty::Undefined; }
        void SetDifficulty(MapDifficulty difficulty) override { Difficulty = difficulty; }

        ITimedEventVisual* Visual = nullptr;
        MapDifficulty Difficulty = MapDifficulty::Undefined;
        int Plays = 0;
    };

    class ChoosingEvent final : public IGameEvent
    {
    public:
        int32_t Id() const override { return 3; }
        std::string EventName() const override { return "Marsh"; }
        std::string EventId() const override { return {}; }
        Engine::TimeSpan TimeRemaining() const override { return {}; }
        Engine::DateTime ScheduledIn() const override { return {}; }
        Engine::TimeSpan Lenght() const override { return {}; }
        bool Finished() const override { return false; }
        ITimedEventVisual* EventVisual() const override { return Game.Visual; }
        void StartEvent(Engine::DateTime) override {}
        void SetProgress(float) override {}
        void EventFinished() override {}
        bool HasChoosableDifficulty() const override { return true; }
        bool HasChosenDifficulty() const override { return Chosen != MapDifficulty::Undefined; }
        MapDifficulty ChosenDifficulty() const override { return Chosen; }
        void SetChosenDifficulty(MapDifficulty difficulty) override { Chosen = difficulty; }
        void OnUpdate() override {}
        float GameProgress() const override { return 0; }
        IEventGame* EventGame() const override { return const_cast<ChoosingGame*>(&Game); }
        Engine::Task<> StartGame() override { return Game.StartGame(); }

        ChoosingGame Game;
        MapDifficulty Chosen = MapDifficulty::Undefined;
    };

    class EventPopupTest : public ::testing::Test
    {
    protected:
        EventPopupTest()
        {
            Engine::TemplateRegistry::Register("test/events/Panel",
                                               []
                                               {
                                                   Engine::SceneObject* root =
                                                       Engine::SceneObject::CreateTemplate("Panel");
                                                   root->AddComponent<Engine::UI::LayoutRect>();
                                                   root->AddComponent<CountingPanel>();
                                                   return root;
                                               });
            Engine::TemplateRegistry::Register("test/events/Graphic",
                                               [] { return Engine::SceneObject::CreateTemplate("Graphic"); });
            parent = Engine::SceneObject::Create("PanelParent")->GetTransform();
        }
        ~EventPopupTest() override { Engine::TemplateRegistry::Reset(); }

        size_t Children() const { return parent->ChildCount(); }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        PanelMode mode;
        CountingVisual visual{mode, context};
        Scripts::Testing::FakeTimedEvent timedEvent{5};
        Engine::Transform* parent = nullptr;
    };
} // namespace

TEST_F(EventPopupTest, AnActivePanelIsSetUpAgainAndAnyOtherIsReplacedByANewOne)
{
    EventVisualPrefab* first = visual.UpdateEventVisual(parent, timedEvent, nullptr);
    auto* panel = dynamic_cast<CountingPanel*>(first);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveWhenInitialized) << "initialized before it first shows";
    EXPECT_TRUE(panel->Owner()->ActiveSelf());
    EXPECT_EQ(visual.UpdateEventVisual(parent, timedEvent, nullptr), first);
    EXPECT_EQ(panel->Initialized, 1);
    EXPECT_EQ(panel->SetUp, 2);

    // An inactive panel of the class, or another mode's panel beside other children: all go.
    struct Case
    {
        const char* What;
        bool Foreign;
    };
    for (const Case& entry : {Case{"inactive", false}, Case{"foreign", true}})
    {
        SCOPED_TRACE(entry.What);
        Engine::DestroyNow(parent->Owner());
        parent = Engine::SceneObject::Create("PanelParent")->GetTransform();
        Engine::SceneObject::Create("Other", parent->Owner());
        Engine::SceneObject* old = Engine::SceneObject::Create("Old", parent->Owner());
        if (entry.Foreign)
            old->AddComponent<OtherPanel>();
        else
            old->AddComponent<CountingPanel>()->Owner()->SetActive(false);
        auto* made = dynamic_cast<CountingPanel*>(visual.UpdateEventVisual(parent, timedEvent, nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Initialized, 1);
        EXPECT_EQ(Children(), 1u);
        EXPECT_EQ(parent->GetChild(0)->Owner(), made->Owner());
    }
}

TEST_F(EventPopupTest, TheGraphicReplacesEverythingUnderItsHolder)
{
    for (const char* name : {"A", "B", "C"})
        Engine::SceneObject::Create(name, parent->Owner());
    visual.UpdateEventGraphic(parent);
    visual.UpdateEventGraphic(parent);
    ASSERT_EQ(Children(), 1u);
    EXPECT_EQ(parent->GetChild(0)->Owner()->Name().rfind("Graphic", 0), 0u);
}

// The difficulty is asked once: the first play waits for it and a closed choice plays nothing.
TEST_F(EventPopupTest, AMapEventAsksItsDifficultyBeforeTheFirstPlayOnly)
{
    Scripts::Testing::TestScreenStack stack;
    stack.RegisterTemplate<TimedEventPopup>(TimedEventPopup::TemplateAddress, &TimedEventPopup::BuildTemplate);
    stack.RegisterTemplate<ChooseEventDifficultyPopup>(ChooseEventDifficultyPopup::TemplateAddress,
                                                       &ChooseEventDifficultyPopup::BuildTemplate);
    stack.Start(context, runtime);
    ChoosingEvent event;
    event.Game.Visual = &visual;
    stack.holder->Show(TimedEventPopup::ID, static_cast<ITimedEvent*>(&event));
    auto* popup = stack.WaitForPopup<TimedEventPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Panel(), nullptr);

    popup->Panel()->TriggerClick();
    auto* choice = stack.WaitForPopup<ChooseEventDifficultyPopup>(runtime);
    ASSERT_NE(choice, nullptr);
    choice->CloseClick();
    runtime.RunUntil([&] { return stack.holder->GetOnStack<TimedEventPopup>(true) != nullptr; });
    runtime.RunFrames(5);
    EXPECT_EQ(event.Game.Plays, 0);
    EXPECT_FALSE(event.HasChosenDifficulty());

    popup->Panel()->TriggerClick();
    choice = stack.WaitForPopup<ChooseEventDifficultyPopup>(runtime);
    ASSERT_NE(choice, nullptr);
    choice->HardClick();
    runtime.RunUntil([&] { return event.Game.Plays == 1; });
    EXPECT_EQ(event.Game.Difficulty, MapDifficulty::Hard);
    EXPECT_EQ(event.ChosenDifficulty(), MapDifficulty::Hard);

    // Chosen now: the next play goes straight in, and the popup's panel is set up again.
    auto* panel = dynamic_cast<CountingPanel*>(popup->Panel());
    const int setUp = panel->SetUp;
    popup->Panel()->TriggerClick();
    runtime.RunUntil([&] { return event.Game.Plays == 2; });
    runtime.RunFrames(2);
    EXPECT_EQ(stack.holder->GetOnStack<ChooseEventDifficultyPopup>(false), nullptr);
    EXPECT_GT(panel->SetUp, setUp);
    stack.Stop();
}
