/*
 * Checks the record the tutorial service keeps: what a finished run, a direct completion, a reset
 * and an unknown name leave behind. Steps that complete on starting let whole runs pass without
 * any screen. Results are read back through the service, and saving is measured by counting writes
 * in the storage backend, which also serves a second service that stands for a restarted game.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "framework/TutorialManager/TutorialStep.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace TutorialsTesting
{
    namespace
    {
        // Completes as soon as it starts.
        class DoneStep final
            : public Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>
        {
        public:
            DoneStep() : TutorialStep(nullptr) {}

        protected:
            void OnStart() override { Complete(); }
        };

        // Turns the expected exception into its text so that calls can be compared in one line.
        // Other exception types pass through and fail the test, and a call that does not throw
        // gives "no error", which matches no expected message.
        std::string ErrorOf(const std::function<void()>& call)
        {
            try
            {
                call();
            }
            catch (const std::invalid_argument& error)
            {
                return error.what();
            }
            return "no error";
        }
    } // namespace

    class TutorialServiceTest : public TutorialsFixture
    {
    protected:
        // A running total for the "Tutorials" entry. The tests compare it before and after a call,
        // so earlier writes do not matter.
        int Writes() const { return context.Backend.WriteCount("Tutorials"); }
    };

    TEST_F(TutorialServiceTest, TheEntryTutorialCountsOnceItsRunHasCompletedAndAfterARestart)
    {
        EXPECT_FALSE(service.EntryTutorialCompleted()) << "a new player";
        EXPECT_EQ(service.GetTutorialData("RepairCastle"), nullptr);

        std::vector<int> reported;
        // Subscribed before the run starts, because the steps complete as soon as they start; the
        // two steps report indices 0 and 1 in that order.
        service.OnTutorialStepCompleted().Add([&](auto& step) { reported.push_back(step.Index()); });
        auto run = Run("RepairCastle", {std::make_shared<DoneStep>(), std::make_shared<DoneStep>()});
        runtime.Await(run->StartTutorialAsync());
        EXPECT_EQ(reported, (std::vector<int>{0, 1}));
        EXPECT_TRUE(service.EntryTutorialCompleted());
        ASSERT_NE(service.GetTutorialData("RepairCastle"), nullptr);
        EXPECT_EQ(service.GetTutorialData("RepairCastle")->Id, 7) << "the definition's id keys the record";

        // A new application start: a new manager and service over the same saved data.
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory{context.Backend};
        // Nothing but the backend is shared with the first service, so what the restarted one
        // knows after loading must have been saved by the run.
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration manager{factory};
        TutorialService restarted;
        restarted.RegisterToManager(manager);
        restarted.Load();
        EXPECT_TRUE(restarted.EntryTutorialCompleted());
        EXPECT_FALSE(restarted.IsTutorialRunning());
    }

    TEST_F(TutorialServiceTest, CompletingATutorialThatNeverRanRecordsItCompletedAndNotStarted)
    {
        auto lead = Run("Lead", {std::make_shared<DoneStep>()});
        // Reports the run as started without running its steps, so the service has a tutorial
        // under way that never finishes.
        service.TutorialStarted(*lead);
        ASSERT_TRUE(service.IsTutorialRunning());
        const int before = Writes();

        service.CompleteTutorial("MapIntro");
        const auto* data = service.GetTutorialData("MapIntro");
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->Steps.empty());
        EXPECT_FALSE(data->Started);
        EXPECT_TRUE(data->Completed);
        // Completing a tutorial without a record costs two writes, not one.
        EXPECT_EQ(Writes() - before, 2);
        // The running state is one flag for the whole service: completing "MapIntro" clears it
        // even though "Lead" was the one started.
        EXPECT_FALSE(service.IsTutorialRunning()) << "cleared although the other run goes on";
    }

    TEST_F(TutorialServiceTest, AResetForgetsEveryTutorialAndSaves)
    {
        service.CompleteTutorial("MapIntro");
        service.CompleteTutorial("RepairCastle");
        const int before = Writes();
        service.ResetTutorials();
        // Two tutorials are forgotten with a single write, so the reset does not save once for
        // each.
        EXPECT_EQ(Writes() - before, 1);
        EXPECT_EQ(service.GetTutorialData("MapIntro"), nullptr);
        EXPECT_FALSE(service.EntryTutorialCompleted());

        service.CompleteTutorial("Lead");
        // Deleting by id differs from a reset: afterwards "Lead" still has a record, just no
        // longer a completed one, where a reset leaves null.
        service.DeleteTutorialData(3);
        ASSERT_NE(service.GetTutorialData("Lead"), nullptr);
        EXPECT_FALSE(service.GetTutorialData("Lead")->Completed);
    }

    TEST_F(TutorialServiceTest, ANameTheSettingsLackIsAnErrorNamingIt)
    {
        // All three calls fail with the same text, so a misspelt name is not mistaken for a
        // tutorial that has no data yet, which gives null.
        EXPECT_EQ(ErrorOf([&] { service.GetTutorialDefinition("Nope"); }), "No such child: Nope");
        EXPECT_EQ(ErrorOf([&] { service.GetTutorialData("Nope"); }), "No such child: Nope");
        EXPECT_EQ(ErrorOf([&] { service.CompleteTutorial("Nope"); }), "No such child: Nope");
        EXPECT_EQ(service.GetTutorialDefinition("MapIntro")->GetName(), "MapIntro");
        EXPECT_FLOAT_EQ(tutorialContext->BackgroundAlpha(), 0.6f);
    }
} // namespace TutorialsTesting
