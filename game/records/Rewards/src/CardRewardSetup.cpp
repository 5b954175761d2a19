/*
 * Turns a configured list of cards and counts into typed card rewards and hands them to a target
 * that accepts cards. DoSetup builds the whole list through CreateConcreteCardRewards, which
 * converts each line with DefaultReward. Two setups of exactly this class can also be merged,
 * which adds the counts of equal cards instead of listing them twice.
 */
#include "game/Rewards/CardRewardSetup.h"

#include "framework/MetaRewards/AmountType.h"
#include "game/Combat/Players/Hero.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/RewardHelper.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Rewards
{
    void CardRewardSetup::DoSetup(IRewardsTarget& target) const
    {
        // A target without the card interface is left alone, and the rewards are then not built
        // either, so a bad line raises no error for it.
        if (auto* cardTarget = dynamic_cast<ICardRewardsTarget*>(&target))
            cardTarget->SetCardRewards(CreateConcreteCardRewards());
    }

    // Keeps one reward per line in the configured order. One line that DefaultReward rejects makes
    // the whole call throw.
    std::vector<std::shared_ptr<CardRewardAmount>> CardRewardSetup::CreateConcreteCardRewards() const
    {
        std::vector<std::shared_ptr<CardRewardAmount>> rewards;
        rewards.reserve(CardRewards.size());
        for (const ConcreteCardReward& reward : CardRewards)
            rewards.push_back(DefaultReward(reward));
        return rewards;
    }

    std::shared_ptr<CardRewardAmount> CardRewardSetup::DefaultReward(const ConcreteCardReward& reward)
    {
        const std::shared_ptr<Scripts::Cards::GameCard> card = reward.CardReference.Asset();
        // A local reward collects the common values; the RewardHelper call for the matching kind
        // then produces the typed result.
        CardRewardAmount amount;
        amount.Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
        amount.Probability = 100;
        amount.SetAmount(reward.Count);
        amount.SetGameCard(card);
        // The null test must come before typeid, which throws std::bad_typeid when given a
        // dereferenced null pointer.
        if (card != nullptr)
        {
            const std::type_info& kind = typeid(*card);
            if (kind == typeid(External_Assets::HexCombat::Scripts::Core::Players::Hero))
            {
                amount.CardType = CardRewardType::Hero;
                return RewardHelper::AsHero(amount);
            }
            if (kind == typeid(Scripts::Cards::UnitCard))
            {
                amount.CardType = CardRewardType::Unit;
                return RewardHelper::AsUnit(amount);
            }
            if (kind == typeid(Scripts::Cards::Spells::SpellCard))
            {
                amount.CardType = CardRewardType::Spell;
                return RewardHelper::AsSpell(amount);
            }
        }
        // Reached by a link that yields no card and by a card of any other class, derived ones
        // included. The message shows the card's name if there is one, otherwise the key of the
        // link.
        throw std::logic_error("A card reward names no unit, spell or hero card: " +
                               (card != nullptr ? card->Name() : "'" + reward.CardReference.Key() + "'") + ".");
    }

    bool CardRewardSetup::CanMerge(const IMergeableRewardsSetup& other) const
    {
        // An exact class match, the same test Merge makes before its static_cast.
        return typeid(other) == typeid(CardRewardSetup);
    }

    void CardRewardSetup::Merge(const IMergeableRewardsSetup& other)
    {
        if (typeid(other) != typeid(CardRewardSetup))
            return;
        // A copy of the other's lines, so merging into itself adds each line once.
        const std::vector<ConcreteCardReward> added = static_cast<const CardRewardSetup&>(other).CardRewards;
        for (const ConcreteCardReward& entry : added)
        {
            const int32_t id = entry.CardReference.Id();
            const std::string typeName = entry.CardReference.TypeName();
            auto same =
                std::find_if(CardRewards.begin(), CardRewards.end(),
                             [&](const ConcreteCardReward& mine)
                             { return mine.CardReference.Id() == id && mine.CardReference.TypeName() == typeName; });
            if (same != CardRewards.end())
                same->Count += entry.Count;
            else
                CardRewards.push_back(entry);
        }
    }
} // namespace Scripts::Runtime::Rewards
