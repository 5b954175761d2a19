/*
 * Keeps one saved record per tutorial id, with its flags and the state of its steps, and writes
 * the records through the persistence manager. Registration has to come before Load and Save,
 * which throw without a manager. Loading ends in one of two callbacks, and both leave m_Data
 * non-null, which the lookups rely on. During a run the tutorial reports its start, its steps and
 * its completion here; each report changes the record in memory and then saves.
 */
#include "framework/TutorialManager/TutorialDataStorage.h"

#include "engine/reflect/FormatError.h"
#include "framework/Core/Guard.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/TutorialManager/ITutorialStep.h"
#include "framework/TutorialManager/Tutorial.h"

#include <stdexcept>

namespace Korvel::Framework::TutorialManager
{
    void TutorialDataStorage::Initialize(Core::IGameContext& gameContext)
    {
        auto* manager = gameContext.ServiceLocator().Get<Persistence::IPersistenceManager>();
        Core::Guard::ThrowIfNull(manager, "Initialize", SourcePath, 53);
        RegisterToManager(*manager);
    }

    void TutorialDataStorage::RegisterToManager(Persistence::IPersistenceManager& manager)
    {
        // Kept as a plain pointer, so the manager has to outlive this storage.
        m_PersistenceManager = &manager;
        manager.Register<Record>(*this);
    }

    void TutorialDataStorage::Save()
    {
        if (m_PersistenceManager == nullptr)
            throw std::logic_error("The tutorial progress " + Key() + " is saved before it was registered");
        m_PersistenceManager->Save<Record>(*this);
    }

    void TutorialDataStorage::Load()
    {
        if (m_PersistenceManager == nullptr)
            throw std::logic_error("The tutorial progress " + Key() + " is loaded before it was registered");
        // Loading again would replace m_Data and lose changes made since the first load.
        if (m_PersistenceManager->IsLoaded<Record>(*this))
            return;
        // Unreadable data is logged and replaced with empty progress, so the tutorials can still
        // run. Other kinds of exception pass through to the caller.
        try
        {
            m_PersistenceManager->Load<Record>(*this);
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            Logging::LoggingConfiguration::GetLogger<TutorialDataStorage>().Error(
                "The saved tutorial progress under {0} could not be read ({1}); the tutorials start with no "
                "progress",
                Key(), error.what());
            OnLoadUnSuccessful();
        }
    }

    void TutorialDataStorage::OnLoadSuccessful(Record loadedData)
    {
        // A load may succeed and still bring no data; an empty set stands in, so FindData can use
        // m_Data without a check.
        m_Data = loadedData != nullptr ? std::move(loadedData) : std::make_shared<TutorialManagerData>();
    }

    void TutorialDataStorage::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<TutorialManagerData>();
    }

    // Returns a pointer into the list itself, so callers can change the record in place. Don't
    // hold it across an append to Tutorials, which may move the records. If an id appears twice,
    // the first one is used.
    TutorialData* TutorialDataStorage::FindData(int32_t tutorialId) const
    {
        for (TutorialData& data : m_Data->Tutorials)
            if (data.Id == tutorialId)
                return &data;
        return nullptr;
    }

    const TutorialData* TutorialDataStorage::GetTutorialData(int32_t tutorialId) const
    {
        return FindData(tutorialId);
    }

    void TutorialDataStorage::TutorialStarted(Tutorial& tutorial)
    {
        const auto& steps = tutorial.Steps();
        if (TutorialData* data = FindData(tutorial.Id()))
        {
            // Completed is left alone here, so replaying a finished tutorial does not take its
            // completion away.
            data->Started = tutorial.Started;
            // Overwrites the step records by position and appends those that are lacking. With two
            // saved records and three steps, 0 and 1 are replaced and 2 is added; saved records
            // beyond the current list stay as they are.
            for (size_t i = 0; i < steps.size(); ++i)
            {
                TutorialStepData record{steps[i]->Index(), steps[i]->Completed()};
                if (i < data->Steps.size())
                    data->Steps[i] = record;
                else
                    data->Steps.push_back(record);
            }
        }
        else
        {
            TutorialData created;
            created.Id = tutorial.Id();
            created.Started = tutorial.Started;
            created.Completed = tutorial.Completed;
            for (const auto& step : steps)
                created.Steps.push_back(TutorialStepData{step->Index(), step->Completed()});
            m_Data->Tutorials.push_back(std::move(created));
        }
        m_IsTutorialRunning = true;
        Save();
    }

    void TutorialDataStorage::StepCompleted(ITutorialStep& step)
    {
        const Tutorial* tutorial = step.Tutorial();
        // A step without a tutorial, or one whose record is gone, changes nothing, yet the save
        // below still runs.
        if (tutorial != nullptr)
            if (TutorialData* data = FindData(tutorial->Id()))
            {
                const int index = step.Index();
                // A record the run has not written (a step list grown since) gets its place.
                while (index >= 0 && static_cast<size_t>(index) >= data->Steps.size())
                    data->Steps.push_back(TutorialStepData{static_cast<int32_t>(data->Steps.size()), false});
                // With two records and index 3, the loop above adds 2 and 3 as not completed, and
                // then 3 takes the step's state. A negative index touches no record.
                if (index >= 0)
                    data->Steps[static_cast<size_t>(index)].Completed = step.Completed();
            }
        Save();
    }

    void TutorialDataStorage::TutorialCompleted(Tutorial& tutorial)
    {
        m_IsTutorialRunning = false;
        TutorialData* data = FindData(tutorial.Id());
        // Progress reset while the tutorial ran: the completion still counts.
        if (data == nullptr)
        {
            TutorialData created;
            created.Id = tutorial.Id();
            // It ran; Complete has cleared the run's own flag by now.
            created.Started = true;
            for (const auto& step : tutorial.Steps())
                created.Steps.push_back(TutorialStepData{step->Index(), step->Completed()});
            m_Data->Tutorials.push_back(std::move(created));
            // Taken after the append, so it points at the stored record and not at the moved-from
            // local.
            data = &m_Data->Tutorials.back();
        }
        // Set outright and not copied from the tutorial, whose own flag is still down while
        // Complete makes this call.
        data->Completed = true;
        Save();
    }

    void TutorialDataStorage::TutorialInterrupted(Tutorial& tutorial)
    {
        (void)tutorial;
        // Just the running flag falls; the records keep their state and nothing is saved.
        m_IsTutorialRunning = false;
    }
} // namespace Korvel::Framework::TutorialManager
