#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    // A controller that plays another one's state machine with some of its clips replaced:
    // the parameters are the other's, and each override takes the place of the other's clip
    // of the same name.
    class AnimatorOverrideController : public AnimatorController
    {
    public:
        // std::invalid_argument without a controller, or for an override whose name is not
        // among the controller's clips.
        AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller,
                                   std::vector<AnimationClip> overrides, std::string name = {});

        const std::shared_ptr<const AnimatorController>& BaseController() const { return m_Base; }

    private:
        std::shared_ptr<const AnimatorController> m_Base;
    };
} // namespace Engine
