#pragma once

#include "game/Commands/TutorialCommands/InteractionLockedTutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On a map of the first campaign: the world map button, then the second campaign in the campaign popup.
    class NewCampaingIntro_InMapTutorialCommand final : public InteractionLockedTutorialCommand
    {
    public:
        static constexpr const char* ID = "NewCampaingIntro_InMap";

        NewCampaingIntro_InMapTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                              ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "NewCampaingIntro_InMapTutorialCommand"; }

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
