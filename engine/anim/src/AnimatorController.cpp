#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace Engine
{
    void AnimatorController::AddClip(AnimationClip clip)
    {
        std::stable_sort(clip.Events.begin(), clip.Events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
        m_Clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    }

    void AnimatorController::AddState(AnimatorState state)
    {
        if (m_States.empty() && m_DefaultState.empty())
            m_DefaultState = state.Name;
        m_States.push_back(std::move(state));
    }

    bool AnimatorController::HasParameter(std::string_view name, AnimatorParameterKind kind) const
    {
        AnimatorParameterKind declared{};
        return KindOf(name, declared) && declared == kind;
    }

    bool AnimatorController::KindOf(std::string_view name, AnimatorParameterKind& kind) const
    {
        const auto found = m_Parameters.find(name);
        if (found == m_Parameters.end())
            return false;
        kind = found->second;
        return true;
    }

    std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const
    {
        for (const auto& clip : m_Clips)
            if (clip->Name == name)
                return clip;
        return nullptr;
    }

    const AnimatorState* AnimatorController::FindState(std::string_view name) const
    {
        for (const AnimatorState& state : m_States)
            if (state.Name == name)
                return &state;
        return nullptr;
    }
} // namespace Engine
