#pragma once

#include "framework/Mapping/Boxed.h"

#include <functional>
#include <utility>

namespace Korvel::Framework::Core::Helpers
{
    // A custom write of a mapped value into a member's current value. The current value
    // is passed by reference so that the setter can change it (for example add to a
    // list); the caller stores it back into the member.
    class PropertySetter
    {
    public:
        using Setter = std::function<void(Boxed& prop, const Boxed& value)>;

        explicit PropertySetter(Setter setter) : m_Setter(std::move(setter)) {}

        void SetValue(Boxed& prop, const Boxed& value) const { m_Setter(prop, value); }

    private:
        Setter m_Setter;
    };
} // namespace Korvel::Framework::Core::Helpers
