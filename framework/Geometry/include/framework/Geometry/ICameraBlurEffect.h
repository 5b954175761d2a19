#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"

#include <memory>

namespace Engine::Render
{
    class Material;
}

namespace Korvel::Framework::Core
{
    // A camera effect that renders a blurred background itself, used instead of the
    // blurred screenshot when one is registered with ScreenshotHelper.
    class ICameraBlurEffect
    {
    public:
        virtual ~ICameraBlurEffect() = default;
        // Completes when the blurred background has been rendered.
        virtual Engine::Task<void> RenderBlur(Engine::Color color) = 0;
        // The material that shows that background on a user-interface image.
        virtual std::shared_ptr<Engine::Render::Material> GetUIMaterial() = 0;
    };
} // namespace Korvel::Framework::Core
