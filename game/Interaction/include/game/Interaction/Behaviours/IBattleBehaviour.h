#pragma once

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Marks the behaviour that fights an object's battle, so the object's other steps can find it.
    class IBattleBehaviour
    {
    public:
        virtual ~IBattleBehaviour() = default;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
