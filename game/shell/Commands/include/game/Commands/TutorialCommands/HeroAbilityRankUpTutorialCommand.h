#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Opens the current hero's abilities and levels the second ability twice, free.
    class HeroAbilityRankUpTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "HeroAbilityRankUp";

        // The settings' std::invalid_argument "No such child: HeroAbilityRankUp" without the tutorial.
        HeroAbilityRankUpTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                         ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "HeroAbilityRankUpTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
