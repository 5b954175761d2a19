/*
 * Turns values of many types into text and sends it, behind a coloured tag, to one engine logger.
 * Debug passes a single value to DebugOne, which unwraps pointers and lists before calling Print,
 * and joins several values into one string with DebugMany. Print takes its text from GetLogFor,
 * which lists the fields of a described record and leaves other values to detail::Text. The
 * branches are chosen by type at compile time, and the shared ENABLED switch silences Debug, Print
 * and Error alike.
 */
#pragma once

// The old debug logger. Use new Korvel.Log.XXX instead of this old Log.
// (Not marked [[deprecated]]: with warnings as errors that would stop every build that
// still calls it.)

#include "engine/core/TypeInfo.h"
#include "engine/log/Logger.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Korvel::Framework::Core::Logging
{
    namespace detail
    {
        // Matches the bare type only: const std::vector<int> or a reference to a vector gives
        // false, so T must come without them.
        template <typename T> struct IsVector : std::false_type
        {
        };
        template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type
        {
        };

        // True for std::map and std::unordered_map; a set or a multimap gives false.
        template <typename T> struct IsMap : std::false_type
        {
        };
        template <typename K, typename V, typename C, typename A> struct IsMap<std::map<K, V, C, A>> : std::true_type
        {
        };
        template <typename K, typename V, typename H, typename E, typename A>
        struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type
        {
        };

        // Text tries this only after its pointer branches, because a raw pointer can be streamed
        // too and would show its address.
        template <typename T>
        concept Streamable = requires(std::ostream& out, const T& value)
        {
            out << value;
        };

        // nullptr is excluded by name, since before C++23 it converts to std::string_view through
        // const char*.
        template <typename T>
        concept StringLike = std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>;

        // Null for a null pointer or an empty optional.
        template <typename T> bool IsNull(const T& value)
        {
            // An optional is judged by has_value before any comparison with nullptr, so one that
            // holds a null pointer counts as present. Character pointers are StringLike, pass over
            // the raw-pointer branch and meet their nullptr comparison further down. An empty
            // std::string or vector is not null.
            if constexpr (std::is_null_pointer_v<T>)
                return true;
            else if constexpr (std::is_pointer_v<T> && !StringLike<T>)
                return value == nullptr;
            else if constexpr (requires { value.has_value(); })
                return !value.has_value();
            else if constexpr (requires { value == nullptr; } && !std::is_arithmetic_v<T>)
                return value == nullptr;
            else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
                return value == nullptr;
            else
                return false;
        }

        // A value's ordinary text, the way string concatenation would show it.
        template <typename T> std::string Text(const T& value)
        {
            // The first matching branch wins, so narrow types stand before wide ones: bool and
            // char are integral and would otherwise print as numbers, and a null character pointer
            // must be caught before std::string_view reads it. Signed integers are formatted by
            // the current culture, unsigned ones by std::to_string. Optionals and pointers recurse
            // into what they hold; when absent they give empty text, and the word "null" is left
            // to the callers.
            if constexpr (std::is_null_pointer_v<T>)
                return std::string();
            else if constexpr (std::is_same_v<T, bool>)
                return Engine::Text::Culture::Current().Format(value);
            else if constexpr (std::is_same_v<T, char>)
                return std::string(1, value);
            else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
                return Engine::Text::Culture::Current().Format(static_cast<int64_t>(value));
            else if constexpr (std::is_integral_v<T>)
                return std::to_string(value);
            else if constexpr (std::is_floating_point_v<T>)
                return Engine::Text::Culture::Current().Format(value);
            else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
                return value == nullptr ? std::string() : std::string(value);
            else if constexpr (StringLike<T>)
                return std::string(std::string_view(value));
            else if constexpr (requires { value.has_value(); })
                return value.has_value() ? Text(*value) : std::string();
            else if constexpr (std::is_pointer_v<T>)
                return value == nullptr ? std::string() : Text(*value);
            else if constexpr (requires {
                                   value.get();
                                   *value;
                               })
                return value == nullptr ? std::string() : Text(*value);
            else if constexpr (Streamable<T>)
            {
                // A type without operator<<, such as std::vector, falls past this branch and shows
                // its type name.
                std::ostringstream out;
                out << value;
                return out.str();
            }
            else
                return Engine::DemangledName(typeid(T));
        }
    } // namespace detail

    class Log
    {
    public:
        // One switch for the whole process: code that turns it off does so for every caller until
        // it is set back.
        static inline bool ENABLED = true;

        static constexpr const char* PrintPrefix = "<color=blue><b>Log: </b></color>";
        static constexpr const char* ErrorPrefix = "<color=red><b>Log: </b></color>";

        // One value: "null" when absent, the elements of a list or array, anything else as it is.
        // Several values: " {0}  {1} ..." filled with each value ("null" when absent).
        template <typename... Args> static void Debug(const Args&... args)
        {
            // Leaves before any value is turned into text, so a disabled log costs no formatting,
            // though the caller has already evaluated the arguments.
            if (!ENABLED)
                return;
            // Called with no arguments, this takes the second branch, where DebugMany gives empty
            // text and the tag is logged alone.
            if constexpr (sizeof...(Args) == 1)
                DebugOne(args...);
            else
                Print(DebugMany(args...));
        }

        // Has no null or list handling of its own, which is DebugOne's work: a null pointer handed
        // straight to Print logs as empty text, not "null".
        template <typename T> static void Print(const T& print)
        {
            // Tested here as well because Print is public and can be called without Debug.
            if (!ENABLED)
                return;
            Logger().Info("{}{}", PrintPrefix, GetLogFor(print));
        }

        static void Error(std::string_view text)
        {
            if (!ENABLED)
                return;
            Logger().Error("{}{}", ErrorPrefix, text);
        }

        // The engine logger named after this class ("Korvel.Framework.Core.Logging.Log"), so the
        // logging file sets its level like any other's.
        static const Engine::Logger& Logger();

        // The text of a simple value; for a described record, "name = value" per field, each
        // ended by a line break.
        template <typename T> static std::string GetLogFor(const T& target)
        {
            using Plain = std::remove_cvref_t<T>;
            // Looks at the type as passed, so a pointer to a record does not count as the record;
            // DebugOne dereferences before it comes here.
            if constexpr (Engine::Reflect::Described<Plain>)
            {
                std::string lines;
                Engine::Reflect::ForEachField(target,
                                              [&lines](const auto& field, const auto& value) {
                                                  // A field hp holding 3 adds "hp = 3" and a line
                                                  // break. An absent value leaves nothing after the "=
                                                  // ".
                                                  lines += std::string(field.Name) + " = " + detail::Text(value) + "\n";
                                              });
                return lines;
            }
            else
            {
                return detail::Text(target);
            }
        }

        // " " before each element's text, " null" for an absent element.
        template <typename Sequence> static std::string ArrayToString(const Sequence& arr)
        {
            // Optionals holding 1, nothing and 3 give " 1 null 3", and an empty sequence gives
            // empty text. Elements go through detail::Text, so a record among them is not listed
            // by field.
            std::string text;
            for (const auto& element : arr)
                text += detail::IsNull(element) ? std::string(" null") : " " + detail::Text(element);
            return text;
        }

        // Looks through one raw pointer, and a null one gives false whatever its type. A smart
        // pointer to a vector and a built-in array both give false.
        template <typename T> static bool IsList(const T& o)
        {
            if constexpr (std::is_pointer_v<T>)
                return o != nullptr && detail::IsVector<std::remove_cv_t<std::remove_pointer_t<T>>>::value;
            else
                return detail::IsVector<std::remove_cv_t<T>>::value;
        }

        // Follows the pointer rules of IsList, with the map test in place of the vector one.
        template <typename T> static bool IsDictionary(const T& o)
        {
            if constexpr (std::is_pointer_v<T>)
                return o != nullptr && detail::IsMap<std::remove_cv_t<std::remove_pointer_t<T>>>::value;
            else
                return detail::IsMap<std::remove_cv_t<T>>::value;
        }

        // ENABLED back to its first value (test fixtures).
        static void Reset() { ENABLED = true; }

    private:
        // Peels one layer per call. A shared_ptr to a vector of 1 and 2 is neither null nor a
        // vector, so it is dereferenced and passed in again, and the second call prints " 1 2". A
        // string is never dereferenced, or only its first character would be logged.
        template <typename T> static void DebugOne(const T& value)
        {
            // Must come before the dereference below; as each layer is a new call, a pointer to a
            // null pointer also ends in "null".
            if (detail::IsNull(value))
                Print(std::string("null"));
            else if constexpr (detail::IsVector<T>::value || (std::is_array_v<T> && !detail::StringLike<T>))
                Print(ArrayToString(value));
            else if constexpr (requires { *value; } && !detail::StringLike<T>)
                DebugOne(*value);
            else
                Print(value);
        }

        // What " {0}  {1} ..." formatted with the values gives.
        template <typename... Args> static std::string DebugMany(const Args&... args)
        {
            // The fold over the comma operator runs the lambda once per argument, left to right.
            // The values 1 and "a" give " 1  a ", with two spaces between them because each value
            // brings its own on both sides. A list adds another in front of its first element, so
            // 1 and 2 in a vector give "  1 2 ". Pointers and records go to detail::Text here,
            // without DebugOne's unwrapping or GetLogFor's field list.
            std::string text;
            (
                [&text](const auto& arg)
                {
                    using A = std::remove_cvref_t<decltype(arg)>;
                    text += " ";
                    if (detail::IsNull(arg))
                        text += "null";
                    else if constexpr (detail::IsVector<A>::value || (std::is_array_v<A> && !detail::StringLike<A>))
                        text += ArrayToString(arg);
                    else
                        text += detail::Text(arg);
                    text += " ";
                }(args),
                ...);
            return text;
        }
    };
} // namespace Korvel::Framework::Core::Logging
