#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Teaches the first battle: the player's unit, its count and the opponent shown in turn, a move
    // along the unit's row picked and confirmed, then the attack on the opponent; it ends when the
    // battle is decided.
    class FirstBattleTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "FirstBattle";

        // The settings' std::invalid_argument "No such child: FirstBattle" without the tutorial.
        FirstBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "FirstBattleTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
