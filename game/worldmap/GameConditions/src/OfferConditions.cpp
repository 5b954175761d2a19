/*
 * Answers questions about special offers, waiting rewards and offerwall credits. Two of the
 * conditions read a service stored by SetContexts and answer false without it. HasRewardsToProcess
 * asks its own m_RewardProvider instead, and so has no context check.
 */
#include "game/GameConditions/OfferConditions.h"

#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/RewardsAcquiredProvider.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/Rewards/IOfferWallRewardService.h"

namespace Scripts::Runtime::Commands::Conditions
{
    void HaveActiveSpecialOffer::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_SpecialOfferManager =
            &RequiredService<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator>(locator, TypeName());
    }

    bool HaveActiveSpecialOffer::IsTrue()
    {
        if (ContextUnset(m_SpecialOfferManager, TypeName()))
            return false;
        // The negation binds before the comparison, so this reads as "has offers" equals
        // m_ShouldHaveOffer. No active offers with m_ShouldHaveOffer false gives true.
        return !m_SpecialOfferManager->GetActive().empty() == m_ShouldHaveOffer;
    }

    bool HasRewardsToProcess::IsTrue()
    {
        return m_RewardProvider.HasRewardsForProcessing();
    }

    void ShouldShowOfferwallCredits::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_OfferWallRewardService = &RequiredService<Rewards::IOfferWallRewardService>(locator, TypeName());
    }

    bool ShouldShowOfferwallCredits::IsTrue()
    {
        if (ContextUnset(m_OfferWallRewardService, TypeName()))
            return false;
        // A balance of zero answers false; one credit is enough.
        return m_OfferWallRewardService->GetOfferwallCredits() > 0;
    }
} // namespace Scripts::Runtime::Commands::Conditions
