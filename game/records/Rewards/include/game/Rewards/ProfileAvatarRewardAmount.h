#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
}

namespace Scripts::Runtime::Rewards
{
    // A profile avatar the competitions market has already unlocked; the amount only reports
    // it to the player.
    class ProfileAvatarRewardAmount : public Korvel::Framework::MetaRewards::Amounts::RewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(ProfileAvatarRewardAmount, Korvel::Framework::MetaRewards::Amounts::RewardAmount);

        ProfileAvatarRewardAmount() = default;
        ProfileAvatarRewardAmount(const ProfileAvatarRewardAmount&) = default;
        ProfileAvatarRewardAmount& operator=(const ProfileAvatarRewardAmount&) = default;

        std::shared_ptr<Settings::ProfileAvatarSettings> AvatarSettings;

        // The string hash of the avatar settings asset's name; 0 without settings.
        int32_t RewardId() const override;
        bool IsIncreasable() const override { return false; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ProfileAvatarRewardAmount>("ProfileAvatarRewardAmount")
                .Base<Korvel::Framework::MetaRewards::Amounts::RewardAmount>();
        }
    };
} // namespace Scripts::Runtime::Rewards
