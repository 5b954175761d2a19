#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Teaches a ranged attack: at the turn of one of the player's ranged units, the opponent's first
    // unit is picked as the target and then attacked. The battle goes on without it after that.
    class RangedBattleTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "RangedBattle";

        // The settings' std::invalid_argument "No such child: RangedBattle" without the tutorial.
        RangedBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                    ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "RangedBattleTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
