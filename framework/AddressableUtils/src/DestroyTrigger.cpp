/*
 * Ties disposables to the life of a scene object or component. The two detail functions choose the
 * way: a missing target disposes at once, an active component uses its destroy token, and the rest
 * goes into the bag of a DestroyTrigger on the object. The trigger empties its bag in RunDestroy,
 * reached either from the engine's OnDestroy or, for an object not yet activated, from a check
 * that Monitor repeats each frame.
 */
#include "framework/AddressableUtils/DestroyTrigger.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "framework/AddressableUtils/MonoBehaviourExtensions.h"

#include <stdexcept>

namespace Utils
{
    namespace
    {
        // Held by a shared pointer: the engine lets go of a destroyed trigger, and this check
        // still has to dispose its bag.
        Engine::Task<> Monitor(std::shared_ptr<DestroyTrigger> trigger)
        {
            // Waits a frame before the first look, so starting to monitor never runs the
            // destruction within the same call.
            do
            {
                const Engine::Task<> next = Engine::NextFrame();
                co_await next;
            } while (trigger->MonitorStep());
        }
    } // namespace

    Engine::CancellationToken DestroyTrigger::GetCancellationToken()
    {
        // The source is made only when first asked for. If destruction has already run, nobody is
        // left to cancel it later, so it is cancelled on creation.
        if (!*m_CancellationTokenSource)
        {
            *m_CancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
            if (*m_CalledDestroy)
                (*m_CancellationTokenSource)->Cancel();
        }
        return (*m_CancellationTokenSource)->Token();
    }

    void DestroyTrigger::AddDisposableOnDestroy(
        std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable)
    {
        // The bag has been emptied by then, so a late arrival is disposed here instead of being
        // stored.
        if (*m_CalledDestroy)
        {
            if (disposable)
                disposable->Dispose();
            return;
        }
        m_DisposableBag->Add(std::move(disposable));
    }

    void DestroyTrigger::TryStartActivateMonitoring()
    {
        if (*m_IsMonitoring)
            return;
        *m_IsMonitoring = true;
        *m_MonitoredObject = Engine::ObjectRef<Engine::SceneObject>(Owner());
        auto self = std::dynamic_pointer_cast<DestroyTrigger>(weak_from_this().lock());
        if (self)
            Monitor(std::move(self)).Forget();
    }

    bool DestroyTrigger::MonitorStep()
    {
        // Once Awake has run, the engine reports the destruction through OnDestroy and the frame
        // check is no longer needed.
        if (*m_IsActivated)
        {
            *m_IsMonitoring = false;
            return false;
        }
        // The trigger may be gone by itself or together with its object; either counts as
        // destruction.
        if (IsDestroyed() || m_MonitoredObject->Get() == nullptr)
        {
            RunDestroy();
            *m_IsMonitoring = false;
            return false;
        }
        return true;
    }

    void DestroyTrigger::RunDestroy()
    {
        // The flag goes up before anything is cancelled or disposed. A second call then does
        // nothing, and a disposable added by one of the callbacks is disposed at once.
        if (*m_CalledDestroy)
            return;
        *m_CalledDestroy = true;
        if (*m_CancellationTokenSource)
            (*m_CancellationTokenSource)->Cancel();
        m_DisposableBag->Dispose();
    }

    Engine::CancellationRegistration RegisterToToken(
        std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable,
        Engine::CancellationToken cancellationToken)
    {
        if (!cancellationToken.CanBeCanceled())
            throw std::invalid_argument("Require CancellationToken CanBeCanceled");
        // A token cancelled earlier is dealt with here, and the caller gets an empty registration
        // with nothing to withdraw.
        if (cancellationToken.IsCancellationRequested())
        {
            if (disposable)
                disposable->Dispose();
            return {};
        }
        return cancellationToken.Register(
            [state = std::move(disposable)]
            {
                if (state)
                    state->Dispose();
            });
    }

    namespace detail
    {
        void DisposeWithObject(std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable,
                               Engine::SceneObject* object)
        {
            if (Engine::IsNullOrDestroyed(object))
            {
                if (disposable)
                    disposable->Dispose();
                return;
            }
            // One trigger serves the whole object: later disposables join the bag of the one
            // found, in the order they came.
            auto* trigger = object->GetComponent<DestroyTrigger>();
            if (trigger == nullptr)
                trigger = object->AddComponent<DestroyTrigger>();
            // Both tests matter: an object that was active once and is now switched off has an
            // activated trigger and needs no frame check.
            if (!trigger->IsActivated() && !object->ActiveInHierarchy())
                trigger->TryStartActivateMonitoring();
            trigger->AddDisposableOnDestroy(std::move(disposable));
        }

        void DisposeWithComponent(std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable,
                                  Engine::Component* component)
        {
            if (Engine::IsNullOrDestroyed(component))
            {
                if (disposable)
                    disposable->Dispose();
                return;
            }
            // An inactive component falls through to its object's trigger, which can watch for a
            // destruction that the engine does not report.
            if (component->Owner() != nullptr && component->Owner()->ActiveInHierarchy())
            {
                RegisterToToken(std::move(disposable), component->DestroyToken());
                return;
            }
            DisposeWithObject(std::move(disposable), component->Owner());
        }
    } // namespace detail
} // namespace Utils
