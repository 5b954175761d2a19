/*
 * Turns plain numbers for attack, defense, health and heal amounts into damage factors, kill
 * results and heal splits, keeping no state between calls. KillStack treats a stack as one pool of
 * health, takes the damage off it and turns the rest back into living creatures and a wounded top
 * one. SplitHeal goes the other way, filling the top creature before it brings any back.
 */
#include "StackArithmetic.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cstdint>

namespace Scripts::Runtime::Units::StackArithmetic
{
    float DamageCoefficient(float attack, float defense)
    {
        if (attack > defense)
        {
            const float coefficient = 1.0f + 0.005f * (attack - defense);
            return std::max(std::min(coefficient, 4.0f), 1.0f);
        }
        // Also the branch for NaN, as the comparison above fails then.
        const float coefficient = 1.0f + -0.0025f * (defense - attack);
        // The 0.3 floor is reached when defense leads by 280; a lead of 20 gives 0.95.
        return Engine::MathCs::Clamp(coefficient, 0.3f, 1.0f);
    }

    AttackResultPtr KillStack(const StackState& stack, float damage, std::optional<int32_t> untouchable)
    {
        auto result = std::make_shared<AttackResult>();
        const float health = stack.Health;
        const int32_t count = stack.Count;
        const int32_t top = stack.CurrentHealth;

        const double total = static_cast<double>(count - 1) * static_cast<double>(health) + static_cast<double>(top);
        // A hit always deals at least 1 (NaN included).
        float dealt = damage > 1.0f ? damage : 1.0f;
        double left = total - static_cast<double>(dealt);

        if (untouchable.has_value())
        {
            // The buff cannot protect more creatures than the stack holds.
            const int32_t protectedCount = std::min(*untouchable, count);
            // With health 10, top 4 and 2 protected creatures the pool cannot fall below 14.
            const float floor = health * static_cast<float>(protectedCount - 1) + static_cast<float>(top);
            left = std::max(left, static_cast<double>(floor));
            dealt = static_cast<float>(total - left);
        }

        if (left <= 0.0 || !(health > 0.0f))
        {
            result->Damage = static_cast<float>(top);
            result->StackDead = count;
            result->FullDamage = health * static_cast<float>(count - 1) + static_cast<float>(top);
            return result;
        }

        // With health 10, count 5, top 4 and damage 17, the pool goes from 44 to 27. That is 2
        // full creatures and 7 over, so 3 live, 2 die and Damage is 3. An even 30 means 3
        // creatures, the top one unhurt.
        int64_t alive = Engine::MathCs::TruncToInt(left / static_cast<double>(health));
        left -= static_cast<double>(health * static_cast<float>(alive));
        if (left <= 0.0)
            left += static_cast<double>(health);
        else
            alive += 1;

        result->FullDamage = dealt;
        result->StackDead = static_cast<int32_t>(std::clamp<int64_t>(count - alive, INT32_MIN, INT32_MAX));
        result->Damage = alive != count ? static_cast<float>(static_cast<double>(health) - left) : dealt;
        return result;
    }

    HealSplit SplitHeal(int32_t maxHealth, int32_t currentHealth, int32_t heal, bool canResurrect,
                        std::optional<int32_t> lost)
    {
        const int32_t missing = maxHealth - currentHealth;
        if (!canResurrect)
            return {0, Engine::MathCs::Clamp(heal, 0, missing)};

        const int32_t topUp = std::min(missing, heal);
        if (!lost.has_value())
            return {0, topUp};

        const int32_t rest = heal - topUp;
        if (rest < 1 || *lost < 1)
            return {0, topUp};

        if (maxHealth == 0)
            return {1, rest};

        // A remainder that fills whole creatures brings back exactly that many, the
        // last of them at full health.
        const int32_t whole = rest / maxHealth;
        const int32_t remainder = rest % maxHealth;
        const int32_t wanted = remainder == 0 ? whole : whole + 1;
        // With 10 health, 4 left and heal 29, 6 top up and 23 remain: 3 return, the last at 3
        // health. If only 2 were lost, both return full.
        if (wanted <= *lost)
            return {wanted, remainder == 0 ? maxHealth : remainder};
        return {*lost, maxHealth};
    }
} // namespace Scripts::Runtime::Units::StackArithmetic
