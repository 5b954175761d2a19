#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/Views/RarityColouring.h"
#include "game/Rewards/Views/RewardPrefab.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // A profile avatar: its icon is loaded when shown, and the load held until the next avatar
    // or the view goes.
    class ProfileAvatarRewardPrefab final
        : public Engine::Behaviour<ProfileAvatarRewardPrefab, Scripts::Runtime::Rewards::Views::RewardPrefab>
    {
    public:
        ProfileAvatarRewardPrefab() = default;
        // A copy holds no icon of its own.
        ProfileAvatarRewardPrefab(const ProfileAvatarRewardPrefab& other)
            : Behaviour(other), NewLabel(other.NewLabel), Rarity(other.Rarity)
        {
        }
        ProfileAvatarRewardPrefab& operator=(const ProfileAvatarRewardPrefab&) = delete;

        Engine::ObjectRef<Engine::UI::Text> NewLabel;
        RarityColouring Rarity;

        const Engine::AssetOp<Engine::SpriteAsset>& CachedIcon() const { return m_CachedIcon; }

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview& preview) override;
        void OnDestroy() override;

    private:
        Engine::Task<> LoadIcon(std::shared_ptr<const IRewardAmount> reward);
        void ReleaseIcon();

        Engine::AssetOp<Engine::SpriteAsset> m_CachedIcon;
    };
} // namespace Scripts::Runtime::Screens::Rewards
