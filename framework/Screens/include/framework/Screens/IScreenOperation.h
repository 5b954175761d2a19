#pragma once

#include "engine/async/Task.h"

#include <exception>

namespace Korvel::Framework::Screens
{
    // A queued screen operation (IScreenOperation<>), and the show of one screen class, which
    // the screen's item is (IScreenOperation<TScreen>).
    template <typename TScreen = void> class IScreenOperation;

    template <> class IScreenOperation<void>
    {
    public:
        virtual ~IScreenOperation() = default;
        // Records a failure of the operation, so that its waiters fail with it.
        virtual void ReportException(std::exception_ptr exception) = 0;
    };

    template <typename TScreen> class IScreenOperation : public virtual IScreenOperation<>
    {
    public:
        // Checks at once, then at the update phase after each change (never in the frame the wait
        // began): while the show is pending a recorded failure fails the wait; once it is no
        // longer pending the wait gives the screen instance (null when it could not be loaded).
        virtual Engine::Task<TScreen*> WaitForShow() = 0;
        // As WaitForShow without completing; then gives the instance once the screen is off the
        // stack, and fails on a recorded failure while it is still on.
        virtual Engine::Task<TScreen*> WaitForHide() = 0;
    };

    class ICloseScreenOperation : public virtual IScreenOperation<>
    {
    public:
        // Completes once the queued close has been processed; fails with a reported failure.
        virtual Engine::Task<> WaitForFinish() = 0;
    };
} // namespace Korvel::Framework::Screens
