/*
 * Holds the ids and the step list of one map tutorial; the list is built in the constructor and
 * only read afterwards, while waiting for the map and pinning the camera come from
 * MapTutorialCommand.
 */
#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On map 10: the chest that unlocks a map unit is opened, then the speaker's word on it.
    class UnlockMapUnitTutorialCommand final : public MapTutorialCommand
    {
    public:
        static constexpr const char* ID = "UnlockMapUnit";
        static constexpr int32_t MapId = 10;
        static constexpr int32_t TriggerId = 150;
        // The one id of these that goes into a step. MapId and TriggerId take no part in the step
        // list.
        static constexpr int32_t ChestId = 2019;

        UnlockMapUnitTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                     ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "UnlockMapUnitTutorialCommand"; }

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
