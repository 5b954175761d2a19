/*
 * Hands the exception of a failed backend call, together with the policy chosen for it, to an
 * implementation that answers with a resolution; the answer is a task, so reaching it may involve
 * waiting.
 */
#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Backend/BackendHttpErrorPolicy.h"

#include <exception>

namespace Scripts::Runtime::Backend
{
    // Decides how a failed backend call ends.
    class IBackendHttpErrorResolver
    {
    public:
        virtual ~IBackendHttpErrorResolver() = default;
        virtual Engine::Task<BackendHttpErrorResolution> ResolveAsync(std::exception_ptr error,
                                                                      BackendHttpErrorPolicy policy,
                                                                      Engine::CancellationToken cancellationToken) = 0;
    };
} // namespace Scripts::Runtime::Backend
