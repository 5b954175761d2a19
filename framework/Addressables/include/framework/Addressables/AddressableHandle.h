#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/Catalog.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/runtime/Time.h"
#include "framework/Addressables/IAddressableHandle.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Addressables
{
    namespace detail
    {
        void RemoveFromCache(const IAddressableHandle<>* handle);
    }

    // The shared handle of one catalogue asset: the load starts with the first holder and the
    // asset goes back to the catalogue when the last holder disposes.
    template <typename T> class AddressableHandle final : public IAddressableHandle<T>
    {
    public:
        explicit AddressableHandle(std::string key) : m_Key(std::move(key)) {}
        ~AddressableHandle() override
        {
            if (m_Operation.IsValid() && !m_Disposed)
                ReleaseOperation();
        }
        AddressableHandle(const AddressableHandle&) = delete;
        AddressableHandle& operator=(const AddressableHandle&) = delete;

        const std::string& RuntimeKey() const override { return m_Key; }
        bool IsValid() const override { return !m_Disposed && m_Operation.IsValid() && m_Catalog == CurrentCatalog(); }
        bool Loaded() const override { return IsValid() && m_Operation.IsDone() && m_Operation.Succeeded(); }
        std::shared_ptr<T> TypedAsset() const override { return Loaded() ? m_Operation.Result() : nullptr; }
        int RefCount() const { return m_RefCount; }

        // Takes one holder and starts the load when it has not started.
        void AddRef()
        {
            if (m_Disposed)
                throw std::logic_error("Cannot access a disposed object. Object name: 'AddressableHandle'.");
            ++m_RefCount;
            if (!m_Operation.IsValid())
            {
                m_Catalog = &Engine::Catalog::Current();
                m_Operation = m_Catalog->LoadAsync<T>(m_Key);
            }
        }

        Engine::Task<std::shared_ptr<T>> WaitAsync(Engine::CancellationToken token = {}) override
        {
            if (m_Disposed)
                throw std::logic_error("Cannot access a disposed object. Object name: 'AddressableHandle'.");
            // The operation is kept by value, so the wait does not depend on this handle.
            const Engine::AssetOp<T> operation = m_Operation;
            const std::string key = m_Key;
            token.ThrowIfCancellationRequested();
            if (!operation.IsDone())
            {
                const int64_t began = Engine::Time::FrameCount();
                try
                {
                    co_await operation.Completion().WithCancellation(token);
                }
                catch (const Engine::OperationCanceled&)
                {
                    // Raised below, once the frame has reached its update phase.
                }
                // The waiter goes on at the update phase, as loads' waiters always have.
                co_await Engine::NextUpdateAfter(began);
            }
            token.ThrowIfCancellationRequested();
            if (!operation.Succeeded())
                throw std::runtime_error("The asset '" + key + "' could not be loaded: " + operation.Error());
            co_return operation.Result();
        }

        void Dispose() override
        {
            if (m_Disposed || m_RefCount <= 0)
                return;
            if (--m_RefCount > 0)
                return;
            m_Disposed = true;
            ReleaseOperation();
            detail::RemoveFromCache(this);
        }

    private:
        static const Engine::Catalog* CurrentCatalog()
        {
            try
            {
                return &Engine::Catalog::Current();
            }
            catch (const std::logic_error&)
            {
                return nullptr;
            }
        }
        void ReleaseOperation()
        {
            if (m_Catalog != nullptr && m_Catalog == CurrentCatalog())
                m_Catalog->Release(m_Operation);
        }

        std::string m_Key;
        Engine::AssetOp<T> m_Operation;
        Engine::Catalog* m_Catalog = nullptr;
        int m_RefCount = 0;
        bool m_Disposed = false;
    };
} // namespace Korvel::Framework::Addressables
