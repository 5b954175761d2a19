#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "framework/Interfaces/IAssetLoader.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Korvel::Framework::Core::Cashe
{
    // A cached asset asked for as a type it is not.
    class InvalidCastError : public std::bad_cast
    {
    public:
        const char* what() const noexcept override { return "The cached asset is not of the requested type."; }
    };

    // The process-wide cache of loaded assets by id, over one asset loader. A miss loads
    // through the loader and is cached even when nothing was found, so a missing asset
    // is not looked for again. Entries are never evicted; the cache lives until
    // GetInstance replaces it with one over another loader type. Reset() for tests.
    class LoadResourcesCache : public std::enable_shared_from_this<LoadResourcesCache>
    {
    public:
        explicit LoadResourcesCache(std::shared_ptr<Interfaces::IAssetLoader> loader);

        // The current cache; the first use makes one over a new AssetLoaderBase.
        static LoadResourcesCache& Instance();

        // The current cache when its loader is exactly a TLoader; otherwise a new empty
        // cache over a new TLoader becomes the current one (the old one is dropped).
        template <typename TLoader> static LoadResourcesCache& GetInstance()
        {
            if (m_Instance && m_Instance->m_AssetLoader && typeid(*m_Instance->m_AssetLoader) == typeid(TLoader))
                return *m_Instance;
            m_Instance = std::make_shared<LoadResourcesCache>(std::make_shared<TLoader>());
            return *m_Instance;
        }

        // The cached asset for the id, loaded on a miss. Null stays null; a cached asset of
        // another type throws InvalidCastError.
        template <typename T> std::shared_ptr<T> Load(const std::string& prefabId)
        {
            auto found = m_Cached.find(prefabId);
            if (found == m_Cached.end())
            {
                std::shared_ptr<Engine::Object> loaded;
                if (m_AssetLoader)
                    loaded = m_AssetLoader->template LoadAsset<T>(prefabId);
                found = m_Cached.emplace(prefabId, std::move(loaded)).first;
            }
            return As<T>(found->second);
        }

        // A new instance cloned from Load<T>(prefabId): for an object template or a
        // component on one, a copy in the active scene; for a data asset, a copy of it.
        // std::invalid_argument when there is nothing to clone.
        template <typename T> auto LoadAndInit(const std::string& prefabId)
        {
            std::shared_ptr<T> original = Load<T>(prefabId);
            if (!original)
                throw std::invalid_argument("There is no asset '" + prefabId + "' to clone.");
            if constexpr (std::is_base_of_v<Engine::DataAsset, T>)
                return Engine::DataAsset::Instantiate(*original);
            else if constexpr (std::is_same_v<Engine::SceneObject, T>)
                return Engine::Instantiate(original.get());
            else
                return Engine::Instantiate(static_cast<const T*>(original.get()));
        }

        // The cached asset at once when the id is cached; otherwise the loader's
        // asynchronous load, whose result (null too) is then cached.
        template <typename T> Engine::Task<std::shared_ptr<T>> LoadAsync(const std::string& prefabId)
        {
            return LoadAsyncOn<T>(shared_from_this(), prefabId);
        }

        bool IsCached(const std::string& prefabId) const { return m_Cached.contains(prefabId); }
        Interfaces::IAssetLoader* AssetLoader() const { return m_AssetLoader.get(); }

        static void Reset() { m_Instance.reset(); }

    private:
        template <typename T> static std::shared_ptr<T> As(const std::shared_ptr<Engine::Object>& cached)
        {
            if (!cached)
                return nullptr;
            auto typed = std::dynamic_pointer_cast<T>(cached);
            if (!typed)
                throw InvalidCastError();
            return typed;
        }

        // Holds the cache alive across the wait: GetInstance may drop it meanwhile.
        template <typename T>
        static Engine::Task<std::shared_ptr<T>> LoadAsyncOn(std::shared_ptr<LoadResourcesCache> self,
                                                            std::string prefabId)
        {
            if (auto found = self->m_Cached.find(prefabId); found != self->m_Cached.end())
                co_return As<T>(found->second);
            std::shared_ptr<T> loaded;
            if (self->m_AssetLoader)
            {
                // Named first: temporaries inside a co_await expression are not safe with
                // every compiler.
                Engine::Task<std::shared_ptr<T>> load = self->m_AssetLoader->template LoadAssetAsync<T>(prefabId);
                loaded = co_await load;
            }
            // Two loads of one id may overlap; the later result stays.
            self->m_Cached[prefabId] = ToObject(loaded);
            co_return loaded;
        }

        template <typename T> static std::shared_ptr<Engine::Object> ToObject(const std::shared_ptr<T>& asset)
        {
            if constexpr (std::is_base_of_v<Engine::Object, T>)
                return asset;
            else
                return std::dynamic_pointer_cast<Engine::Object>(asset);
        }

        static std::shared_ptr<LoadResourcesCache> m_Instance;
        std::unordered_map<std::string, std::shared_ptr<Engine::Object>> m_Cached;
        std::shared_ptr<Interfaces::IAssetLoader> m_AssetLoader;
    };
} // namespace Korvel::Framework::Core::Cashe
