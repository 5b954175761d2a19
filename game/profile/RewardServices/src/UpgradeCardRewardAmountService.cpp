/*
 * Claims a card upgrade by raising the card's variant in the player's unit card database, which
 * Initialize must have fetched before.
 */
#include "game/RewardServices/UpgradeCardRewardAmountService.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    void UpgradeCardRewardAmountService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Database = context.ServiceLocator().Get<Cards::Units::IUnitCardsPlayerDatabase>();
    }

    void UpgradeCardRewardAmountService::Claim(const UpgradeCardRewardAmount& reward)
    {
        // An upgrade without a card is a no-op, even with no database registered, because this
        // test comes first.
        if (reward.UpgradeCard == nullptr)
            return;
        if (m_Database == nullptr)
            throw std::logic_error("Card upgrades need the unit card database, which is not registered.");
        const int32_t cardId = reward.UpgradeCard->Id();
        // An unowned card is first added with one copy, so that the raise below has an entry to
        // work on.
        if (!m_Database->IsInDatabase(cardId))
            m_Database->AddCard(cardId, 1);
        m_Database->IncreaseCardVariant(cardId);
    }
} // namespace Scripts::Runtime::Rewards
