/*
 * Supplies text and logging helpers for mapping table rows: ASCII lower-casing, a blank test for
 * cells, and the log entry for a row that failed, which shows the row's cells joined into one
 * text.
 */
#include "framework/Mapping/BaseIndexMapper.h"

#include "framework/Mapping/PropertyMappingException.h"

#include "engine/core/DescribeException.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Mapping::detail
{
    std::string LowerAscii(std::string_view text)
    {
        std::string lower(text);
        // Bytes outside A to Z stay as they are, including those of UTF-8 letters, and the locale
        // plays no part.
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }

    std::string JoinCells(const Row& row)
    {
        std::string joined;
        for (size_t i = 0; i < row.size(); ++i)
        {
            if (i > 0)
                joined += ", ";
            // An absent cell adds no text but keeps its separator, so "a", absent, "c" gives "a, ,
            // c".
            if (row[i])
                joined += *row[i];
        }
        return joined;
    }

    bool CellIsEmpty(const Cell& cell)
    {
        return !cell.has_value() || cell->empty();
    }

    void LogFailedRow(size_t rowIndex, const std::string& mapperName, const Row& row, std::exception_ptr error)
    {
        // Rows are counted as a sheet counts them: from 1, after the header row.
        const std::string position = std::to_string(rowIndex + 2);
        // Rethrowing is how the type behind an exception_ptr is found, so error must not be null.
        // The empty catch-all lets other exceptions go on to the general entry below.
        try
        {
            std::rethrow_exception(error);
        }
        catch (const Helpers::PropertyMappingException& e)
        {
            // Its message already names the record, the member and the value.
            LoggingConfiguration::GetLogger("Korvel.Framework.Core.Mapping")
                .Error("Failed to map row {} {}", position, e.what());
            return;
        }
        catch (...)
        {
        }
        LoggingConfiguration::GetLogger("Korvel.Framework.Core.Mapping")
            .Error("Failed to map row {} for {} values = {} e {}", position, mapperName, JoinCells(row),
                   Engine::DescribeException(error));
    }
} // namespace Korvel::Framework::Core::Mapping::detail
