#pragma once

#include "game/Commands/TutorialCommands/InteractionLockedTutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On map 8 of the second campaign: the speaker, then the map info popup's three sections from the map screen's info
    // button.
    class ShowCampaingInfoTutorialCommand final : public InteractionLockedTutorialCommand
    {
    public:
        static constexpr const char* ID = "ShowCampaingInfo";
        static constexpr int32_t MapId = 8;
        static constexpr int32_t TriggerId = 997;

        ShowCampaingInfoTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                        ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "ShowCampaingInfoTutorialCommand"; }

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
