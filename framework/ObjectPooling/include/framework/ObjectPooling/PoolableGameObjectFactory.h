#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "framework/Cashe/LoadResourcesCache.h"
#include "framework/ObjectPooling/GameObjectPool.h"

#include <string>
#include <type_traits>

namespace Korvel::Framework::Core::ObjectPooling
{
    // Hands out pooled objects by asset id: a free one from the scene-wide pool, or a
    // new copy of the template loaded through the process-wide asset cache.
    class PoolableGameObjectFactory
    {
    public:
        // Under the first canvas of the loaded scenes (kept where it is when there is no
        // canvas), active. A missing template fails in the asset cache.
        template <typename T> static T* GetInstance(const std::string& identifier)
        {
            T* item = Take<T>(identifier, false);
            if (item == nullptr)
                return nullptr;
            MoveUnderCanvas(item->Owner());
            item->Owner()->SetActive(true);
            return item;
        }

        // Under `parent` at `localPosition`, active.
        template <typename T>
        static T* GetInstance(const std::string& identifier, Engine::Transform* parent, Engine::Vector3 localPosition)
        {
            T* item = Take<T>(identifier, true);
            if (item == nullptr)
                return nullptr;
            Engine::Transform* transform = item->Owner()->GetTransform();
            transform->SetParent(parent, true);
            transform->SetLocalPosition(localPosition);
            item->Owner()->SetActive(true);
            return item;
        }

    private:
        template <typename T> static T* Take(const std::string& identifier, bool inactiveCopy)
        {
            static_assert(std::is_base_of_v<PoolableGameObject, T>, "pooled objects are PoolableGameObjects");
            if (GameObjectPool* pool = GameObjectPool::Instance(); pool != nullptr && pool->_hasType(identifier))
            {
                // An object of another type filed under the id stays in the pool.
                const auto isT = [](const PoolableGameObject& o) { return dynamic_cast<const T*>(&o) != nullptr; };
                if (PoolableGameObject* pooled = pool->_pop(identifier, isT))
                    return static_cast<T*>(pooled);
            }
            Engine::SceneObject* copy =
                Cashe::LoadResourcesCache::Instance().LoadAndInit<Engine::SceneObject>(identifier);
            if (copy == nullptr)
                return nullptr;
            if (inactiveCopy)
                copy->SetActive(false);
            T* item = copy->GetComponent<T>();
            if (item == nullptr)
            {
                // Nobody would ever hold or release it.
                Engine::DestroyNow(copy);
                return nullptr;
            }
            item->_init(identifier);
            return item;
        }

        static void MoveUnderCanvas(Engine::SceneObject* object);
    };
} // namespace Korvel::Framework::Core::ObjectPooling
