/*
 * Owns a cancellation state and hands out tokens for it, cancelling directly, after a delay or
 * when a linked token is cancelled. The delay runs as a timer in the current FrameScheduler, so it
 * needs a running runtime and fires in the update phase. Dispose drops the links and outdates
 * pending timers but doesn't cancel, so tokens already handed out stay as they are.
 */
#include "engine/async/CancellationTokenSource.h"

#include "FrameScheduler.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
    struct CancellationTokenSource::Shared
    {
        std::shared_ptr<detail::CancellationState> State = std::make_shared<detail::CancellationState>();
        std::vector<CancellationRegistration> Links;
        // Timers are not removed from the scheduler; each compares the number it was made with to
        // this one and does nothing when they differ.
        uint64_t TimerGeneration = 0;
    };

    namespace
    {
        [[noreturn]] void ThrowDisposed()
        {
            throw std::logic_error("The CancellationTokenSource has been disposed.");
        }
    } // namespace

    CancellationTokenSource::CancellationTokenSource() : m_Shared(std::make_shared<Shared>()) {}

    CancellationTokenSource::~CancellationTokenSource()
    {
        Dispose();
    }

    CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
        : m_Shared(std::move(other.m_Shared)), m_Disposed(other.m_Disposed)
    {
        // The source moved from has no shared state left; marked as disposed, its destructor does
        // nothing and Token or Cancel throw.
        other.m_Disposed = true;
    }

    CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept
    {
        if (this != &other)
        {
            Dispose();
            m_Shared = std::move(other.m_Shared);
            m_Disposed = other.m_Disposed;
            other.m_Disposed = true;
        }
        return *this;
    }

    CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens)
    {
        CancellationTokenSource linked;
        // Held weakly because the callbacks sit in the parent tokens' states: a long-lived parent
        // must not keep the linked state alive.
        std::weak_ptr<detail::CancellationState> weak = linked.m_Shared->State;
        for (const auto& token : tokens)
        {
            if (token.IsCancellationRequested())
            {
                linked.m_Shared->State->Cancel();
                break;
            }
            // A parent cancelled between the check above and this call still counts: Register then
            // runs the callback at once.
            if (token.CanBeCanceled())
                linked.m_Shared->Links.push_back(token.Register(
                    [weak]
                    {
                        if (auto state = weak.lock())
                            state->Cancel();
                    }));
        }
        return linked;
    }

    CancellationToken CancellationTokenSource::Token() const
    {
        if (m_Disposed || !m_Shared)
            ThrowDisposed();
        return CancellationToken(m_Shared->State);
    }

    bool CancellationTokenSource::IsCancellationRequested() const
    {
        return m_Shared && m_Shared->State->IsCancelled();
    }

    void CancellationTokenSource::Cancel()
    {
        if (m_Disposed || !m_Shared)
            ThrowDisposed();
        m_Shared->State->Cancel();
    }

    void CancellationTokenSource::CancelAfter(double seconds)
    {
        if (m_Disposed || !m_Shared)
            ThrowDisposed();
        if (std::isnan(seconds) || seconds < 0.0)
            throw std::invalid_argument("The delay of CancelAfter must be zero or more seconds.");
        if (m_Shared->State->IsCancelled())
            return;
        auto& scheduler = detail::FrameScheduler::Current();
        // A later call replaces an earlier one: after CancelAfter(5) and CancelAfter(10) the
        // generation is 2, so the first timer, holding 1, does nothing at 5 seconds.
        const uint64_t generation = ++m_Shared->TimerGeneration;
        std::weak_ptr<Shared> weak = m_Shared;
        scheduler.AddTimer(scheduler.Owner().RealtimeNow() + seconds,
                           [weak, generation]
                           {
                               auto shared = weak.lock();
                               if (shared && shared->TimerGeneration == generation)
                                   shared->State->Cancel();
                           });
    }

    void CancellationTokenSource::Dispose()
    {
        if (m_Disposed)
            return;
        m_Disposed = true;
        if (!m_Shared)
            return;
        for (auto& link : m_Shared->Links)
            link.Dispose();
        m_Shared->Links.clear();
        ++m_Shared->TimerGeneration;
    }
} // namespace Engine
