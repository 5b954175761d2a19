#pragma once

#include "framework/Components/Panels/PanelRows.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"

#include <vector>

namespace Korvel::Framework::Components::Panels
{
    // Exactly count rows by position: every row is parked on a stack, then handed out again
    // last-parked-first, so a second Create hands the same objects out in reverse.
    template <typename TPrefab> class RecyclablePrefabPanel : public Engine::Component
    {
    public:
        Engine::ObjectRef<TPrefab> Prefab;
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        std::vector<TPrefab*>& Instances() { return *m_Instances; }

        void Create(int count)
        {
            PanelRows::ShowCount(
                *m_Instances, *m_InstancesRecyclabe, count, [this] { return InstantiatePrefab(); },
                [](TPrefab*, int) {}, [this](TPrefab* row, int index) { SetupPrefab(row, index); });
        }

    protected:
        virtual TPrefab* InstantiatePrefab() { return Engine::Instantiate(Prefab.Get(), PanelContent.Get()); }
        virtual void SetupPrefab(TPrefab* prefab, int index) = 0;

        Engine::Transient<std::vector<TPrefab*>> m_Instances;
        // Used as a stack: the back is the last parked row.
        Engine::Transient<std::vector<TPrefab*>> m_InstancesRecyclabe;
    };
} // namespace Korvel::Framework::Components::Panels
