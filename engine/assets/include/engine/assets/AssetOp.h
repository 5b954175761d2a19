#pragma once

#include "engine/async/Task.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
    enum class AssetStatus
    {
        None,
        Pending,
        Succeeded,
        Failed,
    };

    namespace detail
    {
        struct AssetOpState
        {
            std::string Key;
            std::string Address;
            AssetStatus Status = AssetStatus::Pending;
            std::shared_ptr<Object> Result;
            std::string Error;

            // The catalogue that runs it (its serial) and the frame it completes at.
            uint64_t CatalogSerial = 0;
            uint64_t ReadyFrame = 0;
            // Counted as a user of the asset until released.
            bool HoldsUser = false;
            bool Released = false;
            // Resources loads: the asset stays for the run and no user is counted.
            bool Pinned = false;

            std::function<bool(const Object&)> Accepts;
            std::vector<std::function<void()>> Callbacks;
            Task<> Done;
        };
    } // namespace detail

    // A load started through the catalogue: valid, done, status, result, error, a
    // completion callback, co_await (yields the result) and WaitForCompletion. Copies
    // share the operation. Each operation that succeeds counts as one user of its asset
    // until Catalog::Release(op).
    class AssetOpBase
    {
    public:
        AssetOpBase() = default;
        explicit AssetOpBase(std::shared_ptr<detail::AssetOpState> state) : m_State(std::move(state)) {}

        bool IsValid() const { return m_State != nullptr; }
        bool IsDone() const { return m_State && m_State->Status != AssetStatus::Pending; }
        AssetStatus Status() const { return m_State ? m_State->Status : AssetStatus::None; }
        bool Succeeded() const { return Status() == AssetStatus::Succeeded; }
        const std::string& Key() const;
        const std::string& Error() const;
        std::shared_ptr<Object> ResultObject() const { return m_State ? m_State->Result : nullptr; }
        float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }

        // Runs at completion (at once when already done).
        void OnCompleted(std::function<void()> callback) const;
        // Ends at completion, successful or not; at once for an invalid operation.
        Task<> Completion() const;
        // Completes a pending operation now, through the current catalogue.
        void Complete() const;

        const std::shared_ptr<detail::AssetOpState>& State() const { return m_State; }
        friend bool operator==(const AssetOpBase& a, const AssetOpBase& b) { return a.m_State == b.m_State; }

    protected:
        std::shared_ptr<detail::AssetOpState> m_State;
    };

    template <typename T = Object> class AssetOp : public AssetOpBase
    {
    public:
        using AssetOpBase::AssetOpBase;

        // The loaded asset as a T; null while pending or after a failure.
        std::shared_ptr<T> Result() const { return std::dynamic_pointer_cast<T>(ResultObject()); }

        std::shared_ptr<T> WaitForCompletion() const
        {
            Complete();
            return Result();
        }

        auto operator co_await() const
        {
            using Inner = decltype(std::declval<const Task<>&>().operator co_await());
            struct Awaiter
            {
                AssetOp Op;
                Inner Wait;
                bool await_ready() { return Wait.await_ready(); }
                void await_suspend(std::coroutine_handle<> handle) { Wait.await_suspend(handle); }
                std::shared_ptr<T> await_resume()
                {
                    Wait.await_resume();
                    return Op.Result();
                }
            };
            Task<> done = Completion();
            return Awaiter{*this, done.operator co_await()};
        }
    };
} // namespace Engine
