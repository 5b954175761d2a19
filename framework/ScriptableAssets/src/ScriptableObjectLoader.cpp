/*
 * Turns a list of assets into a name-keyed map when the component awakes and publishes that
 * component as the one live loader. Awake fills the map first and only then replaces the previous
 * loader, so a failed fill leaves the old one live. OnDestroy and ResetInstance set the pointer
 * back to null.
 */
#include "framework/ScriptableAssets/ScriptableObjectLoader.h"

#include "engine/core/SceneObject.h"

namespace Korvel::Framework::ScriptableAssets
{
    namespace
    {
        ScriptableObjectLoader*& Live()
        {
            static ScriptableObjectLoader* live = nullptr;
            return live;
        }
    } // namespace

    ScriptableObjectLoader* ScriptableObjectLoader::Instance()
    {
        return Live();
    }

    void ScriptableObjectLoader::ResetInstance()
    {
        Live() = nullptr;
    }

    void ScriptableObjectLoader::Awake()
    {
        Objects.clear();
        for (const auto& asset : RuntimeScriptableObjects)
        {
            // An empty slot in the designer's list has no name to be found by.
            if (asset == nullptr)
                continue;
            if (!Objects.emplace(asset->Name(), asset).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + asset->Name());
        }
        ScriptableObjectLoader* previous = Live();
        if (previous != nullptr && previous != this && !previous->IsDestroyPending())
            Engine::Destroy(previous->Owner());
        Live() = this;
        Engine::KeepAcrossSceneLoads(Owner());
    }

    void ScriptableObjectLoader::OnDestroy()
    {
        // A replaced loader can be destroyed after its successor went live, so it must not clear
        // the newer pointer.
        if (Live() == this)
            Live() = nullptr;
    }
} // namespace Korvel::Framework::ScriptableAssets
