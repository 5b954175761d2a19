#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Opens the current hero's popup from the card screen and shows the points to spend and each stat
    // in turn.
    class LevelUpHeroTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "LevelUpHero";

        // The settings' std::invalid_argument "No such child: LevelUpHero" without the tutorial.
        LevelUpHeroTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "LevelUpHeroTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
