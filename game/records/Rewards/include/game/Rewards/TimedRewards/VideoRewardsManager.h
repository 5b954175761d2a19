/*
 * Serves five named video reward portions by fixed position, 0 to 4, so the order of the designer
 * list decides which reward each accessor returns. Creating and loading portions are overrides of
 * hooks of the RewardPortionDataHolder base. Other code reaches the portions through
 * IVideoRewardsService and can listen to one event of the manager instead of one per portion.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Rewards/TimedRewards/RewardPortionDataHolder.h"
#include "game/Rewards/TimedRewards/VideoRewardDefinition.h"
#include "game/Rewards/TimedRewards/VideoRewardWithDelayPortion.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Timers
{
    class ITimersManager;
}

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The video rewards of the start-up scene: portion i belongs to definition i, and its
    // cooldown runs on the saved timer "VideoRewardPortion{i}".
    class VideoRewardsManager
        : public Engine::Behaviour<VideoRewardsManager, RewardPortionDataHolder<VideoRewardWithDelayPortion>>,
          public IVideoRewardsService
    {
    public:
        ENGINE_DECLARE_BASES(VideoRewardsManager, IVideoRewardsService);

        // The placeholder takes the portion index, so index 2 gives "VideoRewardPortion2".
        // Cooldowns are saved under this name, so a changed text no longer matches the timers in
        // existing saves.
        static constexpr const char* VIDEO_PORTION_KEY = "VideoRewardPortion{0}";

        // Designer list; position i belongs to portion index i.
        std::vector<Engine::AssetLink<VideoRewardDefinition>> RewardDefinitions;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        // These positions are the only link between an accessor and its reward: swapping entries 1
        // and 2 of RewardDefinitions makes GemsRewardPortion return the coins reward.
        VideoRewardWithDelayPortion* ChestRewardPortion() const override { return At(0); }
        VideoRewardWithDelayPortion* GemsRewardPortion() const override { return At(1); }
        VideoRewardWithDelayPortion* CoinsRewardPortion() const override { return At(2); }
        VideoRewardWithDelayPortion* ResourceRewardPortion() const override { return At(3); }
        VideoRewardWithDelayPortion* SkillBooksRewardPortion() const override { return At(4); }
        VideoRewardWithDelayPortion* GetPortion(int32_t portionId) const override;
        AvailableEvent& OnVideoRewardAvailable() override { return *m_OnVideoRewardAvailable; }
        void ClaimPortion(VideoRewardWithDelayPortion& portion) override;

        static std::string TimerIdentification(int32_t index);

    protected:
        void CreatePortions() override;
        std::shared_ptr<VideoRewardWithDelayPortion> LoadPortion(int32_t index, const RewardPortionData* data) override;

    private:
        VideoRewardWithDelayPortion* At(size_t position) const;
        std::shared_ptr<VideoRewardWithDelayPortion> CreatePortion(int32_t index);
        // Has the parameters of a portion's OnPortionExpired event, which passes the portion as
        // both sender and argument.
        void PortionAvailable(const void* sender, VideoRewardWithDelayPortion& portion);

        // Runtime state, left out of the reflected fields below.
        Engine::Transient<AvailableEvent> m_OnVideoRewardAvailable;
        Engine::Transient<Timers::ITimersManager*> m_TimersManager;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::VideoRewardsManager>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::VideoRewardsManager;
    return Record<T>("VideoRewardsManager")
        .Field("PersistentKey", &T::PersistentKey)
        .Field("MigrationPersistentKey", &T::MigrationPersistentKey)
        .Field("RewardDefinitions", &T::RewardDefinitions);
}
