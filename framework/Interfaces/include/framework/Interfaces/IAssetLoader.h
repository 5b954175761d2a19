#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/IService.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Interfaces
{
    // The asset as a T. A component type is found on an object template: the template's
    // first component of that type (kept alive through the template).
    template <typename T> std::shared_ptr<T> AsAsset(const std::shared_ptr<Engine::Object>& asset)
    {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            if (auto* object = dynamic_cast<Engine::SceneObject*>(asset.get()))
                if (T* component = object->GetComponent<T>())
                    return std::shared_ptr<T>(asset, component);
        return std::dynamic_pointer_cast<T>(asset);
    }

    // The kind of asset a load asks for: its type and the test that an asset is one.
    struct AssetType
    {
        const std::type_info* Id = nullptr;
        std::function<bool(const Engine::Object&)> Accepts;

        template <typename T> static AssetType Of()
        {
            return AssetType{&typeid(T), [](const Engine::Object& asset)
                             {
                                 if constexpr (std::is_base_of_v<Engine::Component, T>)
                                     if (auto* object = dynamic_cast<const Engine::SceneObject*>(&asset))
                                         return object->GetComponent<T>() != nullptr;
                                 return dynamic_cast<const T*>(&asset) != nullptr;
                             }};
        }
    };

    // Loads assets by path. A missing asset, or one that is not of the asked type, is null.
    class IAssetLoader : public Korvel::Framework::Core::IService
    {
    public:
        virtual std::shared_ptr<Engine::Object> LoadAsset(const std::string& path) = 0;
        virtual std::shared_ptr<Engine::Object> LoadAsset(const std::string& path, const AssetType& type) = 0;
        // Completes on a later frame. By value: implementations are often coroutines.
        virtual Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetAsync(std::string path, AssetType type) = 0;

        template <typename T> std::shared_ptr<T> LoadAsset(const std::string& path)
        {
            return AsAsset<T>(LoadAsset(path, AssetType::Of<T>()));
        }

        template <typename T> Engine::Task<std::shared_ptr<T>> LoadAssetAsync(const std::string& path)
        {
            return Cast<T>(LoadAssetAsync(path, AssetType::Of<T>()));
        }

    private:
        template <typename T>
        static Engine::Task<std::shared_ptr<T>> Cast(Engine::Task<std::shared_ptr<Engine::Object>> load)
        {
            co_return AsAsset<T>(co_await load);
        }
    };
} // namespace Interfaces
