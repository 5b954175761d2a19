#pragma once

#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/CardWidgets/UnitSlot.h"

#include <memory>

namespace Scripts::UI::SetupScreen
{
    using Scripts::Runtime::Screens::UnitSlot;

    // The list of every unit that can be dragged onto a side.
    class UnitsPanel : public Engine::Behaviour<UnitsPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                                std::shared_ptr<UnitSlot::IUnitTemplate>, UnitSlot>>
    {
    protected:
        void SetupPrefab(const std::shared_ptr<UnitSlot::IUnitTemplate>& unit, UnitSlot* prefab) override
        {
            prefab->SetUnit(unit);
        }
    };
} // namespace Scripts::UI::SetupScreen
