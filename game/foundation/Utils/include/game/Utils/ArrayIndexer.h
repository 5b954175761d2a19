#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/Culture.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Utils
{
    // Reads the cells of one row of a text table by column name.
    class ArrayIndexer
    {
    public:
        // Positions count from 0 in the order given; a name given twice raises
        // std::invalid_argument "Duplicate column " + the name.
        explicit ArrayIndexer(const std::vector<std::string>& columns);

        // True when the row is too short for the column or the cell is empty. A column that is
        // not known raises std::out_of_range.
        bool IsEmpty(const std::vector<std::string>& data, std::string_view column) const;

        // The cell converted: int as a decimal integer, float with the invariant culture,
        // string as it is, bool from the lower-cased cell ("true" or "false"). A cell that does
        // not parse raises std::invalid_argument (std::overflow_error for an int out of
        // range); a row too short or an unknown column std::out_of_range; any other type
        // std::logic_error "Unsupported type '<type>'".
        template <typename T> T Get(const std::vector<std::string>& data, std::string_view column) const
        {
            const std::string& cell = data.at(static_cast<size_t>(Position(column)));
            if constexpr (std::is_same_v<T, int32_t>)
                return Engine::Text::Culture::Current().ParseInt32(cell);
            else if constexpr (std::is_same_v<T, float>)
                return Engine::Text::Culture::Invariant().ParseFloat(cell);
            else if constexpr (std::is_same_v<T, std::string>)
                return cell;
            else if constexpr (std::is_same_v<T, bool>)
                return ParseLowerCaseBool(cell);
            else
                throw std::logic_error("Unsupported type '" + Engine::DemangledName(typeid(T)) + "'");
        }

    private:
        int32_t Position(std::string_view column) const;
        static bool ParseLowerCaseBool(const std::string& cell);

        // Probed by name only, never walked.
        std::unordered_map<std::string, int32_t> _columns;
    };
} // namespace Scripts::Runtime::Utils
