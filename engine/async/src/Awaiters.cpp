/*
 * Turns waits on frames, time and conditions into coroutine tasks. Each task function awaits at
 * most one FrameWait, which lives in the coroutine frame and registers with the current runtime's
 * FrameScheduler when the coroutine suspends. The scheduler polls it in the update or end-of-frame
 * phase and resumes the coroutine once Poll returns true. Cancellation and predicate errors are
 * recorded first and thrown from await_resume, inside the waiting coroutine.
 */
#include "engine/async/Awaiters.h"

#include "FrameScheduler.h"

#include <algorithm>
#include <cstdint>

namespace Engine
{
    namespace
    {
        // Floating-point sums of frame deltas should land on the wait they add up to.
        constexpr double TimeEpsilon = 1e-9;

        class FrameWait final : public detail::FrameScheduler::Waiter
        {
        public:
            enum class Kind
            {
                NextFrame,
                NextUpdate,
                ScaledDelay,
                RealDelay,
                Until,
                EndOfFrame,
            };

            FrameWait(Kind kind, CancellationToken token, double duration = 0.0, std::function<bool()> predicate = {})
                : m_Kind(kind), m_Token(std::move(token)), m_Duration(duration), m_Predicate(std::move(predicate))
            {
            }

            // A NextUpdate that also waits for a frame after `frame`.
            FrameWait(CancellationToken token, uint64_t frame) : FrameWait(Kind::NextUpdate, std::move(token))
            {
                // FrameScheduler::Run polls once the frame count is above StartFrame, so a `frame`
                // of 12 gives a resume in frame 13 at the earliest.
                m_NotBefore = frame;
            }

            FrameWait(const FrameWait&) = delete;
            FrameWait& operator=(const FrameWait&) = delete;

            // Destroying a suspended coroutine destroys this awaiter too; without the removal the
            // scheduler would keep a dangling pointer. After a normal resume Registered is already
            // false.
            ~FrameWait() override
            {
                if (Registered && Scheduler != nullptr)
                    Scheduler->Remove(this);
            }

            bool await_ready()
            {
                if (m_Token.IsCancellationRequested())
                {
                    m_Canceled = true;
                    return true;
                }
                // A condition that already holds ends the wait without suspending; the other kinds
                // suspend even for a zero delay.
                if (m_Kind == Kind::Until)
                    return Check();
                return false;
            }

            void await_suspend(std::coroutine_handle<> handle)
            {
                auto& scheduler = detail::FrameScheduler::Current();
                Runtime& runtime = scheduler.Owner();
                Handle = handle;
                StartFrame = runtime.FrameCount();
                // This frame's update phase is still to come: it may serve the wait.
                if (m_Kind == Kind::NextUpdate && runtime.InFrame() &&
                    static_cast<int>(runtime.CurrentPhase()) < static_cast<int>(FramePhase::Update))
                    --StartFrame;
                // In frame 10 before its update phase StartFrame becomes 9, so frame 10 can still
                // serve a NextUpdate; from the update phase on it stays 10 and frame 11 is the
                // first.
                StartFrame = std::max(StartFrame, m_NotBefore);
                m_StartScaled = runtime.ScaledTime();
                m_StartReal = runtime.RealtimeNow();
                scheduler.Add(this, m_Kind == Kind::EndOfFrame ? detail::FrameScheduler::Phase::EndOfFrame
                                                               : detail::FrameScheduler::Phase::Update);
            }

            void await_resume()
            {
                if (m_Canceled)
                    throw OperationCanceled(m_Token);
                if (m_Error)
                    std::rethrow_exception(m_Error);
            }

            bool Poll() override
            {
                // Cancellation is noticed here at the next poll, not at the moment of the Cancel
                // call, and wins over a wait that is due in the same poll.
                if (m_Token.IsCancellationRequested())
                {
                    m_Canceled = true;
                    return true;
                }
                Runtime& runtime = Scheduler->Owner();
                switch (m_Kind)
                {
                // The frame check in FrameScheduler::Run has done the waiting for the first two.
                // The end-of-frame pass has no such check, so the end of the current frame can
                // serve the wait.
                case Kind::NextFrame:
                case Kind::NextUpdate:
                case Kind::EndOfFrame:
                    return true;
                case Kind::ScaledDelay:
                    // Ten steps of 0.1 add up to 0.9999999999999999 in double; the epsilon lets
                    // them satisfy a delay of 1.0 instead of costing one more frame.
                    return runtime.ScaledTime() - m_StartScaled + TimeEpsilon >= m_Duration;
                case Kind::RealDelay:
                    return runtime.RealtimeNow() - m_StartReal + TimeEpsilon >= m_Duration;
                case Kind::Until:
                    return Check();
                }
                return true;
            }

        private:
            bool Check()
            {
                try
                {
                    return m_Predicate();
                }
                catch (...)
                {
                    // Reporting true ends the wait, so the stored exception reaches the coroutine
                    // instead of escaping into the frame loop.
                    m_Error = std::current_exception();
                    return true;
                }
            }

            Kind m_Kind;
            CancellationToken m_Token;
            double m_Duration;
            std::function<bool()> m_Predicate;
            uint64_t m_NotBefore = 0;
            double m_StartScaled = 0.0;
            double m_StartReal = 0.0;
            bool m_Canceled = false;
            std::exception_ptr m_Error;
        };

        double NonNegative(double seconds)
        {
            // The comparison is false for NaN as well, so NaN and negative waits become 0.0.
            return seconds > 0.0 ? seconds : 0.0;
        }
    } // namespace

    Task<> NextFrame(CancellationToken token)
    {
        co_await FrameWait(FrameWait::Kind::NextFrame, std::move(token));
    }

    Task<> NextUpdate(CancellationToken token)
    {
        co_await FrameWait(FrameWait::Kind::NextUpdate, std::move(token));
    }

    Task<> NextUpdateAfter(int64_t frame, CancellationToken token)
    {
        co_await FrameWait(std::move(token), frame > 0 ? static_cast<uint64_t>(frame) : 0);
    }

    Task<> Delay(double seconds, CancellationToken token)
    {
        co_await FrameWait(FrameWait::Kind::ScaledDelay, std::move(token), NonNegative(seconds));
    }

    Task<> DelayRealtime(double milliseconds, CancellationToken token)
    {
        co_await FrameWait(FrameWait::Kind::RealDelay, std::move(token), NonNegative(milliseconds) / 1000.0);
    }

    Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token)
    {
        // Calling an empty std::function would throw, so no predicate means nothing to wait for;
        // the token is not looked at.
        if (!predicate)
            co_return;
        co_await FrameWait(FrameWait::Kind::Until, std::move(token), 0.0, std::move(predicate));
    }

    Task<> EndOfFrame(CancellationToken token)
    {
        co_await FrameWait(FrameWait::Kind::EndOfFrame, std::move(token));
    }
} // namespace Engine
