#pragma once

#include "framework/Addressables/IDisposable.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Framework::Addressables
{
    class ILifetimeScope : public IDisposable
    {
    public:
        virtual void Register(std::shared_ptr<IDisposable> disposable) = 0;
    };

    // Collects what a mode holds (handles above all); Dispose gives each back once, in the
    // order they were registered. Registered after that, a disposable is disposed at once.
    // A scope still open when it is destroyed disposes its entries then.
    class CustomLifetimeScope final : public ILifetimeScope
    {
    public:
        CustomLifetimeScope() = default;
        ~CustomLifetimeScope() override;
        CustomLifetimeScope(const CustomLifetimeScope&) = delete;
        CustomLifetimeScope& operator=(const CustomLifetimeScope&) = delete;

        void Register(std::shared_ptr<IDisposable> disposable) override;
        // A second call only logs. An error from one entry stops the walk and reaches the
        // caller; the scope stays disposed with the entries it has not reached.
        void Dispose() override;

        bool IsDisposed() const { return m_Disposed; }
        size_t Count() const { return m_Disposables.size(); }

    private:
        std::vector<std::shared_ptr<IDisposable>> m_Disposables;
        bool m_Disposed = false;
    };

    namespace LifetimeScopeExtensions
    {
        // Files the disposable in the scope (none: nothing) and hands it back.
        template <typename T>
        requires std::is_base_of_v<IDisposable, T> std::shared_ptr<T> LifetimeFor(std::shared_ptr<T> disposable,
                                                                                  ILifetimeScope* scope)
        {
            if (scope != nullptr)
                scope->Register(disposable);
            return disposable;
        }

        template <typename T>
        requires std::is_base_of_v<IDisposable, T> std::shared_ptr<T> LifetimeFor(std::shared_ptr<T> disposable,
                                                                                  ILifetimeScope& scope)
        {
            return LifetimeFor(std::move(disposable), &scope);
        }
    } // namespace LifetimeScopeExtensions
} // namespace Korvel::Framework::Addressables
