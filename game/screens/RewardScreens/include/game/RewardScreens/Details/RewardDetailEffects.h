#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardScreens/Details/RewardDetailEffectBase.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards::Details
{
    // The detail panel of one reward kind: sets its effects up for a reward, then plays them one
    // after another with a pause of unscaled time after each (the last one included).
    class RewardDetailEffects : public Engine::Behaviour<RewardDetailEffects>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(RewardDetailEffects, Boothstrap::IInitializableContext);

        RewardDetailEffects() = default;
        // A copy runs nothing of the original's.
        RewardDetailEffects(const RewardDetailEffects& other)
            : Behaviour(other), IInitializableContext(other), Finished(other.Finished),
              RewardEffects(other.RewardEffects), DelayBetweenEffects(other.DelayBetweenEffects)
        {
        }
        RewardDetailEffects& operator=(const RewardDetailEffects&) = delete;

        // The last run has ended (also when it was cancelled).
        bool Finished = false;
        std::vector<Engine::ObjectRef<RewardDetailEffectBase>> RewardEffects;
        float DelayBetweenEffects = 0.0f;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void Setup(const std::shared_ptr<RewardDetailEffectBase::IRewardAmount>& reward,
                   Views::RewardPrefab* currentReward);
        // Starts a run and returns at once.
        void Play();
        void Cancel();
        bool Skipable() const;
        bool Running() const { return m_CancellationTokenSource != nullptr; }

    private:
        Engine::Task<> Run();

        std::shared_ptr<Engine::CancellationTokenSource> m_CancellationTokenSource;
        bool m_Cancelled = false;
    };
} // namespace Scripts::Runtime::Rewards::Details
