/*
 * Keeps the progress of the tutorials and announces finished steps, adding game rules to the
 * storage base class. Definitions come from the tutorial settings, and reading them before those
 * are loaded throws. Text ids are turned into the definition's own id before any progress is
 * looked up.
 */
#include "game/Tutorials/TutorialService.h"

#include "framework/TutorialManager/Tutorial.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/TutorialSettings.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials
{
    namespace
    {
        const Settings::TutorialSettings& Definitions()
        {
            auto* settings = dynamic_cast<Settings::TutorialSettings*>(Settings::SettingsManager::TutorialSettings());
            if (settings == nullptr)
                throw std::logic_error("The tutorial settings are not loaded");
            return *settings;
        }
    } // namespace

    void TutorialService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        Storage::Initialize(context);
    }

    void TutorialService::StepCompleted(ITutorialStep& step)
    {
        // The base class handles the step first, so listeners are called after the storage has
        // dealt with it.
        Storage::StepCompleted(step);
        m_OnTutorialStepCompleted.Invoke(step);
    }

    bool TutorialService::EntryTutorialCompleted() const
    {
        const TutorialData* data = GetTutorialData(RepairCastle);
        // No stored progress counts as not completed.
        return data != nullptr && data->Completed;
    }

    std::shared_ptr<const ITutorialManager::TutorialDefinition> TutorialService::GetTutorialDefinition(
        const std::string& tutorialId) const
    {
        return Definitions().GetChild(tutorialId);
    }

    const TutorialData* TutorialService::GetTutorialData(const std::string& tutorialId) const
    {
        // The definition is used without a null test, so the text id must be one that the settings
        // know.
        return GetTutorialData(GetTutorialDefinition(tutorialId)->id);
    }

    void TutorialService::CompleteTutorial(const std::string& tutorialId)
    {
        // The tutorial is built with an empty second argument, since no step is run here. It only
        // carries the definition through the started and completed calls, in the same order as a
        // tutorial that was played.
        Tutorial tutorial(GetTutorialDefinition(tutorialId), {});
        TutorialStarted(tutorial);
        TutorialCompleted(tutorial);
    }

    void TutorialService::ResetTutorials()
    {
        // Takes the same path as a failed load and then saves the resulting state.
        OnLoadUnSuccessful();
        Save();
    }

    void TutorialService::DeleteTutorialData(int32_t tutorialId)
    {
        // The entry stays in the storage with its flags cleared, including those of its steps. An
        // unknown id changes nothing, but the save still happens.
        if (TutorialData* data = FindData(tutorialId))
        {
            data->Started = false;
            data->Completed = false;
            for (auto& step : data->Steps)
                step.Completed = false;
        }
        Save();
    }
} // namespace Scripts::Runtime::Tutorials
