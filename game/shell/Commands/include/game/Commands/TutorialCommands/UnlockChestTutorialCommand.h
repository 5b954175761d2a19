#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On the hub: the first chest slot's chest is tapped to start its unlock, then tapped again,
    // which offers to open it now.
    class UnlockChestTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "ChestSlot";

        UnlockChestTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "UnlockChestTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
