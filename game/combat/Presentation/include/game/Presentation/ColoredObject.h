#pragma once

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <optional>

namespace Scripts::UI
{
    // Remembers the colour of one interface object and can tint it and put the colour back.
    // The object's image and its text (the engine's one text component serves plain and
    // distance-field texts) are both coloured.
    class ColoredObject
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> Object;
        std::optional<Engine::Color> defaultColor;

        ColoredObject() = default;
        explicit ColoredObject(Engine::SceneObject* object) : Object(object) {}

        // The image's colour, else the text's, else opaque white.
        Engine::Color GetColor() const;
        void SetDefaultColor() { defaultColor = GetColor(); }
        void SetColor(Engine::Color color);
        void RestoreColor();

    private:
        void Apply(Engine::Color color) const;
    };
} // namespace Scripts::UI
