#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"

#include <vector>

namespace Korvel::Framework::Components::Panels
{
    // Rows rebuilt from scratch on every Create: the old rows are destroyed, one clone of
    // the template is made per data object.
    template <typename T, typename TPrefab> class GenericItemPanel : public Engine::Component
    {
    public:
        Engine::ObjectRef<TPrefab> Prefab;
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        void Create(const std::vector<T>& objectsToSetup)
        {
            Clear();
            for (size_t i = 0; i < objectsToSetup.size(); ++i)
            {
                TPrefab* row = Instantiete(objectsToSetup[i]);
                SetupPrefab(objectsToSetup[i], row, static_cast<int>(i));
                m_Instances->push_back(Engine::ObjectRef<TPrefab>(row));
            }
        }

        const std::vector<Engine::ObjectRef<TPrefab>>& Instances() const { return *m_Instances; }

    protected:
        virtual TPrefab* Instantiete(const T& setupObject)
        {
            (void)setupObject;
            return Engine::Instantiate(Prefab.Get(), PanelContent.Get());
        }

        virtual void SetupPrefab(const T& setupObject, TPrefab* prefab, int index)
        {
            (void)index;
            SetupPrefab(setupObject, prefab);
        }

        virtual void SetupPrefab(const T& setupObject, TPrefab* prefab) = 0;

        // Rows destroyed elsewhere are skipped.
        virtual void Clear()
        {
            for (auto& row : *m_Instances)
                if (TPrefab* alive = row.Get())
                    Engine::Destroy(alive->Owner());
            m_Instances->clear();
        }

        Engine::Transient<std::vector<Engine::ObjectRef<TPrefab>>> m_Instances;
    };
} // namespace Korvel::Framework::Components::Panels
