#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Core::Mapping
{
    // The exchange form between the sheet importers and the mappers: a table is a list of
    // rows, a row a list of cell texts addressed by zero-based column. A cell may be absent
    // (no value), which is not the same as an empty text.
    using Cell = std::optional<std::string>;
    using Row = std::vector<Cell>;
    using Table = std::vector<Row>;
} // namespace Korvel::Framework::Core::Mapping
