#pragma once

#include "game/Interaction/IInteractableProgressData.h"

namespace Scripts::Runtime::Map::Data
{
    // Built for one object when its map is set up, never stored: whether the object's id is
    // still among the map's active ids.
    class InteractableProgressData final : public Interaction::IInteractableProgressData
    {
    public:
        explicit InteractableProgressData(bool active) : m_Active(active) {}
        bool Active() const override { return m_Active; }
        void SetActive(bool active) override { m_Active = active; }

    private:
        bool m_Active;
    };
} // namespace Scripts::Runtime::Map::Data
