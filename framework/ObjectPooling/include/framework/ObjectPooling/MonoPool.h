/*
 * Lends out clones of one template and takes them back for reuse. InstantiatePool makes the first
 * batch, either ahead of time or from Start, and Start then fills the queue from that batch. Get
 * takes from the front of the queue, while Release deactivates an instance and puts it at the
 * back. Queue entries can outlive their instances, so counting and taking both pass over destroyed
 * ones.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/ObjectPooling/IObjectPool.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Korvel::Framework::Core::ObjectPooling
{
    // Keeps inactive instances of one template in a queue under the pool's object. It
    // never runs dry: an empty queue grows by 500 instances. Usable from its start on.
    template <typename T> class MonoPool : public Engine::Component, public IObjectPool
    {
    public:
        static constexpr int32_t GrowBy = 500;

        // Designer-set.
        Engine::ObjectRef<T> Prefab;
        // Zero or less makes no first batch; the first Get then grows the queue.
        int32_t InitPoolSize = 0;

        bool PreInstantiateInBuild() const override { return m_PreInstantiateOnBuild; }
        void SetPreInstantiateOnBuild(bool value) { m_PreInstantiateOnBuild = value; }

        void InstantiatePool() override
        {
            m_Instances.clear();
            T* prefab = Prefab.Get();
            if (prefab != nullptr)
            {
                // The template is inactive while it is copied, so the clones start inactive too
                // and none of them runs before it is handed out. The template ends up active.
                prefab->Owner()->SetActive(false);
                for (int32_t i = 0; i < InitPoolSize; ++i)
                    m_Instances.emplace_back(Engine::Instantiate(static_cast<const T*>(prefab), Owner())->Owner());
                prefab->Owner()->SetActive(true);
            }
            // Set even when there is no template, so Start does not repeat the call.
            m_Instantiated = true;
        }

        // A free instance moved under `parent` (keeping its world position), set up and active.
        T* Get(Engine::Transform* parent)
        {
            // Counts live entries, not the queue's length: three entries whose instances are all
            // destroyed count as 0 and make the pool grow.
            if (FreeCount() == 0)
                IncreasePool(GrowBy);
            T* instance = Dequeue();
            // Happens when the queue could not grow because the template is unset or destroyed.
            if (instance == nullptr)
                return nullptr;
            // Parent first, then setup, then activation: the setup can rely on the new parent, and
            // the instance is not active before it is ready.
            instance->Owner()->GetTransform()->SetParent(parent, true);
            SetupAction(instance);
            instance->Owner()->SetActive(true);
            return instance;
        }

        // The same with `iniFunction` in place of SetupAction; growing is logged.
        T* Get(Engine::Transform* parent, const std::function<void(T*)>& iniFunction)
        {
            if (FreeCount() == 0)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MonoPool>().Info("Increase pool");
                IncreasePool(GrowBy);
            }
            T* instance = Dequeue();
            if (instance == nullptr)
                return nullptr;
            instance->Owner()->GetTransform()->SetParent(parent, true);
            // An empty function means no setup at all; SetupAction is not used as a fallback.
            if (iniFunction)
                iniFunction(instance);
            instance->Owner()->SetActive(true);
            return instance;
        }

        // Null and destroyed cells are ignored. The cleanup runs on an inactive cell that still
        // sits under its last parent, since parking comes afterwards.
        void Release(T* cell)
        {
            if (cell == nullptr || cell->IsDestroyed())
                return;
            cell->Owner()->SetActive(false);
            CleanupAction(cell);
            Park(cell);
        }

        // Here the given function replaces CleanupAction; when it is empty, no cleanup runs.
        void Release(T* cell, const std::function<void(T*)>& celanupAction)
        {
            if (cell == nullptr || cell->IsDestroyed())
                return;
            cell->Owner()->SetActive(false);
            if (celanupAction)
                celanupAction(cell);
            Park(cell);
        }

        // Anything that is not a T is ignored.
        void Release(Engine::Object* cell, const std::function<void(T*)>& celanupAction)
        {
            if (T* typed = dynamic_cast<T*>(cell))
                Release(typed, celanupAction);
        }

        // Walks the whole queue, so the cost rises with its length. Destroyed entries are not
        // counted, but they stay until Dequeue reaches them.
        size_t FreeCount() const
        {
            size_t live = 0;
            for (const auto& entry : *_pool)
                live += entry.Get() != nullptr ? 1 : 0;
            return live;
        }

    protected:
        MonoPool() = default;
        MonoPool(const MonoPool&) = default;

        // Hooks for derived pools, called only by the overloads that take no function of their
        // own.
        virtual void SetupAction(T* celar) { (void)celar; }
        virtual void CleanupAction(T* celar) { (void)celar; }

        void Start() override
        {
            // A batch made ahead of time is used as it is. The queue is filled from it in either
            // case.
            if (!m_Instantiated)
                InstantiatePool();
            InitPool();
        }

    private:
        void InitPool()
        {
            // Starts from an empty queue, so entries added before Start do not remain. Objects
            // that were destroyed or carry no T are left out.
            _pool->clear();
            for (const auto& object : m_Instances)
                if (auto* at = object.Get())
                    if (T* instance = at->template GetComponent<T>())
                        _pool->emplace_back(instance);
        }

        // Grown instances go straight into the queue and are not recorded in m_Instances, which
        // holds the first batch alone.
        void IncreasePool(int32_t number)
        {
            T* prefab = Prefab.Get();
            if (prefab == nullptr)
                return;
            for (int32_t i = 0; i < number; ++i)
            {
                prefab->Owner()->SetActive(false);
                _pool->emplace_back(Engine::Instantiate(static_cast<const T*>(prefab), Owner()));
            }
            prefab->Owner()->SetActive(true);
        }

        // Drops destroyed entries on the way to the first live one: from a destroyed entry, A and
        // B it returns A and leaves B.
        T* Dequeue()
        {
            while (!_pool->empty())
            {
                T* first = _pool->front().Get();
                _pool->pop_front();
                if (first != nullptr)
                    return first;
            }
            return nullptr;
        }

        // Joining at the back means the instance that has waited longest is reused first.
        void Park(T* cell)
        {
            cell->Owner()->GetTransform()->SetParent(Owner()->GetTransform(), true);
            _pool->emplace_back(cell);
        }

        bool m_PreInstantiateOnBuild = false;
        bool m_Instantiated = false;
        // Holds the scene objects of the first batch; InitPool looks up the T on each one.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_Instances;
        Engine::Transient<std::deque<Engine::ObjectRef<T>>> _pool;
    };
} // namespace Korvel::Framework::Core::ObjectPooling
