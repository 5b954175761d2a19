#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    class MiniJsonValue;
    using MiniJsonList = std::vector<MiniJsonValue>;
    using MiniJsonObject = std::map<std::string, MiniJsonValue, std::less<>>;

    // One decoded JSON value: absent (null), a bool, a 64-bit integer (a number without a
    // fraction), a double, a string, a list or an object.
    class MiniJsonValue
    {
    public:
        using Storage = std::variant<std::nullptr_t, bool, int64_t, double, std::string,
                                     std::shared_ptr<const MiniJsonList>, std::shared_ptr<const MiniJsonObject>>;

        MiniJsonValue() = default;
        explicit MiniJsonValue(Storage value) : m_Value(std::move(value)) {}

        bool IsNull() const { return std::holds_alternative<std::nullptr_t>(m_Value); }
        // Each null when the value is of another kind.
        const bool* AsBool() const { return std::get_if<bool>(&m_Value); }
        const int64_t* AsInt64() const { return std::get_if<int64_t>(&m_Value); }
        const double* AsDouble() const { return std::get_if<double>(&m_Value); }
        const std::string* AsString() const { return std::get_if<std::string>(&m_Value); }
        const MiniJsonList* AsList() const;
        const MiniJsonObject* AsObject() const;

        const Storage& Value() const { return m_Value; }

    private:
        Storage m_Value;
    };

    // Turns JSON text into the values the receipt readers look keys up in.
    class IJsonConverter
    {
    public:
        virtual ~IJsonConverter() = default;
        // The text's top-level object; an empty one for anything else.
        virtual MiniJsonObject Decode(const std::string& json) const = 0;
    };

    // The converter the purchase event reads store receipts with. Empty or invalid text, a list
    // or a plain value at the top, or nesting deeper than the JSON readers allow all give an
    // empty object; integers beyond 64 bits come out as doubles.
    class IapMiniJson final : public IJsonConverter
    {
    public:
        MiniJsonObject Decode(const std::string& json) const override;
    };
} // namespace Scripts::Runtime::Analytics
