/*
 * Holds the outcome of a task together with the work waiting for it. The setters record status and
 * error, while Fire runs the waiting coroutines and callbacks, so an outcome has to be set before
 * Fire is called. Abandon is the other ending: it destroys the waiting coroutines instead of
 * resuming them. A failure nobody observed goes to UnobservedErrors, from Forget, SetError or the
 * destructor. PostResume hands a coroutine to the main thread through MainThread::Post.
 */
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/core/Diagnostics.h"

#include "FrameScheduler.h"

namespace Engine::detail
{
    TaskStateBase::~TaskStateBase()
    {
        if (m_Status == Status::Faulted && !m_Observed)
            UnobservedErrors::Report(m_Error);
    }

    // Completion is not checked here, unlike in AddCallback: a handle added after Fire would sit
    // in the list unresumed, so the caller has to test for completion first.
    void TaskStateBase::AddContinuation(std::coroutine_handle<> handle)
    {
        if (m_Abandoned)
        {
            // Nothing will ever resume it.
            handle.destroy();
            return;
        }
        m_Continuations.push_back(Continuation{handle, {}, {}});
    }

    void TaskStateBase::AddCallback(std::function<void()> onComplete, std::function<void()> onAbandon)
    {
        if (m_Abandoned)
        {
            if (onAbandon)
                onAbandon();
            return;
        }
        if (IsDone())
        {
            if (onComplete)
                onComplete();
            return;
        }
        m_Continuations.push_back(Continuation{{}, std::move(onComplete), std::move(onAbandon)});
    }

    void TaskStateBase::SetSucceeded()
    {
        m_Status = Status::Succeeded;
    }

    void TaskStateBase::SetError(std::exception_ptr error)
    {
        m_Error = std::move(error);
        m_Status = Status::Faulted;
        try
        {
            // Rethrowing is how the type inside an exception_ptr is learned; OperationCanceled
            // turns the fault into a cancellation, which is not reported as unobserved.
            std::rethrow_exception(m_Error);
        }
        catch (const OperationCanceled&)
        {
            m_Status = Status::Canceled;
        }
        catch (...)
        {
        }
        if (m_Status == Status::Faulted && m_Forgotten)
        {
            // Marked before reporting so the destructor does not report the same error again.
            m_Observed = true;
            UnobservedErrors::Report(m_Error);
        }
    }

    void TaskStateBase::Fire()
    {
        // The list is taken first: a continuation may drop the last reference to this state.
        auto continuations = std::move(m_Continuations);
        m_Continuations.clear();
        for (auto& continuation : continuations)
        {
            if (continuation.Handle)
            {
                continuation.Handle.resume();
                continue;
            }
            if (!continuation.OnComplete)
                continue;
            // Caught per callback, so one that throws does not keep the later ones from running.
            try
            {
                continuation.OnComplete();
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(), "a task continuation");
            }
        }
    }

    void TaskStateBase::Abandon()
    {
        if (IsDone() || m_Abandoned)
            return;
        // Set before the list is walked, so a waiter added by an OnAbandon callback is dropped at
        // once rather than stored.
        m_Abandoned = true;
        auto continuations = std::move(m_Continuations);
        m_Continuations.clear();
        for (auto& continuation : continuations)
        {
            if (continuation.Handle)
                continuation.Handle.destroy();
            else if (continuation.OnAbandon)
                continuation.OnAbandon();
        }
    }

    void TaskStateBase::Forget()
    {
        m_Forgotten = true;
        if (m_Status == Status::Faulted && !m_Observed)
        {
            m_Observed = true;
            UnobservedErrors::Report(m_Error);
        }
    }

    namespace
    {
        struct OwnedHandle
        {
            std::coroutine_handle<> Handle;
            explicit OwnedHandle(std::coroutine_handle<> handle) : Handle(handle) {}
            OwnedHandle(const OwnedHandle&) = delete;
            OwnedHandle& operator=(const OwnedHandle&) = delete;
            ~OwnedHandle()
            {
                // Posted work dropped without running: the coroutine will never resume.
                if (Handle)
                    Handle.destroy();
            }
        };
    } // namespace

    void PostResume(std::coroutine_handle<> handle)
    {
        EnsureScheduler();
        auto owned = std::make_shared<OwnedHandle>(handle);
        MainThread::Post(
            [owned]
            {
                // Emptied before resuming: the coroutine may run to its end and free its frame,
                // and the destructor would then destroy it a second time.
                std::coroutine_handle<> resumed = std::exchange(owned->Handle, {});
                resumed.resume();
            });
    }
} // namespace Engine::detail
