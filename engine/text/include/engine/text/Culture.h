#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Text
{
    // How numbers, truth values and dates are written and read in one culture, with the
    // conventions of C# text conversion:
    //   - Format(double) and Format(float) give the shortest text that reads back to the
    //     same value ("1.5", "0.1", "1E+15"), with the culture's decimal separator;
    //   - Format(bool) gives "True" / "False", in every culture;
    //   - format strings are the .NET ones ("F1", "N0", "P1", "D2", "X2", "#,##0", "0.##"),
    //     rounding half away from zero (see NumberFormat.h).
    // Parsing accepts surrounding white space and a leading sign; doubles and floats also
    // accept group separators, an exponent and the infinity and NaN symbols. A failed
    // TryParse leaves `result` untouched.
    //
    // Three cultures exist: the invariant culture (name ""), "en-US" and "cs-CZ" (decimal
    // comma, a no-break space as group separator). The current culture is en-US unless the
    // game sets another one at start; it stays fixed for the rest of the run so that saved
    // values read back the same.
    class Culture
    {
    public:
        static const Culture& Invariant();
        static const Culture& Current();
        // Throws std::invalid_argument for a culture that does not exist here.
        static const Culture& Get(std::string_view name);
        // Null for a culture that does not exist here.
        static const Culture* Find(std::string_view name);

        // Only at start, before anything was read or written. Throws for an unknown name.
        static void SetCurrent(std::string_view name);
        // Back to en-US; for test fixtures.
        static void ResetCurrent();

        const std::string& Name() const { return m_Name; }

        std::string Format(int32_t value, std::string_view format = {}) const;
        std::string Format(int64_t value, std::string_view format = {}) const;
        std::string Format(float value, std::string_view format = {}) const;
        std::string Format(double value, std::string_view format = {}) const;
        std::string Format(bool value) const;
        std::string Format(const char*) const = delete; // would silently become a bool

        bool TryParseInt32(std::string_view text, int32_t& result) const;
        bool TryParseInt64(std::string_view text, int64_t& result) const;
        bool TryParseFloat(std::string_view text, float& result) const;
        bool TryParseDouble(std::string_view text, double& result) const;
        // "True" / "False" in any letter case, with surrounding white space.
        bool TryParseBool(std::string_view text, bool& result) const;

        // The throwing forms: std::invalid_argument for text that is not a number,
        // std::overflow_error for an integer out of range.
        int32_t ParseInt32(std::string_view text) const;
        int64_t ParseInt64(std::string_view text) const;
        float ParseFloat(std::string_view text) const;
        double ParseDouble(std::string_view text) const;
        bool ParseBool(std::string_view text) const;

        // Number symbols.
        const std::string& NumberDecimalSeparator() const { return m_DecimalSeparator; }
        const std::string& NumberGroupSeparator() const { return m_GroupSeparator; }
        const std::string& NegativeSign() const { return m_NegativeSign; }
        const std::string& PositiveSign() const { return m_PositiveSign; }
        const std::string& PercentSymbol() const { return m_PercentSymbol; }
        const std::string& PositiveInfinitySymbol() const { return m_PositiveInfinity; }
        const std::string& NegativeInfinitySymbol() const { return m_NegativeInfinity; }
        const std::string& NaNSymbol() const { return m_NaN; }
        int NumberDecimalDigits() const { return 2; }
        int PercentDecimalDigits() const { return 2; }
        // Where the number goes in a percentage: "n %", "n%"; a negative one puts the sign first.
        const std::string& PercentPositivePattern() const { return m_PercentPattern; }

        // Date and time symbols and patterns.
        const std::array<std::string, 12>& MonthNames() const { return m_MonthNames; }
        const std::array<std::string, 12>& AbbreviatedMonthNames() const { return m_AbbreviatedMonthNames; }
        // Sunday first, as DayOfWeek counts.
        const std::array<std::string, 7>& DayNames() const { return m_DayNames; }
        const std::array<std::string, 7>& AbbreviatedDayNames() const { return m_AbbreviatedDayNames; }
        const std::string& AMDesignator() const { return m_AM; }
        const std::string& PMDesignator() const { return m_PM; }
        const std::string& DateSeparator() const { return m_DateSeparator; }
        const std::string& TimeSeparator() const { return m_TimeSeparator; }
        const std::string& ShortDatePattern() const { return m_ShortDatePattern; }
        const std::string& LongDatePattern() const { return m_LongDatePattern; }
        const std::string& ShortTimePattern() const { return m_ShortTimePattern; }
        const std::string& LongTimePattern() const { return m_LongTimePattern; }
        const std::string& MonthDayPattern() const { return m_MonthDayPattern; }
        const std::string& YearMonthPattern() const { return m_YearMonthPattern; }

        Culture(const Culture&) = delete;
        Culture& operator=(const Culture&) = delete;

    private:
        struct Definition;
        explicit Culture(const Definition& definition);
        friend struct CultureTable;

        std::string m_Name;
        std::string m_DecimalSeparator;
        std::string m_GroupSeparator;
        std::string m_NegativeSign;
        std::string m_PositiveSign;
        std::string m_PercentSymbol;
        std::string m_PositiveInfinity;
        std::string m_NegativeInfinity;
        std::string m_NaN;
        std::string m_PercentPattern;
        std::array<std::string, 12> m_MonthNames;
        std::array<std::string, 12> m_AbbreviatedMonthNames;
        std::array<std::string, 7> m_DayNames;
        std::array<std::string, 7> m_AbbreviatedDayNames;
        std::string m_AM;
        std::string m_PM;
        std::string m_DateSeparator;
        std::string m_TimeSeparator;
        std::string m_ShortDatePattern;
        std::string m_LongDatePattern;
        std::string m_ShortTimePattern;
        std::string m_LongTimePattern;
        std::string m_MonthDayPattern;
        std::string m_YearMonthPattern;
    };
} // namespace Engine::Text
