#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On map 15: a harbour is shown, and the tap on it ends the tutorial and hands the hero to the
    // map, which walks him there to board a ship or leave it.
    class ShipTravelTutorialCommand final : public MapTutorialCommand
    {
    public:
        static constexpr int32_t MapId = 15;
        static constexpr int32_t HarbourEntryVissibleTriggerId = 200;
        static constexpr int32_t HarbourEntryId = 2030;
        static constexpr int32_t HarbourExitVissibleTriggerId = 201;
        static constexpr int32_t HarbourExitId = 2028;

        // The settings' std::invalid_argument "No such child: <id>" without the tutorial.
        ShipTravelTutorialCommand(int32_t priority, std::string idKey, int32_t harbourId,
                                  std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                  bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return m_TutorialId; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "ShipTravelTutorialCommand"; }
        int32_t HarbourId() const { return m_HarbourId; }

    private:
        std::string m_TutorialId;
        int32_t m_HarbourId;
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
