/*
 * Parses an HTTP date written in the IMF-fixdate, RFC 850 or asctime form. ParseHttpDate trims the
 * text and tries the three parsers in turn; each one starts a fresh Reader, consumes the text
 * piece by piece and must reach its end. The fields then go through Make, which checks their
 * ranges and builds a UTC time. Text that fits no form, or names a day that does not exist, gives
 * nullopt.
 */
#include "engine/net/HttpDate.h"

#include <array>
#include <cctype>

namespace Engine::Net
{
    namespace
    {
        // A cursor over text it does not own, so the text must outlive it. A failed Literal or
        // Name leaves the position alone, but a failed Number may have consumed digits, so the
        // parsers give up at the first failure.
        class Reader
        {
        public:
            explicit Reader(std::string_view text) : m_Text(text) {}

            bool AtEnd() const { return m_Pos >= m_Text.size(); }

            bool Literal(std::string_view expected)
            {
                // substr shortens itself near the end, so a remainder that is too short compares
                // unequal. The position never passes the end, which substr would answer with an
                // exception.
                if (m_Text.substr(m_Pos, expected.size()) != expected)
                    return false;
                m_Pos += expected.size();
                return true;
            }

            void Spaces()
            {
                while (!AtEnd() && m_Text[m_Pos] == ' ')
                    ++m_Pos;
            }

            // Exactly `min` to `max` digits.
            bool Number(size_t min, size_t max, int& value)
            {
                // Reading stops at max even if more digits follow: with 2 and 2, "123" yields 12
                // and leaves "3" for the next Literal to reject.
                size_t count = 0;
                value = 0;
                while (!AtEnd() && count < max && std::isdigit(static_cast<unsigned char>(m_Text[m_Pos])))
                {
                    value = value * 10 + (m_Text[m_Pos++] - '0');
                    ++count;
                }
                return count >= min;
            }

            // One of the names, matched exactly; its index.
            template <size_t N> bool Name(const std::array<std::string_view, N>& names, int& index)
            {
                // A name matches as a prefix, so "Sun" also fits the start of "Sunday"; the
                // separator the caller expects next rejects that case.
                for (size_t i = 0; i < N; ++i)
                {
                    if (Literal(names[i]))
                    {
                        index = static_cast<int>(i);
                        return true;
                    }
                }
                return false;
            }

        private:
            std::string_view m_Text;
            size_t m_Pos = 0;
        };

        constexpr std::array<std::string_view, 7> ShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        constexpr std::array<std::string_view, 7> LongDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
        constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

        bool Time(Reader& reader, int& hour, int& minute, int& second)
        {
            return reader.Number(2, 2, hour) && reader.Literal(":") && reader.Number(2, 2, minute) &&
                   reader.Literal(":") && reader.Number(2, 2, second);
        }

        std::optional<Engine::DateTime> Make(int year, int month, int day, int hour, int minute, int second)
        {
            // The month is checked before DaysInMonth is called with it. Lower bounds for the time
            // are not needed, as Number cannot produce a negative value. 29 February 2023 fails
            // because that month has 28 days, and a second of 60 fails too.
            if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
                day > Engine::DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
                return std::nullopt;
            return Engine::DateTime(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Utc);
        }

        std::optional<Engine::DateTime> ImfFixdate(std::string_view text)
        {
            Reader r(text);
            int weekday = 0, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
            if (!r.Name(ShortDays, weekday) || !r.Literal(", ") || !r.Number(2, 2, day) || !r.Literal(" ") ||
                !r.Name(Months, month) || !r.Literal(" ") || !r.Number(4, 4, year) || !r.Literal(" ") ||
                !Time(r, hour, minute, second) || !r.Literal(" GMT") || !r.AtEnd())
                return std::nullopt;
            // Name counts from zero, so "Nov" gives index 10 and becomes month 11.
            return Make(year, month + 1, day, hour, minute, second);
        }

        std::optional<Engine::DateTime> Rfc850(std::string_view text)
        {
            Reader r(text);
            int weekday = 0, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
            if (!r.Name(LongDays, weekday) || !r.Literal(", ") || !r.Number(2, 2, day) || !r.Literal("-") ||
                !r.Name(Months, month) || !r.Literal("-") || !r.Number(2, 2, year) || !r.Literal(" ") ||
                !Time(r, hour, minute, second) || !r.Literal(" GMT") || !r.AtEnd())
                return std::nullopt;
            // Two-digit years split at 70: 69 becomes 2069, 70 becomes 1970 and 94 becomes 1994.
            year += year < 70 ? 2000 : 1900;
            return Make(year, month + 1, day, hour, minute, second);
        }

        std::optional<Engine::DateTime> Asctime(std::string_view text)
        {
            Reader r(text);
            int weekday = 0, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
            if (!r.Name(ShortDays, weekday) || !r.Literal(" ") || !r.Name(Months, month) || !r.Literal(" "))
                return std::nullopt;
            // A one-digit day is padded with a second space, as in "Nov  6". The Literal above
            // took the first space, and this skips the other.
            r.Spaces();
            if (!r.Number(1, 2, day) || !r.Literal(" ") || !Time(r, hour, minute, second) || !r.Literal(" ") ||
                !r.Number(4, 4, year) || !r.AtEnd())
                return std::nullopt;
            return Make(year, month + 1, day, hour, minute, second);
        }
    } // namespace

    std::optional<Engine::DateTime> ParseHttpDate(std::string_view text)
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        // The order does not affect the result, since what follows the weekday name lets a text
        // fit at most one form.
        if (auto date = ImfFixdate(text))
            return date;
        if (auto date = Rfc850(text))
            return date;
        return Asctime(text);
    }
} // namespace Engine::Net
