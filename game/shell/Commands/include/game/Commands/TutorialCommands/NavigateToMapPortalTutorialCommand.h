/*
 * Declares a map tutorial that supplies an id and its own step list and leaves the run to
 * MapTutorialCommand, since it overrides no start, finish or process hook.
 */
#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands
{
    // The goblin's escape through the portal, shown as a scripted scene on map 1.
    class NavigateToMapPortalTutorialCommand final : public TutorialCommands::MapTutorialCommand
    {
    public:
        static constexpr const char* ID = "NavigateToPortal";

        NavigateToMapPortalTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                           ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        // Returns a reference into this command, so it must not be kept after the command is
        // destroyed.
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "NavigateToMapPortalTutorialCommand"; }

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands
