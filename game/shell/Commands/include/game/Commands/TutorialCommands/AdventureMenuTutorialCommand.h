#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // From the hub's adventure button through the adventure popup: its perks rolled and rolled again for free, the map,
    // the banned factions and the play button.
    class AdventureMenuTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "AdventureMenu";

        AdventureMenuTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                     ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "AdventureMenuTutorialCommand"; }

    protected:
        // A frame first, so the screen it starts on has settled.
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
