/*
 * Writes a boxed value into a reflected member, converting it where the types differ, and reads a
 * value through a dotted member path. The two operations are independent and keep no state between
 * calls. Conversions use the invariant culture, and failures while writing are rethrown as
 * PropertyMappingException with the original exception kept inside.
 */
#include "framework/Mapping/PropertyHelper.h"

#include "framework/Mapping/PropertyMappingException.h"

#include "engine/core/DescribeException.h"
#include "engine/text/Culture.h"

#include <vector>

namespace Korvel::Framework::Core::Helpers
{
    // The base class is initialised before m_Inner, so the message can still describe inner before
    // it is moved from.
    PropertyMappingException::PropertyMappingException(const std::string& type, const std::string& name,
                                                       const Boxed& value, std::exception_ptr inner)
        : std::runtime_error("Could not map " + type + " " + name +
                             " value: " + value.StandardText(Engine::Text::Culture::Current()) + " ; " +
                             Engine::DescribeException(inner)),
          m_Inner(std::move(inner))
    {
    }

    // A null field makes the call a no-op.
    void PropertyHelper::SetPropertyField(Engine::Reflect::Instance target, const Boxed& value,
                                          const IReflectionField* field)
    {
        if (field == nullptr)
            return;
        const Engine::Text::Culture& invariant = Engine::Text::Culture::Invariant();
        try
        {
            const BoxedType& type = field->Type();
            // Types are compared by address. A string meant for a string member is stored here
            // unchanged, even when empty, and does not reach the parsing branch.
            if (!value.IsNull() && value.Type() == &type)
            {
                field->SetValue(target, value);
            }
            else if (value.Is<std::string>())
            {
                const std::string& text = value.Get<std::string>();
                // Empty text resets the member to its type's default instead of being parsed.
                field->SetValue(target, text.empty() ? type.Default() : type.Parse(text, invariant));
            }
            else if (value.IsNull() || value.Type()->Kind() != BoxedKind::List)
            {
                field->SetValue(target, type.ChangeType(value, invariant));
            }
            // A list of another type than the member's is dropped.
        }
        catch (...)
        {
            const std::string typeName = target.Type != nullptr ? target.Type->Name() : "null";
            throw PropertyMappingException(typeName, field->Name(), value, std::current_exception());
        }
    }

    // For "Owner.Name" the first pass looks up "Owner" and moves start to 6, and the second
    // returns the value of "Name". Names must match exactly, including case, and an empty path
    // returns the instance itself.
    Boxed PropertyHelper::GetDeepPropertyValue(Boxed instance, std::string_view path)
    {
        if (path.empty())
            return instance;
        Boxed current = std::move(instance);
        size_t start = 0;
        while (true)
        {
            const size_t dot = path.find('.', start);
            const std::string_view part =
                path.substr(start, dot == std::string_view::npos ? path.size() - start : dot - start);
            const std::shared_ptr<const IReflectionField>* found = nullptr;
            if (current.Type() != nullptr)
                for (const auto& field : current.Type()->Fields())
                    if (field->Name() == part)
                    {
                        found = &field;
                        break;
                    }
            // A value without a type, met partway along the path, also ends here, as it has no
            // fields to search.
            if (found == nullptr)
                throw std::invalid_argument("Path " + std::string(path) + " wrong for type " + current.TypeName());
            // The right side is evaluated in full before the assignment, so the enclosing value
            // remains available while its member is read.
            current = (*found)->GetValue(current.RecordInstance());
            if (dot == std::string_view::npos)
                return current;
            start = dot + 1;
        }
    }
} // namespace Korvel::Framework::Core::Helpers
