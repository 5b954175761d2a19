/*
 * Keeps tutorial progress in a map of records and a running flag, both of which a test can set
 * directly. Start, completion and interruption calls move the flag, while completions also go
 * through SetCompleted into the records that the look-ups read. Look-ups hand out pointers into
 * the map: adding records leaves them valid, but ResetTutorials makes them dangle.
 */
#pragma once

#include "framework/TutorialManager/ITutorialDataStorage.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/BoothstrapCore/ITutorialManager.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The tutorial service as the conditions and the start read it: the records by tutorial
    // name, set by a test; it holds no tutorial definitions.
    class FakeTutorialManager final : public Korvel::Framework::TutorialManager::ITutorialDataStorage,
                                      public Scripts::Runtime::Tutorials::ITutorialManager
    {
    public:
        ENGINE_DECLARE_BASES(FakeTutorialManager, Korvel::Framework::TutorialManager::ITutorialDataStorage,
                             Scripts::Runtime::Tutorials::ITutorialManager);
        using TutorialData = Scripts::Runtime::Tutorials::TutorialData;

        std::map<std::string, TutorialData> Records;
        bool Running = false;
        // Every completion asked for by name, in order.
        std::vector<std::string> Completions;
        int Resets = 0;

        // Creates the record if the name is new. It does not set Id, so a look-up by number needs
        // the test to fill that in. With completed false the tutorial counts as started but
        // unfinished.
        void SetCompleted(const std::string& name, bool completed = true)
        {
            TutorialData& data = Records[name];
            data.Started = true;
            data.Completed = completed;
        }

        void Initialize(Korvel::Framework::Core::IGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}

        bool IsTutorialRunning() const override { return Running; }
        void TutorialStarted(Tutorial&) override { Running = true; }
        void StepCompleted(ITutorialStep&) override {}
        void TutorialCompleted(Tutorial& tutorial) override
        {
            // Unlike CompleteTutorial, this clears Running and adds nothing to Completions.
            Running = false;
            SetCompleted(tutorial.Name());
        }
        // Leaves the records as they were, so an interrupted tutorial keeps its earlier progress.
        void TutorialInterrupted(Tutorial&) override { Running = false; }
        const TutorialData* GetTutorialData(int32_t tutorialId) const override
        {
            // Scans in name order, so if two records share an Id the alphabetically first name
            // wins.
            for (const auto& [name, data] : Records)
                if (data.Id == tutorialId)
                    return &data;
            return nullptr;
        }

        bool EntryTutorialCompleted() const override
        {
            // Found by Id, not by name: a record completed under some name counts only if its Id
            // is RepairCastle. No such record means not completed.
            const TutorialData* data = GetTutorialData(Scripts::Runtime::Tutorials::RepairCastle);
            return data != nullptr && data->Completed;
        }
        std::shared_ptr<const TutorialDefinition> GetTutorialDefinition(const std::string& name) const override
        {
            // Throws for every name, since no definitions are held.
            throw std::invalid_argument("No such child: " + name);
        }
        const TutorialData* GetTutorialData(const std::string& name) const override
        {
            const auto found = Records.find(name);
            return found != Records.end() ? &found->second : nullptr;
        }
        void CompleteTutorial(const std::string& name) override
        {
            SetCompleted(name);
            Completions.push_back(name);
        }
        void ResetTutorials() override
        {
            // Running and Completions are kept across a reset.
            Records.clear();
            ++Resets;
        }
        // StepCompleted does not raise this event; a test can invoke it through the returned
        // reference.
        Engine::Event<ITutorialStep&>& OnTutorialStepCompleted() override { return m_StepCompleted; }

    private:
        Engine::Event<ITutorialStep&> m_StepCompleted;
    };
} // namespace Scripts::Testing
