#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // A battle between the tutorial settings' two entry sides, played by the computer and watched
    // at triple speed. No command list registers it.
    class EntryBattleTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "EntryBattle";

        EntryBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "EntryBattleTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
