#pragma once

#include "engine/async/Task.h"
#include "framework/Commands/Command.h"
#include "framework/Commands/Conditions/Condition.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Shop::SpecialOffers
{
    class ISpecialOffersAggregator;
}

namespace Scripts::Runtime::Shop
{
    class IVideoOfferPrepareService;
} // namespace Scripts::Runtime::Shop

namespace Scripts::Runtime::Commands::Commands
{
    // Warms up, once per start, the video clips of the active offers whose views play videos, so an
    // offer's view can play its intro at once. The offers' view templates load one after another;
    // the clips prepare in the background. It never fails: missing services end it with a warning
    // and each offer's trouble is logged and skipped.
    class PrefetchVideoOfferCommand final : public Korvel::Framework::Commands::Command
    {
    public:
        PrefetchVideoOfferCommand(int32_t priority, const std::vector<TutorialCommands::CommandCategories>& categories,
                                  std::shared_ptr<Korvel::Framework::Conditions::Condition> condition);

        std::string_view TypeName() const override { return "PrefetchVideoOfferCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> OnExecuteAsync() override;

    private:
        Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator* m_OffersManager = nullptr;
        Shop::IVideoOfferPrepareService* m_PrepareService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
