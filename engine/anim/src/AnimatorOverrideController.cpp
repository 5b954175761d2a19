#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
    AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller,
                                                           std::vector<AnimationClip> overrides, std::string name)
        : AnimatorController(std::move(name)), m_Base(std::move(controller))
    {
        if (m_Base == nullptr)
            throw std::invalid_argument("An animator override needs the controller it overrides.");
        for (const auto& [parameter, kind] : m_Base->Parameters())
            AddParameter(parameter, kind);
        for (const AnimationClip& clip : overrides)
        {
            const auto& clips = m_Base->Clips();
            if (std::none_of(clips.begin(), clips.end(), [&](const auto& own) { return own->Name == clip.Name; }))
                throw std::invalid_argument("The controller '" + m_Base->Name() + "' has no clip '" + clip.Name +
                                            "' to override.");
        }
        for (const auto& own : m_Base->Clips())
        {
            const auto replacement = std::find_if(overrides.begin(), overrides.end(),
                                                  [&](const AnimationClip& clip) { return clip.Name == own->Name; });
            AddClip(replacement != overrides.end() ? *replacement : *own);
        }
    }
} // namespace Engine
