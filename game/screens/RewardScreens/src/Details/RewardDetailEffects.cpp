/*
 * Plays a reward's effects one after another in list order, with a pause after each. Setup hands
 * the reward to the effects and clears the finished and cancelled flags, so it belongs before
 * Play, which starts Run without waiting for it. Cancel sets a flag and signals the current run's
 * token, and Run sets Finished on a normal or a cancelled end.
 */
#include "game/RewardScreens/Details/RewardDetailEffects.h"

#include "engine/async/OperationCanceled.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Rewards::Details
{
    void RewardDetailEffects::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Effects without the context interface are passed over, and so are empty slots, since a
        // dynamic_cast of null gives null.
        for (const auto& effect : RewardEffects)
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(effect.Get()))
                initializable->Initialize(context);
    }

    void RewardDetailEffects::DeInitialize()
    {
        for (const auto& effect : RewardEffects)
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(effect.Get()))
                initializable->DeInitialize();
    }

    void RewardDetailEffects::Setup(const std::shared_ptr<RewardDetailEffectBase::IRewardAmount>& reward,
                                    Views::RewardPrefab* currentReward)
    {
        for (const auto& effect : RewardEffects)
            if (RewardDetailEffectBase* step = effect.Get())
                step->Setup(reward, currentReward);
        Finished = false;
        m_Cancelled = false;
    }

    void RewardDetailEffects::Play()
    {
        Run().Forget();
    }

    void RewardDetailEffects::Cancel()
    {
        // The flag also stops the sequence when an effect ignores its token: Run checks it once
        // that effect returns, then skips the pause and leaves the loop.
        m_Cancelled = true;
        if (m_CancellationTokenSource != nullptr)
            m_CancellationTokenSource->Cancel();
    }

    bool RewardDetailEffects::Skipable() const
    {
        // A single effect that can't be skipped blocks skipping for the whole sequence; an empty
        // list counts as skippable.
        for (const auto& effect : RewardEffects)
            if (const RewardDetailEffectBase* step = effect.Get(); step != nullptr && !step->Skipable())
                return false;
        return true;
    }

    Engine::Task<> RewardDetailEffects::Run()
    {
        auto source = std::make_shared<Engine::CancellationTokenSource>();
        m_CancellationTokenSource = source;
        const Engine::CancellationToken token = source->Token();
        try
        {
            for (size_t index = 0; index < RewardEffects.size(); ++index)
            {
                if (RewardDetailEffectBase* step = RewardEffects[index].Get())
                {
                    Engine::Task<> played = step->Play(token);
                    co_await played;
                }
                if (!m_Cancelled)
                {
                    Engine::Task<> pause = Utils::TaskHelper::DelayUnScaled(DelayBetweenEffects, token);
                    co_await pause;
                }
                if (m_Cancelled)
                    break;
            }
        }
        catch (const Engine::OperationCanceled&)
        {
            // A cancelled run simply ends.
        }
        // Another Run may have stored its own source by now, and that one must stay reachable for
        // Cancel.
        if (m_CancellationTokenSource == source)
            m_CancellationTokenSource.reset();
        Finished = true;
    }
} // namespace Scripts::Runtime::Rewards::Details
