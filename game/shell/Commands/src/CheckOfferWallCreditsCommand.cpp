/*
 * Runs one call on the offer-wall reward service, which the command takes from the locator when
 * its contexts are set. OnSetContexts must therefore come before OnExecute.
 */
#include "game/Commands/Commands/CheckOfferWallCreditsCommand.h"

#include "game/Rewards/IOfferWallRewardService.h"

#include <stdexcept>

namespace Scripts::Runtime::Commands::Commands
{
    CheckOfferWallCreditsCommand::CheckOfferWallCreditsCommand(
        int32_t priority, const std::vector<TutorialCommands::CommandCategories>& categories,
        std::shared_ptr<Korvel::Framework::Conditions::Condition> condition)
        : Command(priority, TutorialCommands::CategoryKeys(categories))
    {
        m_Condition = std::move(condition);
    }

    void CheckOfferWallCreditsCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        // A missing service is accepted here, so the command can still be registered; the failure
        // shows up when it is executed.
        m_OfferWallRewardService = locator.Get<Rewards::IOfferWallRewardService>();
    }

    void CheckOfferWallCreditsCommand::OnExecute()
    {
        // Throws rather than skipping the check, so a set-up without the service is noticed.
        if (m_OfferWallRewardService == nullptr)
            throw std::logic_error("CheckOfferWallCreditsCommand needs the offer-wall reward service, which the "
                                   "command locator lacks");
        m_OfferWallRewardService->CheckOfferWallCredits();
    }
} // namespace Scripts::Runtime::Commands::Commands
