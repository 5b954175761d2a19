#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "framework/Addressables/AddressableHandle.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Addressables
{
    // The handles of catalogue assets, one per key and asset type while it has holders. Each
    // call takes one holder, which its caller disposes when it no longer needs the asset.
    class AddressableManager
    {
    public:
        // std::invalid_argument "Invalid asset reference" for a reference without a known key.
        // The caller's place only labels the request.
        template <typename T>
        static std::shared_ptr<IAddressableHandle<T>> LoadAssetHandle(const Engine::AssetRef& assetRef,
                                                                      Engine::CancellationToken cancellationToken = {},
                                                                      const char* callerMember = "",
                                                                      const char* callerFile = "",
                                                                      int32_t callerLine = 0)
        {
            (void)cancellationToken;
            (void)callerMember;
            (void)callerFile;
            (void)callerLine;
            if (!assetRef.IsValidKey())
                throw std::invalid_argument("Invalid asset reference");
            const std::string& key = assetRef.Key();
            if (auto cached = std::dynamic_pointer_cast<AddressableHandle<T>>(Find(key)); cached && cached->IsValid())
            {
                cached->AddRef();
                return cached;
            }
            auto handle = std::make_shared<AddressableHandle<T>>(key);
            // A key held by a handle of another type (or a dead one) keeps its entry.
            TryAdd(key, handle);
            handle->AddRef();
            return handle;
        }

        static size_t CachedCount();
        // Forgets every cached handle (for tests, whose runtimes come and go).
        static void Reset();

    private:
        friend void detail::RemoveFromCache(const IAddressableHandle<>* handle);
        static std::shared_ptr<IAddressableHandle<>> Find(const std::string& key);
        static void TryAdd(const std::string& key, std::shared_ptr<IAddressableHandle<>> handle);
        static void Remove(const IAddressableHandle<>* handle);
    };
} // namespace Korvel::Framework::Addressables
