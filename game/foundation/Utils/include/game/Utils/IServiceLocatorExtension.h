#pragma once

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/Core/ILocator.h"

namespace Scripts::Runtime::Utils::IServiceLocatorExtension
{
    // The service filed under T, waiting frame by frame for one that registers late (a scene
    // root's service after its scene has loaded). The first lookup happens inside the call,
    // so a registered service comes back without a frame's wait, even with a cancelled token.
    // Each later lookup runs at an update step, before the token is tested: a cancelled token
    // ends the wait with null at the first lookup that still finds nothing, without an error.
    // An error of the locator's Get ends the task with that error. No time-out.
    //
    // The locator must outlive the wait (the game's locator lives as long as its context).
    template <typename T, typename TDependencyBase>
    Engine::Task<Korvel::Framework::Core::LocatorPointer<T>> GetAsync(
        const Korvel::Framework::Core::ILocator<TDependencyBase>& locator, Engine::CancellationToken cancellationToken)
    {
        while (true)
        {
            auto service = locator.template Get<T>();
            if (service != nullptr)
                co_return service;
            if (cancellationToken.IsCancellationRequested())
                co_return nullptr;
            co_await Engine::NextFrame();
        }
    }
} // namespace Scripts::Runtime::Utils::IServiceLocatorExtension
