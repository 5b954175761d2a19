#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Tutorials/TutorialData.h"

#include <string>

namespace Scripts::Runtime::Tutorials
{
    // The name of the entry tutorial, whose completion unlocks the castle and the navigation.
    inline constexpr const char* RepairCastle = "RepairCastle";

    class ITutorialDataStorage
    {
    public:
        virtual ~ITutorialDataStorage() = default;
        // The saved data of the tutorial, or null when it has none.
        virtual const TutorialData* GetTutorialData(const std::string& tutorialId) const = 0;
        // Set while a tutorial runs, from its start to its completion; not saved.
        virtual bool IsTutorialRunning() const = 0;
    };

    class ITutorialManager : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ITutorialManager, Korvel::Framework::Core::IService);

        virtual const TutorialData* GetTutorialData(const std::string& tutorialId) const = 0;
        // The data of "RepairCastle" exists and is completed.
        virtual bool EntryTutorialCompleted() const = 0;
        // Records the tutorial as started and completed, as if the player had played it.
        virtual void CompleteTutorial(const std::string& tutorialId) = 0;
        // Forgets every tutorial's progress: the profile starts the tutorials over.
        virtual void ResetTutorials() = 0;
    };
} // namespace Scripts::Runtime::Tutorials
