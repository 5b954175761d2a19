#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using CategoryList = std::vector<Korvel::HashString>;

    // A tutorial whose steps come with the tutorial itself: until then its run logs the tutorial
    // it would play and finishes, leaving the back key and the saved progress alone (a real run
    // without steps would mark the tutorial completed).
    // Each tutorial the command lists play is a command of its own class and tutorial id, derived
    // from this one.
    class PendingTutorialCommand : public TutorialCommand
    {
    public:
        PendingTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                               std::string tutorialId, bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
              m_TutorialId(std::move(tutorialId))
        {
        }

        std::string TutorialId() const override { return m_TutorialId; }
        const StepList& TutorialSteps() const override { return m_Steps; }

    protected:
        Engine::Task<> OnExecuteAsync() override;
        Engine::Task<> ProcessTutorial() override { co_return; }

    private:
        std::string m_TutorialId;
        StepList m_Steps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
