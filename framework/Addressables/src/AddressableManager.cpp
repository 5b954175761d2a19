/*
 * Holds one process-wide table from asset key to shared handle, behind a mutex, plus the default
 * loader, which gives an operation back only to the catalogue it came from. Each call takes the
 * lock for itself, so the table may change between a Find and a following TryAdd. A handle that
 * leaves the table is moved into a local declared before the lock guard, so its destructor runs
 * after the mutex is free.
 */
#include "framework/Addressables/AddressableManager.h"

#include "engine/runtime/Runtime.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <map>
#include <mutex>

namespace Korvel::Framework::Addressables
{
    namespace
    {
        struct Cache
        {
            std::mutex Lock;
            // The table owns a reference to each handle, so an entry keeps its handle alive until
            // it is removed, replaced or reset.
            std::map<std::string, std::shared_ptr<IAddressableHandle<>>, std::less<>> Handles;
        };

        // Built on first use, so callers don't depend on the order in which static objects are
        // initialised.
        Cache& TheCache()
        {
            static Cache cache;
            return cache;
        }
    } // namespace

    namespace detail
    {
        // Removes by key, whichever handle is stored there; Uncache removes only the handle
        // itself.
        void RemoveFromCache(const IAddressableHandle<>* handle)
        {
            AddressableManager::RemoveFromCache(handle);
        }

        void Uncache(const IAddressableHandle<>* handle)
        {
            AddressableManager::RemoveIfCached(handle);
        }

        void LogReleaseError(const std::exception& error)
        {
            Logging::LoggingConfiguration::GetLogger<AddressableManager>().Error("Error releasing asset: {}",
                                                                                 error.what());
        }

        void ThrowDisposed()
        {
            throw std::logic_error("Cannot access a disposed object. Object name: 'AddressableHandle'.");
        }
    } // namespace detail

    const std::shared_ptr<IAddressableLoader>& DefaultAddressableLoader::Instance()
    {
        static const std::shared_ptr<IAddressableLoader> instance = std::make_shared<DefaultAddressableLoader>();
        return instance;
    }

    // False without a runtime, a valid operation or a catalogue. The serials must match: an
    // operation started by catalogue 3 is not live while catalogue 4 runs.
    bool DefaultAddressableLoader::IsLive(const Engine::AssetOpBase& operation)
    {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr || !operation.IsValid())
            return false;
        const auto* catalog = runtime->FindExtension<Engine::Catalog>();
        return catalog != nullptr && catalog->Serial() == operation.State()->CatalogSerial;
    }

    void DefaultAddressableLoader::Release(const Engine::AssetOpBase& operation)
    {
        // The runtime (and its catalogue with every load) may be gone already.
        if (IsLive(operation))
            Engine::Catalog::Current().Release(operation);
    }

    // The pointer is copied under the lock, so the result stays usable even if the entry is
    // removed right afterwards. It adds no holder.
    std::shared_ptr<IAddressableHandle<>> AddressableManager::Find(const std::string& key)
    {
        Cache& cache = TheCache();
        const std::lock_guard lock(cache.Lock);
        const auto found = cache.Handles.find(key);
        return found != cache.Handles.end() ? found->second : nullptr;
    }

    std::shared_ptr<IAddressableHandle<>> AddressableManager::Cached(const std::string& key)
    {
        return Find(key);
    }

    // A free key takes the handle and an invalid entry is replaced. A valid entry stays, and the
    // new handle remains uncached.
    void AddressableManager::TryAdd(const std::string& key, std::shared_ptr<IAddressableHandle<>> handle)
    {
        std::shared_ptr<IAddressableHandle<>> replaced;
        Cache& cache = TheCache();
        const std::lock_guard lock(cache.Lock);
        const auto found = cache.Handles.find(key);
        // IsValid runs with the mutex held, so it must not call back into the manager: std::mutex
        // is not recursive.
        if (found == cache.Handles.end())
            cache.Handles.emplace(key, std::move(handle));
        else if (!found->second->IsValid())
        {
            // Only a handle of a catalogue that has gone stays invalid in the cache.
            replaced = std::move(found->second);
            found->second = std::move(handle);
        }
    }

    void AddressableManager::RemoveFromCache(const IAddressableHandle<>* handle)
    {
        if (handle == nullptr)
            return;
        // Destroyed outside the lock: the entry may be the handle's last owner.
        std::shared_ptr<IAddressableHandle<>> removed;
        Cache& cache = TheCache();
        const std::lock_guard lock(cache.Lock);
        const auto found = cache.Handles.find(handle->RuntimeKey());
        if (found != cache.Handles.end())
        {
            removed = std::move(found->second);
            cache.Handles.erase(found);
        }
    }

    // A newer handle stored under the same key is left alone.
    void AddressableManager::RemoveIfCached(const IAddressableHandle<>* handle)
    {
        if (handle == nullptr)
            return;
        std::shared_ptr<IAddressableHandle<>> removed;
        Cache& cache = TheCache();
        const std::lock_guard lock(cache.Lock);
        const auto found = cache.Handles.find(handle->RuntimeKey());
        if (found != cache.Handles.end() && found->second.get() == handle)
        {
            removed = std::move(found->second);
            cache.Handles.erase(found);
        }
    }

    size_t AddressableManager::CachedCount()
    {
        Cache& cache = TheCache();
        const std::lock_guard lock(cache.Lock);
        return cache.Handles.size();
    }

    // Empties the table without calling Dispose, so handles that others still own live on.
    void AddressableManager::Reset()
    {
        std::map<std::string, std::shared_ptr<IAddressableHandle<>>, std::less<>> dropped;
        Cache& cache = TheCache();
        {
            const std::lock_guard lock(cache.Lock);
            dropped.swap(cache.Handles);
        }
    }
} // namespace Korvel::Framework::Addressables
