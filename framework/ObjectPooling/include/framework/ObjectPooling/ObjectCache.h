#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

// A cache of instances per name, each name with its template, optionally parked under a
// parent object of its own. NAME needs an ordering (names are kept in order, so clearing
// destroys in a fixed order). A name without a template or a queue raises
// std::out_of_range where the operation needs one.
template <typename NAME, typename TYPE> class ObjectCache
{
public:
    virtual ~ObjectCache() = default;

    virtual void DeInitialize() { Clear(); }

    // Registers the template for the name unless one is registered (the first stays),
    // then makes instances: `count` new ones with newInstances, else enough to have
    // `count` free.
    void Allocate(const NAME& name, TYPE* prefab, int32_t count, bool newInstances)
    {
        if (!m_Prefabs.contains(name))
            m_Prefabs.emplace(name, Engine::ObjectRef<TYPE>(prefab));
        AllocateInternal(name, count, newInstances);
    }

    void AllocateNew(const NAME& name, int32_t count) { AllocateInternal(name, count, true); }

    bool HasPrefab(const NAME& name) const { return m_Prefabs.contains(name); }
    bool HasFree(const NAME& name) const { return Count(name) > 0; }
    int32_t Count(const NAME& name) const
    {
        auto found = m_Cache.find(name);
        return found != m_Cache.end() ? static_cast<int32_t>(found->second.size()) : 0;
    }

    bool TryGet(const NAME& name, TYPE*& instance)
    {
        instance = nullptr;
        auto found = m_Cache.find(name);
        if (found == m_Cache.end())
            return false;
        auto& queue = found->second;
        while (!queue.empty() && instance == nullptr)
        {
            instance = queue.front().Get();
            queue.pop_front();
        }
        return instance != nullptr;
    }

    // A free instance, or a new one when there is none.
    TYPE* Get(const NAME& name)
    {
        TYPE* instance = nullptr;
        if (TryGet(name, instance))
            return instance;
        AllocateInternal(name, 1, true);
        TryGet(name, instance);
        return instance;
    }

    void Return(const NAME& name, TYPE* instance, bool setParent)
    {
        auto found = m_Cache.find(name);
        if (found == m_Cache.end())
            throw std::out_of_range("The cache has no queue for this name.");
        if (instance == nullptr || instance->IsDestroyed())
            return;
        if (setParent)
            instance->Owner()->GetTransform()->SetParent(CacheParent(), false);
        instance->Owner()->SetActive(m_SetActiveStatus);
        found->second.emplace_back(instance);
    }

    // Destroys the free instances and forgets the templates; instances that are out stay.
    void Clear()
    {
        for (auto& [name, queue] : m_Cache)
            for (auto& entry : queue)
                if (TYPE* instance = entry.Get())
                    Engine::Destroy(instance->Owner());
        m_Cache.clear();
        m_Prefabs.clear();
    }

    Engine::Transform* CacheParent() const { return m_HasCacheParent ? m_CacheParent.Get() : nullptr; }

protected:
    void Initialize(const std::string& name, bool createParent, bool dontDestroy, bool setActiveStatus)
    {
        m_SetActiveStatus = setActiveStatus;
        if (!createParent)
            return;
        Engine::SceneObject* parent = Engine::SceneObject::Create(name);
        m_CacheParent = parent->GetTransform();
        m_HasCacheParent = true;
        if (dontDestroy)
            Engine::KeepAcrossSceneLoads(parent);
    }

    virtual void OnNewInstance(const NAME& name, TYPE* newInstance) = 0;

private:
    void AllocateInternal(const NAME& name, int32_t count, bool newInstances)
    {
        auto prefab = m_Prefabs.find(name);
        if (prefab == m_Prefabs.end())
            throw std::out_of_range("The cache has no template for this name.");
        auto& queue = m_Cache[name];
        if (!newInstances)
            count = std::clamp(count - static_cast<int32_t>(queue.size()), 0, std::max(count, 0));
        TYPE* original = prefab->second.Get();
        if (original == nullptr)
            return;
        Engine::Transform* parent = CacheParent();
        for (int32_t i = 0; i < count; ++i)
        {
            TYPE* clone =
                Engine::Instantiate(static_cast<const TYPE*>(original), parent != nullptr ? parent->Owner() : nullptr);
            clone->Owner()->SetActive(m_SetActiveStatus);
            queue.emplace_back(clone);
            OnNewInstance(name, clone);
        }
    }

    Engine::ObjectRef<Engine::Transform> m_CacheParent;
    bool m_HasCacheParent = false;
    std::map<NAME, std::deque<Engine::ObjectRef<TYPE>>> m_Cache;
    std::map<NAME, Engine::ObjectRef<TYPE>> m_Prefabs;
    bool m_SetActiveStatus = false;
};
