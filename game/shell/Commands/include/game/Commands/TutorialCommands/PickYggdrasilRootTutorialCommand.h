/*
 * Declares a map tutorial bound to one map, one trigger and one root by constants; it holds its
 * own steps, and MapTutorialCommand runs them.
 */
#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On map 8: the root is shown, picked, and the map's right panel that counts it framed.
    class PickYggdrasilRootTutorialCommand final : public MapTutorialCommand
    {
    public:
        static constexpr const char* ID = "PickYggdrasilRoot";
        static constexpr int32_t MapId = 8;
        // The trigger's id, not the root's: 12022 against 2022. Both are int32_t, so swapping them
        // still compiles.
        static constexpr int32_t TriggerId = 12022;
        static constexpr int32_t RootId = 2022;

        // Takes no back navigation flag, so callers cannot choose that setting here.
        PickYggdrasilRootTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                         ConditionPtr condition);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "PickYggdrasilRootTutorialCommand"; }

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
