#pragma once

#include "game/Commands/TutorialCommands/PendingTutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Takes the hero aboard a ship, or off one, at a harbour of the map.
    class ShipTravelTutorialCommand final : public PendingTutorialCommand
    {
    public:
        ShipTravelTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                  std::string tutorialId, int32_t harbourId, bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                                     enableBackNavigationAfterFinish),
              m_HarbourId(harbourId)
        {
        }
        int32_t HarbourId() const { return m_HarbourId; }
        std::string_view TypeName() const override { return "ShipTravelTutorialCommand"; }

    private:
        int32_t m_HarbourId;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
