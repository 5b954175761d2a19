#pragma once

#include "framework/Mapping/IDataReader.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core::Utilities
{
    // A file that does not exist.
    class FileNotFoundError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Reads a comma-separated text file line by line. The first line is the header, split
    // at every comma as it stands. Each later line is split at the commas outside quoted
    // text (a comma separates cells when an even number of double quotes follows it on the
    // line), and every cell loses the double quotes at its start and end; doubled quotes
    // inside a cell stay doubled. Line breaks inside quoted cells are not supported.
    class CsvDataReader final : public IDataReader
    {
    public:
        // Throws FileNotFoundError when there is no such file, std::runtime_error when it
        // has no header line.
        explicit CsvDataReader(const std::string& fileName);
        // Static columns are appended, in the given order, to the header (their names) and
        // to every data line (their values).
        CsvDataReader(const std::string& fileName,
                      const std::vector<std::pair<std::string, std::string>>& staticColumns);
        ~CsvDataReader() override;

        CsvDataReader(const CsvDataReader&) = delete;
        CsvDataReader& operator=(const CsvDataReader&) = delete;

        bool Read() override;
        int FieldCount() const override { return static_cast<int>(_headers.size()); }
        // Cell i of the current line, as a text. Throws std::out_of_range before the first
        // Read or past the line's cells.
        Helpers::Boxed GetValue(int i) const override;
        std::string GetName(int i) const override;
        // The first header equal to the name once both are lower-cased; std::out_of_range
        // "The column {0} could not be found in the results" otherwise.
        int GetOrdinal(const std::string& name) const override;
        const Helpers::BoxedType& GetFieldType(int i) const override;
        int GetValues(std::vector<Helpers::Boxed>& values) const override;

        void Close() override { _isClosed = true; }
        bool IsClosed() const override { return _isClosed; }
        int Depth() const override { return 0; }
        int RecordsAffected() const override { return -1; }
        bool NextResult() override { return false; }

        bool GetBoolean(int i) const override;
        uint8_t GetByte(int i) const override;
        char GetChar(int i) const override;
        int16_t GetInt16(int i) const override;
        int32_t GetInt32(int i) const override;
        int64_t GetInt64(int i) const override;
        float GetFloat(int i) const override;
        double GetDouble(int i) const override;
        std::string GetString(int i) const override;
        double GetDecimal(int i) const override;
        Engine::DateTime GetDateTime(int i) const override;
        bool IsDBNull(int i) const override;
        int64_t GetBytes(int i, int64_t fieldOffset, std::vector<uint8_t>& buffer, int bufferOffset,
                         int length) const override;
        int64_t GetChars(int i, int64_t fieldOffset, std::string& buffer, int bufferOffset, int length) const override;
        IDataReader* GetData(int i) const override;

        // Closes the file; later calls do nothing.
        void Dispose();

        // The file line the current record came from (the header is line 1); 0 before the
        // first Read.
        int LineNumber() const { return _currentRow ? _lineNumber : 0; }

        // Splits one data line into cells as Read does.
        static std::vector<std::string> SplitLine(const std::string& line);

    private:
        std::optional<std::string> NextLine();

        bool _isClosed = false;
        bool _disposed = false;
        std::ifstream _stream;
        std::vector<std::string> _headers;
        std::optional<std::vector<std::string>> _currentRow;
        std::string _staticValues;
        std::string _fileName;
        int _lineNumber = 1;
    };
} // namespace Korvel::Framework::Core::Utilities
