#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/Catalog.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/runtime/Time.h"
#include "framework/Addressables/IAddressableHandle.h"
#include "framework/Addressables/IAddressableLoader.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Addressables
{
    namespace detail
    {
        // By key: whatever handle the cache holds under the handle's key goes.
        void RemoveFromCache(const IAddressableHandle<>* handle);
        // Only when the cache holds this very handle.
        void Uncache(const IAddressableHandle<>* handle);
        void LogReleaseError(const std::exception& error);
        [[noreturn]] void ThrowDisposed();
    } // namespace detail

    // The shared handle of one catalogue asset. Each holder takes one reference (AddRef) and
    // disposes once; the load starts with the first holder, and the asset goes back to the
    // catalogue at the last holder's Dispose (at the load's end when it is still running).
    // Waits take and drop no reference, so a cancelled or failed wait never costs another
    // holder its asset. A handle nobody took a reference on goes at its first Dispose.
    // Loads and releases run on the main thread; the count and the one disposal are atomic.
    template <typename T>
    class AddressableHandle final : public IAddressableHandle<T>,
                                    public std::enable_shared_from_this<AddressableHandle<T>>
    {
    public:
        enum class AssetLoadingState : uint8_t
        {
            NotLoaded = 0,
            Failed = 1,
            Loaded = 2,
            Loading = 3,
        };

        explicit AddressableHandle(std::string key, std::shared_ptr<IAddressableLoader> loader = nullptr)
            : m_Key(std::move(key)), m_Loader(loader ? std::move(loader) : DefaultAddressableLoader::Instance())
        {
        }
        ~AddressableHandle() override
        {
            // A handle dropped without its last Dispose still gives its user back.
            if (!m_Disposed && m_OpHandleSet)
                ReleaseOperation();
        }
        AddressableHandle(const AddressableHandle&) = delete;
        AddressableHandle& operator=(const AddressableHandle&) = delete;

        const std::string& RuntimeKey() const override { return m_Key; }
        bool IsValid() const override
        {
            return !m_Disposed && m_OpHandleSet && m_Operation.IsValid() &&
                   DefaultAddressableLoader::IsLive(m_Operation);
        }
        bool Loaded() const override { return IsValid() && m_Operation.IsDone() && m_Operation.Succeeded(); }
        std::shared_ptr<T> TypedAsset() const override { return Loaded() ? m_Operation.Result() : nullptr; }

        int32_t RefCount() const { return m_RefCount.load(); }
        bool IsDisposed() const { return m_Disposed; }
        AssetLoadingState LoadingState() const
        {
            if (m_State == AssetLoadingState::Loading && m_Operation.IsDone())
                return m_Operation.Succeeded() ? AssetLoadingState::Loaded : AssetLoadingState::Failed;
            return m_State;
        }

        // One more holder; std::logic_error once disposed.
        void AddRef()
        {
            if (m_Disposed)
                detail::ThrowDisposed();
            m_RefCount.fetch_add(1);
        }

        // Starts the load unless one has started; a failed handle starts none.
        void StartLoad()
        {
            if (m_Disposed)
                detail::ThrowDisposed();
            if (m_Key.empty())
                throw std::logic_error("AddressableHandle has no key");
            if (m_State != AssetLoadingState::NotLoaded)
                return;
            m_Operation = Engine::AssetOp<T>(m_Loader->Load(m_Key, &StartTyped).State());
            m_OpHandleSet = true;
            m_State = AssetLoadingState::Loading;
            const std::weak_ptr<AddressableHandle> self = this->weak_from_this();
            m_Operation.OnCompleted(
                [self]
                {
                    if (const auto handle = self.lock())
                        handle->OnLoadEnded();
                });
        }

        // The load (started when it has not), waited for; see WaitAsync.
        Engine::Task<std::shared_ptr<T>> LoadAssetAsync(Engine::CancellationToken cancellationToken = {})
        {
            if (cancellationToken.IsCancellationRequested())
                return Engine::Task<std::shared_ptr<T>>::FromCanceled(cancellationToken);
            try
            {
                StartLoad();
                if (m_State == AssetLoadingState::Loaded && !Loaded())
                {
                    m_State = AssetLoadingState::Failed;
                    throw std::logic_error(std::string("Invalid state Loaded returned false but state is Loaded ") +
                                           "(OpValid:" + (m_Operation.IsValid() ? "True" : "False") + " " +
                                           "Disposed:" + (m_Disposed ? "True" : "False") + ")");
                }
            }
            catch (...)
            {
                return Engine::Task<std::shared_ptr<T>>::FromException(std::current_exception());
            }
            return AwaitLoad(m_Operation, cancellationToken);
        }

        Engine::Task<std::shared_ptr<T>> WaitAsync(Engine::CancellationToken token = {}) override
        {
            if (m_Disposed)
            {
                try
                {
                    detail::ThrowDisposed();
                }
                catch (...)
                {
                    return Engine::Task<std::shared_ptr<T>>::FromException(std::current_exception());
                }
            }
            // A cancelled token ends the wait even when the asset is there.
            if (token.IsCancellationRequested())
                return Engine::Task<std::shared_ptr<T>>::FromCanceled(token);
            if (Loaded())
                return Engine::Task<std::shared_ptr<T>>::FromResult(TypedAsset());
            return LoadAssetAsync(token);
        }

        void Dispose() override
        {
            if (m_Disposed)
                return;
            if (m_RefCount.fetch_sub(1) - 1 > 0)
                return;
            int32_t expected = 0;
            if (!m_DisposalState.compare_exchange_strong(expected, 1))
                return;
            m_Disposed = true;
            if (m_OpHandleSet)
            {
                if (m_Operation.IsValid())
                    ReleaseOperation();
                m_OpHandleSet = false;
            }
            // Last: the cache may hold the only other owner of this handle.
            detail::RemoveFromCache(this);
        }

    private:
        static Engine::AssetOpBase StartTyped(const std::string& key)
        {
            return Engine::Catalog::Current().LoadAsync<T>(key);
        }

        // The operation and token by value: the handle may be gone before the load ends.
        static Engine::Task<std::shared_ptr<T>> AwaitLoad(Engine::AssetOp<T> operation, Engine::CancellationToken token)
        {
            if (!operation.IsDone())
            {
                const int64_t began = Engine::Time::FrameCount();
                try
                {
                    const Engine::Task<> completion = operation.Completion().WithCancellation(token);
                    co_await completion;
                }
                catch (const Engine::OperationCanceled&)
                {
                    // Raised below, once the frame has reached its update phase.
                }
                // The waiter goes on at the update phase, as loads' waiters always have.
                const Engine::Task<> update = Engine::NextUpdateAfter(began);
                co_await update;
            }
            token.ThrowIfCancellationRequested();
            if (!operation.Succeeded())
                throw std::runtime_error("Failed to load asset: " + operation.Error());
            co_return operation.Result();
        }

        void OnLoadEnded()
        {
            if (m_Operation.Succeeded())
            {
                m_State = AssetLoadingState::Loaded;
                return;
            }
            // The next request for the key loads afresh; the holders keep this failed handle.
            m_State = AssetLoadingState::Failed;
            detail::Uncache(this);
        }

        void ReleaseOperation()
        {
            const std::shared_ptr<IAddressableLoader> loader = m_Loader;
            const Engine::AssetOpBase operation = m_Operation;
            if (operation.IsDone())
            {
                Release(*loader, operation);
                return;
            }
            // The state by a weak pointer: its own callback list must not keep it alive.
            const std::weak_ptr<Engine::detail::AssetOpState> state = operation.State();
            operation.OnCompleted(
                [loader, state]
                {
                    if (auto live = state.lock())
                        Release(*loader, Engine::AssetOpBase(std::move(live)));
                });
        }

        static void Release(IAddressableLoader& loader, const Engine::AssetOpBase& operation)
        {
            try
            {
                loader.Release(operation);
            }
            catch (const std::exception& error)
            {
                detail::LogReleaseError(error);
            }
        }

        const std::string m_Key;
        const std::shared_ptr<IAddressableLoader> m_Loader;
        Engine::AssetOp<T> m_Operation;
        bool m_OpHandleSet = false;
        std::atomic<int32_t> m_RefCount{0};
        std::atomic<bool> m_Disposed{false};
        std::atomic<int32_t> m_DisposalState{0};
        AssetLoadingState m_State = AssetLoadingState::NotLoaded;
    };
} // namespace Korvel::Framework::Addressables
