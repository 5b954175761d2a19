#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Combat/IUnitTemplate.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    // A unit's portrait: its picture and, when there is a label, its name (the set-up screen's unit
    // list, the stacks of an army row).
    class UnitSlot : public Engine::Behaviour<UnitSlot>
    {
    public:
        using IUnitTemplate = External_Assets::HexCombat::Scripts::Core::IUnitTemplate;

        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Text> UnitName;
        std::shared_ptr<IUnitTemplate> Unit;

        UnitSlot* SetUnit(std::shared_ptr<IUnitTemplate> unit);
        // A new entry made from this template under the parent.
        UnitSlot* Create(Engine::SceneObject* parent) const;
    };
} // namespace Scripts::Runtime::Screens
