/*
 * Parks idle scene objects under one inactive pool object and hands them out again by type string.
 * _destroy is the way in: it pushes the object to the registered pool, or destroys its owner when
 * there is none. Both _pop forms take the object off its list but leave its parent as it is, so
 * the caller has to move it out from under the pool.
 */
#include "framework/ObjectPooling/GameObjectPool.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "framework/ObjectPooling/PoolableGameObjectFactory.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::Framework::Core::ObjectPooling
{
    Engine::ObjectRef<GameObjectPool> GameObjectPool::s_Instance;

    void GameObjectPool::Awake()
    {
        s_Instance = this;
        m_poolDict->clear();
    }

    void GameObjectPool::Start()
    {
        // With the pool's own object inactive, whatever is parked below it is inactive in the
        // hierarchy too, without a change to its own active flag.
        Owner()->SetActive(false);
    }

    bool GameObjectPool::_hasType(const std::string& type)
    {
        // Indexing creates an empty list for an unknown type, so the question simply gets false.
        auto& list = (*m_poolDict)[type];
        std::erase_if(list, [](const auto& entry) { return entry.Get() == nullptr; });
        return !list.empty();
    }

    void GameObjectPool::_push(PoolableGameObject* tile)
    {
        if (tile == nullptr || tile->IsDestroyed())
            return;
        (*m_poolDict)[tile->_itemType()].emplace_back(tile);
        Engine::Transform* transform = tile->Owner()->GetTransform();
        transform->SetParent(Owner()->GetTransform(), true);
        // Set after the reparenting, so a coin that stood at (3, 4, 0) ends at (0, 0, 0).
        transform->SetPosition(Engine::Vector3::Zero());
    }

    PoolableGameObject* GameObjectPool::_pop(const std::string& type)
    {
        auto& list = (*m_poolDict)[type];
        std::erase_if(list, [](const auto& entry) { return entry.Get() == nullptr; });
        if (list.empty())
            throw std::out_of_range("The pool has no free object of type '" + type + "'.");
        PoolableGameObject* first = list.front().Get();
        // _push appends and this takes the front, so the object parked longest leaves first.
        list.erase(list.begin());
        return first;
    }

    PoolableGameObject* GameObjectPool::_pop(const std::string& type,
                                             const std::function<bool(const PoolableGameObject&)>& accepts)
    {
        auto& list = (*m_poolDict)[type];
        std::erase_if(list, [](const auto& entry) { return entry.Get() == nullptr; });
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return accepts(*entry.Get()); });
        // Unlike the other _pop, finding nothing is a normal result here; entries that were
        // refused keep their place.
        if (found == list.end())
            return nullptr;
        PoolableGameObject* taken = found->Get();
        list.erase(found);
        return taken;
    }

    void PoolableGameObject::_destroy()
    {
        if (GameObjectPool* pool = GameObjectPool::Instance(); pool != nullptr)
            pool->_push(this);
        else
            Engine::Destroy(Owner());
    }

    void PoolableGameObjectFactory::MoveUnderCanvas(Engine::SceneObject* object)
    {
        Engine::World* world = Engine::World::Current();
        auto* canvas = world != nullptr ? world->FindObjectOfType<Engine::UI::Canvas>() : nullptr;
        if (canvas != nullptr)
            object->GetTransform()->SetParent(canvas->Owner()->GetTransform(), true);
    }
} // namespace Korvel::Framework::Core::ObjectPooling
