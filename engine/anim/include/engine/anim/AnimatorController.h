#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    enum class AnimatorParameterKind
    {
        Bool,
        Float,
        Int,
        Trigger,
    };

    // The animation state machine an animator plays: the parameters it declares and its
    // clips. Loaded from content/animators/*.controller.json (see content/README.md).
    class AnimatorController : public Object
    {
    public:
        AnimatorController() = default;
        explicit AnimatorController(std::string name) : Object(std::move(name)) {}

        // Throws std::runtime_error naming what is wrong: text that is not JSON, an unknown
        // parameter kind, a clip without a length or with a negative one, a malformed event.
        static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string name);

        void AddParameter(std::string name, AnimatorParameterKind kind) { m_Parameters[std::move(name)] = kind; }
        // Events are kept in time order.
        void AddClip(AnimationClip clip);

        const std::map<std::string, AnimatorParameterKind, std::less<>>& Parameters() const { return m_Parameters; }
        bool HasParameter(std::string_view name, AnimatorParameterKind kind) const;
        // In the order they were added (the file's order).
        const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return m_Clips; }

    private:
        std::map<std::string, AnimatorParameterKind, std::less<>> m_Parameters;
        std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
    };
} // namespace Engine
