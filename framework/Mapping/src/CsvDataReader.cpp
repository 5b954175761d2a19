/*
 * Reads a comma-separated file forward, one line at a time, and presents the current line as
 * string cells through a data-reader interface. The constructor consumes the first line as the
 * header; each successful Read then replaces the current row, which GetValue serves by zero-based
 * index, so a Read has to succeed before the first GetValue. Static columns are appended as text
 * to the header and to every row, and are split together with the file's own text. Disposing
 * closes the stream, after which Read returns false.
 */
#include "framework/Mapping/CsvDataReader.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <filesystem>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Utilities
{
    namespace
    {
        // Quotes have no meaning here, unlike in SplitLine: they stay part of the header name, and
        // each comma starts a new one.
        std::vector<std::string> SplitAtEveryComma(const std::string& line)
        {
            std::vector<std::string> parts;
            size_t start = 0;
            while (true)
            {
                const size_t comma = line.find(',', start);
                parts.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos)
                    return parts;
                start = comma + 1;
            }
        }

        // Changes ASCII letters only, independent of the locale; bytes of other characters pass
        // through as they are.
        std::string Lower(std::string text)
        {
            for (char& c : text)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            return text;
        }

        // The noreturn attribute lets the getters below use this call as their whole body although
        // they declare a return type. Since std::out_of_range derives from std::logic_error, a
        // handler for the latter also receives the index errors of GetValue and GetName.
        [[noreturn]] void NotSupported(const std::string& what = {})
        {
            throw std::logic_error(what.empty() ? "Specified method is not supported." : what);
        }
    } // namespace

    CsvDataReader::CsvDataReader(const std::string& fileName) : CsvDataReader(fileName, {}) {}

    CsvDataReader::CsvDataReader(const std::string& fileName,
                                 const std::vector<std::pair<std::string, std::string>>& staticColumns)
        : _fileName(fileName)
    {
        std::error_code error;
        // The error_code overload reports a failed check as false instead of throwing, so a
        // missing path and a directory both end in FileNotFoundError.
        if (!std::filesystem::is_regular_file(fileName, error))
            throw FileNotFoundError("Could not find file '" + fileName + "'.");
        _stream.open(fileName, std::ios::binary);
        if (!_stream)
            throw FileNotFoundError("Could not open file '" + fileName + "'.");

        std::optional<std::string> header = NextLine();
        // An empty file is accepted when static columns exist; the header then starts with an
        // empty name, because the joined text begins with a comma.
        if (!header && staticColumns.empty())
            throw std::runtime_error("The file '" + fileName + "' has no header line.");
        std::string headerLine = header.value_or(std::string());
        for (const auto& [name, value] : staticColumns)
        {
            // Names and values grow in step, so both land in the same position at the end. With
            // header "A,B" and the static pair C and 7, the header becomes "A,B,C" and a row "1,2"
            // becomes "1,2,7".
            headerLine += "," + name;
            _staticValues += "," + value;
        }
        _headers = SplitAtEveryComma(headerLine);
    }

    CsvDataReader::~CsvDataReader()
    {
        Dispose();
    }

    // May be called repeatedly; the destructor relies on this when the owner has already disposed
    // the reader.
    void CsvDataReader::Dispose()
    {
        if (_disposed)
            return;
        _stream.close();
        _disposed = true;
    }

    std::optional<std::string> CsvDataReader::NextLine()
    {
        // Peeking first means that a line break at the very end of the file does not produce an
        // extra empty line. A blank line in the middle comes back as an empty string, which
        // differs from nullopt.
        if (_disposed || !_stream.is_open() || _stream.peek() == std::char_traits<char>::eof())
            return std::nullopt;
        std::string line;
        char c = 0;
        while (_stream.get(c))
        {
            if (c == '\n')
                break;
            if (c == '\r')
            {
                // The stream is opened in binary mode, so "\r\n" arrives as two characters and is
                // consumed here as one break; a lone '\r' ends the line as well.
                if (_stream.peek() == '\n')
                    _stream.get();
                break;
            }
            line.push_back(c);
        }
        return line;
    }

    // A comma separates cells when an even number of quotes follows it. In 1,"2,5",x the last
    // comma has none after it and the first has two, so both split; the middle one has one and
    // stays in its cell. The result is 1, 2,5 and x. An empty line gives one empty cell.
    std::vector<std::string> CsvDataReader::SplitLine(const std::string& line)
    {
        // Walking from the end keeps the count of quotes that follow each comma.
        std::vector<std::string> cells;
        size_t quotesAfter = 0;
        size_t end = line.size();
        for (size_t i = line.size(); i-- > 0;)
        {
            if (line[i] == '"')
                ++quotesAfter;
            else if (line[i] == ',' && quotesAfter % 2 == 0)
            {
                cells.push_back(line.substr(i + 1, end - i - 1));
                end = i;
            }
        }
        cells.push_back(line.substr(0, end));
        // Cells were collected from right to left, so they are reversed into file order.
        std::vector<std::string> ordered(cells.rbegin(), cells.rend());
        for (std::string& cell : ordered)
        {
            // Strips all quotes at both ends of the cell and leaves those inside untouched; a cell
            // made up of quotes alone becomes empty.
            const size_t first = cell.find_first_not_of('"');
            if (first == std::string::npos)
            {
                cell.clear();
                continue;
            }
            cell = cell.substr(first, cell.find_last_not_of('"') - first + 1);
        }
        return ordered;
    }

    // Returns false at the end of the file or after Dispose, and then leaves the row and line
    // number of the last successful call in place. The header is not counted in the line number.
    bool CsvDataReader::Read()
    {
        std::optional<std::string> line = NextLine();
        if (!line)
            return false;
        ++_lineNumber;
        if (!_staticValues.empty())
            *line += _staticValues;
        _currentRow = SplitLine(*line);

        const size_t lastQuote = line->rfind('"');
        size_t quotes = 0;
        for (const char c : *line)
            quotes += c == '"' ? 1 : 0;
        if (quotes % 2 != 0)
        {
            // The unpaired quote sits in the cell that holds the last quote of the line.
            size_t column = 0;
            // Every comma after the last quote has zero quotes behind it and therefore did split,
            // so counting them gives the number of cells to its right. For a,"b,c the cells are
            // a,"b and c; one comma follows the quote, and 2 - 1 - 1 gives column 0.
            for (size_t i = lastQuote + 1; i < line->size(); ++i)
                column += (*line)[i] == ',' ? 1 : 0;
            column = _currentRow->size() - 1 - column;
            LoggingConfiguration::GetLogger<CsvDataReader>().Warning("Line {} of {} has an unclosed quote in column {}",
                                                                     _lineNumber, _fileName, column);
        }
        return true;
    }

    // The bound is the width of the current row, not of the header, so a short line throws for its
    // missing columns.
    Helpers::Boxed CsvDataReader::GetValue(int i) const
    {
        if (!_currentRow)
            throw std::out_of_range("No line of " + _fileName + " has been read yet.");
        if (i < 0 || static_cast<size_t>(i) >= _currentRow->size())
            throw std::out_of_range("Column " + std::to_string(i) + " is beyond the " +
                                    std::to_string(_currentRow->size()) + " cells of line " +
                                    std::to_string(_lineNumber) + ".");
        return Helpers::Boxed::Of((*_currentRow)[static_cast<size_t>(i)]);
    }

    std::string CsvDataReader::GetName(int i) const
    {
        if (i < 0 || static_cast<size_t>(i) >= _headers.size())
            throw std::out_of_range("Index was outside the bounds of the array.");
        return _headers[static_cast<size_t>(i)];
    }

    // Compares without regard to ASCII case and returns the first match when names repeat. An
    // unknown name throws, so there is no negative result to test for.
    int CsvDataReader::GetOrdinal(const std::string& name) const
    {
        const std::string wanted = Lower(name);
        for (size_t i = 0; i < _headers.size(); ++i)
            if (Lower(_headers[i]) == wanted)
                return static_cast<int>(i);
        throw std::out_of_range("The column " + name + " could not be found in the results");
    }

    const Helpers::BoxedType& CsvDataReader::GetFieldType(int /*i*/) const
    {
        return Helpers::BoxedType::Of<int32_t>();
    }

    int CsvDataReader::GetValues(std::vector<Helpers::Boxed>& /*values*/) const
    {
        return 0;
    }

    // The typed getters from here on throw without looking at the index; cells are available
    // through GetValue as strings.
    bool CsvDataReader::GetBoolean(int) const
    {
        NotSupported();
    }
    uint8_t CsvDataReader::GetByte(int) const
    {
        NotSupported();
    }
    char CsvDataReader::GetChar(int) const
    {
        NotSupported();
    }
    int16_t CsvDataReader::GetInt16(int) const
    {
        NotSupported();
    }
    int32_t CsvDataReader::GetInt32(int) const
    {
        NotSupported();
    }
    int64_t CsvDataReader::GetInt64(int) const
    {
        NotSupported();
    }
    float CsvDataReader::GetFloat(int) const
    {
        NotSupported();
    }
    double CsvDataReader::GetDouble(int) const
    {
        NotSupported();
    }
    std::string CsvDataReader::GetString(int) const
    {
        NotSupported();
    }
    double CsvDataReader::GetDecimal(int) const
    {
        NotSupported();
    }
    Engine::DateTime CsvDataReader::GetDateTime(int) const
    {
        NotSupported();
    }
    bool CsvDataReader::IsDBNull(int) const
    {
        NotSupported();
    }

    int64_t CsvDataReader::GetBytes(int, int64_t, std::vector<uint8_t>&, int, int) const
    {
        NotSupported("GetBytes not supported.");
    }

    int64_t CsvDataReader::GetChars(int, int64_t, std::string&, int, int) const
    {
        NotSupported("GetChars not supported.");
    }

    IDataReader* CsvDataReader::GetData(int) const
    {
        NotSupported("GetData not supported.");
    }
} // namespace Korvel::Framework::Core::Utilities
