#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // From the hub's competitions tab through the competitions screen: the leaderboard, points, information, end time,
    // reward currency, market and profile, and a closing word.
    class CompetitionsTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "Competitions";

        CompetitionsTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                    ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "CompetitionsTutorialCommand"; }

    protected:
        // A frame first, so the screen it starts on has settled.
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
