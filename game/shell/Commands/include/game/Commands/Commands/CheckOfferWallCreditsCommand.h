#pragma once

#include "framework/Commands/Command.h"
#include "framework/Commands/Conditions/Condition.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class IOfferWallRewardService;
}

namespace Scripts::Runtime::Commands::Commands
{
    // Asks the offer wall, on arrival at the hub or the map, whether it has credited the player, so
    // that credits earned outside the game reach the saved offer-wall record. It finishes at once;
    // the answer comes later. Without the offer-wall service the run fails.
    class CheckOfferWallCreditsCommand final : public Korvel::Framework::Commands::Command
    {
    public:
        CheckOfferWallCreditsCommand(int32_t priority,
                                     const std::vector<TutorialCommands::CommandCategories>& categories,
                                     std::shared_ptr<Korvel::Framework::Conditions::Condition> condition);

        std::string_view TypeName() const override { return "CheckOfferWallCreditsCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;

    private:
        Rewards::IOfferWallRewardService* m_OfferWallRewardService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
