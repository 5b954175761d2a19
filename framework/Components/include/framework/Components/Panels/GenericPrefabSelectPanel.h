#pragma once

#include "framework/Components/Panels/PanelRows.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Korvel::Framework::Components::Panels
{
    // As the recyclable panel, matched against a list of ids; the row component T is found
    // on each clone of the template object, and the subclass looks its data up itself.
    template <typename T> class GenericPrefabSelectPanel : public Engine::Component
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> Prefab;
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        void Create(const std::vector<int32_t>& objectId)
        {
            PanelRows::MatchIds(
                *m_Instances, *m_InstancesRecyclabe, objectId.size(), [&objectId](size_t i) { return objectId[i]; },
                [&objectId](int32_t id) { return std::find(objectId.begin(), objectId.end(), id) != objectId.end(); },
                [this](T* row, int i) { UpdatePrefab(row, i); }, [this] { return InstantiatePrefab(); },
                [this](T* row, int i) { SetupPrefab(row, i); });
        }

    protected:
        virtual T* InstantiatePrefab()
        {
            return Engine::Instantiate(Prefab.Get(), PanelContent.Get())->template GetComponent<T>();
        }
        virtual void SetupPrefab(T* instance, int index)
        {
            (void)index;
            SetupPrefab(instance);
        }
        virtual void SetupPrefab(T* instance) = 0;
        virtual void UpdatePrefab(T* instance) { (void)instance; }
        virtual void UpdatePrefab(T* instance, int index)
        {
            (void)index;
            UpdatePrefab(instance);
        }

        Engine::Transient<std::vector<T*>> m_Instances;
        Engine::Transient<std::vector<T*>> m_InstancesRecyclabe;
    };
} // namespace Korvel::Framework::Components::Panels
