#pragma once

namespace Scripts::Runtime::Interaction
{
    // A component of a map object that takes the object's authored record.
    template <typename T> class ISettingsTarget
    {
    public:
        virtual ~ISettingsTarget() = default;
        virtual void LoadFrom(const T& settings) = 0;
    };
} // namespace Scripts::Runtime::Interaction
