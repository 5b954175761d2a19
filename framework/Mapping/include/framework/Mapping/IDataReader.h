#pragma once

#include "framework/Mapping/Boxed.h"

#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Framework::Core::Utilities
{
    // A forward-only reader of a table of records, one record at a time.
    class IDataReader
    {
    public:
        virtual ~IDataReader() = default;

        // Moves to the next record; false at the end.
        virtual bool Read() = 0;
        virtual int FieldCount() const = 0;
        // The value in column i of the current record.
        virtual Helpers::Boxed GetValue(int i) const = 0;
        virtual std::string GetName(int i) const = 0;
        virtual int GetOrdinal(const std::string& name) const = 0;
        virtual const Helpers::BoxedType& GetFieldType(int i) const = 0;
        virtual int GetValues(std::vector<Helpers::Boxed>& values) const = 0;

        virtual void Close() = 0;
        virtual bool IsClosed() const = 0;
        virtual int Depth() const = 0;
        virtual int RecordsAffected() const = 0;
        virtual bool NextResult() = 0;

        virtual bool GetBoolean(int i) const = 0;
        virtual uint8_t GetByte(int i) const = 0;
        virtual char GetChar(int i) const = 0;
        virtual int16_t GetInt16(int i) const = 0;
        virtual int32_t GetInt32(int i) const = 0;
        virtual int64_t GetInt64(int i) const = 0;
        virtual float GetFloat(int i) const = 0;
        virtual double GetDouble(int i) const = 0;
        virtual std::string GetString(int i) const = 0;
        virtual double GetDecimal(int i) const = 0;
        virtual Engine::DateTime GetDateTime(int i) const = 0;
        virtual bool IsDBNull(int i) const = 0;
        virtual int64_t GetBytes(int i, int64_t fieldOffset, std::vector<uint8_t>& buffer, int bufferOffset,
                                 int length) const = 0;
        virtual int64_t GetChars(int i, int64_t fieldOffset, std::string& buffer, int bufferOffset,
                                 int length) const = 0;
        virtual IDataReader* GetData(int i) const = 0;
    };
} // namespace Korvel::Framework::Core::Utilities
