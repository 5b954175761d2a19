/*
 * Shows one unit's icon and name and keeps the unit itself; a slot also serves as the template
 * from which Create makes copies under a parent.
 */
#include "game/CardWidgets/UnitSlot.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens
{
    // A null unit clears both icon and name.
    UnitSlot* UnitSlot::SetUnit(std::shared_ptr<IUnitTemplate> unit)
    {
        Unit = std::move(unit);
        if (Engine::UI::Image* icon = Icon.Get())
            icon->SetSprite(Unit != nullptr ? Unit->Icon() : nullptr);
        if (Engine::UI::Text* name = UnitName.Get())
            name->SetText(Unit != nullptr ? Unit->Label() : std::string());
        return this;
    }

    UnitSlot* UnitSlot::Create(Engine::SceneObject* parent) const
    {
        return Engine::Instantiate(this, parent);
    }
} // namespace Scripts::Runtime::Screens
