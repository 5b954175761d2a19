/*
 * Lets a debug screen show and edit a typed value as text through an untyped interface. Formatting
 * and parsing both use the current culture, so what is displayed and what is typed follow the same
 * conventions. The value itself lives behind the getter and setter, not in this class.
 */
#pragma once

#include "engine/text/Culture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace Scripts::Runtime::DebugService
{
    // A key action's value the tester may edit in the debug screen.
    class IDynamicParameter
    {
    public:
        virtual ~IDynamicParameter() = default;
        virtual std::string GetFormatedParameter() const = 0;
        // Throws the conversion's error for text that is not a T; the value is then unchanged.
        virtual void SetParameterInput(const std::string& input) = 0;
    };

    template <typename T> class DynamicParameter final : public IDynamicParameter
    {
    public:
        // Both functions must be assigned before use, as calling an empty std::function throws
        // std::bad_function_call.
        std::function<void(T)> Setter;
        std::function<T()> Getter;

        std::string GetFormatedParameter() const override
        {
            const T value = Getter();
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return Engine::Text::Culture::Current().Format(value);
        }

        // Parsing finishes before the setter is called, so a conversion error leaves the value
        // alone.
        void SetParameterInput(const std::string& input) override { Setter(Parse(input)); }

    private:
        static T Parse(const std::string& input)
        {
            const auto& culture = Engine::Text::Culture::Current();
            if constexpr (std::is_same_v<T, std::string>)
                return input;
            else if constexpr (std::is_same_v<T, bool>)
                return culture.ParseBool(input);
            else if constexpr (std::is_same_v<T, int32_t>)
                return culture.ParseInt32(input);
            else if constexpr (std::is_same_v<T, int64_t>)
                return culture.ParseInt64(input);
            else if constexpr (std::is_same_v<T, float>)
                return culture.ParseFloat(input);
            else
            {
                // An unsupported T stops the build here; DynamicParameter<char>, for example, does
                // not compile once its input setter is instantiated.
                static_assert(std::is_same_v<T, double>, "a debug parameter is text, a truth value or a number");
                return culture.ParseDouble(input);
            }
        }
    };
} // namespace Scripts::Runtime::DebugService
