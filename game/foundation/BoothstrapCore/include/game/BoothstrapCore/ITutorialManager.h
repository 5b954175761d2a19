#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/TutorialManager/TutorialData.h"
#include "framework/TutorialManager/TutorialDefinition.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Framework::TutorialManager
{
    class ITutorialStep;
    class Tutorial;
} // namespace Korvel::Framework::TutorialManager

namespace Scripts::Runtime::Tutorials
{
    // The name of the entry tutorial, whose completion unlocks the castle and the navigation.
    inline constexpr const char* RepairCastle = "RepairCastle";

    using TutorialData = Korvel::Framework::TutorialManager::TutorialData;

    // The game's tutorial service: the progress store with the tutorials found by their names.
    // It repeats the store's reports rather than deriving from the store's interface, so the
    // service, which is the framework's store, holds that interface once.
    class ITutorialManager
    {
    public:
        ENGINE_DECLARE_BASES(ITutorialManager);
        using Tutorial = Korvel::Framework::TutorialManager::Tutorial;
        using ITutorialStep = Korvel::Framework::TutorialManager::ITutorialStep;
        using TutorialDefinition = Korvel::Framework::TutorialManager::TutorialDefinition;

        virtual ~ITutorialManager() = default;

        // The store's part.
        virtual bool IsTutorialRunning() const = 0;
        virtual void TutorialStarted(Tutorial& tutorial) = 0;
        virtual void StepCompleted(ITutorialStep& step) = 0;
        virtual void TutorialCompleted(Tutorial& tutorial) = 0;
        virtual void TutorialInterrupted(Tutorial& tutorial) = 0;
        virtual const TutorialData* GetTutorialData(int32_t tutorialId) const = 0;

        // The record of "RepairCastle" exists and is completed.
        virtual bool EntryTutorialCompleted() const = 0;
        // std::invalid_argument "No such child: <name>" for a name the settings lack.
        virtual std::shared_ptr<const TutorialDefinition> GetTutorialDefinition(
            const std::string& tutorialId) const = 0;
        // The record of the tutorial of that name, or null when it never started.
        virtual const TutorialData* GetTutorialData(const std::string& tutorialId) const = 0;
        // Records the tutorial as completed without running it.
        virtual void CompleteTutorial(const std::string& tutorialId) = 0;
        // Forgets every tutorial's progress: the profile starts the tutorials over.
        virtual void ResetTutorials() = 0;
        // Raised with every step whose completion was recorded.
        virtual Engine::Event<ITutorialStep&>& OnTutorialStepCompleted() = 0;
    };
} // namespace Scripts::Runtime::Tutorials
