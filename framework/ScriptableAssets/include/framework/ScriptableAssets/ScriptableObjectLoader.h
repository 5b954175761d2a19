#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Korvel::Framework::ScriptableAssets
{
    // A scene component that serves a designer-set list of assets by name. The newest
    // loader wins: when one is created it destroys the object of the loader before it, and
    // it survives scene loads.
    class ScriptableObjectLoader final : public Engine::Behaviour<ScriptableObjectLoader>
    {
    public:
        // Set in the scene.
        std::vector<std::shared_ptr<Engine::DataAsset>> RuntimeScriptableObjects;
        // By asset name, built when the loader is created.
        std::map<std::string, std::shared_ptr<Engine::DataAsset>> Objects;

        // The live loader, or null.
        static ScriptableObjectLoader* Instance();
        // Forgets the live loader (test fixtures).
        static void ResetInstance();

        // The asset of that name as a T: std::runtime_error (name + " Scriptable object not
        // found in runtime DB") for a name it does not have, null for an asset that is gone,
        // std::bad_cast for an asset of another class.
        template <typename T> std::shared_ptr<T> Get(const std::string& name) const
        {
            auto found = Objects.find(name);
            if (found == Objects.end())
                throw std::runtime_error(name + " Scriptable object not found in runtime DB");
            if (found->second == nullptr || found->second->IsDestroyed())
                return nullptr;
            auto typed = std::dynamic_pointer_cast<T>(found->second);
            if (typed == nullptr)
                throw std::bad_cast();
            return typed;
        }

        // The runtime assets that are T, in list order.
        template <typename T> std::vector<std::shared_ptr<T>> GetAll() const
        {
            std::vector<std::shared_ptr<T>> all;
            for (const auto& asset : RuntimeScriptableObjects)
                if (auto typed = std::dynamic_pointer_cast<T>(asset))
                    all.push_back(std::move(typed));
            return all;
        }

    protected:
        // Files the assets by name (two with one name are std::invalid_argument), replaces
        // the loader before it and stays across scene loads.
        void Awake() override;
        void OnDestroy() override;
    };
} // namespace Korvel::Framework::ScriptableAssets
