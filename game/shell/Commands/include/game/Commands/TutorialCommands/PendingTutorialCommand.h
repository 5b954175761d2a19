#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <string>
#include <string_view>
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

        // Stands in for the command of that class, not played yet.
        PendingTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                               std::string tutorialId, bool enableBackNavigationAfterFinish, std::string typeName)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                                     enableBackNavigationAfterFinish)
        {
            m_TypeName = std::move(typeName);
        }

        std::string TutorialId() const override { return m_TutorialId; }
        const StepList& TutorialSteps() const override { return m_Steps; }
        std::string_view TypeName() const override { return m_TypeName; }

    protected:
        Engine::Task<> OnExecuteAsync() override;
        Engine::Task<> ProcessTutorial() override { co_return; }

    private:
        std::string m_TutorialId;
        std::string m_TypeName = "PendingTutorialCommand";
        StepList m_Steps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
