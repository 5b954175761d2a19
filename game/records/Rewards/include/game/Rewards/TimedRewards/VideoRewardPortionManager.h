#pragma once

#include "engine/core/Transient.h"
#include "game/Rewards/TimedRewards/IVideoRewardPortionManager.h"
#include "game/Rewards/TimedRewards/RewardPortion.h"
#include "game/Rewards/TimedRewards/RewardPortionManager.h"

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // PortionsCount portions, each paying a different video chest of the chest catalogue, drawn
    // at random. As written it makes no shared timer (so the timed refill never runs) and reads
    // back only each saved portion's index; nothing in the game uses it.
    class VideoRewardPortionManager
        : public Engine::Behaviour<VideoRewardPortionManager, RewardPortionManager<RewardPortion>>,
          public IVideoRewardPortionManager
    {
    public:
        ENGINE_DECLARE_BASES(VideoRewardPortionManager, IVideoRewardPortionManager);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override { RewardPortionManager::OnStart(); }
        Timers::ITimer* GetTimer() const override { return RewardPortionManager::GetTimer(); }
        const std::vector<std::shared_ptr<RewardPortion>>& Portions() const override
        {
            return RewardPortionManager::Portions();
        }
        void ClaimPortion(RewardPortion& portion) override { RewardPortionManager::ClaimPortion(portion); }

        bool ShouldTimerRun() const override;
        void Expired() override;

    protected:
        void CreatePortions() override;
        std::shared_ptr<RewardPortion> LoadPortion(int32_t index, const RewardPortionData* data) override;

    private:
        Engine::Transient<Configuration::IZelvanConfiguration*> m_ZelvanConfiguration;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
