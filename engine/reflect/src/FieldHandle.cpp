/*
 * Turns a target object into the address the field's owner type expects, and builds the errors for
 * a target or a value that does not fit.
 */
#include "engine/reflect/FieldHandle.h"

namespace Engine::Reflect
{
    void* FieldHandle::Resolve(Instance target) const
    {
        if (target.Pointer == nullptr || target.Type == nullptr)
            throw std::invalid_argument("Field " + m_Name + " needs a target object");
        if (target.Type == m_Owner)
            return target.Pointer;
        // A derived object may hold its base at another address, so the pointer goes through the
        // base's Cast instead of being returned as it is.
        if (const auto* base = target.Type->FindBase(*m_Owner))
            return base->Cast(target.Pointer);
        throw std::invalid_argument("Field " + m_Name + " defined on type " + m_Owner->Name() +
                                    " is not a field on the target object which is of type " + target.Type->Name());
    }

    namespace detail
    {
        void ThrowWrongValue(const std::type_info& given, const std::type_info& field, std::string_view name)
        {
            // typeid(void) marks a value that holds nothing and is reported as null, not as a type
            // name.
            const std::string givenName = given == typeid(void) ? "null" : Engine::DemangledName(given);
            throw std::invalid_argument("Object of type '" + givenName + "' cannot be converted to type '" +
                                        Engine::DemangledName(field) + "' of field " + std::string(name));
        }

        void ThrowNotCopyable(std::string_view name)
        {
            throw std::logic_error("Field " + std::string(name) + " cannot be copied as a value");
        }
    } // namespace detail
} // namespace Engine::Reflect
