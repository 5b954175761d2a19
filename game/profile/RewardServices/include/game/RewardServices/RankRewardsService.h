#pragma once

#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "game/RewardServices/BaseRewardService.h"
#include "game/Rewards/RankRewardsDefinition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Scripts::Cards
{
    class CardUnlocking;
    class IHeroCardsService;
} // namespace Scripts::Cards

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;
    class RewardTypes;

    // Rolls and previews one rank entry of a chest: currencies, generic definitions, choose-one
    // groups, perks and card rarities, with the entry's reward scaling, specific-card drops and
    // jackpots; each rolled amount is completed by its amount service.
    class RankRewardsService : public BaseRewardService
    {
    public:
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;
        using PreviewList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>;

        RankRewardsService(IRewardAmountServiceFactory* factory, const RewardTypes* rewardTypes,
                           Cards::Units::IZelvanUnitCardService* unitCards,
                           ::Scripts::Cards::IHeroCardsService* heroCards);

        // The roll, merged, without empty currencies, currencies and other amounts before unit,
        // spell and hero cards.
        RewardList GetRewards(RankRewardsDefinition& definition);
        // What the entry can hold at the arena rank (no jackpots, drops, groups or perks).
        PreviewList GetRewardTypeCount(RankRewardsDefinition& definition,
                                       const ::Scripts::Cards::CardUnlocking* unlocking, int32_t arenaRank);

        // The card entries drawn for a jackpot, in draw order, each at least once certain.
        std::vector<CardPropability> RollJackpots(const RankRewardsDefinition& definition);

    private:
        using CardLists = std::map<int32_t, std::vector<std::shared_ptr<::Scripts::Cards::GameCard>>>;

        CardLists RollUnits(const RankRewardsDefinition& definition);
        CardLists RollHeroes(const RankRewardsDefinition& definition);
        void RollCards(const RankRewardsDefinition& definition, RewardList& rewards);
        // The amount completed by its service; null when it has none or nothing could be chosen.
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GenerateAmount(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& amount);

        IRewardAmountServiceFactory* m_Factory;
        const RewardTypes* m_RewardTypes;
        Cards::Units::IZelvanUnitCardService* m_UnitCards;
        ::Scripts::Cards::IHeroCardsService* m_HeroCards;
    };
} // namespace Scripts::Runtime::Rewards
