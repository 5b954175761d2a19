#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Teaches casting: at the player's turn the spell book is opened, the first attack spell the
    // hero can pay for is picked and cast on the opponent's first unit. The battle goes on without
    // it after that.
    class SpellBattleTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "SpellBattle";

        // The settings' std::invalid_argument "No such child: SpellBattle" without the tutorial.
        SpellBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "SpellBattleTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
