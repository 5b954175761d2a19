#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Leads the player to open one chest of the map: its one step walks the hero there and
    // grants the chest's rewards with the reward popup.
    class ChestTutorialCommand : public MapTutorialCommand
    {
    public:
        // The settings' std::invalid_argument "No such child: <id>" without the tutorial.
        ChestTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                             std::string tutorialId, int32_t chestId, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return m_TutorialId; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        int32_t ChestId() const { return m_ChestId; }

    private:
        std::string m_TutorialId;
        int32_t m_ChestId;
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
