/*
 * Moves one record at a time between CSV text and reflected members. Reading pairs the reader's
 * columns with the member list purely by position, converts each cell according to the member's
 * type and stores it through reflection; writing walks a member list and appends one
 * comma-separated row to a string. Both directions guard every member separately, so a failure is
 * logged with the member's name and the remaining members are still handled. The helpers at the
 * top trim, split and check cell text and build the text of those log entries.
 */
#include "framework/Mapping/CSVMapper.h"

#include "framework/Mapping/CsvDataReader.h"

#include "engine/core/DescribeException.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <exception>
#include <typeinfo>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Mapping
{
    namespace
    {
        using Helpers::Boxed;
        using Helpers::BoxedKind;

        // Once a non-blank character is found, the search from the end must succeed too, so the
        // length cannot underflow: " ab " has first 1 and last 2, which gives length 2. Blank or
        // empty text returns an empty string.
        std::string Trim(std::string_view text)
        {
            constexpr std::string_view space = " \t\r\n\v\f";
            const size_t first = text.find_first_not_of(space);
            if (first == std::string_view::npos)
                return {};
            return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
        }

        // Yields one part more than there are separators and keeps empty parts: "3." split at the
        // dot gives "3" and "", and empty text gives a single empty part.
        std::vector<std::string> Split(const std::string& text, char separator)
        {
            std::vector<std::string> parts;
            size_t start = 0;
            while (true)
            {
                const size_t at = text.find(separator, start);
                parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
                if (at == std::string::npos)
                    return parts;
                start = at + 1;
            }
        }

        // "2.05" and "2.5" both read as 2 s 50 ms, "3:07" as 3 s 70 ms: the part after the
        // separator is taken as hundredths written without their trailing zero.
        std::optional<Engine::TimeSpan> ReadTimeSpan(const std::string& text)
        {
            std::vector<std::string> parts = Split(text, '.');
            // The dot takes precedence; the colon is tried only when the dot does not produce
            // exactly two parts.
            if (parts.size() != 2)
                parts = Split(text, ':');
            if (parts.size() != 2)
                return std::nullopt;
            const Engine::Text::Culture& invariant = Engine::Text::Culture::Invariant();
            const int32_t seconds = invariant.ParseInt32(parts[0]);
            // The appended zero turns "25" into 250, so "2.25" is 2 s 250 ms; for an empty second
            // part, as in "3.", it supplies the 0 that is parsed.
            const int32_t milliseconds = invariant.ParseInt32(parts[1] + "0");
            return Engine::TimeSpan(0, 0, 0, seconds, milliseconds);
        }

        // The number style of float.Parse: like the general conversion but without an exponent.
        void CheckSingleNumberStyle(const std::string& text, const Engine::Text::Culture& culture)
        {
            if (text.find_first_of("eE") != std::string::npos)
                throw std::invalid_argument("Input string was not in a correct format.");
            (void)culture.ParseFloat(text);
        }

        // A null reader with a negative column means there is no position to report, as in
        // AppendMembers: the cast of a null pointer yields null and no suffix is added. A
        // CsvDataReader contributes its line number, other readers just the zero-based column.
        std::string FailureText(const std::exception_ptr& error, const Utilities::IDataReader* reader, int column)
        {
            std::string text = Engine::DescribeException(error);
            if (const std::type_info* type = Engine::ExceptionType(error); type != nullptr)
                text = Engine::DemangledName(*type) + ": " + text;
            if (const auto* csv = dynamic_cast<const Utilities::CsvDataReader*>(reader); csv != nullptr)
                text += " (line " + std::to_string(csv->LineNumber()) + ", column " + std::to_string(column) + ")";
            else if (column >= 0)
                text += " (column " + std::to_string(column) + ")";
            return text;
        }
    } // namespace

    std::string CSVMapper::StringToCSVCell(std::string_view str)
    {
        if (str.find_first_of(",\"\r\n") == std::string_view::npos)
            return std::string(str);
        std::string quoted = "\"";
        for (const char c : str)
        {
            // An inner quote is doubled, so a"b is written as "a""b".
            if (c == '"')
                quoted += '"';
            quoted += c;
        }
        quoted += '"';
        return quoted;
    }

    // The order of members must match the order of the columns, since header names are not
    // compared here. A missing or empty cell logs a warning and leaves the member's current value
    // in place.
    void CSVMapper::MapMembers(Utilities::IDataReader& reader, Engine::Reflect::Instance record,
                               const Helpers::ReflectionFields& members)
    {
        // Fixed to cs-CZ, whose decimal separator is a comma, so a number such as 1,5 has to be
        // quoted in the file to stay one cell.
        const Engine::Text::Culture& czech = Engine::Text::Culture::Get("cs-CZ");
        const int count = reader.FieldCount();
        int column = 0;
        for (const auto& member : members)
        {
            // Declared outside the try so that the handler can print the cell; it is still empty
            // if GetValue threw.
            std::string cellText;
            try
            {
                if (column >= count)
                {
                    LoggingConfiguration::GetLogger<CSVMapper>().Warning("Column {} was not included in results",
                                                                         member->Name());
                }
                else
                {
                    // Passing the count check does not guarantee that this row has the cell:
                    // CsvDataReader throws for a row that is too short, and the handler logs the
                    // column.
                    const Boxed value = reader.GetValue(column);
                    cellText = value.Get<std::string>();
                    if (cellText.empty())
                    {
                        LoggingConfiguration::GetLogger<CSVMapper>().Warning("Column {} is empty", member->Name());
                    }
                    else
                    {
                        const Helpers::BoxedType& type = member->Type();
                        if (type.IsPrimitive())
                        {
                            member->SetValue(record, type.Parse(cellText, czech));
                            if (type.Kind() == BoxedKind::Single)
                            {
                                CheckSingleNumberStyle(cellText, czech);
                                member->SetValue(record, type.Parse(cellText, czech));
                            }
                        }
                        else if (type.Kind() == BoxedKind::String)
                        {
                            // A cell of blanks passes the empty test above, so it is stored as an
                            // empty string instead of being skipped.
                            member->SetValue(record, Boxed::Of(Trim(cellText)));
                        }
                        else if (type.Kind() == BoxedKind::TimeSpan)
                        {
                            // Text that does not split in two leaves the member unchanged, without
                            // a log entry.
                            if (auto span = ReadTimeSpan(cellText))
                                member->SetValue(record, Boxed::Of(*span));
                        }
                        else if (type.Kind() == BoxedKind::Enum)
                        {
                            member->SetValue(record, type.ParseName(cellText));
                        }
                    }
                }
            }
            catch (...)
            {
                LoggingConfiguration::GetLogger<CSVMapper>().Error(
                    "prop : {} {}\n {}", member->Name(), cellText,
                    FailureText(std::current_exception(), &reader, column));
            }
            // Kept outside the try so that a failed cell still advances the position; otherwise
            // later members would take their values from the wrong columns.
            ++column;
        }
    }

    void CSVMapper::AppendMembers(std::string& builder, Engine::Reflect::Instance record,
                                  const Helpers::ReflectionFields& members, bool includeHeaders)
    {
        if (includeHeaders)
        {
            for (size_t i = 0; i < members.size(); ++i)
            {
                if (i > 0)
                    builder += ',';
                builder += members[i]->Name();
            }
        }
        // The line break precedes the row and none follows it, with or without headers. A first
        // call with headers gives "A,B\n1,2", and a further call without them adds "\n3,4".
        builder += '\n';
        const Engine::Text::Culture& current = Engine::Text::Culture::Current();
        for (size_t i = 0; i < members.size(); ++i)
        {
            const auto& member = members[i];
            try
            {
                const Boxed value = member->GetValue(record);
                if (value.Is<std::string>())
                    builder += StringToCSVCell(value.Get<std::string>());
                else if (!value.IsAbsent())
                    // A decimal comma (or a group separator) would otherwise split the cell.
                    builder += StringToCSVCell(value.StandardText(current));
            }
            catch (...)
            {
                // The cell text is complete before it is appended, so a failed conversion leaves
                // an empty cell, not a partial one.
                LoggingConfiguration::GetLogger<CSVMapper>().Error("prop : {}\n {}", member->Name(),
                                                                   FailureText(std::current_exception(), nullptr, -1));
            }
            // The separator is written for failed and absent values too, which keeps the later
            // cells under their headers.
            if (i + 1 < members.size())
                builder += ',';
        }
    }
} // namespace Korvel::Framework::Core::Mapping
