#pragma once

#include "framework/Components/Panels/PanelRows.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"

#include <algorithm>
#include <vector>

namespace Korvel::Framework::Components::Panels
{
    // Rows matched to data objects by Id: a row whose Id is still listed is only updated,
    // the others are parked inactive and handed out again for new Ids. Rows never move
    // among the container's children; new clones go last.
    template <typename T, typename TPrefab> class GenericRecyclablePrefabPanel : public Engine::Component
    {
    public:
        Engine::ObjectRef<TPrefab> Prefab;
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        void Create(const std::vector<T>& objectcts)
        {
            *m_Objects = objectcts;
            const std::vector<T>& wanted = *m_Objects;
            PanelRows::MatchIds(
                *m_Instances, *m_InstancesRecyclabe, wanted.size(),
                [&wanted](size_t i) { return PanelRows::IdOf(wanted[i]); },
                [&wanted](int32_t id) {
                    return std::any_of(wanted.begin(), wanted.end(),
                                       [id](const T& item) { return PanelRows::IdOf(item) == id; });
                },
                [this, &wanted](TPrefab* row, int i) { UpdatePrefab(wanted[static_cast<size_t>(i)], row, i); },
                [this] { return InstantiatePrefab(); },
                [this, &wanted](TPrefab* row, int i) { SetupPrefab(wanted[static_cast<size_t>(i)], row, i); });
        }

        TPrefab* GetPrefabInstance(int index) const
        {
            if (index < 0 || static_cast<size_t>(index) >= m_Instances->size())
                return nullptr;
            return (*m_Instances)[static_cast<size_t>(index)];
        }

        TPrefab* GetPrefabInstance(const T& instance) const
        {
            return PanelRows::FindById(*m_Instances, PanelRows::IdOf(instance));
        }

    protected:
        virtual TPrefab* InstantiatePrefab() { return Engine::Instantiate(Prefab.Get(), PanelContent.Get()); }
        virtual void SetupPrefab(const T& setupObject, TPrefab* prefab) = 0;
        virtual void SetupPrefab(const T& setupObject, TPrefab* prefab, int index)
        {
            (void)index;
            SetupPrefab(setupObject, prefab);
        }
        virtual void UpdatePrefab(const T& setupObject, TPrefab* prefab)
        {
            (void)setupObject;
            (void)prefab;
        }
        virtual void UpdatePrefab(const T& setupObject, TPrefab* prefab, int index)
        {
            (void)index;
            UpdatePrefab(setupObject, prefab);
        }

        Engine::Transient<std::vector<TPrefab*>> m_Instances;
        Engine::Transient<std::vector<TPrefab*>> m_InstancesRecyclabe;
        Engine::Transient<std::vector<T>> m_Objects;
    };
} // namespace Korvel::Framework::Components::Panels
