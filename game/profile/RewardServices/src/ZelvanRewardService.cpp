/*
 * Works out what a chest or a rank definition pays out. A chest that unlocks a card yields that
 * card directly; other chests look up a definition by rank and scaling variant and hand it to the
 * RankRewardsService, which does the rolling. Extra rewards are then folded in by MergeRewards.
 * Initialize builds the roller from the located services and has to run before a definition is
 * rolled or previewed.
 */
#include "game/RewardServices/ZelvanRewardService.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/RewardsSettings.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/UnlockCard_ZelvanRewardChest.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCard.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Scripts::Runtime::Rewards
{
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;

    void ZelvanRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        m_Progress = locator.Get<Arena::IBattleProgressService>();
        m_RemoteConfig = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        m_Army = locator.Get<Player::IPlayerArmy>();
        // A factory asset of the service's own is initialized here; one taken from the locator is
        // used as it stands.
        IRewardAmountServiceFactory* factory = AmountFactory.Get();
        if (factory != nullptr)
            AmountFactory->Initialize(context);
        else
            factory = locator.Get<IRewardAmountServiceFactory>();
        // Without a types asset of its own, the rewards settings' types name the previews.
        const RewardTypes* types = RewardTypesConfig.Get();
        if (types == nullptr)
            if (const auto* settings =
                    dynamic_cast<const Settings::RewardsSettings*>(Settings::SettingsManager::Rewards()))
                types = settings->Types;
        m_RankRewardsService.emplace(factory, types, locator.Get<Cards::Units::IZelvanUnitCardService>(),
                                     locator.Get<::Scripts::Cards::IHeroCardsService>());
    }

    // The roller is an optional that Initialize fills; going through here turns an early call into
    // a clear exception rather than access to an empty optional.
    RankRewardsService& ZelvanRewardService::Roller()
    {
        if (!m_RankRewardsService)
            throw std::logic_error("The reward service rolls nothing before it is initialized.");
        return *m_RankRewardsService;
    }

    // Configuration and progress may both be missing: the preview then works with null unlocks and
    // arena rank 0.
    IZelvanRewardService::PreviewList ZelvanRewardService::GetRewardTypeCount(RankRewardsDefinition& definition)
    {
        return Roller().GetRewardTypeCount(definition,
                                           m_Configuration != nullptr ? m_Configuration->CardUnlocks() : nullptr,
                                           m_Progress != nullptr ? m_Progress->ArenaRank() : 0);
    }

    IZelvanRewardService::RewardList ZelvanRewardService::GetRewards(RankRewardsDefinition& definition,
                                                                     const RewardList& additionalRewards)
    {
        RewardList rolled = Roller().GetRewards(definition);
        return additionalRewards.empty() ? rolled : MergeRewards(rolled, additionalRewards);
    }

    IZelvanRewardService::RewardList ZelvanRewardService::GetRewards(const ZelvanRewardChest& chest, int32_t rank)
    {
        return Roll(chest, rank, nullptr);
    }

    IZelvanRewardService::RewardList ZelvanRewardService::GetRewards(const ZelvanRewardChest& chest, int32_t rank,
                                                                     const RewardList& additionalRewards)
    {
        return Roll(chest, rank, &additionalRewards);
    }

    IZelvanRewardService::RewardList ZelvanRewardService::Roll(const ZelvanRewardChest& chest, int32_t rank,
                                                               const RewardList* additionalRewards)
    {
        // typeid demands the exact class, so a type derived from UnlockCard_ZelvanRewardChest
        // would take the table path below. The match is also what makes the static_cast valid.
        if (typeid(chest) == typeid(UnlockCard_ZelvanRewardChest))
        {
            const auto& unlock = static_cast<const UnlockCard_ZelvanRewardChest&>(chest);
            auto card = std::dynamic_pointer_cast<::Scripts::Cards::UnitCard>(unlock.Card.Asset());
            if (card == nullptr)
                return {};
            auto amount = std::make_shared<UnitCardRewardAmount>();
            amount->SetGameCard(card);
            amount->Rarity = card->CardRarity();
            amount->SetAmount(CalculateCardAmount(card->Rarity()));
            amount->Probability = 100;
            // The card is the whole payout here: rank and additionalRewards play no part on this
            // path.
            return {amount};
        }
        // The rank table is designer data that each lookup stamps in memory.
        RankRewardsDefinitions& table = const_cast<ZelvanRewardChest&>(chest).GetRankRewardsDefinitions();
        // Without a remote config the scaling variant is 0.
        const int32_t variant = m_RemoteConfig != nullptr && m_RemoteConfig->Config() != nullptr
                                    ? m_RemoteConfig->Config()->ChestRewardScalingVariant
                                    : 0;
        RankRewardsDefinition* definition = GetRankRewards(table, rank, variant);
        // A rank without a definition gives an empty roll, not an error; additional rewards are
        // still paid out.
        RewardList rolled = definition != nullptr ? Roller().GetRewards(*definition) : RewardList();
        return additionalRewards != nullptr ? MergeRewards(rolled, *additionalRewards) : rolled;
    }

    // Sums currencies by id and keeps other rewards as separate entries. Merging gold 20 and gems
    // 5 into gold 50 and a card gives gems 5, gold 70, card: listed currencies grow in place, new
    // ones go to the front, other rewards to the back.
    IZelvanRewardService::RewardList ZelvanRewardService::MergeRewards(const RewardList& current,
                                                                       const RewardList& toMerge)
    {
        // Copies the list but not the rewards, so a sum set below also shows through any other
        // list that holds the same pointer.
        RewardList merged = current;
        for (const auto& reward : toMerge)
        {
            const auto* currency = dynamic_cast<const CurrencyRewardAmount*>(reward.get());
            if (currency == nullptr)
            {
                merged.push_back(reward);
                continue;
            }
            const auto same = std::find_if(merged.begin(), merged.end(),
                                           [currency](const auto& entry)
                                           {
                                               const auto* listed =
                                                   dynamic_cast<const CurrencyRewardAmount*>(entry.get());
                                               // A reward without a currency matches nothing, not
                                               // even another such reward, and is inserted as its
                                               // own entry.
                                               return listed != nullptr && listed->Currency.Get() != nullptr &&
                                                      currency->Currency.Get() != nullptr &&
                                                      listed->Currency->Id() == currency->Currency->Id();
                                           });
            if (same != merged.end())
                (*same)->SetAmount((*same)->Amount() + currency->Amount());
            else
                merged.insert(merged.begin(), reward);
        }
        return merged;
    }

    // Averages the MaxCount of the player's three largest stacks of this rarity, or of as many as
    // there are, rounded down and at least 1. Stacks of 12, 7, 5 and 3 give (12 + 7 + 5) / 3 = 8.
    int32_t ZelvanRewardService::CalculateCardAmount(const Korvel::Framework::MetaCards::GameCardRarity* rarity) const
    {
        if (m_Army == nullptr || rarity == nullptr)
            return 1;
        std::vector<int32_t> strengths;
        for (const auto& stack : m_Army->Army().Army())
            if (stack != nullptr && stack->UnitTemplate() != nullptr &&
                stack->UnitTemplate()->Rarity() == rarity->Value)
                strengths.push_back(stack->MaxCount());
        // Without a matching stack there is nothing to average, and the division below would be by
        // zero.
        if (strengths.empty())
            return 1;
        // The descending order makes the resize drop the smallest stacks and keep the largest
        // three.
        std::stable_sort(strengths.begin(), strengths.end(), std::greater<>());
        strengths.resize(std::min<size_t>(strengths.size(), 3));
        int32_t total = 0;
        for (const int32_t strength : strengths)
            total += strength;
        // Stacks whose MaxCount is 0 would average to 0; the lower bound keeps the reward at one
        // card.
        return std::max(1, total / static_cast<int32_t>(strengths.size()));
    }
} // namespace Scripts::Runtime::Rewards
