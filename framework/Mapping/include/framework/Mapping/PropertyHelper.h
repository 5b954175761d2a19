#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IReflectionField.h"
#include "framework/Mapping/MemberAccessor.h"

#include <memory>
#include <string_view>

namespace Korvel::Framework::Core::Helpers
{
    class PropertyHelper
    {
    public:
        // Writes `value` into the member `field` of `target`, converting it on the way:
        // a value of the member's type is written as it is; an empty text writes the type's
        // default and any other text is parsed culture-independently; a list of another type
        // is dropped; any other value is converted culture-independently. No field: nothing
        // happens. Every failure is raised as a PropertyMappingException.
        static void SetPropertyField(Engine::Reflect::Instance target, const Boxed& value,
                                     const IReflectionField* field);

        template <typename R> static void SetPropertyField(R& target, const Boxed& value, const IReflectionField* field)
        {
            SetPropertyField(Engine::Reflect::Instance::Of(target), value, field);
        }

        // The descriptor of the member an accessor names; null when it names none.
        template <typename T>
        static std::shared_ptr<const IReflectionField> GetExpressionField(const MemberAccessor<T>& setter)
        {
            return setter.Field();
        }

        template <typename T>
        static void SetPropertyValue(T& target, const Boxed& value, const MemberAccessor<T>& setter)
        {
            SetPropertyField(target, value, setter.Field().get());
        }

        // Follows a dotted path of member names from the value ("Stats.Health"). Throws
        // std::invalid_argument "Path {0} wrong for type {1}" at a name the current value's
        // type does not have.
        static Boxed GetDeepPropertyValue(Boxed instance, std::string_view path);

        template <typename R> static Boxed GetDeepPropertyValue(const R& instance, std::string_view path)
        {
            return GetDeepPropertyValue(Boxed::Of(instance), path);
        }
    };
} // namespace Korvel::Framework::Core::Helpers
