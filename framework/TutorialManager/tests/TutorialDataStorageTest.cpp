#include "TutorialFixture.h"

#include "engine/storage/Prefs.h"
#include "framework/Core/Errors.h"

namespace TutorialTesting
{
    using Engine::Storage::Prefs;

    class TutorialDataStorageTest : public TutorialFixture
    {
    protected:
        // Runs the tutorial's steps to the end, completing each as it starts.
        void RunThrough(Tutorial& tutorial)
        {
            Engine::Task<> run = tutorial.StartTutorialAsync();
            for (ITutorialStep* step : Steps)
                if (!step->Completed())
                    step->Complete();
            m_Runtime.Await(run);
        }
    };

    TEST_F(TutorialDataStorageTest, ARunOfThreeStepsIsSavedAtItsStartEachStepAndItsEnd)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a", "b", "c"}), {"a", "b", "c"});
        EXPECT_FALSE(Prefs::HasKey("Tutorials")) << "nothing is written before the first report";

        Engine::Task<> run = tutorial->StartTutorialAsync();
        EXPECT_EQ(SavedText(), R"({"Tutorials":[{"Id":4,"Steps":[{"Index":0,"Completed":false},)"
                               R"({"Index":1,"Completed":false},{"Index":2,"Completed":false}],)"
                               R"("Started":true,"Completed":false}]})");
        EXPECT_TRUE(m_Storage->IsTutorialRunning());
        EXPECT_EQ(Saves(), 1);
        EXPECT_EQ(m_Backend.LastDestination, Korvel::Framework::Persistence::PersistentDataDestination::Online);

        for (ITutorialStep* step : Steps)
        {
            ASSERT_TRUE(m_Runtime.RunUntil([&] { return !Log.empty() && Log.back().ends_with(".OnStart"); }));
            Log.clear();
            step->Complete();
        }
        m_Runtime.Await(run);
        EXPECT_EQ(SavedText(), R"({"Tutorials":[{"Id":4,"Steps":[{"Index":0,"Completed":true},)"
                               R"({"Index":1,"Completed":true},{"Index":2,"Completed":true}],)"
                               R"("Started":true,"Completed":true}]})");
        EXPECT_EQ(Saves(), 3 + 2);
        EXPECT_FALSE(m_Storage->IsTutorialRunning());
    }

    TEST_F(TutorialDataStorageTest, ARestartKeepsTheProgressButNotTheRunningFlag)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a", "b"}), {"a", "b"});
        Engine::Task<> run = tutorial->StartTutorialAsync();
        Steps[0]->Complete();
        m_Runtime.RunFrames(2);
        ASSERT_TRUE(m_Storage->IsTutorialRunning());

        Restart();
        EXPECT_FALSE(m_Storage->IsTutorialRunning());
        const TutorialData* saved = m_Storage->GetTutorialData(4);
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->Started);
        EXPECT_FALSE(saved->Completed);
        EXPECT_TRUE(saved->Steps[0].Completed);
        EXPECT_FALSE(saved->Steps[1].Completed);
        EXPECT_EQ(m_Storage->GetTutorialData(5), nullptr);
    }

    TEST_F(TutorialDataStorageTest, AStartOverwritesTheStepsItHasAppendsNewOnesAndKeepsTheRest)
    {
        RunThrough(*Run(Definition("Intro", 4, {"a", "b"}), {"a", "b"}));
        // The saved entry says completed; a later start leaves that as it is.
        Steps.clear();
        auto longer = Run(Definition("Intro", 4, {"a", "b", "c"}), {"a", "b", "c"});
        longer->Started = true;
        m_Storage->TutorialStarted(*longer);
        const TutorialData* saved = m_Storage->GetTutorialData(4);
        ASSERT_EQ(saved->Steps.size(), 3u);
        for (const TutorialStepData& step : saved->Steps)
            EXPECT_FALSE(step.Completed) << step.Index;
        EXPECT_EQ(saved->Steps[2].Index, 2);
        EXPECT_TRUE(saved->Completed);

        Steps.clear();
        auto shorter = Run(Definition("Intro", 4, {"a"}), {"a"});
        Steps[0]->SetCompleted(true);
        m_Storage->TutorialStarted(*shorter);
        ASSERT_EQ(saved->Steps.size(), 3u) << "the surplus records stay";
        EXPECT_TRUE(saved->Steps[0].Completed);
    }

    TEST_F(TutorialDataStorageTest, TwoTutorialsWithOneIdShareTheirEntry)
    {
        RunThrough(*Run(Definition("First", 7, {"a"}), {"a"}));
        Steps.clear();
        auto other = Run(Definition("Second", 7, {"a"}), {"a"});
        EXPECT_TRUE(other->Completed);
        ASSERT_EQ(Engine::Reflect::FieldJson::FromJson<TutorialManagerData>(SavedText()).Tutorials.size(), 1u);
    }

    TEST_F(TutorialDataStorageTest, ACompletionWithoutAnEntryAppendsOne)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a"}), {"a"});
        tutorial->Started = true;
        Steps[0]->SetCompleted(true);
        m_Storage->TutorialCompleted(*tutorial);
        const TutorialData* saved = m_Storage->GetTutorialData(4);
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->Completed);
        EXPECT_TRUE(saved->Started);
        ASSERT_EQ(saved->Steps.size(), 1u);
        EXPECT_TRUE(saved->Steps[0].Completed);
        EXPECT_EQ(Saves(), 1);
    }

    TEST_F(TutorialDataStorageTest, AStartAndACompletionWithoutARunMarkATutorialCompleted)
    {
        auto never = Run(Definition("Intro", 4, {"a", "b"}), {});
        m_Storage->TutorialStarted(*never);
        m_Storage->TutorialCompleted(*never);
        EXPECT_EQ(SavedText(), R"({"Tutorials":[{"Id":4,"Steps":[],"Started":false,"Completed":true}]})");
        EXPECT_EQ(Saves(), 2);
        EXPECT_FALSE(m_Storage->IsTutorialRunning());
        Restart();
        EXPECT_TRUE(m_Storage->GetTutorialData(4)->Completed);
    }

    TEST_F(TutorialDataStorageTest, AStepOfATutorialWithoutAnEntryOnlySaves)
    {
        auto tutorial = Run(Definition("Intro", 4, {"a"}), {"a"});
        Steps[0]->Setup(nullptr, nullptr, tutorial.get());
        m_Storage->StepCompleted(*Steps[0]);
        EXPECT_EQ(m_Storage->GetTutorialData(4), nullptr);
        EXPECT_EQ(Saves(), 1);
    }

    TEST_F(TutorialDataStorageTest, WithoutAPersistenceManagerInitializeNamesWhereItFailed)
    {
        Korvel::Framework::Testing::ServiceContext empty;
        TestStorage storage;
        try
        {
            storage.Initialize(empty);
            FAIL() << "no error";
        }
        catch (const std::exception& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find("Initialize"), std::string::npos) << message;
            EXPECT_NE(message.find("./Packages/Korvel.Framework.TutorialManager/TutorialDataManager"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find("53"), std::string::npos) << message;
        }
    }

    TEST_F(TutorialDataStorageTest, ASavedTextThatCannotBeReadStartsWithNoProgress)
    {
        Prefs::SetString("Tutorials", R"({"Tutorials":[{"Id":"four","Steps":7}]})");
        Restart();
        EXPECT_EQ(m_Storage->GetTutorialData(4), nullptr);
        RunThrough(*Run(Definition("Intro", 4, {"a"}), {"a"}));
        EXPECT_TRUE(m_Storage->GetTutorialData(4)->Completed);
        EXPECT_EQ(Prefs::GetString("Tutorials_corrupt"), R"({"Tutorials":[{"Id":"four","Steps":7}]})")
            << "the unreadable text is kept";
    }
} // namespace TutorialTesting
