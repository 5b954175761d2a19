#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Leads the player to the card screen's army tab and puts a unit of the list into the hero's army
    // through the raised card's use button.
    class PutUnitInHeroArmyTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "PutUnitInHeroArmy";

        // The settings' std::invalid_argument "No such child: PutUnitInHeroArmy" without the tutorial.
        PutUnitInHeroArmyTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                         ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "PutUnitInHeroArmyTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
