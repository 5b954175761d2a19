/*
 * Merges, copies and describes reward amounts; two amounts belong together when their RewardId
 * values match.
 */
#include "framework/MetaRewards/Amounts/RewardAmount.h"

#include "engine/core/MathCs.h"

namespace Korvel::Framework::MetaRewards::Amounts
{
    // Overwrites the fields of the base amount only; a derived class has to copy its own fields
    // itself.
    void RewardAmount::CopyMe(RewardAmount& target) const
    {
        target.Type = Type;
        target.Probability = Probability;
        target.MinAmount = MinAmount;
        target.MaxAmount = MaxAmount;
        target.m_Amount = m_Amount;
    }

    // A null or an object of another kind fails the cast, which gives false.
    bool RewardAmount::CanMerge(const Interfaces::IMergeable* other) const
    {
        const auto* amount = dynamic_cast<const RewardAmount*>(other);
        return amount != nullptr && amount->RewardId() == RewardId();
    }

    // Changes this object in place. The ids are not compared here, so ask CanMerge first.
    Interfaces::IMergeable* RewardAmount::Merge(Interfaces::IMergeable* other)
    {
        // Like the unchecked sum it stands for, a total past the int range wraps.
        if (const auto* amount = dynamic_cast<const RewardAmount*>(other))
            m_Amount = Engine::MathCs::WrappingAdd(m_Amount, amount->m_Amount);
        return this;
    }

    std::string RewardAmount::ToString() const
    {
        // Dereferencing gives the name of the derived class.
        return Engine::DemangledName(typeid(*this));
    }

    Engine::Vector2 RewardAmount::Range() const
    {
        if (IsRange())
            return {static_cast<float>(MinAmount), static_cast<float>(MaxAmount)};
        return {static_cast<float>(m_Amount), static_cast<float>(m_Amount)};
    }
} // namespace Korvel::Framework::MetaRewards::Amounts
