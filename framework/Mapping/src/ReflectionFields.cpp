#include "framework/Mapping/IReflectionField.h"

namespace Korvel::Framework::Core::Helpers
{
    void FiledInfoReflectionField::SetValue(Engine::Reflect::Instance target, const Boxed& value) const
    {
        if (value.IsNull())
        {
            m_Field.Set(target, m_Type->Default().ToValue());
            return;
        }
        if (value.Type() != m_Type)
            throw std::invalid_argument("Object of type '" + value.TypeName() + "' cannot be converted to type '" +
                                        m_Type->Name() + "'.");
        m_Field.Set(target, value.ToValue());
    }

    Boxed FiledInfoReflectionField::GetValue(Engine::Reflect::Instance target) const
    {
        return m_Type->FromValue(m_Field.Get(target));
    }

    void PropertyInfoReflectionField::SetValue(Engine::Reflect::Instance target, const Boxed& value) const
    {
        if (!m_Setter)
            throw std::invalid_argument("Property set method not found.");
        if (!value.IsNull() && value.Type() != m_Type)
            throw std::invalid_argument("Object of type '" + value.TypeName() + "' cannot be converted to type '" +
                                        m_Type->Name() + "'.");
        m_Setter(target, value);
    }

    Boxed PropertyInfoReflectionField::GetValue(Engine::Reflect::Instance target) const
    {
        if (!m_Getter)
            throw std::invalid_argument("Property get method not found.");
        return m_Getter(target);
    }
} // namespace Korvel::Framework::Core::Helpers
