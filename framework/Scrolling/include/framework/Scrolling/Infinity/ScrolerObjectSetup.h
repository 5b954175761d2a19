#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Korvel::Framework::Scrolling::Infinity
{
    // The data holder beside an infinite list: the T components rows are bound to.
    template <typename T> class ScrolerObjectSetup : public Engine::Behaviour<ScrolerObjectSetup<T>>
    {
    public:
        std::vector<Engine::ObjectRef<T>> m_SetupObjects;

        // Collects the active T components on the holder and below it when none are set.
        virtual void SetupObjects()
        {
            if (!m_SetupObjects.empty())
                return;
            for (T* found : this->template GetComponentsInChildren<T>(false))
                m_SetupObjects.emplace_back(found);
        }

        virtual T* GetObject(int index)
        {
            SetupObjects();
            if (index < 0 || index >= static_cast<int>(m_SetupObjects.size()))
                return nullptr;
            return m_SetupObjects[static_cast<size_t>(index)].Get();
        }
    };
} // namespace Korvel::Framework::Scrolling::Infinity
