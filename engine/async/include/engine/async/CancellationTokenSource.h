#pragma once

#include "engine/async/CancellationToken.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine
{
    // Owns a cancellation and hands out its tokens. Not copyable; destroying it disposes
    // it (it does not cancel).
    class CancellationTokenSource
    {
    public:
        CancellationTokenSource();
        ~CancellationTokenSource();
        CancellationTokenSource(CancellationTokenSource&& other) noexcept;
        CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
        CancellationTokenSource(const CancellationTokenSource&) = delete;
        CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

        // A source cancelled when any of the tokens is (already cancelled when one is).
        static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);
        template <typename... Tokens>
        static CancellationTokenSource Linked(const CancellationToken& first, const Tokens&... rest)
        {
            return Linked({first, rest...});
        }

        // Throws std::logic_error after Dispose.
        CancellationToken Token() const;
        bool IsCancellationRequested() const;

        // Runs the registered callbacks synchronously, in registration order; does nothing
        // the second time. Throws std::logic_error after Dispose.
        void Cancel();
        // Cancels once `seconds` of real time have passed (checked at the update phase of
        // the current runtime); a later call replaces the earlier delay.
        void CancelAfter(double seconds);

        // Drops the links to other tokens and any pending CancelAfter. Tokens already
        // handed out keep their state.
        void Dispose();
        bool IsDisposed() const { return m_Disposed; }

    private:
        struct Shared;
        std::shared_ptr<Shared> m_Shared;
        bool m_Disposed = false;
    };
} // namespace Engine
