#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "framework/Addressables/AddressableHandle.h"
#include "framework/Addressables/IAddressableLoader.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Addressables
{
    // The handles of catalogue assets, one per key and asset type while it has holders. Each
    // call takes one reference for its caller at once, before it starts or joins the load,
    // and the caller disposes it once when it no longer needs the asset. A key held by a
    // handle of another type gets a handle of its own that is not cached; a handle whose load
    // failed leaves the cache, so the next request loads afresh. The cache is safe from any
    // thread; handles are loaded on the main thread.
    class AddressableManager
    {
    public:
        // std::invalid_argument "Invalid asset reference" for a reference without a known key.
        // The token could only end a wait, and the manager waits for nothing; the caller's
        // place only labels the request.
        template <typename T>
        static std::shared_ptr<IAddressableHandle<T>> LoadAssetHandle(const Engine::AssetRef& assetRef,
                                                                      Engine::CancellationToken cancellationToken = {},
                                                                      const char* callerMember = "",
                                                                      const char* callerFile = "",
                                                                      int32_t callerLine = 0)
        {
            if (!assetRef.IsValidKey())
                throw std::invalid_argument("Invalid asset reference");
            return LoadAssetHandleInternal<T>(assetRef.Key(), nullptr, cancellationToken, callerMember, callerFile,
                                              callerLine);
        }

        // The same for a key known to be good; a null loader is the default one.
        template <typename T>
        static std::shared_ptr<AddressableHandle<T>> LoadAssetHandleInternal(
            const std::string& key, std::shared_ptr<IAddressableLoader> loader,
            Engine::CancellationToken cancellationToken = {}, const char* callerMember = "",
            const char* callerFile = "", int32_t callerLine = 0)
        {
            (void)cancellationToken;
            (void)callerMember;
            (void)callerFile;
            (void)callerLine;
            if (auto cached = std::dynamic_pointer_cast<AddressableHandle<T>>(Find(key));
                cached && cached->IsValid() &&
                cached->LoadingState() != AddressableHandle<T>::AssetLoadingState::Failed)
            {
                cached->AddRef();
                cached->StartLoad();
                return cached;
            }
            auto handle = std::make_shared<AddressableHandle<T>>(key, std::move(loader));
            try
            {
                TryAdd(key, handle);
                handle->AddRef();
                handle->StartLoad();
            }
            catch (...)
            {
                if (handle->IsValid())
                    handle->Dispose();
                else
                    detail::Uncache(handle.get());
                throw;
            }
            return handle;
        }

        // Removes whatever handle the cache holds under the handle's key.
        static void RemoveFromCache(const IAddressableHandle<>* handle);
        // The handle cached under the key; null when there is none.
        static std::shared_ptr<IAddressableHandle<>> Cached(const std::string& key);
        static size_t CachedCount();
        // Forgets every cached handle (for tests, whose runtimes come and go).
        static void Reset();

    private:
        friend void detail::Uncache(const IAddressableHandle<>* handle);
        static std::shared_ptr<IAddressableHandle<>> Find(const std::string& key);
        // Adds the handle unless the key holds a live handle already.
        static void TryAdd(const std::string& key, std::shared_ptr<IAddressableHandle<>> handle);
        static void RemoveIfCached(const IAddressableHandle<>* handle);
    };
} // namespace Korvel::Framework::Addressables
