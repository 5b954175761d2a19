#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // Shows the saved result of the last competition until the player closes it; the popup
    // claims the rewards itself.
    class ShowCompetitionFinishedPopupCommand
        : public Boothstrap::Commands::ShowScreenCommand<Screens::Popups::CompetitionFinishedPopup>
    {
    public:
        ShowCompetitionFinishedPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                            bool repeatable, bool blocking, bool important);

        std::string_view TypeName() const override { return "ShowCompetitionFinishedPopupCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> ShowScreen() override;

    private:
        Competitions::ICompetitionsService* m_CompetitionsService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands
