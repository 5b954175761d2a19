/*
 * Joins several tasks into one whose outcome is settled once, when the last of them ends. WhenAll
 * counts the pending tasks and hooks a callback on each; the callback that brings the count to
 * zero calls Finish, which reads the outcomes in list order. The shared state is owned by those
 * callbacks, so the join goes on even if the caller drops the returned task.
 */
#pragma once

#include "engine/async/Task.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine
{
    namespace detail
    {
        template <typename T> struct WhenAllState
        {
            std::vector<Task<T>> Tasks;
            std::shared_ptr<TaskState<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>>> Result;
            size_t Remaining = 0;

            void Finish()
            {
                // The first failure in the given order wins; otherwise a cancellation.
                std::exception_ptr canceled;
                for (auto& task : Tasks)
                {
                    // Reading the error marks it observed. The return at the first fault leaves
                    // the errors of later tasks unread.
                    auto error = task.Exception();
                    if (!error)
                        continue;
                    if (task.IsFaulted())
                    {
                        Result->SetError(error);
                        Result->Fire();
                        return;
                    }
                    // The scan goes on past a cancellation because a later fault outranks it:
                    // canceled, then faulted, ends faulted.
                    if (!canceled)
                        canceled = error;
                }
                if (canceled)
                {
                    Result->SetError(canceled);
                    Result->Fire();
                    return;
                }
                if constexpr (!std::is_void_v<T>)
                {
                    std::vector<T> values;
                    values.reserve(Tasks.size());
                    // Result() copies a copyable value, but moves a move-only one out of the
                    // source task.
                    for (auto& task : Tasks)
                        values.push_back(task.Result());
                    Result->Value.emplace(std::move(values));
                }
                Result->SetSucceeded();
                Result->Fire();
            }
        };
    } // namespace detail

    // Completes when every task has completed: faulted with the first failure (in the
    // given order) if any failed, otherwise canceled if any was canceled, otherwise with
    // the values in the given order. An empty list completes at once.
    template <typename T>
    Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(std::vector<Task<T>> tasks)
    {
        using Out = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
        auto shared = std::make_shared<detail::WhenAllState<T>>();
        shared->Tasks = std::move(tasks);
        shared->Result = std::make_shared<detail::TaskState<Out>>();
        auto result = Task<Out>(shared->Result);

        // Counted in full before any callback is added, so none can reach zero early. A task
        // listed twice counts twice and gets two callbacks.
        for (auto& task : shared->Tasks)
            if (task.IsPending())
                ++shared->Remaining;
        if (shared->Remaining == 0)
        {
            shared->Finish();
            return result;
        }
        for (auto& task : shared->Tasks)
        {
            // AddCallback would run at once on a finished task and take away a count it never
            // added: with one done and two pending, 2 would drop to 1 and Finish would run one
            // task too soon.
            if (!task.IsPending())
                continue;
            task.GetState()->AddCallback(
                [shared]
                {
                    if (--shared->Remaining == 0 && !shared->Result->IsDone())
                        shared->Finish();
                },
                [shared]
                {
                    // An abandoned task never lowers the count, so the result is abandoned too.
                    if (!shared->Result->IsDone())
                        shared->Result->Abandon();
                });
        }
        return result;
    }

    // The constraint keeps a single vector argument on the overload above.
    template <typename... Ts>
    requires(std::is_same_v<Ts, Task<>>&&...) Task<> WhenAll(Ts... tasks)
    {
        return WhenAll(std::vector<Task<>>{std::move(tasks)...});
    }
} // namespace Engine
