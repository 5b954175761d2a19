// The event popup and the panels' adapter: a panel reused while active and made anew otherwise,
// one graphic, the difficulty confirmed before the first play of a map event that offers one, one
// run per click and the player's stay in the event.
#include "game/TimedEvents/GameModes/IChoosableDifficultyGame.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"
#include "game/TimedEvents/Visuals/TimedEventPrefabVisualBase.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/SettingsManager.h"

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

    // Tells reuse from replacement: a reused panel keeps Initialized at 1 while SetUp grows, a new
    // one starts both counts again.
    class CountingPanel : public Engine::Behaviour<CountingPanel, EventVisualPrefab>
    {
    public:
        int Initialized = 0;
        int SetUp = 0;
        // Starts as true, so the test's EXPECT_FALSE also fails when Initialize was not called at
        // all.
        bool ActiveWhenInitialized = true;
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&, PanelMode&)
        {
            ++Initialized;
            ActiveWhenInitialized = Owner()->ActiveSelf();
        }
    };

    // Shares the base class EventVisualPrefab with CountingPanel but not the type, which makes it
    // a panel the adapter may find under the parent and must not take for its own.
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
        // Runs on each update of the visual, for a new panel and for a reused one alike.
        void SetupInstance(ITimedEvent&, CountingPanel& panel) override { ++panel.SetUp; }

    private:
        // Both addresses must match the ones the fixture registers, or the adapter finds no
        // template to instantiate.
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
            // Counted before the wait, so a run held back by Starting already shows in Plays.
            ++Plays;
            if (Starting != nullptr)
                co_await Starting->GetTask();
        }
        void OnUpdate() override {}
        void EventFinish() override {}
        void SaveData(TimedEventData&) override {}
        // Derived from the stored value, so a test that assigns Difficulty directly makes the
        // popup skip its question.
        bool IsDifficultyChoosen() const override { return Difficulty != MapDifficulty::Undefined; }
        void SetDifficulty(MapDifficulty difficulty) override { Difficulty = difficulty; }

        ITimedEventVisual* Visual = nullptr;
        MapDifficulty Difficulty = MapDifficulty::Undefined;
        int Plays = 0;
        // When set, a start lasts until the test completes it.
        Engine::TaskCompletionSource<>* Starting = nullptr;
    };

    // A map event that offers a choice of difficulty in all cases; whether the popup really asks
    // depends on the game it owns. The event and its game store the difficulty separately, which
    // lets a test check that the popup informed both.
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
        // The interface wants a mutable game from a const method. The cast is valid because the
        // tests create their events as non-const objects.
        IEventGame* EventGame() const override { return const_cast<ChoosingGame*>(&Game); }
        Engine::Task<> StartGame() override { return Game.StartGame(); }

        ChoosingGame Game;
        MapDifficulty Chosen = MapDifficulty::Undefined;
    };

    // Registers the panel and graphic templates by address and the two popups with their real
    // BuildTemplate, so the tests click through the same hierarchy and bindings that the popup
    // code sets up itself. Tests that need screens must call stack.Start before showing one.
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
            stack.RegisterTemplate<TimedEventPopup>(TimedEventPopup::TemplateAddress, &TimedEventPopup::BuildTemplate);
            stack.RegisterTemplate<ChooseEventDifficultyPopup>(ChooseEventDifficultyPopup::TemplateAddress,
                                                               &ChooseEventDifficultyPopup::BuildTemplate);
        }
        // The registry is static, so registrations would otherwise carry over into the next test.
        ~EventPopupTest() override { Engine::TemplateRegistry::Reset(); }

        size_t Children() const { return parent->ChildCount(); }

        // Passes the event as the show argument, which reaches OnSetupBeforeShow. The popup keeps
        // the bare pointer, so the event has to outlive the showing. Callers check the result for
        // null before using it.
        TimedEventPopup* Show(ITimedEvent& shown)
        {
            stack.holder->Show(TimedEventPopup::ID, &shown);
            TimedEventPopup* popup = stack.WaitForPopup<TimedEventPopup>(runtime);
            runtime.RunFrames(2);
            return popup;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
        PanelMode mode;
        // Built from mode and context, so it has to stay declared after both: members are
        // initialized in order of declaration.
        CountingVisual visual{mode, context};
        Scripts::Testing::FakeTimedEvent timedEvent{5};
        Engine::Transform* parent = nullptr;
    };
} // namespace

TEST_F(EventPopupTest, AnActivePanelIsSetUpAgainAndAnyOtherIsReplacedByANewOne)
{
    // The adapter is called directly here, without a popup or a screen stack, hence the null
    // widget provider.
    EventVisualPrefab* first = visual.UpdateEventVisual(parent, timedEvent, nullptr);
    auto* panel = dynamic_cast<CountingPanel*>(first);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveWhenInitialized) << "initialized before it first shows";
    EXPECT_TRUE(panel->Owner()->ActiveSelf());
    // The same pointer coming back proves reuse. After two updates Initialized is still 1 and
    // SetUp is 2.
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
        // Each case begins with a new parent, so the panel left by the step before cannot be the
        // one that is found.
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
        // The old CountingPanel was added by hand and has a count of 0, so a 1 here belongs to a
        // panel that the adapter made and initialized.
        EXPECT_EQ(made->Initialized, 1);
        // Read with no frame run in between: "Other" and "Old" have to be gone by the time the
        // update returns.
        EXPECT_EQ(Children(), 1u);
        EXPECT_EQ(parent->GetChild(0)->Owner(), made->Owner());
    }
}

TEST_F(EventPopupTest, TheGraphicReplacesEverythingUnderItsHolder)
{
    for (const char* name : {"A", "B", "C"})
        Engine::SceneObject::Create(name, parent->Owner());
    // The first call has to remove three foreign children, the second the graphic of the first;
    // one child is left after both.
    visual.UpdateEventGraphic(parent);
    visual.UpdateEventGraphic(parent);
    ASSERT_EQ(Children(), 1u);
    // rfind with position 0 is a starts-with test, so a suffix on the instance's name does not
    // matter.
    EXPECT_EQ(parent->GetChild(0)->Owner()->Name().rfind("Graphic", 0), 0u);
}

// The difficulty is asked until the player confirms one: confirm before a pick does nothing, a
// closed choice plays nothing and asks again; the last pick before confirm counts, with only its
// marker shown; once chosen, a play goes straight in and the visual is set up again.
TEST_F(EventPopupTest, AMapEventAsksItsDifficultyUntilOneIsConfirmed)
{
    stack.Start(context, runtime);
    ChoosingEvent event;
    // Has to be set before the popup is shown, because Setup places no panel for an event without
    // a visual and there would be nothing to click.
    event.Game.Visual = &visual;
    TimedEventPopup* popup = Show(event);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->VisualPrefab(), nullptr);

    popup->VisualPrefab()->TriggerClick();
    auto* choice = stack.WaitForPopup<ChooseEventDifficultyPopup>(runtime);
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->m_ConfirmButton.Get()->Interactable());
    // Invoking the event calls its handlers directly, so this checks that the handler itself
    // refuses to confirm without a pick, not just that the button is disabled.
    choice->m_ConfirmButton.Get()->onClick.Invoke();
    runtime.RunFrames(3);
    EXPECT_NE(stack.holder->GetOnStack<ChooseEventDifficultyPopup>(true), nullptr) << "nothing chosen yet";
    choice->CloseClick();
    runtime.RunUntil([&] { return stack.holder->GetOnStack<ChooseEventDifficultyPopup>(true) == nullptr; });
    // The choice leaves the stack before the waiting HandleClick has necessarily resumed; the
    // extra frames give it time to clear the active flag.
    runtime.RunFrames(5);
    EXPECT_EQ(event.Game.Plays, 0);
    EXPECT_FALSE(event.HasChosenDifficulty());
    EXPECT_FALSE(popup->IsGameActive());

    popup->VisualPrefab()->TriggerClick();
    choice = stack.WaitForPopup<ChooseEventDifficultyPopup>(runtime);
    ASSERT_NE(choice, nullptr) << "asked again";
    EXPECT_FALSE(choice->m_ConfirmButtonHighlight.Get()->ActiveSelf()) << "each showing starts unchosen";
    // Two picks in a row: the fourth button replaces the first, so the expected result is
    // Nightmare, and the marker that stays on has the zero-based index 3.
    choice->m_ButtonDifficulty1.Get()->onClick.Invoke();
    choice->m_ButtonDifficulty4.Get()->onClick.Invoke();
    EXPECT_TRUE(choice->m_ConfirmButton.Get()->Interactable());
    EXPECT_TRUE(choice->m_ConfirmButtonHighlight.Get()->ActiveSelf());
    for (size_t i = 0; i < choice->m_ChosenDifficultyIndicators.size(); ++i)
    {
        // The list may contain entries without an object, which are passed over.
        if (Engine::SceneObject* indicator = choice->m_ChosenDifficultyIndicators[i].Get())
        {
            EXPECT_EQ(indicator->ActiveSelf(), i == 3) << "indicator " << i;
        }
    }
    choice->m_ConfirmButton.Get()->onClick.Invoke();
    runtime.RunUntil([&] { return event.Game.Plays == 1; });
    EXPECT_EQ(event.Game.Difficulty, MapDifficulty::Nightmare);
    EXPECT_EQ(event.ChosenDifficulty(), MapDifficulty::Nightmare);

    auto* panel = dynamic_cast<CountingPanel*>(popup->VisualPrefab());
    ASSERT_NE(panel, nullptr);
    // Taken before the second click. The larger count is later read from the same panel object,
    // which shows that the refresh after the run reused the panel instead of replacing it.
    const int setUp = panel->SetUp;
    popup->VisualPrefab()->TriggerClick();
    runtime.RunUntil([&] { return event.Game.Plays == 2; });
    runtime.RunFrames(2);
    EXPECT_EQ(stack.holder->GetOnStack<ChooseEventDifficultyPopup>(false), nullptr);
    EXPECT_GT(panel->SetUp, setUp);
    // Stops the stack while the local event still exists, since the popup holds a bare pointer to
    // it.
    stack.Stop();
}

// One click, one run: the same event shown again keeps its name and a single listener, and clicks
// while a run is being started are ignored.
TEST_F(EventPopupTest, EachRunTakesOneClickWhileNoOtherIsStarting)
{
    stack.Start(context, runtime);
    ChoosingEvent event;
    event.Game.Visual = &visual;
    // With a difficulty already in the game the click goes straight to StartGame and no choice
    // appears.
    event.Game.Difficulty = MapDifficulty::Normal;
    TimedEventPopup* popup = Show(event);
    ASSERT_NE(popup, nullptr);
    // A second set-up with the same event: SetEvent returns early and leaves the name, while
    // StopListening takes the first handler off before the new one is added.
    popup->Setup(&event);
    EXPECT_EQ(popup->Name.Get()->GetText(), "Marsh");
    // With Starting null the run has nothing to wait for, so the active flag alone could not be
    // relied on to hide a second listener.
    popup->VisualPrefab()->TriggerClick();
    runtime.RunFrames(3);
    EXPECT_EQ(event.Game.Plays, 1) << "one listener after two set-ups";

    // Holds the next run inside StartGame. Of the two clicks that follow the first raises Plays
    // from 1 to 2, and the second finds m_GameActive set and is dropped.
    Engine::TaskCompletionSource<> starting;
    event.Game.Starting = &starting;
    popup->VisualPrefab()->TriggerClick();
    popup->VisualPrefab()->TriggerClick();
    runtime.RunFrames(3);
    EXPECT_EQ(event.Game.Plays, 2);
    EXPECT_TRUE(popup->IsGameActive());
    starting.SetResult();
    runtime.RunFrames(3);
    EXPECT_FALSE(popup->IsGameActive());
    event.Game.Starting = nullptr;
    popup->VisualPrefab()->TriggerClick();
    runtime.RunFrames(3);
    EXPECT_EQ(event.Game.Plays, 3) << "the next click starts the next run";
    stack.Stop();
}

// The stay in the event: it lasts while the event's game covers the popup, and ends when the
// popup is closed; a finished event's countdown is hidden.
TEST_F(EventPopupTest, TheStayInTheEventEndsWhenThePopupClosesWithoutAGame)
{
    stack.Start(context, runtime);
    Scripts::Testing::FakeTimedEvent running{7};
    running.Remaining = Engine::TimeSpan::FromHours(2);
    TimedEventPopup* popup = Show(running);
    ASSERT_NE(popup, nullptr);
    // Taken while the stay is open, so this is the pending task that CloseClick must complete
    // later, not one that is already finished.
    Engine::Task<> exit = popup->WaitForExit();
    runtime.RunFrames(2);
    EXPECT_TRUE(popup->TimerObject.Get()->ActiveSelf());
    EXPECT_FALSE(popup->Timer.Get()->GetText().empty());
    EXPECT_FALSE(exit.IsCompleted());
    popup->CloseClick();
    runtime.RunUntil([&] { return exit.IsCompleted(); });
    EXPECT_TRUE(exit.IsCompleted());

    Scripts::Testing::FakeTimedEvent finished{8};
    finished.IsFinished = true;
    // A second showing after a completed stay: SetEvent makes a new completion source, and Setup
    // hides the countdown because the event reports itself finished.
    popup = Show(finished);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->TimerObject.Get()->ActiveSelf());
    // Closes through the holder and not through CloseClick, so the stay has to end in OnHide,
    // which ends it because no game is active.
    runtime.Await(stack.holder->Close(TimedEventPopup::ID)->WaitForFinish());
    EXPECT_TRUE(popup->WaitForExit().IsCompleted());
    stack.Stop();
}

// The costs are the whole parts of the second keys of the movement settings' curves.
TEST_F(EventPopupTest, TheChoiceShowsTheCostsOfTheMovementCurves)
{
    // Loaded before the popup is shown, so the costs are there when it fills its texts.
    Scripts::Testing::SettingsRegistryLoad settings(
        "MapMovementSettings",
        Scripts::Testing::SettingsRegistryLoad::Json{{"$type", "MapMovementPointsSettings"},
                                                     {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}});
    auto* movement = dynamic_cast<Scripts::Runtime::Settings::MapMovementPointsSettings*>(
        Scripts::Runtime::Settings::SettingsManager::MapMovementSettings());
    ASSERT_NE(movement, nullptr);
    // The value 50.7 tells cutting from rounding: the text must be 50, not 51. The first keys, 10
    // and 40, differ from the expected texts, so reading the wrong key would show.
    movement->LoadCostsNormalCurve = Engine::AnimationCurve({{0, 10}, {1, 50.7f}});
    movement->LoadCostsNightmareCurve = Engine::AnimationCurve({{0, 40}, {1, 200.0f}});
    stack.Start(context, runtime);
    stack.holder->Show(ChooseEventDifficultyPopup::ID, true);
    auto* choice = stack.WaitForPopup<ChooseEventDifficultyPopup>(runtime);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->m_CostTexts.size(), 2u);
    EXPECT_EQ(choice->m_CostTexts[0].Get()->GetText(), "50");
    EXPECT_EQ(choice->m_CostTexts[1].Get()->GetText(), "200");
    stack.Stop();
}
