#pragma once

#include "engine/async/Task.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine
{
    // Completes with the index of the first task to complete (the first one in the
    // given order when some have already completed). The winner's outcome is not
    // passed on: read it from the task. Throws std::invalid_argument for an empty list.
    template <typename T> Task<size_t> WhenAny(std::vector<Task<T>> tasks)
    {
        if (tasks.empty())
            throw std::invalid_argument("The tasks argument contains no tasks.");
        for (size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i].IsCompleted())
                return Task<size_t>::FromResult(i);

        struct Shared
        {
            std::shared_ptr<detail::TaskState<size_t>> Result = std::make_shared<detail::TaskState<size_t>>();
            size_t Abandoned = 0;
            size_t Count = 0;
        };
        auto shared = std::make_shared<Shared>();
        shared->Count = tasks.size();
        for (size_t i = 0; i < tasks.size(); ++i)
        {
            tasks[i].GetState()->AddCallback(
                [shared, i]
                {
                    if (shared->Result->IsDone() || shared->Result->IsAbandoned())
                        return;
                    shared->Result->Value.emplace(i);
                    shared->Result->SetSucceeded();
                    shared->Result->Fire();
                },
                [shared]
                {
                    if (++shared->Abandoned == shared->Count && !shared->Result->IsDone())
                        shared->Result->Abandon();
                });
        }
        return Task<size_t>(shared->Result);
    }

    template <typename... Ts> Task<size_t> WhenAny(Task<Ts>... tasks) requires(std::is_same_v<Ts, void>&&...)
    {
        return WhenAny(std::vector<Task<>>{std::move(tasks)...});
    }
} // namespace Engine
