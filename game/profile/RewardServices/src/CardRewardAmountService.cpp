/*
 * Routes a card amount to the spell, unit or hero service according to its CardType and returns
 * what that service produces. It picks no card and grants nothing itself. A random amount may try
 * the spell service first and falls back to the unit service.
 */
#include "game/RewardServices/CardRewardAmountService.h"

#include "game/RewardServices/ChestRandom.h"
#include "game/Rewards/RewardHelper.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        // Turns a missing designer link into an exception naming the kind, so that it isn't
        // mistaken for a null result, which means no reward could be made.
        template <typename S> S& Require(const Engine::AssetLink<S>& service, const char* kind)
        {
            S* found = service.Get();
            if (found == nullptr)
                throw std::logic_error(std::string("The card reward service has no ") + kind + " service.");
            return *found;
        }
    } // namespace

    void CardRewardAmountService::Claim(const CardRewardAmount&)
    {
        throw std::logic_error("This is undesired use case clam should by done in concrete service implementation");
    }

    std::shared_ptr<CardRewardAmount> CardRewardAmountService::GenerateIfNecessary(
        const std::shared_ptr<CardRewardAmount>& amount)
    {
        if (amount == nullptr)
            return nullptr;
        switch (amount->CardType)
        {
        case CardRewardType::Random:
        {
            // Fetched before the draw, so a random amount throws without a spell service even when
            // it would end up as a unit.
            auto& spells = Require(SellCardAmountService, "spell");
            // A draw of 0.15 tries a spell, while 0.2 or more goes straight to a unit.
            const bool trySpell = ChestRandom::Unit() < 0.2f;
            // HasCardToChose also counts maxed cards, so generation can still come back null; the
            // roll then continues to the unit service.
            if (trySpell && amount->Rarity && spells.HasCardToChose(*amount->Rarity.Get()))
                if (auto spell = spells.GenerateIfNecessary(RewardHelper::AsSpell(*amount)))
                    return spell;
            return Require(UnitCardAmountService, "unit").GenerateIfNecessary(RewardHelper::AsUnit(*amount));
        }
        case CardRewardType::Unit:
            return Require(UnitCardAmountService, "unit").GenerateIfNecessary(RewardHelper::AsUnit(*amount));
        case CardRewardType::Spell:
            return Require(SellCardAmountService, "spell").GenerateIfNecessary(RewardHelper::AsSpell(*amount));
        case CardRewardType::Hero:
            return Require(HeroRewardAmountService, "hero").GenerateIfNecessary(RewardHelper::AsHero(*amount));
        case CardRewardType::Specific:
            break;
        }
        return nullptr;
    }
} // namespace Scripts::Runtime::Rewards
