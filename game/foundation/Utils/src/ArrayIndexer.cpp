/*
 * Maps column names to their positions, so that a row's cells can be looked up by name and not by
 * number.
 */
#include "game/Utils/ArrayIndexer.h"

namespace Scripts::Runtime::Utils
{
    ArrayIndexer::ArrayIndexer(const std::vector<std::string>& columns)
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (!_columns.emplace(columns[i], static_cast<int32_t>(i)).second)
                throw std::invalid_argument("Duplicate column " + columns[i]);
    }

    bool ArrayIndexer::IsEmpty(const std::vector<std::string>& data, std::string_view column) const
    {
        // A row may be shorter than the column list: with 5 columns and 3 cells, positions 3 and 4
        // count as empty. An unknown column still throws in Position.
        const auto position = static_cast<size_t>(Position(column));
        return position >= data.size() || data[position].empty();
    }

    int32_t ArrayIndexer::Position(std::string_view column) const
    {
        const auto found = _columns.find(std::string(column));
        if (found == _columns.end())
            throw std::out_of_range("The given key '" + std::string(column) + "' was not present in the dictionary.");
        return found->second;
    }

    bool ArrayIndexer::ParseLowerCaseBool(const std::string& cell)
    {
        std::string lower = cell;
        // The unsigned char cast is needed because std::tolower is undefined for negative char
        // values.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return Engine::Text::Culture::Invariant().ParseBool(lower);
    }
} // namespace Scripts::Runtime::Utils
