/*
 * Puts one shared timer behind a saved list of portions. CreatePortions gets the timer under the
 * list's key, hooks TimerExpired to it, builds the portions and starts the timer if ShouldTimerRun
 * agrees. On expiry TimerExpired stores the lateness and calls the subclass's Expired; a claim
 * sets the lateness back to zero. Initialize must come first, since CreatePortions uses the timers
 * manager without testing it.
 */
#pragma once

#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Rewards/TimedRewards/RewardPortionDataHolder.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <memory>
#include <stdexcept>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A saved list of PortionsCount portions driven by one shared timer, named by the list's
    // persistence key, that runs every RewardInterval while the subclass wants it to.
    template <typename T> class RewardPortionManager : public RewardPortionDataHolder<T>
    {
    public:
        // Designer values.
        int32_t PortionsCount = 1;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan RewardInterval;

        // std::invalid_argument without a timers manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override
        {
            RewardPortionDataHolder<T>::Initialize(context);
            *m_timersManager = context.ServiceLocator().template Get<Timers::ITimersManager>();
            if (*m_timersManager == nullptr)
                throw std::invalid_argument(
                    "Initialize: the portions' timer needs the timers manager (ITimersManager), "
                    "and none is registered.");
        }

        virtual bool ShouldTimerRun() const { return true; }
        virtual void Expired() = 0;
        virtual void ClaimPortion(T& portion)
        {
            *m_ExpiredDelta = Engine::TimeSpan::Zero();
            // The entry is looked up by Index and the argument itself is not written to. With
            // three portions, an Index of 3 or -1 marks nothing, though the lateness is still
            // cleared.
            auto& portions = this->MutablePortions();
            if (portion.Index >= 0 && static_cast<size_t>(portion.Index) < portions.size())
                portions[static_cast<size_t>(portion.Index)]->Claimed = true;
        }
        virtual Timers::ITimer* GetTimer() const { return myTimer->get(); }
        Engine::TimeSpan ExpiredDelta() const { return *m_ExpiredDelta; }

    protected:
        void CreatePortions() override
        {
            *myTimer = (*m_timersManager)->GetOrCreateTimer(this->Key(), RewardInterval.TimeSpan());
            (*myTimer)->OnTimerExpired().Add({this, &RewardPortionManager::TimerExpired});
            // Null data tells LoadPortion to build a fresh portion. A PortionsCount of zero or
            // less makes none.
            for (int32_t index = 0; index < PortionsCount; ++index)
                if (std::shared_ptr<T> portion = this->LoadPortion(index, nullptr))
                    this->MutablePortions().push_back(std::move(portion));
            // Started last, so that the handler and the portions are in place before the timer
            // runs.
            if (ShouldTimerRun())
                (*myTimer)->Start();
        }

        void OnDestroy() override
        {
            // The handler holds a pointer to this component and the timer can outlive it, so the
            // handler must be removed here. The timer is null when none was created.
            if (*myTimer != nullptr)
                (*myTimer)->OnTimerExpired().Remove({this, &RewardPortionManager::TimerExpired});
        }

        Engine::Transient<Timers::ITimersManager*> m_timersManager;
        Engine::Transient<std::shared_ptr<Timers::ITimer>> myTimer;

    private:
        void TimerExpired(Timers::ITimer&, Engine::TimeSpan lateness)
        {
            *m_ExpiredDelta = lateness;
            // Runs after the lateness is stored, so the subclass can read ExpiredDelta inside
            // Expired.
            Expired();
        }

        Engine::Transient<Engine::TimeSpan> m_ExpiredDelta;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
