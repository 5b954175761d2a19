/*
 * Instantiates one addressable prefab at a time under a parent and keeps the handle of that load.
 * The awaited and the blocking way in both go through Start, which drops the former instance
 * first. Destroy renews a generation token, and a coroutine that resumes after its wait reads it
 * to learn whether its result is still wanted.
 */
#include "game/Map/Extensions/Kinds/MapExtensionPrefab.h"

#include "engine/assets/Catalog.h"
#include "framework/AddressableUtils/AssetHandle.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    MapExtensionPrefab::MapExtensionPrefab() = default;

    MapExtensionPrefab::~MapExtensionPrefab()
    {
        // Besides disposing the handle, this expires the token of a pending Instantiate, which
        // then returns null without touching a member.
        Destroy();
    }

    void MapExtensionPrefab::Start(const Engine::AssetRef& reference, Engine::SceneObject* parent)
    {
        Destroy();
        m_Handle = std::make_unique<::Utils::AssetHandle>(
            Engine::Catalog::Current().InstantiateAsync(reference.Key(), parent));
    }

    Engine::Task<Engine::SceneObject*> MapExtensionPrefab::Instantiate(const Engine::AssetRef& reference,
                                                                       Engine::SceneObject* parent, bool reuseIfExists)
    {
        // The reference is not compared here: a live instance is returned whatever key is asked
        // for.
        if (reuseIfExists && m_Instance)
            co_return m_Instance.Get();
        if (reference.Key().empty() || Engine::IsNullOrDestroyed(parent))
            co_return nullptr;
        Start(reference, parent);
        // Taken after Start, because Start calls Destroy and so renews the token.
        const std::weak_ptr<int> generation = m_Generation;
        // The operation is held in locals, since m_Handle may be reset while the coroutine waits.
        const Engine::AssetOpBase operation = m_Handle->Operation();
        const Engine::AssetOp<Engine::SceneObject> typed(operation.State());
        const std::shared_ptr<Engine::SceneObject> made = co_await typed;
        // Destroyed or started again meanwhile: this instance is not wanted.
        if (generation.expired() || made == nullptr)
            co_return nullptr;
        m_Instance = Engine::ObjectRef<Engine::SceneObject>(made.get());
        co_return made.get();
    }

    Engine::SceneObject* MapExtensionPrefab::InstantiateNow(const Engine::AssetRef& reference,
                                                            Engine::SceneObject* parent)
    {
        if (reference.Key().empty() || Engine::IsNullOrDestroyed(parent))
            return nullptr;
        Start(reference, parent);
        const Engine::AssetOp<Engine::SceneObject> typed(m_Handle->Operation().State());
        // Blocks until the load ends, so no generation check is needed afterwards.
        const std::shared_ptr<Engine::SceneObject> made = typed.WaitForCompletion();
        m_Instance = Engine::ObjectRef<Engine::SceneObject>(made.get());
        return made.get();
    }

    void MapExtensionPrefab::Destroy()
    {
        m_Generation = std::make_shared<int>(0);
        m_Instance.Reset();
        if (m_Handle != nullptr)
        {
            m_Handle->Dispose();
            m_Handle.reset();
        }
    }
} // namespace Scripts::Runtime::Map::MapExtensions
