#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IConverter.h"
#include "framework/Mapping/MappingValueConverter.h"
#include "framework/Mapping/MemberAccessor.h"
#include "framework/Mapping/PropertyHelper.h"
#include "framework/Mapping/PropertyMappingException.h"
#include "framework/Mapping/Table.h"

#include "engine/text/Culture.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// One column rule of a table mapper: member M of T lives in column N, with an optional
// conversion each way.
template <typename T> class IndexMappingRule
{
public:
    using Accessor = Korvel::Framework::Core::Helpers::MemberAccessor<T>;
    using Boxed = Korvel::Framework::Core::Helpers::Boxed;
    using Row = Korvel::Framework::Core::Mapping::Row;

    IndexMappingRule(Accessor accessor, int index) : setter(std::move(accessor)), m_Index(index)
    {
        if (setter.HasReader())
            getter = [reader = setter](const T& record) { return reader.Read(record); };
    }

    virtual ~IndexMappingRule() = default;

    // Cell text to member value: `convert` takes the cell's text (a std::string).
    template <typename F> IndexMappingRule& FromConversion(F convert)
    {
        m_ConvertFrom = Korvel::Framework::Core::Mapping::detail::MakeConverter<std::string>(std::move(convert));
        return *this;
    }

    // Member value to cell text: `convert` takes the member's value (its own type, or a Boxed).
    template <typename TCon = void, typename F> IndexMappingRule& ToConversion(F convert)
    {
        m_ConvertTo = Korvel::Framework::Core::Mapping::detail::MakeConverter<TCon>(std::move(convert));
        return *this;
    }

    // Row into record. An absent cell leaves the member as it is; an empty text sets its
    // default; other text is parsed culture-independently.
    virtual void Apply(const Row& from, T& to)
    {
        CheckIndex(from);
        const auto& cell = from[static_cast<size_t>(m_Index)];
        if (!cell.has_value())
            return;
        Boxed value = Boxed::Of(*cell);
        if (m_ConvertFrom)
            value = m_ConvertFrom->Convert(value);
        Korvel::Framework::Core::Helpers::PropertyHelper::SetPropertyValue(to, value, setter);
    }

    // Record into row, in the device's current culture. An absent member leaves the cell.
    void Apply(const T& from, Row& to)
    {
        CheckIndex(to);
        const Boxed value = getter(from);
        if (value.IsAbsent())
            return;
        Korvel::Framework::Core::Mapping::Cell cell;
        try
        {
            const Boxed converted = m_ConvertTo ? m_ConvertTo->Convert(value) : value;
            if (!converted.IsAbsent())
                cell = converted.ToText(Engine::Text::Culture::Current());
        }
        catch (...)
        {
            throw Korvel::Framework::Core::Helpers::PropertyMappingException(RecordName(), setter.Name(), value,
                                                                             std::current_exception());
        }
        to[static_cast<size_t>(m_Index)] = std::move(cell);
    }

    int Index() const { return m_Index; }

protected:
    static std::string RecordName() { return Korvel::Framework::Core::Helpers::BoxedType::Of<T>().Name(); }

    void CheckIndex(const Row& row) const
    {
        if (!getter)
            throw std::invalid_argument("Please define from member mappping " + RecordName());
        if (m_Index < 0 || static_cast<size_t>(m_Index) >= row.size())
            throw std::invalid_argument("Please define correct index for member mappping " + RecordName() + "." +
                                        setter.Name());
    }

    std::function<Boxed(const T&)> getter;
    Accessor setter;
    int m_Index;
    std::unique_ptr<IConverter> m_ConvertFrom;
    std::unique_ptr<IConverter> m_ConvertTo;
};
