/*
 * Fills a perk reward with one rolled perk while an adventure is running, and later adds the perk
 * it carries to the perks service. Initialize must run first, because both steps use the services
 * it looks up. A missing service makes generating return null, while claiming without the perks
 * service throws.
 */
#include "game/RewardServices/PerkRewardAmountService.h"

#include "game/Adventure/IAdventureService.h"
#include "game/Adventure/IPerksService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    void PerkRewardAmountService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Perks = locator.Get<Adventure::IPerksService>();
        m_Adventure = locator.Get<Adventure::IAdventureService>();
    }

    void PerkRewardAmountService::Claim(const PerkRewardAmount& reward)
    {
        if (m_Perks == nullptr)
            throw std::logic_error("Perk rewards need the perks service, which is not registered.");
        m_Perks->AddPerks({reward.Perk()});
    }

    std::shared_ptr<PerkRewardAmount> PerkRewardAmountService::GenerateIfNecessary(
        const std::shared_ptr<PerkRewardAmount>& amount)
    {
        if (amount == nullptr || m_Adventure == nullptr || m_Perks == nullptr || !m_Adventure->IsAdventureInProgress())
            return nullptr;
        const auto perks = m_Perks->RollPerks(m_Adventure->GetRestrictedFractions(), 1);
        if (perks.empty())
            return nullptr;
        // The rolled perk is written into the caller's own object, and the same pointer is
        // returned.
        amount->SetPerk(perks.front());
        return amount;
    }
} // namespace Scripts::Runtime::Rewards
