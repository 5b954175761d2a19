/*
 * Carries one shared perk and a "new" flag through the reward interfaces. A caller sets both after
 * construction; the icon and the reward id are then derived from the perk's buff template on
 * request, so neither is stored here. Until a perk is set, the id is 0 and there is no icon.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IHaveGraphic.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"
#include "game/Rewards/INewReward.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Settings
{
    // A forward declaration is enough for the shared pointer; code that reads the perk's members
    // needs its full header.
    class Perk;
}

namespace Scripts::Runtime::Rewards
{
    // An adventure perk as a reward. Perk rewards never merge.
    class PerkRewardAmount : public Korvel::Framework::MetaRewards::Amounts::RewardAmount,
                             public INewReward,
                             public Korvel::Framework::Core::Interfaces::IHaveGraphic
    {
    public:
        ENGINE_DECLARE_BASES(PerkRewardAmount, Korvel::Framework::MetaRewards::Amounts::RewardAmount, INewReward,
                             Korvel::Framework::Core::Interfaces::IHaveGraphic);

        PerkRewardAmount() = default;
        // Copies share the same perk object, so changing that perk through one amount shows in the
        // other; the flag is copied separately.
        PerkRewardAmount(const PerkRewardAmount&) = default;
        PerkRewardAmount& operator=(const PerkRewardAmount&) = default;

        const std::shared_ptr<Settings::Perk>& Perk() const { return m_Perk; }
        void SetPerk(std::shared_ptr<Settings::Perk> perk) { m_Perk = std::move(perk); }
        bool IsNewReward() const override { return m_IsNewReward; }
        void SetIsNewReward(bool isNewReward) { m_IsNewReward = isNewReward; }

        // The buff template's small icon; none without one.
        std::shared_ptr<Engine::Render::Sprite> Graphic() const override;
        // The buff template's id; 0 without a perk or a template.
        int32_t RewardId() const override;
        bool IsIncreasable() const override { return false; }
        // The argument is never read, so even two amounts holding the same perk stay separate
        // entries.
        bool CanMerge(const Korvel::Framework::MetaRewards::Interfaces::IMergeable*) const override { return false; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // Lists the base alone: the perk and the flag are not fields of this record.
            return Engine::Reflect::Record<PerkRewardAmount>("PerkRewardAmount")
                .Base<Korvel::Framework::MetaRewards::Amounts::RewardAmount>();
        }

        std::shared_ptr<Settings::Perk> m_Perk;
        bool m_IsNewReward = false;
    };
} // namespace Scripts::Runtime::Rewards
