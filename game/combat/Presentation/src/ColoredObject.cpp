/*
 * Paints the Image and Text components of the referenced scene object and can put a remembered
 * default colour back. SetColor and RestoreColor both call SetDefaultColor while no default is
 * held, then paint through Apply.
 */
#include "game/Presentation/ColoredObject.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scripts::UI
{
    Engine::Color ColoredObject::GetColor() const
    {
        if (const Engine::SceneObject* object = Object.Get())
        {
            // The image is asked first, so an object with both components reports the image's
            // colour.
            if (const auto* image = object->GetComponent<Engine::UI::Image>())
                return image->GetColor();
            if (const auto* text = object->GetComponent<Engine::UI::Text>())
                return text->GetColor();
        }
        return Engine::Color::White();
    }

    void ColoredObject::Apply(Engine::Color color) const
    {
        const Engine::SceneObject* object = Object.Get();
        if (object == nullptr)
            return;
        if (auto* image = object->GetComponent<Engine::UI::Image>())
            image->SetColor(color);
        if (auto* text = object->GetComponent<Engine::UI::Text>())
            text->SetColor(color);
    }

    void ColoredObject::SetColor(Engine::Color color)
    {
        // Must come before Apply, after which GetColor would report the new tint.
        if (!defaultColor)
            SetDefaultColor();
        Apply(color);
    }

    void ColoredObject::RestoreColor()
    {
        if (!defaultColor)
            SetDefaultColor();
        Apply(*defaultColor);
    }
} // namespace Scripts::UI
