#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/Addressables/IDisposable.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Addressables
{
    template <typename T = void> class IAddressableHandle;

    // One shared load of an asset; every holder disposes it once.
    template <> class IAddressableHandle<void> : public IDisposable
    {
    public:
        // The key the asset is loaded under (also after disposal).
        virtual const std::string& RuntimeKey() const = 0;
        // The handle holds a live load.
        virtual bool IsValid() const = 0;
        // The asset is loaded and can be read.
        virtual bool Loaded() const = 0;
    };

    template <typename T> class IAddressableHandle : public IAddressableHandle<void>
    {
    public:
        // Null until loaded.
        virtual std::shared_ptr<T> TypedAsset() const = 0;
        // The asset once loaded; std::runtime_error "Failed to load asset: ..." when the load
        // fails, OperationCanceled when the token is cancelled first (which ends only this
        // wait), std::logic_error on a disposed handle.
        virtual Engine::Task<std::shared_ptr<T>> WaitAsync(Engine::CancellationToken token = {}) = 0;
    };
} // namespace Korvel::Framework::Addressables
