#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>

namespace Korvel::Framework::TutorialManager
{
    // An image whose shape is cut into the overlay's dimming, with an optional other sprite and
    // scale.
    struct ImageMask
    {
        Engine::ObjectRef<Engine::UI::Image> Image;
        std::shared_ptr<Engine::Render::Sprite> OverrideSprite;
        std::optional<Engine::Vector3> OverrideScale;

        std::shared_ptr<Engine::Render::Sprite> Sprite() const;
        Engine::Vector3 Scale() const;
    };
} // namespace Korvel::Framework::TutorialManager
