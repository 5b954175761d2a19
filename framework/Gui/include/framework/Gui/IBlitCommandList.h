#pragma once

#include "engine/render/Material.h"

#include <string>

namespace Korvel::Core::Gui
{
    // The images one blur pass works on.
    enum class BlitImage
    {
        // The camera's colour image.
        Camera,
        // The capture kept for the asking screen.
        Capture,
        // Two temporary images of the capture's size, for the steps in between.
        Temporary1,
        Temporary2,
    };

    // The commands of one blur pass, in order.
    class IBlitCommandList
    {
    public:
        virtual ~IBlitCommandList() = default;
        virtual void SetGlobalFloat(const std::string& name, float value) = 0;
        virtual void Blit(BlitImage source, BlitImage destination, const Engine::Render::Material* material) = 0;
    };
} // namespace Korvel::Core::Gui
