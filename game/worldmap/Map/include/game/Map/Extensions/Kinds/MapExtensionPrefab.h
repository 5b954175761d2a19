#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace Utils
{
    class AssetHandle;
}

namespace Scripts::Runtime::Map::MapExtensions
{
    // One instance of an object template that a map rule puts on a screen, with the handle that
    // keeps the template loaded while the instance lives.
    class MapExtensionPrefab
    {
    public:
        MapExtensionPrefab();
        ~MapExtensionPrefab();
        MapExtensionPrefab(const MapExtensionPrefab&) = delete;
        MapExtensionPrefab& operator=(const MapExtensionPrefab&) = delete;

        // An instance of the referenced template under the parent, or the one there is when
        // reuseIfExists; null for a blank reference, a template that cannot be made, a
        // Destroy in the meantime or a gone parent. A new instance replaces the old one.
        Engine::Task<Engine::SceneObject*> Instantiate(const Engine::AssetRef& reference, Engine::SceneObject* parent,
                                                       bool reuseIfExists);
        // The same, waiting for the template.
        Engine::SceneObject* InstantiateNow(const Engine::AssetRef& reference, Engine::SceneObject* parent);
        // Destroys the instance and gives the template back; a pending one makes nothing.
        void Destroy();

        Engine::SceneObject* Instance() const { return m_Instance.Get(); }
        // An instance, or one on its way.
        bool HasHandle() const { return m_Handle != nullptr; }

    private:
        void Start(const Engine::AssetRef& reference, Engine::SceneObject* parent);

        std::unique_ptr<::Utils::AssetHandle> m_Handle;
        Engine::ObjectRef<Engine::SceneObject> m_Instance;
        // Tells a pending instantiation whether this holder and its handle are still the same.
        std::shared_ptr<int> m_Generation = std::make_shared<int>(0);
    };
} // namespace Scripts::Runtime::Map::MapExtensions
