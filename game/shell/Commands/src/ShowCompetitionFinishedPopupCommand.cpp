/*
 * Shows the result of a finished competition in a popup and keeps the command running until that
 * popup is hidden. OnSetContexts fetches the service that ShowScreen reads the popup's data from,
 * so it has to run first.
 */
#include "game/Commands/ScreenCommands/ShowCompetitionFinishedPopupCommand.h"

#include "game/Competitions/ICompetitionsService.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // All flags go to the base unchanged, so whoever creates the command decides whether it
    // repeats, blocks or counts as important.
    ShowCompetitionFinishedPopupCommand::ShowCompetitionFinishedPopupCommand(int32_t priority,
                                                                             const Categories& categories,
                                                                             ConditionPtr condition, bool repeatable,
                                                                             bool blocking, bool important)
        : ShowScreenCommand(priority, categories, std::move(condition), repeatable, blocking, important)
    {
    }

    void ShowCompetitionFinishedPopupCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        ShowScreenCommand::OnSetContexts(locator);
        m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
    }

    Engine::Task<> ShowCompetitionFinishedPopupCommand::ShowScreen()
    {
        // Checked when the command runs, not when the contexts are set, so a missing service fails
        // the run with the command's name in the message.
        if (m_CompetitionsService == nullptr)
            throw std::logic_error(CmdName() + " has no competitions service to read the result from");
        auto operation = ScreenHolder().Show(Screens::Popups::CompetitionFinishedPopup::ID,
                                             m_CompetitionsService->GetCompetitionFinishedScreenData(), true);
        co_await operation->WaitForHide();
    }
} // namespace Scripts::Runtime::Commands::ScreenCommands
