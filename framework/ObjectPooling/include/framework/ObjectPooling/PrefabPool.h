#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/ObjectPooling/IObjectPool.h"

#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Core::ObjectPooling
{
    // The instances InstantiatePool made for one template.
    struct PrefabInstanceCollection
    {
        int32_t PrefabId = 0;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Instances;
    };

    // Keeps inactive instances of several object templates under the pool's object,
    // keyed by the deterministic hash of the template's object name; every instance
    // carries that key as its Id. Templates with the same name share one list. Free
    // instances are handed out oldest first. Usable from its start on.
    //
    //     class HitEffectsPool : public Engine::Behaviour<HitEffectsPool, PrefabPool<HitEffect>> { ... };
    template <typename T> class PrefabPool : public Engine::Component, public IObjectPool
    {
        static_assert(std::is_base_of_v<Interfaces::IIdentificable, T>, "pooled templates carry their key as Id");

    public:
        // Designer-set: the templates made ready when the pool starts, and how many
        // instances each template gets when it is first made ready.
        std::vector<Engine::ObjectRef<T>> EffectsPrefabs;
        int32_t PreloadCount = 0;

        // The pool of this T made last.
        static PrefabPool* Instance() { return s_Instance.Get(); }
        static void ResetInstance() { s_Instance.Reset(); }

        bool PreInstantiateInBuild() const override { return m_PreInstantiateOnBuild; }
        void SetPreInstantiateOnBuild(bool value) { m_PreInstantiateOnBuild = value; }

        void InstantiatePool() override
        {
            m_instanceCollection.clear();
            for (const auto& prefab : EffectsPrefabs)
                if (T* at = prefab.Get())
                    m_instanceCollection.push_back(InitPrefab(at));
            m_Instantiated = true;
        }

        // A free instance of the template (made when there is none) moved under
        // `parent`, at its origin with the template's scale, and made active.
        T* GetEffect(T* prefab, Engine::Transform* parent)
        {
            T* instance = GetEffect(prefab);
            if (instance == nullptr)
                return nullptr;
            Engine::Transform* transform = instance->Owner()->GetTransform();
            transform->SetParent(parent, true);
            transform->SetLocalScale(prefab->Owner()->GetTransform()->LocalScale());
            transform->SetLocalPosition(Engine::Vector3::Zero());
            instance->Owner()->SetActive(true);
            if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(transform))
                rect->SetAnchoredPosition(Engine::Vector2::Zero());
            return instance;
        }

        // Back into the pool: inactive, under the pool's object (keeping its world
        // position), reset.
        void Release(T* instance)
        {
            if (instance == nullptr || instance->IsDestroyed())
                return;
            instance->Owner()->SetActive(false);
            instance->Owner()->GetTransform()->SetParent(Owner()->GetTransform(), true);
            Push(instance);
        }

        // Release one frame from now.
        void ReleaseInactive(T* instance) { StartRoutine(ReleaseNextFrame(Engine::ObjectRef<T>(instance))); }

        size_t FreeCount(int32_t key) const
        {
            auto found = m_poolDict->find(key);
            return found != m_poolDict->end() ? found->second.size() : 0;
        }
        const std::vector<PrefabInstanceCollection>& InstanceCollections() const { return m_instanceCollection; }

        static int32_t KeyOf(const T* prefab)
        {
            return Helpers::StringHelper::GetDeterministicHashCode(prefab->Owner()->Name());
        }

    protected:
        PrefabPool() = default;
        PrefabPool(const PrefabPool&) = default;

        // Puts an instance back into its first state; runs when it is made and at
        // every return to the pool.
        virtual void ResetInstance(T* instance) = 0;

        void Awake() override { s_Instance = this; }

        void Start() override
        {
            if (!m_Instantiated)
                InstantiatePool();
            m_poolDict->clear();
            for (const auto& collection : m_instanceCollection)
            {
                // Two templates of one name share a list: the second one's instances join it.
                auto& list = (*m_poolDict)[collection.PrefabId];
                for (const auto& object : collection.Instances)
                    if (auto* at = object.Get())
                        if (T* instance = at->template GetComponent<T>())
                            list.push_back(instance);
            }
        }

    private:
        PrefabInstanceCollection InitPrefab(T* prefab)
        {
            Engine::SceneObject* templateObject = prefab->Owner();
            templateObject->SetActive(false);
            PrefabInstanceCollection collection;
            collection.PrefabId = KeyOf(prefab);
            for (int32_t i = 0; i < PreloadCount; ++i)
                collection.Instances.emplace_back(CreateInstance(prefab)->Owner());
            templateObject->SetActive(true);
            return collection;
        }

        T* CreateInstance(T* prefab)
        {
            T* clone = Engine::Instantiate(static_cast<const T*>(prefab), Owner());
            ResetInstance(clone);
            clone->SetId(KeyOf(prefab));
            return clone;
        }

        T* GetEffect(T* prefab)
        {
            if (prefab == nullptr || prefab->IsDestroyed())
                return nullptr;
            const int32_t key = KeyOf(prefab);
            auto found = m_poolDict->find(key);
            if (found == m_poolDict->end())
            {
                PrefabInstanceCollection made = InitPrefab(prefab);
                std::vector<Engine::ObjectRef<T>> list;
                for (const auto& object : made.Instances)
                    list.emplace_back(object.Get()->template GetComponent<T>());
                found = m_poolDict->emplace(key, std::move(list)).first;
            }
            auto& list = found->second;
            while (!list.empty())
            {
                T* first = list.front().Get();
                list.erase(list.begin());
                // Something destroyed it while it waited; it is simply left out.
                if (first != nullptr)
                    return first;
            }
            prefab->Owner()->SetActive(false);
            T* made = CreateInstance(prefab);
            prefab->Owner()->SetActive(true);
            return made;
        }

        void Push(T* instance)
        {
            ResetInstance(instance);
            (*m_poolDict)[instance->Id()].emplace_back(instance);
        }

        Engine::Routine ReleaseNextFrame(Engine::ObjectRef<T> instance)
        {
            co_yield nullptr;
            if (T* at = instance.Get())
                Release(at);
        }

        bool m_PreInstantiateOnBuild = false;
        bool m_Instantiated = false;
        std::vector<PrefabInstanceCollection> m_instanceCollection;
        Engine::Transient<std::map<int32_t, std::vector<Engine::ObjectRef<T>>>> m_poolDict;

        static inline Engine::ObjectRef<PrefabPool> s_Instance;
    };
} // namespace Korvel::Framework::Core::ObjectPooling
