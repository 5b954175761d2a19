#pragma once

#include <memory>
#include <string>

namespace Engine
{
    class AnimatorController;

    // Lets scene documents place an animator:
    //     { "$type": "Animator", "controller": "animators/Hero", "speed": 1 }
    // "controller" is the address of a controller or of an override of one (the animator plays
    // none without it); "speed" (0 or more, 1 unless given) scales its time. An address that
    // does not load as a controller fails the document naming the entry and the address.
    void RegisterAnimatorComponent();

    // The controller at the address, kept loaded for the run; std::invalid_argument naming the
    // field and the address when it does not load or is something else.
    std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& address,
                                                                     const std::string& field);
} // namespace Engine
