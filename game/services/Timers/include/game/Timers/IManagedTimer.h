#pragma once

#include "game/Timers/ITimer.h"

#include <string>

namespace Scripts::Runtime::Timers
{
    // A timer as the manager drives it. Owners with their own timer class implement it and hand
    // the object to the manager.
    class IManagedTimer : public ITimer
    {
    public:
        virtual std::string Identification() const = 0;
        virtual Engine::DateTime ExpireIn() const = 0;
        virtual void SetExpireIn(Engine::DateTime value) = 0;
        virtual Engine::DateTime StartedTime() const = 0;
        virtual void SetStartedTime(Engine::DateTime value) = 0;
        virtual Engine::DateTime LastRefreshed() const = 0;
        virtual void SetLastRefreshed(Engine::DateTime value) = 0;
        virtual bool Paused() const = 0;
        virtual void SetPaused(bool value) = 0;
        virtual Engine::DateTime PauseTime() const = 0;
        virtual void SetPauseTime(Engine::DateTime value) = 0;

        virtual void UpdateRemainingTime(Engine::TimeSpan remaining) = 0;
        virtual void OnExpired(Engine::TimeSpan timeFromExpired) = 0;
        virtual void OnPause() = 0;
        virtual void OnResume() = 0;
        virtual void OnCancel() = 0;
    };
} // namespace Scripts::Runtime::Timers
