#pragma once

#include "engine/async/CancellationToken.h"

#include <stdexcept>

namespace Engine
{
    // The cancellation error: what a cancelled wait or task raises to its awaiter. It is
    // distinct from every failure (a task ending with it is canceled, not faulted).
    class OperationCanceled : public std::runtime_error
    {
    public:
        OperationCanceled() : std::runtime_error("The operation was canceled.") {}
        explicit OperationCanceled(CancellationToken token)
            : std::runtime_error("The operation was canceled."), m_Token(std::move(token))
        {
        }

        const CancellationToken& Token() const { return m_Token; }

        // A time-out also ends as a cancellation, with the caller's token untouched.
        virtual bool IsTimeout() const { return false; }

    private:
        CancellationToken m_Token;
    };
} // namespace Engine
