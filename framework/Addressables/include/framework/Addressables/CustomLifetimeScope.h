#pragma once

#include "framework/Addressables/IAddressableHandle.h"

#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Framework::Addressables
{
    // Collects handles whose assets go together; Dispose() (or the scope's end) disposes each
    // of them once.
    class CustomLifetimeScope
    {
    public:
        CustomLifetimeScope() = default;
        ~CustomLifetimeScope() { Dispose(); }
        CustomLifetimeScope(const CustomLifetimeScope&) = delete;
        CustomLifetimeScope& operator=(const CustomLifetimeScope&) = delete;

        void Add(std::shared_ptr<IAddressableHandle<>> disposable)
        {
            if (disposable)
                m_Disposables.push_back(std::move(disposable));
        }

        void Dispose()
        {
            std::vector<std::shared_ptr<IAddressableHandle<>>> disposables = std::move(m_Disposables);
            m_Disposables.clear();
            for (const auto& disposable : disposables)
                disposable->Dispose();
        }

        size_t Count() const { return m_Disposables.size(); }

    private:
        std::vector<std::shared_ptr<IAddressableHandle<>>> m_Disposables;
    };

    namespace LifetimeScopeExtensions
    {
        // Files the handle in the scope, so that disposing the scope releases the asset.
        template <typename T>
        std::shared_ptr<IAddressableHandle<T>> LifetimeFor(std::shared_ptr<IAddressableHandle<T>> handle,
                                                           CustomLifetimeScope& scope)
        {
            scope.Add(handle);
            return handle;
        }
    } // namespace LifetimeScopeExtensions
} // namespace Korvel::Framework::Addressables
