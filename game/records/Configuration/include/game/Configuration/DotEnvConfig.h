#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Scripts::Runtime::Configuration
{
    // Values from a local ".env" file of KEY=value lines, read once, that can override the
    // fields of any described object, so a developer's machine can change settings without a
    // new build. Keys compare without regard to letter case.
    //
    // The values may be secrets: the log names the keys and fields, never their values.
    class DotEnvConfig
    {
    public:
        // Reads the file, replacing what was read before: no path means ".env" in the folder
        // above the content folder. A missing file leaves no values (and says so).
        static void Load(const std::optional<std::filesystem::path>& path = std::nullopt);

        // The value, or the default; the default file is read first when nothing was read yet.
        static std::string Get(const std::string& key, const std::string& defaultValue);
        static bool TryGet(const std::string& key, std::string& value);

        // For every described field of the target whose name is a key: the value converted to
        // the field's type is set, and a value that does not convert is logged and skipped.
        template <typename T> static void ApplyOverrides(T& target)
        {
            static_assert(Engine::Reflect::Described<T>, "overrides reach the described fields of a record");
            if (!HasValues())
                return;
            Engine::Reflect::ForEachField(target,
                                          [](const auto& field, auto& member)
                                          {
                                              using Member = std::remove_cvref_t<decltype(member)>;
                                              const std::string name(field.Name);
                                              std::string value;
                                              if (!TryGet(name, value))
                                                  return;
                                              try
                                              {
                                                  if (auto converted = ConvertValue<Member>(value))
                                                  {
                                                      member = std::move(*converted);
                                                      LogOverride(name);
                                                  }
                                              }
                                              catch (const std::exception& error)
                                              {
                                                  LogFailure(name, error);
                                              }
                                          });
        }

        // Strings as they are; bool, int and float by the current culture's standard parse
        // (std::invalid_argument or std::overflow_error when the text is not one). Any other
        // type is logged as unsupported and gives nothing.
        template <typename F> static std::optional<F> ConvertValue(const std::string& value)
        {
            if constexpr (std::is_same_v<F, std::string>)
                return value;
            else if constexpr (std::is_same_v<F, bool>)
                return ParseBool(value);
            else if constexpr (std::is_same_v<F, int32_t>)
                return ParseInt(value);
            else if constexpr (std::is_same_v<F, float>)
                return ParseFloat(value);
            else
            {
                LogUnsupported(typeid(F));
                return std::nullopt;
            }
        }

        // Forgets what was read (test fixtures).
        static void Reset();

    private:
        static bool HasValues();
        static bool ParseBool(const std::string& text);
        static int32_t ParseInt(const std::string& text);
        static float ParseFloat(const std::string& text);
        static void LogOverride(const std::string& field);
        static void LogFailure(const std::string& field, const std::exception& error);
        static void LogUnsupported(const std::type_info& type);
    };
} // namespace Scripts::Runtime::Configuration
