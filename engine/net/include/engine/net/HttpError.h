#pragma once

#include "engine/async/OperationCanceled.h"

#include <stdexcept>
#include <string>

namespace Engine::Net
{
    // A transfer that failed below HTTP: refused connection, name lookup, TLS, a dropped
    // connection. A response with any status is not an error.
    class HttpError : public std::runtime_error
    {
    public:
        HttpError(const std::string& message, int transportCode)
            : std::runtime_error(message), m_TransportCode(transportCode)
        {
        }

        // The transport's own error code (libcurl's), for logs.
        int TransportCode() const { return m_TransportCode; }

    private:
        int m_TransportCode;
    };

    // A request that ran out of time: a cancellation whose token was not cancelled.
    class HttpTimeout : public OperationCanceled
    {
    public:
        HttpTimeout() = default;
        bool IsTimeout() const override { return true; }
    };

    // Whether a failure is a time-out (and not a cancellation by a token).
    bool IsTimeout(const std::exception_ptr& error);
} // namespace Engine::Net
