#pragma once

#include "game/Commands/TutorialCommands/InteractionLockedTutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The first dungeon: its entrance wants keys, the keys come from a chest, and the entry
    // screen's unlock button spends them to enter.
    class FirstDungeonTutorialCommand final : public InteractionLockedTutorialCommand
    {
    public:
        static constexpr const char* ID = "FirstDungeon";
        static constexpr int32_t EntranceId = 501;
        static constexpr int32_t KeyChestId = 100100;

        FirstDungeonTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                    ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "FirstDungeonTutorialCommand"; }

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
