#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Engine::UI
{
    class Graphic;
    class Image;
    class Text;
} // namespace Engine::UI

// Setters for interface elements that may be missing or already destroyed (then they do nothing).
namespace Scripts::Runtime::Utils::UIExtensions
{
    void SetColorSafe(Engine::UI::Graphic* graphic, Engine::Color color);
    void SetSpriteSafe(Engine::UI::Image* image, std::shared_ptr<Engine::Render::Sprite> sprite);
    // No value shows an empty text.
    void SetTextSafe(Engine::UI::Text* text, const std::optional<std::string>& value);
} // namespace Scripts::Runtime::Utils::UIExtensions
