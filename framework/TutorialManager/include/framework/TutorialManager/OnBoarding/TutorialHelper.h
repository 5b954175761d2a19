#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/TutorialManager/ImageMask.h"

#include <memory>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    class TutorialHelper
    {
    public:
        static constexpr const char* MaskMaterialName = "MaskMaterial";

        // The centre and size of `target` in `parent`'s local space, the form the focus view
        // draws; a zero `overrideScale` means the target's own scale.
        static Engine::Rect TargetRect(const Engine::Transform& parent, const Engine::UI::LayoutRect& target,
                                       Engine::Vector3 overrideScale);
        // A copy of the mask's image shape as the first child of `maskArea`; without a
        // material, the default mask material.
        static Engine::UI::Image* CreateImageMask(const ImageMask& maskSetup, Engine::Transform& maskArea,
                                                  std::shared_ptr<Engine::Render::Material> material);
        // The default mask material of the resources.
        static std::shared_ptr<Engine::Render::Material> MaskMaterial();
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
