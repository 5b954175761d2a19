#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // Loads an object template from an asset reference once and makes, tracks and destroys
    // copies of it. Destroying the last copy forgets the template, so the next copy loads it
    // again. The loader's own loads go through the catalogue, which caches the template; they
    // are neither kept nor released here.
    class AddressablePrefab
    {
    public:
        explicit AddressablePrefab(Engine::AssetRef assetRef);
        ~AddressablePrefab();
        AddressablePrefab(const AddressablePrefab&) = delete;
        AddressablePrefab& operator=(const AddressablePrefab&) = delete;

        Engine::Task<> Prepare();
        // A new copy under the parent, or with reuseIfExists the first live one. Fails, after
        // logging why, when the template cannot be had; null when the loader went away meanwhile.
        Engine::Task<Engine::SceneObject*> Instantiate(Engine::SceneObject* parent, bool reuseIfExists = false);
        void Destroy(Engine::SceneObject* instance);
        size_t InstancesAlive() const;

        const Engine::AssetRef& AssetReference() const;

    private:
        struct State;
        static Engine::Task<> PrepareState(std::shared_ptr<State> state);
        static Engine::Task<Engine::SceneObject*> InstantiateState(std::shared_ptr<State> state,
                                                                   Engine::ObjectRef<Engine::SceneObject> parent,
                                                                   bool hasParent, bool reuseIfExists);

        std::shared_ptr<State> m_State;
    };
} // namespace Scripts::Runtime::Screens
