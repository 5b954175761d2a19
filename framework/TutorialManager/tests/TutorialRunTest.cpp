/*
 * Drives whole tutorials through the fixture's context and storage and checks the order of steps,
 * the saved records, the events and the life of the overlay. A tutorial is initialized with the
 * context, then started either as a task, which awaits each step in turn, or event-driven, where a
 * step's completion starts the next one directly. Steps write their calls to a shared log, and the
 * tests complete them by hand or by taps. Records are kept in the storage by tutorial id, so a
 * second tutorial with the same id picks up what the first one saved.
 */
#include "TutorialFixture.h"

#include "engine/ui/Button.h"

#include <optional>
#include <stdexcept>

namespace TutorialTesting
{
    using Korvel::Framework::Screens::IScreenView;

    // The fixture's Run fills Steps and its steps write to Log. Both carry over from one tutorial
    // to the next within a test, so a test that runs several clears them where it uses them again.
    class TutorialRunTest : public TutorialFixture
    {
    protected:
        // Completes the running step `index` once it has started.
        void CompleteWhenStarted(size_t index)
        {
            // The size is checked first because back() on an empty log is undefined. A failed
            // ASSERT leaves just this helper, and the calling test goes on.
            ASSERT_TRUE(m_Runtime.RunUntil([&] { return Log.size() > 0 && Log.back() == Name(index) + ".OnStart"; }));
            Steps[index]->Complete();
        }

        // Index 0 gives "a" and index 2 gives "c", so tests using the helper above have to name
        // their steps a, b, c in order.
        static std::string Name(size_t index) { return std::string(1, static_cast<char>('a' + index)); }
    };

    TEST_F(TutorialRunTest, StepsRunInListOrderFromTheFirstAndTheirIndexesAreTheirPositions)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a", "b", "c"}), {"a", "b", "c"});
        // The indexes are in place before the tutorial is started.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Steps[static_cast<size_t>(i)]->Index(), i);
        std::vector<int> recorded;
        tutorial->OnStepCompleted.Add([&](ITutorialStep& step) { recorded.push_back(step.Index()); });

        Engine::Task<> run = tutorial->StartTutorialAsync();
        // The start runs straight through to the first step's wait, so the flag and the overlay
        // can be checked without running a frame.
        EXPECT_TRUE(tutorial->Started);
        ASSERT_NE(tutorial->TutorialOverlayInstance(), nullptr);
        for (size_t i = 0; i < 3; ++i)
            CompleteWhenStarted(i);
        m_Runtime.Await(run);

        // Each step's Complete comes before the next OnStart: two steps never overlap.
        EXPECT_EQ(Log, (std::vector<std::string>{"a.OnStart", "a.Complete", "b.OnStart", "b.Complete", "c.OnStart",
                                                 "c.Complete"}));
        EXPECT_EQ(recorded, (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(tutorial->Completed);
        EXPECT_FALSE(tutorial->Started);
        // Goes back to 0 at the end, although the last step that ran had index 2.
        EXPECT_EQ(tutorial->LastStep, 0);
        EXPECT_EQ(tutorial->TutorialOverlayInstance(), nullptr);
        const TutorialData* saved = m_Storage->GetTutorialData(4);
        ASSERT_NE(saved, nullptr);
        ASSERT_EQ(saved->Steps.size(), 3u);
        EXPECT_EQ(saved->Steps[2].Index, 2);
        EXPECT_TRUE(saved->Steps[2].Completed);
    }

    TEST_F(TutorialRunTest, AnInterruptedTutorialStartsAgainFromItsFirstStep)
    {
        {
            // The inner block ends with step b still waiting. The task is declared after the
            // tutorial and so is destroyed before it, which cuts the run off midway.
            auto first = Run(Definition("Intro", 4, {"a", "b"}), {"a", "b"});
            Engine::Task<> run = first->StartTutorialAsync();
            CompleteWhenStarted(0);
            // Lets the run move on to step b, so that the saved record holds a completed first
            // step.
            m_Runtime.RunFrames(2);
            EXPECT_FALSE(run.IsCompleted());
        }
        Restart();
        // The helper looks at the last log entry and indexes into Steps. With old entries left in,
        // it would complete the steps of the first tutorial.
        Log.clear();
        Steps.clear();
        auto again = Run(Definition("Intro", 4, {"a", "b"}), {"a", "b"});
        // This is true before any start call on the new object, so Started alone does not tell
        // that a run is in progress.
        EXPECT_TRUE(again->Started) << "taken from the saved record";
        EXPECT_FALSE(again->Completed);
        Engine::Task<> run = again->StartTutorialAsync();
        EXPECT_EQ(Log.front(), "a.OnStart");
        // The interrupted run had saved this step as completed; the new start replaces that
        // record.
        EXPECT_FALSE(m_Storage->GetTutorialData(4)->Steps[0].Completed) << "the new run's steps are written";
        CompleteWhenStarted(0);
        CompleteWhenStarted(1);
        m_Runtime.Await(run);
        EXPECT_TRUE(m_Storage->GetTutorialData(4)->Completed);
    }

    TEST_F(TutorialRunTest, ATutorialWithoutStepsMakesItsOverlayAndCompletesAtOnce)
    {
        auto tutorial = Run(Definition("Empty", 9), {});
        int completions = 0;
        // Adds 100 when the event hands over another tutorial, so both a wrong argument and a
        // second call spoil the expected total of 1.
        tutorial->OnCompleted.Add([&](Tutorial& done) { completions += &done == tutorial.get() ? 1 : 100; });
        Engine::Task<> run = tutorial->StartTutorialAsync();
        // With no step to await, the whole run finishes inside the start call.
        EXPECT_TRUE(run.IsCompleted());
        // The tutorial drops its pointer at once, but the object stays in the scene until the
        // frame ends. That is why the count is 1 here and 0 after a frame.
        EXPECT_EQ(OverlaysUnderScreens(), 1) << "made, and destroyed at the end of the frame";
        EXPECT_EQ(tutorial->TutorialOverlayInstance(), nullptr);
        m_Runtime.RunFrames(1);
        EXPECT_EQ(OverlaysUnderScreens(), 0);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(m_Storage->GetTutorialData(9)->Completed);
        EXPECT_FALSE(m_Storage->IsTutorialRunning());
        // One save for the start and one for the completion.
        EXPECT_EQ(Saves(), 2);
    }

    TEST_F(TutorialRunTest, ASecondCompleteWritesNothingAndRaisesNothing)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a"}), {"a"});
        int completions = 0;
        tutorial->OnCompleted.Add([&](Tutorial&) { ++completions; });
        Engine::Task<> run = tutorial->StartTutorialAsync();
        // Completes the tutorial while its step is still waiting. The run itself has not been
        // awaited yet and still has to wind down.
        tutorial->ForceComplete();
        // Counted after the forced completion, so what follows shows just the writes made by the
        // rest of the run.
        const int saves = Saves();
        EXPECT_EQ(completions, 1);
        m_Runtime.Await(run);
        EXPECT_EQ(Saves(), saves + 1) << "only the step's own record, which the run writes as usual";
        EXPECT_EQ(completions, 1);
        // The tutorial is already completed here, so this direct call must return without saving
        // or raising the event.
        tutorial->Complete();
        EXPECT_EQ(Saves(), saves + 1);
        EXPECT_EQ(completions, 1);
    }

    TEST_F(TutorialRunTest, ARunWhoseRecordIsCompletedStillRemovesItsOverlay)
    {
        // A run without steps is the shortest way to leave a completed record under id 4.
        auto done = Run(Definition("Intro", 4), {});
        m_Runtime.Await(done->StartTutorialAsync());
        const int saves = Saves();

        auto again = Run(Definition("Intro", 4), {});
        // The flag comes from the saved record, before this object has been started.
        ASSERT_TRUE(again->Completed);
        int completions = 0;
        again->OnCompleted.Add([&](Tutorial&) { ++completions; });
        Engine::Task<> run = again->StartTutorialAsync();
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(again->TutorialOverlayInstance(), nullptr);
        EXPECT_EQ(completions, 0);
        // The completion is skipped, because the record is already complete, but the overlay made
        // by the start must be removed all the same.
        EXPECT_EQ(Saves(), saves + 1) << "the start only";
        m_Runtime.RunFrames(1);
        EXPECT_EQ(OverlaysUnderScreens(), 0);
    }

    // Zero is a real setting, a background without dimming, and must not be taken for "not set".
    // So 0 stays 0, 0.9 stays 0.9, and -1 gives the context's 0.6.
    TEST_F(TutorialRunTest, OnlyANegativeAlphaFallsBackToTheContextsDefault)
    {
        struct Case
        {
            float definitionAlpha;
            float dimmed;
        };
        for (const Case& c : {Case{0.0f, 0.0f}, Case{-1.0f, 0.6f}, Case{0.9f, 0.9f}})
        {
            auto definition = Definition("Intro", 4, {"a"});
            definition->BackgroundAlpha = c.definitionAlpha;
            auto tutorial = Run(definition, {"a"});
            EXPECT_FLOAT_EQ(tutorial->BackgroundAlpha(), c.dimmed) << c.definitionAlpha;
            Engine::Task<> run = tutorial->StartTutorialAsync();
            // The value has to reach the overlay's view, not just the tutorial's getter.
            EXPECT_FLOAT_EQ(tutorial->TutorialOverlayInstance()->FocusView()->Alpha, c.dimmed) << c.definitionAlpha;
            // Nothing else completes the step here, so without this the Await below would have
            // nothing to wait for but a timeout.
            tutorial->ForceComplete();
            m_Runtime.Await(run);
            Steps.clear();
        }
    }

    TEST_F(TutorialRunTest, StepNamesAreLookedUpIgnoringCase)
    {
        auto definition = Definition("Arena", 5, {"show_arena"});
        // Set on the one existing step, so that the false found in the unknown step below shows it
        // did not borrow this definition.
        definition->TutorialSteps[0].HasNextClick = true;
        const TutorialStepDefinition* found = definition->GetStepDefinition("SHOW_ARENA");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->StepName, "show_arena");
        // The whole name has to match; sharing a beginning with "show_arena" is not enough.
        EXPECT_EQ(definition->GetStepDefinition("show_arena_2"), nullptr);

        // The lookup gives null for a missing name, and a step built on null gets a default
        // definition instead of failing.
        LoggedStep<IScreenView> unknown("x", Log, definition->GetStepDefinition("missing"));
        EXPECT_EQ(unknown.Definition.StepName, "");
        EXPECT_FALSE(unknown.Definition.HasNextClick);
        EXPECT_FALSE(unknown.Definition.Description.has_value());
    }

    TEST_F(TutorialRunTest, AStepGetsItsScreenOnlyWhenThatScreenIsOnTop)
    {
        HubScreen hub;
        ShopScreen shop;
        auto definition = Definition("Hub", 6, {"a"});
        // The step is typed for HubScreen, and that type decides which visible screen it accepts.
        auto step = std::make_shared<LoggedStep<HubScreen>>("a", Log, nullptr);
        Tutorial tutorial(definition, {step});
        tutorial.Initialize(*m_Context);

        m_Context->Screen = &shop;
        Engine::Task<> run = tutorial.StartTutorialAsync();
        // A different screen on top gives the step a null screen, but the step still starts and
        // can be completed. Steps therefore have to expect null here.
        EXPECT_EQ(step->Screen(), nullptr);
        step->Complete();
        m_Runtime.Await(run);

        m_Context->Screen = &hub;
        // Setup is called directly, because the run is over and the screen is handed to the step
        // in this call.
        step->Setup(m_Context->CurrentVisibleScreen(), nullptr, &tutorial);
        EXPECT_EQ(step->Screen(), &hub);
    }

    // What completes a step: the next button, a tap in the hole, a tap outside it.
    TEST_F(TutorialRunTest, TheNextButtonAndTapsCompleteAStepAsItsDefinitionSays)
    {
        enum class Press
        {
            Next,
            Inside,
            Outside,
        };
        struct Case
        {
            bool hasNextClick;
            bool completeOnClick;
            Press press;
            bool completes;
        };
        // A step with the next button ends by the button or by any tap, and one that completes on
        // a click ends by an outside tap too. With neither, a tap in the hole is the one thing
        // that ends it, so the last two cases stay open.
        const Case cases[] = {
            {true, false, Press::Next, true},    {true, false, Press::Inside, true},
            {true, false, Press::Outside, true}, {false, true, Press::Outside, true},
            {false, false, Press::Inside, true}, {false, false, Press::Outside, false},
            {false, false, Press::Next, false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(::testing::Message() << c.hasNextClick << c.completeOnClick << static_cast<int>(c.press));
            auto definition = Definition("Intro", 4, {"a"});
            definition->TutorialSteps[0].HasNextClick = c.hasNextClick;
            auto step = std::make_shared<LoggedStep<IScreenView>>("a", Log, definition->GetStepDefinition("a"),
                                                                  c.completeOnClick);
            // Has to be set before the start, because the step frames its target when it starts.
            step->Target = Target({100, 80});
            Tutorial tutorial(definition, {step});
            tutorial.Initialize(*m_Context);
            Engine::Task<> run = tutorial.StartTutorialAsync();
            TutorialOverlay* overlay = tutorial.TutorialOverlayInstance();
            ASSERT_NE(overlay, nullptr);
            // Lays out and updates the new overlay before the tap.
            m_Runtime.RunFrames(1);
            Engine::UI::Button* next = overlay->WithNavigation()->NextButton.Get();
            EXPECT_EQ(next->Owner()->ActiveSelf(), c.hasNextClick);
            switch (c.press)
            {
            case Press::Next:
                // Press would run even on a hidden button, so it is guarded: a player cannot reach
                // a button that is not shown. In the last case nothing is pressed at all.
                if (next->Owner()->ActiveInHierarchy())
                    next->Press();
                break;
            case Press::Inside:
                Tap({270, 480});
                break;
            case Press::Outside:
                // Near the corner of the screen, far from the 100 by 80 hole around (270, 480).
                Tap({20, 20});
                break;
            }
            // The tap completes the step, and the run needs an update to notice it.
            m_Runtime.RunFrames(2);
            EXPECT_EQ(step->Completed(), c.completes);
            EXPECT_EQ(run.IsCompleted(), c.completes);
            // The cases that leave the step open are ended by force, so that no run is still
            // waiting when its tutorial goes out of scope.
            if (!run.IsCompleted())
            {
                tutorial.ForceComplete();
                m_Runtime.Await(run);
            }
            // The next case makes a new target in the same place, so the old one is hidden first.
            step->Target->Owner()->SetActive(false);
        }
    }

    // Fails as soon as it is started, which stands for a step that cannot find what it should
    // frame.
    class ThrowingStep final : public TutorialStep<IScreenView>
    {
    public:
        ThrowingStep() : TutorialStep(nullptr) {}

    protected:
        void OnStart() override { throw std::runtime_error("no target"); }
    };

    TEST_F(TutorialRunTest, AFailingStepEndsTheRunWithItsErrorAndCompletesNothing)
    {
        auto tutorial =
            std::make_unique<Tutorial>(Definition("Intro", 4), Tutorial::StepList{std::make_shared<ThrowingStep>()});
        tutorial->Initialize(*m_Context);
        int completions = 0;
        tutorial->OnCompleted.Add([&](Tutorial&) { ++completions; });
        Engine::Task<> run = tutorial->StartTutorialAsync();
        // The error does not leave the start call. The task keeps it and counts as completed, and
        // Result throws it.
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_THROW(run.Result(), std::runtime_error);
        EXPECT_FALSE(tutorial->Completed);
        EXPECT_EQ(completions, 0);
        // A failed run does not clean up after itself: the storage still reports a running
        // tutorial. The caller has to report the interruption and remove the overlay, as the next
        // lines do.
        EXPECT_TRUE(m_Storage->IsTutorialRunning());
        m_Storage->TutorialInterrupted(*tutorial);
        tutorial->DestroyOverlay();
        EXPECT_FALSE(m_Storage->IsTutorialRunning());
        // An interruption clears the running state without marking the tutorial as completed, so
        // it can be played again.
        EXPECT_FALSE(m_Storage->GetTutorialData(4)->Completed);
        EXPECT_EQ(tutorial->TutorialOverlayInstance(), nullptr);
    }

    TEST_F(TutorialRunTest, TheEventDrivenRunGoesFromStepToStepOnTheirCompletion)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a", "b"}), {"a", "b"});
        int completions = 0;
        tutorial->OnCompleted.Add([&](Tutorial&) { ++completions; });
        // This form returns no task. The tutorial listens to its current step instead, and no
        // frame is run in this test.
        tutorial->StartTutorial();
        EXPECT_EQ(Log, (std::vector<std::string>{"a.OnStart"}));
        EXPECT_EQ(tutorial->LastStep, 0);
        Steps[0]->Complete();
        // The next step was started inside the Complete call above, so LastStep has already moved
        // from 0 to 1.
        EXPECT_EQ(tutorial->LastStep, 1);
        EXPECT_EQ(Log.back(), "b.OnStart");
        EXPECT_TRUE(m_Storage->GetTutorialData(4)->Steps[0].Completed);
        Steps[1]->Complete();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(tutorial->Completed);
        EXPECT_EQ(tutorial->LastStep, 0);
        // Completing the last step again must not reach the finished tutorial, or its completion
        // would be raised twice.
        Steps[1]->Complete();
        EXPECT_EQ(completions, 1) << "the handler was detached";
    }

    TEST_F(TutorialRunTest, OnlyAStepWhoseDefinitionDescribesAHintShowsOne)
    {
        struct Case
        {
            const char* what;
            // No value means the step has no description at all, which is different from a
            // description whose text is empty. Neither shows a hint.
            std::optional<std::string> text;
            bool shown;
        };
        const Case cases[] = {
            {"no description", std::nullopt, false},
            {"an empty text", std::string(), false},
            {"a text", std::string("Tap the chest"), true},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            auto definition = Definition("Intro", 4, {"a"});
            if (c.text.has_value())
            {
                StepDescription description;
                description.Text = Korvel::Framework::Core::Localization::TextReference::Create(*c.text);
                definition->TutorialSteps[0].Description = description;
            }
            auto step = std::make_shared<LoggedStep<IScreenView>>("a", Log, definition->GetStepDefinition("a"));
            step->Target = Target({100, 80});
            Tutorial tutorial(definition, {step});
            tutorial.Initialize(*m_Context);
            Engine::Task<> run = tutorial.StartTutorialAsync();
            // WithHint just hands out the hint and does not show it, so asking for it here does
            // not change the state being checked.
            OnBoarding::TutorialHint* hint = tutorial.TutorialOverlayInstance()->WithHint();
            EXPECT_EQ(hint->Owner()->ActiveSelf(), c.shown);
            if (c.shown)
            {
                EXPECT_EQ(hint->HintText->GetText(), *c.text);
            }
            step->Complete();
            m_Runtime.Await(run);
        }
    }

    TEST_F(TutorialRunTest, ClickOnPressesThatOneControlAsATapWould)
    {
        Engine::UI::LayoutRect* panel = Target({200, 200});
        int presses = 0;
        auto* button = panel->Owner()->AddComponent<Engine::UI::Button>();
        button->onClick.AddListener([&presses] { ++presses; });
        // A child without a handler of its own, used to show that a press on it does not reach the
        // button above.
        Engine::SceneObject* label = Engine::SceneObject::Create("Label", panel->Owner());

        EXPECT_TRUE(LoggedStep<IScreenView>::ClickOn(panel->Owner()));
        EXPECT_EQ(presses, 1);
        EXPECT_FALSE(LoggedStep<IScreenView>::ClickOn(label)) << "the submit does not bubble to the parent";
        button->SetInteractable(false);
        // The return value is left unchecked; what counts here is that the press counter stays at
        // 1.
        LoggedStep<IScreenView>::ClickOn(panel->Owner());
        EXPECT_EQ(presses, 1) << "a button that is not interactable stays unpressed";
        // A null object is accepted and reported as not pressed.
        EXPECT_FALSE(LoggedStep<IScreenView>::ClickOn(nullptr));
    }

    TEST_F(TutorialRunTest, ADefinitionIsReadFromItsDesignerText)
    {
        auto definition = Engine::DataAsset::Create<TutorialDefinition>();
        // The adjacent raw strings are joined into one JSON text. Its keys have to match the
        // member names letter for letter, "Ofset" included, and the values are written into the
        // existing asset.
        Engine::Reflect::FieldJson::Populate(
            R"({"id":12,"BackgroundAlpha":0.5,"TutorialOverlayPrefab":"ui/tutorials/TestOverlay",)"
            R"("TutorialSteps":[{"StepName":"open_chest","HasNextClick":true,)"
            R"("Description":{"Text":"Open it","Ofset":true,"TargetPosition":{"x":1,"y":2,"z":3}},)"
            R"("FollowingObjectOffset":{"x":0,"y":-40,"z":0}}]})",
            *definition);
        EXPECT_EQ(definition->id, 12);
        EXPECT_FLOAT_EQ(definition->BackgroundAlpha, 0.5f);
        EXPECT_EQ(definition->TutorialOverlayPrefab.Key(), OverlayAddress);
        const TutorialStepDefinition* step = definition->GetStepDefinition("Open_Chest");
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->HasNextClick);
        // Description is optional and gets a value because its key is present in the text.
        ASSERT_TRUE(step->Description.has_value());
        EXPECT_EQ(step->Description->Text.Value(), "Open it");
        EXPECT_TRUE(step->Description->Ofset);
        EXPECT_EQ(step->Description->TargetPosition, (Engine::Vector3{1, 2, 3}));
        EXPECT_EQ(step->FollowingObjectOffset, (Engine::Vector3{0, -40, 0}));
        // The text has no key for this member, so it keeps its unset state.
        EXPECT_FALSE(step->OwerideMask.IsSet());
    }

    TEST_F(TutorialRunTest, DeInitializeReachesEveryStepInOrder)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a", "b"}), {"a", "b"});
        // The tutorial was never started, so the log holds nothing but these calls: cleaning up
        // does not depend on a run.
        tutorial->DeInitialize();
        EXPECT_EQ(Log, (std::vector<std::string>{"a.DeInitialize", "b.DeInitialize"}));
    }
} // namespace TutorialTesting
