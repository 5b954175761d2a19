/*
 * Conditions that let a command depend on offers on sale, on announced rewards and on offer wall
 * credits. Two of them take their service from the locator in SetContexts, and their pointers are
 * null until then. The third is handed its provider at construction and needs nothing from the
 * locator.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    class ISpecialOffersAggregator;
}

namespace Scripts::Runtime::Rewards
{
    class IOfferWallRewardService;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    class RewardsAcquiredProvider;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // Whether some special offer is on sale equals the expected state.
    class HaveActiveSpecialOffer final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HaveActiveSpecialOffer(bool mShouldHaveOffer) : m_ShouldHaveOffer(mShouldHaveOffer) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveActiveSpecialOffer"; }

    private:
        // The expected answer, so that one class serves both questions: true asks for an offer on
        // sale, false asks for none.
        bool m_ShouldHaveOffer;
        Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator* m_SpecialOfferManager = nullptr;
    };

    // Announced rewards wait to be shown. The provider is the command service's own.
    class HasRewardsToProcess final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HasRewardsToProcess(const Boothstrap::Commands::RewardsAcquiredProvider& mRewardProvider)
            : m_RewardProvider(mRewardProvider)
        {
        }

        bool IsTrue() override;
        std::string_view TypeName() const override { return "HasRewardsToProcess"; }

    private:
        // Held by reference, so rewards announced or consumed after construction are seen here.
        // The provider must outlive this condition.
        const Boothstrap::Commands::RewardsAcquiredProvider& m_RewardProvider;
    };

    // The offer wall has credits waiting to be added.
    class ShouldShowOfferwallCredits final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "ShouldShowOfferwallCredits"; }

    private:
        const Rewards::IOfferWallRewardService* m_OfferWallRewardService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
