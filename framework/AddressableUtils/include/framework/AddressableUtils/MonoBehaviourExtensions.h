#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Addressables/IDisposable.h"

#include <memory>
#include <type_traits>

namespace Utils
{
    namespace detail
    {
        void DisposeWithObject(std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable,
                               Engine::SceneObject* object);
        void DisposeWithComponent(std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable,
                                  Engine::Component* component);
    } // namespace detail

    // Disposes the disposable once the token is cancelled (at once when it is). The
    // registration keeps the disposable alive until then. std::invalid_argument "Require
    // CancellationToken CanBeCanceled" for a token that never is.
    Engine::CancellationRegistration RegisterToToken(
        std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable,
        Engine::CancellationToken cancellationToken);

    // Ties the disposable to the object: it is disposed when the object is destroyed (through
    // the object's DestroyTrigger), at once when there is no object or it is gone.
    template <typename T>
    requires std::is_base_of_v<Korvel::Framework::Addressables::IDisposable, T> std::shared_ptr<T> AddTo(
        std::shared_ptr<T> disposable, Engine::SceneObject* object)
    {
        detail::DisposeWithObject(disposable, object);
        return disposable;
    }

    // Ties the disposable to the component: an active component's destroy token, otherwise
    // its object's DestroyTrigger; at once when there is no component or it is gone.
    template <typename T>
    requires std::is_base_of_v<Korvel::Framework::Addressables::IDisposable, T> std::shared_ptr<T> LifetimeFor(
        std::shared_ptr<T> disposable, Engine::Component* component)
    {
        detail::DisposeWithComponent(disposable, component);
        return disposable;
    }
} // namespace Utils
