#pragma once

#include "engine/anim/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    // A controller that plays another one's state machine with some of its clips replaced:
    // the parameters and the states are the other's, and each override takes the place of
    // the other's clip of the same name.
    class AnimatorOverrideController : public AnimatorController
    {
    public:
        // std::invalid_argument without a controller, or for an override whose name is not
        // among the controller's clips.
        AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller,
                                   std::vector<AnimationClip> overrides, std::string name = {});

        using ControllerLookup = std::function<std::shared_ptr<const AnimatorController>(const std::string& key)>;

        // {"controller": key, "clips": {...}}, the clips written as in a controller file;
        // `find` gives the controller of the key, or null. Throws std::runtime_error naming
        // what is wrong, an unknown controller or a clip it lacks included.
        static std::shared_ptr<AnimatorOverrideController> FromJson(std::string_view text, std::string name,
                                                                    const ControllerLookup& find);

        const std::shared_ptr<const AnimatorController>& BaseController() const { return m_Base; }

    private:
        std::shared_ptr<const AnimatorController> m_Base;
    };
} // namespace Engine
