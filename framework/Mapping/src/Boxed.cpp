/*
 * Converts, parses and prints boxed values at run time. BoxedType and Boxed check for null and for
 * the kind where needed, then call the type's function table, which in turn uses the range-checked
 * number and text helpers defined first. ChangeType is the centre: it settles null, equal types,
 * wrapped sources, text sources, wrapped targets, text targets and numbers in that order, calling
 * itself to peel or add a wrapper. Throughout, the std::any in a Boxed must hold exactly the type
 * its BoxedType describes, because the table functions cast to that type.
 */
#include "framework/Mapping/Boxed.h"

#include "engine/core/MathCs.h"

#include <charconv>
#include <cmath>

namespace Korvel::Framework::Core::Helpers
{
    namespace detail
    {
        namespace
        {
            std::string_view TrimSpace(std::string_view text)
            {
                constexpr std::string_view space = " \t\r\n\v\f";
                const auto first = text.find_first_not_of(space);
                if (first == std::string_view::npos)
                    return {};
                // A first non-space character exists at this point, so a last one does too and the
                // length cannot wrap: " a b " gives "a b".
                return text.substr(first, text.find_last_not_of(space) - first + 1);
            }

            // Folds ASCII letters only; other bytes must be equal, so an accented letter matches
            // only in the same case.
            bool EqualsIgnoreCase(std::string_view a, std::string_view b)
            {
                if (a.size() != b.size())
                    return false;
                for (size_t i = 0; i < a.size(); ++i)
                {
                    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
                    if (lower(a[i]) != lower(b[i]))
                        return false;
                }
                return true;
            }

            [[noreturn]] void ThrowOverflow(const std::string& to)
            {
                const bool vowel = !to.empty() && std::string_view("AEIOU").find(to.front()) != std::string_view::npos;
                throw std::overflow_error("Value was either too large or too small for " +
                                          std::string(vowel ? "an " : "a ") + to + ".");
            }

            // Convert.ToInt32(double) and its kin: half to even, NaN and out-of-range overflow.
            long double RoundedFloating(double value, const std::string& to)
            {
                // Infinity and NaN must be stopped here: NaN would pass the range checks of the
                // callers, since comparisons with it are false.
                if (!std::isfinite(value))
                    ThrowOverflow(to);
                // With halves going to even, 2.5 becomes 2 and 3.5 becomes 4. Widening to long
                // double changes nothing in the value.
                return static_cast<long double>(Engine::MathCs::Round(value));
            }
        } // namespace

        void ThrowInvalidCast(const std::string& from, const std::string& to)
        {
            throw InvalidCastError("Invalid cast from '" + from + "' to '" + to + "'.");
        }

        // Shortens the name to what follows the last "::" outside angle brackets: "A::B<C::D>"
        // becomes "B<C::D>".
        std::string SimpleTypeName(const std::type_info& type)
        {
            const std::string full = Engine::DemangledName(type);
            // Strip the namespaces of the outer name only, not those inside template arguments.
            int depth = 0;
            size_t start = 0;
            for (size_t i = 0; i < full.size(); ++i)
            {
                const char c = full[i];
                if (c == '<')
                    ++depth;
                else if (c == '>')
                    --depth;
                else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
                    start = i + 2;
            }
            return full.substr(start);
        }

        int64_t NumberToSigned(const BoxedNumber& number, int64_t min, int64_t max, const std::string& from,
                               const std::string& to)
        {
            using Form = BoxedNumber::Form;
            switch (number.Kind)
            {
            // A bool was stored in the signed slot as 0 or 1, which fits each target, so no range
            // check is made.
            case Form::Boolean:
                return number.Signed;
            case Form::Char:
            case Form::Signed:
                if (number.Signed < min || number.Signed > max)
                    ThrowOverflow(to);
                return number.Signed;
            case Form::Unsigned:
                // An unsigned source cannot lie below min, so only max is tested. Comparing as
                // uint64_t keeps a source above the signed range from turning negative first.
                if (number.Unsigned > static_cast<uint64_t>(max))
                    ThrowOverflow(to);
                return static_cast<int64_t>(number.Unsigned);
            case Form::Floating:
            {
                const long double rounded = RoundedFloating(number.Floating, to);
                // The range is tested after rounding: for a max of 127, 127.4 becomes 127 and
                // fits, while 127.5 becomes 128 and overflows.
                if (rounded < static_cast<long double>(min) || rounded > static_cast<long double>(max))
                    ThrowOverflow(to);
                return static_cast<int64_t>(rounded);
            }
            }
            // The cases above return or throw for each form they name; this call covers the end of
            // the function, which must not be reached without a result.
            ThrowInvalidCast(from, to);
        }

        uint64_t NumberToUnsigned(const BoxedNumber& number, uint64_t max, const std::string& from,
                                  const std::string& to)
        {
            using Form = BoxedNumber::Form;
            switch (number.Kind)
            {
            case Form::Boolean:
                return static_cast<uint64_t>(number.Signed);
            case Form::Char:
            case Form::Signed:
                // The sign is tested first because the cast would turn -1 into the largest
                // uint64_t, which fits when max is that same value.
                if (number.Signed < 0 || static_cast<uint64_t>(number.Signed) > max)
                    ThrowOverflow(to);
                return static_cast<uint64_t>(number.Signed);
            case Form::Unsigned:
                if (number.Unsigned > max)
                    ThrowOverflow(to);
                return number.Unsigned;
            case Form::Floating:
            {
                const long double rounded = RoundedFloating(number.Floating, to);
                // Since rounding comes first, -0.4 becomes zero and is accepted, while -0.6
                // becomes -1 and overflows.
                if (rounded < 0 || rounded > static_cast<long double>(max))
                    ThrowOverflow(to);
                return static_cast<uint64_t>(rounded);
            }
            }
            ThrowInvalidCast(from, to);
        }

        double NumberToDouble(const BoxedNumber& number, const std::string& from, const std::string& to)
        {
            using Form = BoxedNumber::Form;
            switch (number.Kind)
            {
            case Form::Boolean:
            case Form::Signed:
                return static_cast<double>(number.Signed);
            case Form::Unsigned:
                // A double holds whole numbers exactly only up to 2^53, so 9007199254740993 comes
                // out as 9007199254740992. No error is raised for this.
                return static_cast<double>(number.Unsigned);
            case Form::Floating:
                return number.Floating;
            // A Char is refused rather than converted by its code, so 'A' does not become 65 here,
            // although NumberToSigned does accept it.
            case Form::Char:
                break;
            }
            ThrowInvalidCast(from, to);
        }

        float NumberToSingle(const BoxedNumber& number, const std::string& from, const std::string& to)
        {
            const double value = NumberToDouble(number, from, to);
            // Beyond the float range a C# cast gives infinity; a C++ cast would be undefined.
            constexpr double limit = 3.4028235677973366e38;
            // 1e39 gives infinity and -1e39 negative infinity. Infinity and NaN in the source fail
            // isfinite and go through the plain cast, which keeps them.
            if (std::isfinite(value) && std::fabs(value) >= limit)
                return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
            return static_cast<float>(value);
        }

        bool NumberToBoolean(const BoxedNumber& number, const std::string& from, const std::string& to)
        {
            using Form = BoxedNumber::Form;
            switch (number.Kind)
            {
            case Form::Boolean:
            case Form::Signed:
                return number.Signed != 0;
            case Form::Unsigned:
                return number.Unsigned != 0;
            case Form::Floating:
                // No rounding takes place, so 0.1 is true. NaN is true as well because it is
                // unequal to 0.0.
                return number.Floating != 0.0;
            case Form::Char:
                break;
            }
            ThrowInvalidCast(from, to);
        }

        char NumberToChar(const BoxedNumber& number, const std::string& from, const std::string& to)
        {
            using Form = BoxedNumber::Form;
            switch (number.Kind)
            {
            case Form::Char:
            case Form::Signed:
                // The limit is 255, not 127, because ToNumber stores a Char as its unsigned byte:
                // 233 goes back to byte 0xE9.
                if (number.Signed < 0 || number.Signed > 255)
                    ThrowOverflow(to);
                return static_cast<char>(static_cast<unsigned char>(number.Signed));
            case Form::Unsigned:
                if (number.Unsigned > 255)
                    ThrowOverflow(to);
                return static_cast<char>(static_cast<unsigned char>(number.Unsigned));
            // Neither a bool nor a floating value converts to a Char, whatever the number.
            case Form::Boolean:
            case Form::Floating:
                break;
            }
            ThrowInvalidCast(from, to);
        }

        int64_t ParseSigned(std::string_view text, const Engine::Text::Culture& culture, int64_t min, int64_t max,
                            const std::string& typeName)
        {
            int64_t value = 0;
            try
            {
                value = culture.ParseInt64(text);
            }
            catch (const std::overflow_error&)
            {
                // Replaces the parser's overflow with one that names the target type. Other
                // exceptions, such as those for malformed text, pass through.
                ThrowOverflow(typeName);
            }
            // The text fits 64 bits but may still be too wide for the target: "200" with a max of
            // 127 overflows.
            if (value < min || value > max)
                ThrowOverflow(typeName);
            return value;
        }

        uint64_t ParseUnsigned(std::string_view text, const Engine::Text::Culture& culture, uint64_t max,
                               const std::string& typeName)
        {
            int64_t value = 0;
            try
            {
                value = culture.ParseInt64(text);
            }
            catch (const std::overflow_error&)
            {
                // Above the signed range: only plain digits can still be a UInt64.
                std::string_view digits = TrimSpace(text);
                // from_chars does not accept a leading plus sign, so it is removed here.
                if (!digits.empty() && digits.front() == '+')
                    digits.remove_prefix(1);
                uint64_t wide = 0;
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
                // The whole text must be used up, so group separators or a minus sign end in an
                // overflow. "18446744073709551615" passes when max is the full 64-bit range, but
                // overflows for a narrower target.
                if (error != std::errc{} || end != digits.data() + digits.size() || wide > max)
                    ThrowOverflow(typeName);
                return wide;
            }
            if (value < 0 || static_cast<uint64_t>(value) > max)
                ThrowOverflow(typeName);
            return static_cast<uint64_t>(value);
        }

        char ParseChar(std::string_view text)
        {
            // Counts bytes and does not trim: " a" is refused, and so is a single letter that
            // takes two bytes in UTF-8.
            if (text.size() != 1)
                throw std::invalid_argument("String must be exactly one character long.");
            return text.front();
        }

        std::string FormatUnsigned(uint64_t value, const Engine::Text::Culture& culture)
        {
            // The culture is given a signed 64-bit number, so values above that range are written
            // as plain digits, without the culture's formatting.
            if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return culture.Format(static_cast<int64_t>(value));
            return std::to_string(value);
        }

        // Accepts a number or a comma-separated list of names, whose values are joined with OR:
        // with Read = 1 and Write = 2, "read, WRITE" gives 3.
        int64_t ParseEnumText(std::string_view text, const std::vector<EnumMember>& members,
                              const std::string& typeName)
        {
            const std::string_view trimmed = TrimSpace(text);
            if (trimmed.empty())
                throw std::invalid_argument("Must specify valid information for parsing in the string.");
            const char lead = trimmed.front();
            // A number is read with the invariant culture and returned without being compared to
            // the members.
            if ((lead >= '0' && lead <= '9') || lead == '-' || lead == '+')
                return Engine::Text::Culture::Invariant().ParseInt64(trimmed);

            int64_t result = 0;
            std::string_view rest = trimmed;
            while (true)
            {
                const size_t comma = rest.find(',');
                // Without a comma, find gives npos and substr takes the whole rest. After a
                // trailing comma the name is empty, matches no ordinary member and so makes the
                // text fail.
                const std::string_view name = TrimSpace(rest.substr(0, comma));
                bool found = false;
                for (const auto& member : members)
                {
                    if (EqualsIgnoreCase(member.Name, name))
                    {
                        result |= member.Value;
                        found = true;
                        // The first match wins, so of two members that differ only in case, the
                        // earlier one is used.
                        break;
                    }
                }
                if (!found)
                    throw std::invalid_argument("Requested value '" + std::string(trimmed) + "' was not found in " +
                                                typeName + ".");
                if (comma == std::string_view::npos)
                    return result;
                rest = rest.substr(comma + 1);
            }
        }

        void ThrowNotCopyable(const std::string& typeName)
        {
            throw std::logic_error("A value of type " + typeName + " cannot be copied");
        }

        void ThrowNotAList(const std::string& typeName)
        {
            throw InvalidCastError("A value of type " + typeName + " is not a list");
        }

        // One shared empty list lets Fields return a reference for types without fields.
        const ReflectionFields& NoFields()
        {
            static const ReflectionFields none;
            return none;
        }
    } // namespace detail

    // Pairs the raw value with this descriptor; the two must agree, as later calls cast by what
    // the descriptor says.
    Boxed BoxedType::Default() const
    {
        return Boxed(m_Ops->Default(), *this);
    }

    Boxed BoxedType::Parse(std::string_view text, const Engine::Text::Culture& culture) const
    {
        return Boxed(m_Ops->Parse(text, culture), *this);
    }

    Boxed BoxedType::FromValue(const Engine::Reflect::Value& value) const
    {
        return Boxed(m_Ops->FromValue(value), *this);
    }

    // Separate from Parse, which rejects enums, so ChangeType does not turn text into an enum; a
    // caller who wants that must use this method.
    Boxed BoxedType::ParseName(std::string_view text) const
    {
        if (m_Kind != BoxedKind::Enum)
            detail::ThrowInvalidCast("String", m_Name);
        return Boxed(m_Ops->ParseName(text), *this);
    }

    Boxed BoxedType::ChangeType(const Boxed& value, const Engine::Text::Culture& culture) const
    {
        if (value.IsNull())
        {
            // These kinds have no state for a missing value, so null is an error instead of a
            // silent 0. Types that pass this test get their default.
            if (IsPrimitive() || m_Kind == BoxedKind::Enum || m_Kind == BoxedKind::TimeSpan)
                throw InvalidCastError("Null object cannot be converted to a value type.");
            return Default();
        }
        const BoxedType& from = *value.Type();
        // Equal types share one descriptor, so comparing addresses is enough. The value is
        // returned unchanged, which also allows types that have no conversion at all, such as
        // lists.
        if (&from == this)
            return value;
        // The source is unwrapped before the target is looked at. An empty optional int thus
        // becomes a null box and meets the null rule: it gives an empty optional double, but is an
        // error for a plain double.
        if (from.Kind() == BoxedKind::Optional || from.Kind() == BoxedKind::Pointer)
            return ChangeType(value.Unwrapped(), culture);
        // Must come before the wrapper step, so text meant for an optional goes to the optional's
        // own Parse. For a pointer target, that Parse throws.
        if (from.Kind() == BoxedKind::String)
            return Parse(value.Get<std::string>(), culture);
        if (m_Kind == BoxedKind::Optional || m_Kind == BoxedKind::Pointer)
        {
            // Converts to the element type first, since Wrap needs exactly that type: an int 3 for
            // an optional double becomes 3.0 and is then wrapped.
            const Boxed inner = Element()->ChangeType(value, culture);
            return Boxed(m_Ops->Wrap(inner.Raw()), *this);
        }
        if (m_Kind == BoxedKind::String)
            return Boxed::Of(value.ToText(culture));
        if (IsPrimitive())
        {
            const auto number = from.m_Ops->ToNumber(value.Raw());
            // Sources without a number form, such as lists and records, stop here. Enums do have
            // one and convert by their underlying value.
            if (!number)
                detail::ThrowInvalidCast(from.Name(), m_Name);
            return Boxed(m_Ops->FromNumber(*number, from.Name()), *this);
        }
        detail::ThrowInvalidCast(from.Name(), m_Name);
    }

    // Strict form: null gives an empty text, but a type without a text form, such as a list or a
    // TimeSpan, throws.
    std::string Boxed::ToText(const Engine::Text::Culture& culture) const
    {
        if (m_Type == nullptr)
            return {};
        auto text = m_Type->m_Ops->ToText(m_Value, culture);
        if (!text)
            detail::ThrowInvalidCast(m_Type->Name(), "String");
        return std::move(*text);
    }

    // Lenient form: a type without a text form gives its name instead of an error, and an absent
    // value gives an empty text.
    std::string Boxed::StandardText(const Engine::Text::Culture& culture) const
    {
        // m_Type is dereferenced next, so IsAbsent has to be true for a null box as well.
        if (IsAbsent())
            return {};
        switch (m_Type->Kind())
        {
        case BoxedKind::Optional:
        case BoxedKind::Pointer:
            return Unwrapped().StandardText(culture);
        // The table's ToText has no TimeSpan branch, so without this case the type name would be
        // printed.
        case BoxedKind::TimeSpan:
            return std::any_cast<const Engine::TimeSpan&>(m_Value).ToString();
        default:
            break;
        }
        if (auto text = m_Type->m_Ops->ToText(m_Value, culture))
            return std::move(*text);
        return m_Type->Name();
    }

    // Removes one layer only. An empty optional or null pointer gives a null box, and a value that
    // is not wrapped comes back as a copy.
    Boxed Boxed::Unwrapped() const
    {
        if (m_Type == nullptr || (m_Type->Kind() != BoxedKind::Optional && m_Type->Kind() != BoxedKind::Pointer))
            return *this;
        std::any inner = m_Type->m_Ops->Unwrap(m_Value);
        if (!inner.has_value())
            return {};
        return Boxed(std::move(inner), *m_Type->Element());
    }

    // A null box is an error here, not a list of length 0.
    size_t Boxed::Count() const
    {
        if (m_Type == nullptr)
            detail::ThrowNotAList("null");
        return m_Type->m_Ops->Size(m_Value);
    }

    // The result is a copy, so changing it leaves the list alone; SetAt is needed to write it
    // back.
    Boxed Boxed::ElementAt(size_t index) const
    {
        if (m_Type == nullptr)
            detail::ThrowNotAList("null");
        std::any element = m_Type->m_Ops->ElementAt(m_Value, index);
        return Boxed(std::move(element), *m_Type->Element());
    }

    void Boxed::SetAt(size_t index, const Boxed& element)
    {
        // The kind is tested before the element type because optionals and pointers have an
        // element type as well.
        if (m_Type == nullptr || m_Type->Kind() != BoxedKind::List)
            detail::ThrowNotAList(TypeName());
        // No conversion is made: an int for a list of double is refused, so callers use ChangeType
        // first. A null box has no type and is refused too.
        if (element.Type() != m_Type->Element())
            detail::ThrowInvalidCast(element.TypeName(), m_Type->Element()->Name());
        m_Type->m_Ops->SetAt(m_Value, index, element.m_Value);
    }

    void Boxed::Append(const Boxed& element)
    {
        if (m_Type == nullptr || m_Type->Kind() != BoxedKind::List)
            detail::ThrowNotAList(TypeName());
        // Checking here gives an error that names both types, where the cast in the table would
        // throw a bare bad_any_cast.
        if (element.Type() != m_Type->Element())
            detail::ThrowInvalidCast(element.TypeName(), m_Type->Element()->Name());
        m_Type->m_Ops->Append(m_Value, element.m_Value);
    }

    void Boxed::Resize(size_t size)
    {
        if (m_Type == nullptr)
            detail::ThrowNotAList("null");
        m_Type->m_Ops->Resize(m_Value, size);
    }

    // The Instance points into this box, so the box must outlive it and keep its value meanwhile.
    // A null box gives a default Instance.
    Engine::Reflect::Instance Boxed::RecordInstance()
    {
        if (m_Type == nullptr)
            return {};
        return m_Type->m_Ops->InstanceOf(m_Value);
    }

    Engine::Reflect::Value Boxed::ToValue() const
    {
        if (m_Type == nullptr)
            return {};
        return m_Type->m_Ops->ToValue(m_Value);
    }
} // namespace Korvel::Framework::Core::Helpers
