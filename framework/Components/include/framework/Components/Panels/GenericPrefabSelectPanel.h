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
            PanelRows::ParkUnwanted(*m_Instances, *m_InstancesRecyclabe, [&objectId](int32_t id) {
                return std::find(objectId.begin(), objectId.end(), id) != objectId.end();
            });
            for (size_t i = 0; i < objectId.size(); ++i)
            {
                const int index = static_cast<int>(i);
                const int32_t id = objectId[i];
                if (T* existing = PanelRows::FindById(*m_Instances, id))
                {
                    UpdatePrefab(existing, index);
                    continue;
                }
                if (T* reused = PanelRows::TakeRandom(*m_InstancesRecyclabe))
                {
                    reused->SetId(id);
                    UpdatePrefab(reused, index);
                    PanelRows::SetActive(reused->Owner(), true);
                    m_Instances->push_back(reused);
                    continue;
                }
                T* made = InstantiatePrefab();
                made->SetId(id);
                SetupPrefab(made, index);
                m_Instances->push_back(made);
            }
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
