#pragma once

#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace Korvel::Core::Gui
{
    // Designer settings of the blur.
    struct KawaseBlurSettings
    {
        std::string ProfilerTagName = "KawaseBlur";
        // After all rendering.
        int renderPassEvent = 1000;
        // One blur step; reads the global float "_offsetKawaseBlur". A default one when none.
        std::shared_ptr<Engine::Render::Material> blurMaterial;
        // Shows the global texture named by targetName. A default one when none.
        std::shared_ptr<Engine::Render::Material> UIMaterial;
        int blurPasses = 1;
        int downsample = 1;
        // The last step goes into the camera image instead of the capture.
        bool copyToFramebuffer = false;
        std::string targetName = "_blurTexture";
    };
} // namespace Korvel::Core::Gui
