/*
 * Shows a profile avatar reward whose icon is loaded asynchronously. SetupDetails starts the load
 * and returns at once; LoadIcon fills the detail when the sprite arrives. The load in m_CachedIcon
 * is the one the view currently wants, and every release goes through ReleaseIcon.
 */
#include "game/RewardScreens/Views/ProfileAvatarRewardPrefab.h"

#include "engine/assets/Catalog.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Rewards/ProfileAvatarSettings.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void ProfileAvatarRewardPrefab::SetupDetails(const IRewardAmount&)
    {
        LoadIcon(Reward()).Forget();
    }

    void ProfileAvatarRewardPrefab::SetupDetails(const IRewardPreview& preview)
    {
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails("", preview.RewardName(), preview.ItemIcon());
    }

    void ProfileAvatarRewardPrefab::ReleaseIcon()
    {
        if (m_CachedIcon.IsValid())
            Engine::Catalog::Current().Release(m_CachedIcon);
        // Emptying the handle makes a second call harmless, as when OnDestroy follows an earlier
        // release.
        m_CachedIcon = {};
    }

    void ProfileAvatarRewardPrefab::OnDestroy()
    {
        ReleaseIcon();
    }

    Engine::Task<> ProfileAvatarRewardPrefab::LoadIcon(std::shared_ptr<const IRewardAmount> reward)
    {
        ReleaseIcon();
        const auto* avatar = dynamic_cast<const Scripts::Runtime::Rewards::ProfileAvatarRewardAmount*>(reward.get());
        if (avatar == nullptr || avatar->AvatarSettings == nullptr)
            co_return;
        // Held weakly across the wait, so that a pending load does not keep the settings alive.
        const std::weak_ptr<Scripts::Runtime::Settings::ProfileAvatarSettings> settings = avatar->AvatarSettings;
        const Engine::ObjectRef<ProfileAvatarRewardPrefab> self(this);
        const Engine::AssetOp<Engine::SpriteAsset> load =
            Engine::Catalog::Current().LoadAsync<Engine::SpriteAsset>(avatar->AvatarSettings->Icon.Key());
        // Stored before the wait, so a later LoadIcon or OnDestroy can find this load and release
        // it.
        m_CachedIcon = load;
        Engine::Task<> done = load.Completion();
        co_await done;
        const auto avatarSettings = settings.lock();
        // A later avatar (or the view's end) took the load over; this one only gives it back.
        if (self.Get() == nullptr || avatarSettings == nullptr || !(m_CachedIcon == load))
        {
            if (m_CachedIcon == load)
                ReleaseIcon();
            co_return;
        }
        // A load without a sprite still shows the avatar's name, with a null icon.
        const auto sprite = load.Result();
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails("", avatarSettings->Name(), sprite != nullptr ? sprite->Sprite() : nullptr);
    }
} // namespace Scripts::Runtime::Screens::Rewards
