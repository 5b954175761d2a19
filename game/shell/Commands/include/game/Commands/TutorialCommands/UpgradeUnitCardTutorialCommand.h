#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Leads the player to a unit he can upgrade and pay for, upgrades it in the unit popup and goes
    // on to the map. It counts as done once the upgrade was pressed.
    class UpgradeUnitCardTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "UpgradeUnitCard";

        // The settings' std::invalid_argument "No such child: UpgradeUnitCard" without the tutorial.
        UpgradeUnitCardTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                       ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "UpgradeUnitCardTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
