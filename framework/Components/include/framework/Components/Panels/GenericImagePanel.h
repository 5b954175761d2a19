#pragma once

#include "framework/Components/Panels/RecyclablePrefabPanel.h"

#include "engine/ui/Image.h"

namespace Korvel::Framework::Components::Panels
{
    // Rows of the template image; the set-up leaves each row as the template shows it.
    class GenericImagePanel final
        : public Engine::Behaviour<GenericImagePanel, RecyclablePrefabPanel<Engine::UI::Image>>
    {
    protected:
        void SetupPrefab(Engine::UI::Image*, int) override {}
    };
} // namespace Korvel::Framework::Components::Panels
