#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Shows the current hero's rank-up mark, opens its popup and ranks the hero up free.
    class HeroRankUpTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "HeroRankUp";

        // The settings' std::invalid_argument "No such child: HeroRankUp" without the tutorial.
        HeroRankUpTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                  bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "HeroRankUpTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
