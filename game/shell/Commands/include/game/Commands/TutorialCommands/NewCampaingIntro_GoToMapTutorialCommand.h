#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Screens
{
    class MapScreen;
}
namespace Scripts::Runtime::Tutorials
{
    template <typename TScreen> class NavigateToScreenTutorialStepComplete;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On the hub, once the second campaign is open: the speaker shows the map's tab, which is
    // pressed only after the tutorial has ended and the command finished, so the map's own
    // tutorials can follow.
    class NewCampaingIntro_GoToMapTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "NewCampaingIntro_GoToMap";

        NewCampaingIntro_GoToMapTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "NewCampaingIntro_GoToMapTutorialCommand"; }

    protected:
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
        std::shared_ptr<Tutorials::NavigateToScreenTutorialStepComplete<Screens::MapScreen>>
            m_NavigateToMapTutorialStep;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
