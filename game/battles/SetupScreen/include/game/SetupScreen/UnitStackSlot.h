#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/Screens/AddressableImage.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::UI::SetupScreen
{
    // One unit stack of a side: the unit's picture, type icon and label, and the typed stack
    // size and unit level.
    class UnitStackSlot : public Engine::Behaviour<UnitStackSlot>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Icon;
        // Optional.
        Engine::ObjectRef<Engine::UI::Image> UnitType;
        Engine::ObjectRef<Engine::UI::Text> Label;
        Engine::ObjectRef<Engine::UI::TextInput> Input;
        Engine::ObjectRef<Engine::UI::TextInput> LevelInput;
        // The stack shown; its unit template is this row's own.
        std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> unit;
        // Raised with the row by its delete control.
        Engine::Transient<Engine::Event<UnitStackSlot*>> OnDelete;
        // Makes the row's template at a typed level; set by the side's panel.
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* UnitCards = nullptr;

        void SetUnit(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack);
        // Bound to Input: an integer text becomes the stack's size; anything else is ignored.
        void SetStackValue(const std::string& text);
        // Bound to LevelInput: an integer text of at least 1 becomes the unit's level, through a
        // new template of this row's unit at that level; anything else is ignored.
        void SetLevelValue(const std::string& text);
        // Bound to the delete control.
        void DeleteClick();
        UnitStackSlot* Create(Engine::SceneObject* parent) const;

        // The integer a text reads as (surrounding blanks and a sign allowed), if any.
        static std::optional<int32_t> ReadInteger(const std::string& text);

    private:
        Engine::Transient<std::unique_ptr<Scripts::Runtime::Screens::AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::UI::SetupScreen
