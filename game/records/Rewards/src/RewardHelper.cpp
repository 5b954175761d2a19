/*
 * Turns a general card reward into a new unit, spell or hero amount. The three public functions
 * share one template and differ only in the target type.
 */
#include "game/Rewards/RewardHelper.h"

#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

namespace Scripts::Runtime::Rewards::RewardHelper
{
    namespace
    {
        template <typename T> std::shared_ptr<T> As(const CardRewardAmount& reward)
        {
            auto concrete = std::make_shared<T>();
            reward.CopyMe(*concrete);
            // A reward without a card skips this step, so the new amount keeps whatever card state
            // it has after CopyMe.
            if (reward.GameCardShared() != nullptr)
                concrete->SetGameCard(reward.GameCardShared());
            return concrete;
        }
    } // namespace

    std::shared_ptr<UnitCardRewardAmount> AsUnit(const CardRewardAmount& reward)
    {
        return As<UnitCardRewardAmount>(reward);
    }
    std::shared_ptr<SpellCardRewardAmount> AsSpell(const CardRewardAmount& reward)
    {
        return As<SpellCardRewardAmount>(reward);
    }
    std::shared_ptr<HeroRewardAmount> AsHero(const CardRewardAmount& reward)
    {
        return As<HeroRewardAmount>(reward);
    }
} // namespace Scripts::Runtime::Rewards::RewardHelper
