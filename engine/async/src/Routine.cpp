/*
 * Runs coroutine routines step by step from the frame loop. Start puts a routine in a record and
 * resumes it at once up to its first wait; from then on the update and end-of-frame steps check
 * whether the wait is over and, if so, advance the record again. A record holds a stack, so that
 * just the innermost of nested routines is resumed. Routines that finish, fail, are stopped or
 * lose their owner pass through End, which destroys the coroutines and then reports the outcome.
 */
#include "engine/async/Routine.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include "FrameScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine
{
    namespace detail
    {
        constexpr double TimeEpsilon = 1e-9;

        struct RoutineRecord
        {
            // The routine and the nested routines it waits for, innermost last.
            std::vector<std::shared_ptr<Routine>> Stack;
            // Weak, so a running routine doesn't keep its owner alive.
            std::weak_ptr<Object> Owner;
            // Compared as an address; OwnerGone follows it only while it holds a lock on Owner.
            Component* OwnerComponent = nullptr;
            bool HasOwner = false;
            uint32_t Deactivations = 0;
            // The frame and times at which the current wait began; Ready measures from them.
            uint64_t WaitFrame = 0;
            double WaitScaled = 0.0;
            double WaitReal = 0.0;
            bool Running = false;
            bool Stopped = false;
            bool Ended = false;
            std::function<void(std::exception_ptr)> OnEnd;
        };

        // The routines of one runtime, in the order they were started.
        class RoutineRunner
        {
        public:
            explicit RoutineRunner(Runtime& runtime) : m_Runtime(runtime)
            {
                m_Hooks.push_back(runtime.AddPhaseHook(
                    FramePhase::Update, [this] { Step(false); }, PhaseOrder::Routines));
                m_Hooks.push_back(runtime.AddPhaseHook(
                    FramePhase::EndOfFrame, [this] { Step(true); }, -50));
            }

            ~RoutineRunner()
            {
                for (auto id : m_Hooks)
                    m_Runtime.RemovePhaseHook(id);
                // Destroying the frames may destroy objects whose hooks stop routines.
                auto records = std::move(m_Records);
                // Left empty so that StopAllOf, called from such a hook, finds no records. OnEnd
                // is not called for routines cut off here.
                m_Records.clear();
                for (auto& record : records)
                {
                    record->Stopped = true;
                    record->Stack.clear();
                }
            }

            static RoutineRunner& Current()
            {
                Runtime* runtime = Runtime::Current();
                if (runtime == nullptr)
                    throw std::logic_error("There is no running runtime to run routines on.");
                return runtime->Extension<RoutineRunner>();
            }

            std::shared_ptr<RoutineRecord> Start(Routine routine, Component* owner,
                                                 std::function<void(std::exception_ptr)> onEnd)
            {
                auto record = std::make_shared<RoutineRecord>();
                record->Stack.push_back(std::make_shared<Routine>(std::move(routine)));
                if (owner != nullptr)
                {
                    record->HasOwner = true;
                    record->Owner = owner->weak_from_this();
                    record->OwnerComponent = owner;
                    record->Deactivations = owner->DeactivationCount();
                }
                record->OnEnd = std::move(onEnd);
                m_Records.push_back(record);
                // The record must be in the list before this: the routine runs right here and may
                // itself stop its owner's routines. It can also have ended before Start returns.
                Advance(*record);
                return record;
            }

            void Stop(RoutineRecord& record)
            {
                if (record.Ended)
                    return;
                // Destroying a coroutine that isn't suspended is undefined behaviour, so a running
                // one is just marked and Advance ends it.
                record.Stopped = true;
                // A routine that stops itself is ended after it suspends.
                if (!record.Running)
                    End(record, nullptr);
            }

            void StopAllOf(const Component* owner)
            {
                // Iterates over a copy, because ending a routine runs destructors and callbacks
                // that may start others and change m_Records.
                for (auto& record : std::vector<std::shared_ptr<RoutineRecord>>(m_Records))
                    if (record->HasOwner && record->OwnerComponent == owner)
                        Stop(*record);
            }

        private:
            bool OwnerGone(const RoutineRecord& record) const
            {
                if (!record.HasOwner)
                    return false;
                auto owner = record.Owner.lock();
                if (!owner || owner->IsDestroyed())
                    return true;
                // A count shows what a flag would miss: an owner deactivated and activated again
                // between two steps has gone from, say, 3 to 4 and loses its routines.
                return record.OwnerComponent->DeactivationCount() != record.Deactivations;
            }

            void End(RoutineRecord& record, std::exception_ptr error)
            {
                if (record.Ended)
                    return;
                // Set before the coroutines are destroyed: their locals' destructors may call Stop
                // on this record, which then returns at once.
                record.Ended = true;
                auto stack = std::move(record.Stack);
                record.Stack.clear();
                stack.clear();
                auto onEnd = std::move(record.OnEnd);
                record.OnEnd = nullptr;
                // A routine run as a task hands its failure to the task instead.
                if (error && !onEnd)
                    Diagnostics::ReportException(error, "a routine");
                if (onEnd)
                    onEnd(error);
            }

            // Resumes the innermost routine until it waits (or the whole stack ends).
            void Advance(RoutineRecord& record)
            {
                while (!record.Ended)
                {
                    std::shared_ptr<Routine> top = record.Stack.back();
                    record.Running = true;
                    top->Handle().resume();
                    record.Running = false;
                    // Checked before the outcome: a routine stopped during its own resume ends
                    // without an error, whatever it did next.
                    if (record.Stopped)
                    {
                        End(record, nullptr);
                        return;
                    }
                    auto& promise = top->Handle().promise();
                    if (top->Handle().done())
                    {
                        if (auto error = promise.Error())
                        {
                            // An error in a nested routine ends the whole stack; the routines
                            // waiting for it are destroyed, not resumed with the exception.
                            End(record, error);
                            return;
                        }
                        // With A waiting for B the stack is [A, B]. When B is done it becomes [A],
                        // and A is resumed in the same call, without losing a frame.
                        record.Stack.pop_back();
                        if (record.Stack.empty())
                        {
                            End(record, nullptr);
                            return;
                        }
                        // The parent goes on at once.
                        record.Stack.back()->Handle().promise().Wait() = RoutineWait{};
                        continue;
                    }
                    RoutineWait& wait = promise.Wait();
                    if (wait.What == RoutineWait::Kind::Nested)
                    {
                        // A missing, invalid or finished nested routine is nothing to wait for, so
                        // the parent is resumed at once.
                        if (!wait.Nested || !wait.Nested->IsValid() || wait.Nested->IsDone())
                        {
                            wait = RoutineWait{};
                            continue;
                        }
                        record.Stack.push_back(wait.Nested);
                        continue;
                    }
                    record.WaitFrame = m_Runtime.FrameCount();
                    record.WaitScaled = m_Runtime.ScaledTime();
                    record.WaitReal = m_Runtime.RealtimeNow();
                    return;
                }
            }

            bool Ready(RoutineRecord& record, bool endOfFrame)
            {
                RoutineWait& wait = record.Stack.back()->Handle().promise().Wait();
                // Has no frame check: a wait begun during the update phase is served at the end of
                // that same frame.
                if (wait.What == RoutineWait::Kind::EndOfFrame)
                    return endOfFrame;
                // Any other wait begun in frame 7 is served in the update step of frame 8 at the
                // earliest, even one of 0 seconds.
                if (endOfFrame || m_Runtime.FrameCount() <= record.WaitFrame)
                    return false;
                switch (wait.What)
                {
                case RoutineWait::Kind::ScaledSeconds:
                    return m_Runtime.ScaledTime() - record.WaitScaled + TimeEpsilon >= wait.Seconds;
                case RoutineWait::Kind::RealSeconds:
                    return m_Runtime.RealtimeNow() - record.WaitReal + TimeEpsilon >= wait.Seconds;
                case RoutineWait::Kind::Until:
                    return !wait.Predicate || wait.Predicate();
                case RoutineWait::Kind::While:
                    return !wait.Predicate || !wait.Predicate();
                case RoutineWait::Kind::Custom:
                    return wait.Custom == nullptr || !wait.Custom->KeepWaiting();
                case RoutineWait::Kind::Task:
                    // An abandoned task will not complete, so it ends the wait as well; the
                    // routine isn't told the outcome here.
                    return !wait.Task || wait.Task->IsDone() || wait.Task->IsAbandoned();
                default:
                    return true;
                }
            }

            void Step(bool endOfFrame)
            {
                // Routines started during the step wait at least for their next frame.
                const size_t count = m_Records.size();
                for (size_t i = 0; i < count && i < m_Records.size(); ++i)
                {
                    // A copy, not a reference: Advance may start routines, and the growing vector
                    // would move its elements.
                    std::shared_ptr<RoutineRecord> record = m_Records[i];
                    if (record->Ended)
                        continue;
                    if (OwnerGone(*record))
                    {
                        Stop(*record);
                        continue;
                    }
                    bool ready = false;
                    try
                    {
                        ready = Ready(*record, endOfFrame);
                    }
                    catch (...)
                    {
                        // The error came from a wait condition; the routine is ended with it and
                        // not resumed to catch it.
                        End(*record, std::current_exception());
                        continue;
                    }
                    if (!ready)
                        continue;
                    record->Stack.back()->Handle().promise().Wait() = RoutineWait{};
                    Advance(*record);
                }
                // Ended records stay in place until here so that the indices of the loop hold.
                m_Records.erase(std::remove_if(m_Records.begin(), m_Records.end(),
                                               [](const auto& record) { return record->Ended; }),
                                m_Records.end());
            }

            Runtime& m_Runtime;
            std::vector<std::shared_ptr<RoutineRecord>> m_Records;
            std::vector<Runtime::HookId> m_Hooks;
        };
    } // namespace detail

    bool RoutineHandle::IsRunning() const
    {
        auto record = m_Record.lock();
        // False as soon as a stop is requested, even while the routine still runs to its next
        // suspension.
        return record && !record->Ended && !record->Stopped;
    }

    RoutineHandle Component::StartRoutine(Routine routine)
    {
        if (!routine.IsValid())
            return {};
        if (IsDestroyed() || Owner() == nullptr || !Owner()->ActiveInHierarchy())
        {
            Log::Get("Engine").Warning("Routine couldn't be started because the object '{}' is inactive.", Name());
            return {};
        }
        // The routine has already run to its first wait when Start returns, so the handle may
        // belong to one that has ended.
        auto record = detail::RoutineRunner::Current().Start(std::move(routine), this, {});
        return RoutineHandle(record);
    }

    void Component::StopRoutine(const RoutineHandle& handle)
    {
        // A handle from another component, or one whose record is already gone, is ignored.
        auto record = handle.Record().lock();
        if (!record || record->OwnerComponent != this)
            return;
        if (auto* runner = Runtime::Current() ? Runtime::Current()->FindExtension<detail::RoutineRunner>() : nullptr)
            runner->Stop(*record);
    }

    void Component::StopAllRoutines()
    {
        if (auto* runner = Runtime::Current() ? Runtime::Current()->FindExtension<detail::RoutineRunner>() : nullptr)
            runner->StopAllOf(this);
    }

    Task<> RunRoutine(Routine routine)
    {
        TaskCompletionSource<> source;
        Task<> task = source.GetTask();
        if (!routine.IsValid())
        {
            source.SetResult();
            return task;
        }
        // With no owner the routine isn't tied to any object's life. If it ends without waiting,
        // the task is complete before it is returned.
        detail::RoutineRunner::Current().Start(std::move(routine), nullptr,
                                               [source](std::exception_ptr error) mutable
                                               {
                                                   if (error)
                                                       source.TrySetException(error);
                                                   else
                                                       source.TrySetResult();
                                               });
        return task;
    }
} // namespace Engine
