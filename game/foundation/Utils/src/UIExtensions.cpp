/*
 * Setters for UI elements that may be absent: each acts only on an element that is neither null
 * nor destroyed.
 */
#include "game/Utils/UIExtensions.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scripts::Runtime::Utils::UIExtensions
{
    void SetColorSafe(Engine::UI::Graphic* graphic, Engine::Color color)
    {
        // A plain null test would not be enough, since the pointer to a destroyed element need not
        // be null.
        if (!Engine::IsNullOrDestroyed(graphic))
            graphic->SetColor(color);
    }

    void SetSpriteSafe(Engine::UI::Image* image, std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (!Engine::IsNullOrDestroyed(image))
            image->SetSprite(std::move(sprite));
    }

    void SetTextSafe(Engine::UI::Text* text, const std::optional<std::string>& value)
    {
        // No value clears the text to an empty string; it does not leave the old text standing.
        if (!Engine::IsNullOrDestroyed(text))
            text->SetText(value.value_or(std::string()));
    }
} // namespace Scripts::Runtime::Utils::UIExtensions
