#include "framework/Addressables/AddressableManager.h"

#include <map>

namespace Korvel::Framework::Addressables
{
    namespace
    {
        std::map<std::string, std::shared_ptr<IAddressableHandle<>>, std::less<>>& Cache()
        {
            static std::map<std::string, std::shared_ptr<IAddressableHandle<>>, std::less<>> cache;
            return cache;
        }
    } // namespace

    namespace detail
    {
        void RemoveFromCache(const IAddressableHandle<>* handle)
        {
            AddressableManager::Remove(handle);
        }
    } // namespace detail

    std::shared_ptr<IAddressableHandle<>> AddressableManager::Find(const std::string& key)
    {
        const auto found = Cache().find(key);
        return found != Cache().end() ? found->second : nullptr;
    }

    void AddressableManager::TryAdd(const std::string& key, std::shared_ptr<IAddressableHandle<>> handle)
    {
        auto& cache = Cache();
        const auto found = cache.find(key);
        if (found == cache.end())
            cache.emplace(key, std::move(handle));
        else if (!found->second->IsValid())
            found->second = std::move(handle);
    }

    void AddressableManager::Remove(const IAddressableHandle<>* handle)
    {
        if (handle == nullptr)
            return;
        auto& cache = Cache();
        const auto found = cache.find(handle->RuntimeKey());
        // Only the entry of this handle: another type's handle may hold the key.
        if (found != cache.end() && found->second.get() == handle)
        {
            // Kept alive until the erase is done: the entry may be the last owner.
            const std::shared_ptr<IAddressableHandle<>> keep = found->second;
            cache.erase(found);
        }
    }

    size_t AddressableManager::CachedCount()
    {
        return Cache().size();
    }

    void AddressableManager::Reset()
    {
        Cache().clear();
    }
} // namespace Korvel::Framework::Addressables
