#pragma once

#include "engine/bt/Blackboard.h"

#include <optional>
#include <string>
#include <utility>

namespace Engine::Bt
{
    // A task's designer value: held inline, or bound to a blackboard variable and read from
    // it each time (BlackboardError when the variable is missing or of another type).
    template <typename T> class Parameter
    {
    public:
        Parameter() = default;
        static Parameter Inline(T value)
        {
            Parameter parameter;
            parameter.m_Value = std::move(value);
            return parameter;
        }
        static Parameter Bound(std::string variable)
        {
            Parameter parameter;
            parameter.m_Variable = std::move(variable);
            return parameter;
        }

        bool IsBound() const { return m_Variable.has_value(); }
        const std::string& BoundName() const { return *m_Variable; }

        T Value(const Blackboard& blackboard) const
        {
            if (m_Variable)
                return blackboard.GetValue<T>(*m_Variable);
            return m_Value;
        }
        // The inline value (a bound parameter's is T{}).
        const T& InlineValue() const { return m_Value; }

    private:
        T m_Value{};
        std::optional<std::string> m_Variable;
    };
} // namespace Engine::Bt
