#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IDataReader.h"
#include "framework/Mapping/IReflectionField.h"
#include "framework/Mapping/ReflectionHelper.h"

#include <functional>
#include <string>
#include <string_view>

namespace Korvel::Framework::Core::Mapping
{
    // Flat records to and from CSV lines. Columns follow the record's members by position
    // (column 0 feeds the first member of GetReflectionFields, and so on). Reading takes
    // numbers in the Czech culture "cs-CZ" (decimal comma); writing uses the device's
    // current culture. A member that fails is logged and the record goes on.
    class CSVMapper
    {
    public:
        // A new T filled from the reader's current record; `additinalMap`, when given,
        // receives the record and its result is returned instead.
        template <typename T>
        static T CsvMap(Utilities::IDataReader& reader, const std::function<T(T)>& additinalMap = {})
        {
            T record{};
            MapMembers(reader, Engine::Reflect::Instance::Of(record),
                       Helpers::ReflectionHelper::GetReflectionFields<T>());
            if (additinalMap)
                return additinalMap(std::move(record));
            return record;
        }

        // Appends the header line (when asked), then a line break, then the record's values.
        template <typename T>
        static void CsvMapAndAppend(std::string& builder, const T& mappedobject, bool includeHeaders)
        {
            AppendMembers(builder, Engine::Reflect::Instance::Of(const_cast<T&>(mappedobject)),
                          Helpers::ReflectionHelper::GetReflectionFields<T>(), includeHeaders);
        }

        // The text as one CSV cell: unchanged unless it holds a comma, a double quote or a
        // line break; then in double quotes with every inner double quote doubled.
        static std::string StringToCSVCell(std::string_view str);

    private:
        static void MapMembers(Utilities::IDataReader& reader, Engine::Reflect::Instance record,
                               const Helpers::ReflectionFields& members);
        static void AppendMembers(std::string& builder, Engine::Reflect::Instance record,
                                  const Helpers::ReflectionFields& members, bool includeHeaders);
    };
} // namespace Korvel::Framework::Core::Mapping
