#pragma once

namespace Scripts::UI::Prefabs
{
    // A view that can stop catching the pointer, so that what lies under it (a slot under a
    // dragged card) is found instead.
    class IRaycaster
    {
    public:
        virtual ~IRaycaster() = default;
        virtual void Raycast(bool turnOn) = 0;
    };
} // namespace Scripts::UI::Prefabs
