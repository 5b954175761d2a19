/*
 * Parses the .env text into one process-wide map and serves lookups, conversions and log lines
 * from it. The map sits in an optional: empty means nothing was read yet, while an empty map means
 * a read that found no values. Each lookup goes through EnsureLoaded, which reads the default file
 * only in the first state, so a missing file is not looked for again until Reset or another Load.
 * The parse functions report bad text by exception, which ApplyOverrides catches per field and
 * passes to LogFailure.
 */
#include "game/Configuration/DotEnvConfig.h"

#include "engine/storage/DataPaths.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Configuration
{
    namespace
    {
        // Ordinal, ignoring letter case.
        struct IgnoreCaseLess
        {
            // Folds only the ASCII letters, independent of the locale; other bytes stay as they
            // are, so accented letters that differ in case make different keys.
            static char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

            bool operator()(const std::string& a, const std::string& b) const
            {
                // Both sides are folded, so "apiKey" and "APIKEY" are equivalent and share one map
                // entry.
                return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                    [](char x, char y) { return Fold(x) < Fold(y); });
            }
        };

        using Values = std::map<std::string, std::string, IgnoreCaseLess>;

        // A function-local static is built on the first call, so lookups made during static
        // initialization of other units find it ready.
        std::optional<Values>& Loaded()
        {
            static std::optional<Values> values;
            return values;
        }

        // Mentioned instead of a value in the log.
        constexpr const char* Masked = "***";

        std::string Trim(const std::string& text)
        {
            constexpr const char* space = " \t\r\n\v\f";
            const auto first = text.find_first_not_of(space);
            // Text of nothing but blanks ends here; substr with npos as its start would throw.
            if (first == std::string::npos)
                return {};
            // For "  ab " the first kept position is 2 and the last is 3, so the length is 3 - 2 +
            // 1 = 2.
            return text.substr(first, text.find_last_not_of(space) - first + 1);
        }

        // Removes one matching pair of quotes. Mixed quotes such as "a' stay, and a pair with
        // nothing between them gives an empty value.
        std::string Unquote(std::string value)
        {
            // The size test keeps a lone quote character as a value; it would otherwise count as
            // both the front and the back of a pair.
            if (value.size() > 1 &&
                ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
                return value.substr(1, value.size() - 2);
            return value;
        }

        // Lines end at "\n", "\r\n" or "\r".
        std::vector<std::string> Lines(const std::string& text)
        {
            std::vector<std::string> lines;
            std::string line;
            for (size_t i = 0; i < text.size(); ++i)
            {
                const char c = text[i];
                if (c == '\r' || c == '\n')
                {
                    lines.push_back(std::move(line));
                    // A moved-from string has an unspecified content, so it is cleared before the
                    // next line is collected.
                    line.clear();
                    // Skips the second half of "\r\n", which would otherwise add an empty line.
                    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                        ++i;
                }
                else
                {
                    line += c;
                }
            }
            // Keeps a last line that has no line end.
            if (!line.empty())
                lines.push_back(std::move(line));
            return lines;
        }

        std::filesystem::path DefaultPath()
        {
            // The error_code overload reports failure without throwing; the path is then used as
            // it was given.
            std::error_code failure;
            std::filesystem::path content = std::filesystem::absolute(Engine::Storage::DataPaths::Streaming(), failure);
            if (failure)
                content = Engine::Storage::DataPaths::Streaming();
            // A content folder of "/app/bin/../content" normalizes to "/app/content", which gives
            // "/app/.env".
            return content.lexically_normal().parent_path() / ".env";
        }

        const Values& EnsureLoaded()
        {
            // Load stores an empty map before it touches the file, so the dereference below holds
            // even when no file is found. The returned reference lasts until the next Load or
            // Reset.
            if (!Loaded().has_value())
                DotEnvConfig::Load();
            return *Loaded();
        }

        // Gives the name for the unsupported-type warning: a fixed name for the listed basic
        // types, else the demangled name without its namespaces.
        std::string DotNetName(const std::type_info& type)
        {
            const std::pair<const std::type_info*, const char*> known[] = {
                {&typeid(double), "Double"},   {&typeid(int64_t), "Int64"}, {&typeid(uint64_t), "UInt64"},
                {&typeid(uint32_t), "UInt32"}, {&typeid(int16_t), "Int16"}, {&typeid(uint16_t), "UInt16"},
                {&typeid(int8_t), "SByte"},    {&typeid(uint8_t), "Byte"},  {&typeid(char), "Char"},
            };
            // Compares the type_info objects and not their addresses, since one type may have
            // several such objects.
            for (const auto& [id, name] : known)
                if (*id == type)
                    return name;
            std::string name = Engine::DemangledName(type);
            // The search runs backwards from the first '<', so qualifiers inside template
            // arguments are ignored: "A::B<C::D>" gives "B<C::D>". Without a '<' the whole name is
            // searched.
            const auto colon = name.rfind("::", name.find('<'));
            return colon == std::string::npos ? name : name.substr(colon + 2);
        }
    } // namespace

    void DotEnvConfig::Load(const std::optional<std::filesystem::path>& path)
    {
        // Drops the earlier values first, so a failed read leaves an empty map and not the old
        // one.
        Loaded() = Values();
        const std::filesystem::path file = path.has_value() ? *path : DefaultPath();
        std::error_code failure;
        std::ifstream in(file, std::ios::binary);
        if (!std::filesystem::is_regular_file(file, failure) || !in)
        {
            LoggingConfiguration::GetLogger<DotEnvConfig>().Info("DotEnvConfig: No .env file found, using defaults.");
            return;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A UTF-8 byte order mark would otherwise become part of the first key, and lookups of
        // that key would miss.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.erase(0, 3);

        Values& values = *Loaded();
        for (const std::string& raw : Lines(text))
        {
            const std::string line = Trim(raw);
            if (line.empty() || line.front() == '#')
                continue;
            // Splits at the first '=', so a value may contain more of them: KEY=a=b gives "a=b".
            // Lines without one are skipped silently.
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string key = Trim(line.substr(0, equals));
            // Trimming comes before unquoting, so blanks inside quotes survive. A '#' after the
            // value is not a comment but part of the value.
            const std::string value = Unquote(Trim(line.substr(equals + 1)));
            // A later line wins, under the spelling it was first given.
            values[key] = value;
        }
        LoggingConfiguration::GetLogger<DotEnvConfig>().Info("DotEnvConfig: Loaded {} values from .env", values.size());
    }

    // The default stands in only for a missing key; a line "KEY=" is found and gives an empty
    // string.
    std::string DotEnvConfig::Get(const std::string& key, const std::string& defaultValue)
    {
        std::string value;
        return TryGet(key, value) ? value : defaultValue;
    }

    // On a miss the caller's string is left untouched.
    bool DotEnvConfig::TryGet(const std::string& key, std::string& value)
    {
        const Values& values = EnsureLoaded();
        auto found = values.find(key);
        if (found == values.end())
            return false;
        value = found->second;
        return true;
    }

    // Returns to the unread state, so the next lookup reads the default file, even if an explicit
    // path was loaded before.
    void DotEnvConfig::Reset()
    {
        Loaded().reset();
    }

    bool DotEnvConfig::HasValues()
    {
        return !EnsureLoaded().empty();
    }

    bool DotEnvConfig::ParseBool(const std::string& text)
    {
        bool result = false;
        if (!Engine::Text::Culture::Current().TryParseBool(text, result))
            throw std::invalid_argument("String was not recognized as a valid Boolean.");
        return result;
    }

    // Keeps the parser's exception types but replaces their messages, because LogFailure writes
    // what() to the log.
    int32_t DotEnvConfig::ParseInt(const std::string& text)
    {
        // The messages leave the text out: it may be a secret.
        try
        {
            return Engine::Text::Culture::Current().ParseInt32(text);
        }
        catch (const std::overflow_error&)
        {
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        }
        catch (const std::invalid_argument&)
        {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
    }

    float DotEnvConfig::ParseFloat(const std::string& text)
    {
        float result = 0;
        if (!Engine::Text::Culture::Current().TryParseFloat(text, result))
            throw std::invalid_argument("Input string was not in a correct format.");
        return result;
    }

    void DotEnvConfig::LogOverride(const std::string& field)
    {
        LoggingConfiguration::GetLogger<DotEnvConfig>().Info("DotEnvConfig: Override {} = {}", field, Masked);
    }

    void DotEnvConfig::LogFailure(const std::string& field, const std::exception& error)
    {
        LoggingConfiguration::GetLogger<DotEnvConfig>().Warning("DotEnvConfig: Failed to set {} = {}: {}", field,
                                                                Masked, error.what());
    }

    // ConvertValue returns nothing after this call, so the field keeps its value.
    void DotEnvConfig::LogUnsupported(const std::type_info& type)
    {
        LoggingConfiguration::GetLogger<DotEnvConfig>().Warning("DotEnvConfig: Unsupported type {}, skipping.",
                                                                DotNetName(type));
    }
} // namespace Scripts::Runtime::Configuration
