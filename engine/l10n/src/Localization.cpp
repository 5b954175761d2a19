/*
 * Loads the language list and the term files, answers lookups in the current language and tells
 * listeners when that language changes. Load only gathers file texts and turns exceptions into a
 * logged error; LoadTexts does the checking and builds new tables in locals, which replace the
 * members once nothing is left to reject. Texts are stored under the language's name, so a code
 * passed in is first resolved to its entry by Find. SetLanguage and LoadTexts raise the change
 * event after the state is updated, so a listener that looks up a term at once gets the new text.
 */
#include "engine/l10n/Localization.h"

#include "engine/log/Log.h"
#include "engine/reflect/Json.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        // Accepts only a JSON object at the top level, so callers can ask for keys right away.
        // Library parse errors are rethrown with the file's name in front, as that message is what
        // ends up in the log.
        Reflect::Json::Any Parse(const std::string& text, const std::string& what)
        {
            Reflect::Json::Any json;
            try
            {
                json = Reflect::Json::Any::parse(text);
            }
            catch (const std::exception& error)
            {
                throw std::runtime_error(what + " is not JSON: " + error.what());
            }
            if (!json.is_object())
                throw std::runtime_error(what + " is not a JSON object");
            return json;
        }

        // A missing key gives an empty string and leaves it to the caller to decide whether the
        // value is required; a value of another type throws.
        std::string ReadString(const Reflect::Json::Any& object, const char* key, const std::string& what)
        {
            if (!object.contains(key))
                return {};
            const auto& value = object.at(key);
            if (!value.is_string())
                throw std::runtime_error(what + ": \"" + key + "\" is not a text");
            return value.get<std::string>();
        }

        // A term file name stays inside the localization folder.
        bool IsPlainRelative(const std::string& file)
        {
            // Refuses an empty name, an absolute path, a drive or host prefix, and ".." as a whole
            // path part. "sub/English.json" and "a..b.json" pass, while "sub/../English.json" is
            // refused even though it would end up inside the folder.
            const std::filesystem::path path(file);
            if (file.empty() || path.is_absolute() || path.has_root_name())
                return false;
            return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
        }

        std::optional<std::string> ReadFile(const std::filesystem::path& path)
        {
            // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives
            // nullopt, which callers can tell from an empty file.
            std::ifstream in(path, std::ios::binary);
            if (!in)
                return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    } // namespace

    Localization& Localization::Current()
    {
        // Built on the first call and shared by all later ones; the language standard makes that
        // first construction happen once.
        static Localization localization;
        return localization;
    }

    bool Localization::Load(const std::filesystem::path& contentRoot)
    {
        const auto folder = contentRoot / Folder;
        const auto languagesPath = folder / LanguagesFile;
        // Every failure below, LoadTexts included, leaves through the one catch, so a failed load
        // logs a single error however deep the fault was found.
        try
        {
            auto languages = ReadFile(languagesPath);
            if (!languages)
                throw std::runtime_error("cannot read " + languagesPath.string());
            // The term files the languages name, read before anything changes.
            const auto json = Parse(*languages, LanguagesFile);
            // Keyed by the file name exactly as the list spells it, because LoadTexts looks it up
            // by the same string.
            std::map<std::string, std::string> termFiles;
            if (json.contains("languages") && json.at("languages").is_array())
                for (const auto& entry : json.at("languages"))
                {
                    if (!entry.is_object() || !entry.contains("file") || !entry.at("file").is_string())
                        continue; // LoadTexts names the fault
                    const auto file = entry.at("file").get<std::string>();
                    // Checked before the file is opened, so a path that leaves the folder is not
                    // even read. LoadTexts repeats the check and throws with the language's name.
                    if (!IsPlainRelative(file))
                        continue;
                    // An unreadable file is simply left out of the map; LoadTexts then finds no
                    // entry for it and reports which language lacks its terms.
                    if (auto text = ReadFile(folder / file))
                        termFiles[file] = std::move(*text);
                }
            LoadTexts(*languages, termFiles);
            return true;
        }
        catch (const std::exception& error)
        {
            Log::Get("Engine.Localization").Error("Localisation not loaded from {}: {}", folder.string(), error.what());
            return false;
        }
    }

    void Localization::LoadTexts(const std::string& languagesJson, const std::map<std::string, std::string>& termFiles)
    {
        const auto json = Parse(languagesJson, LanguagesFile);
        if (!json.contains("languages") || !json.at("languages").is_array() || json.at("languages").empty())
            throw std::runtime_error(std::string(LanguagesFile) + ": \"languages\" is not a list of languages");

        // Everything is collected here first. Any throw up to the assignment of the members drops
        // these locals and leaves the loaded languages and terms as they were.
        std::vector<Language> languages;
        decltype(m_Terms) terms;
        for (const auto& entry : json.at("languages"))
        {
            if (!entry.is_object())
                throw std::runtime_error(std::string(LanguagesFile) + ": a language is not an object");
            Language language{ReadString(entry, "name", LanguagesFile), ReadString(entry, "code", LanguagesFile),
                              ReadString(entry, "file", LanguagesFile)};
            if (language.Name.empty() || language.File.empty())
                throw std::runtime_error(std::string(LanguagesFile) +
                                         ": every language needs a \"name\" and a \"file\"");
            if (!IsPlainRelative(language.File))
                throw std::runtime_error(std::string(LanguagesFile) + ": the file of " + language.Name +
                                         " leaves the localization folder: " + language.File);
            // Names must be unique because they key the texts. Codes must be unique only when
            // given, so several languages may leave theirs out.
            const bool duplicate = std::any_of(languages.begin(), languages.end(),
                                               [&](const Language& other) {
                                                   return other.Name == language.Name ||
                                                          (!language.Code.empty() && other.Code == language.Code);
                                               });
            if (duplicate)
                throw std::runtime_error(std::string(LanguagesFile) + ": " + language.Name + " is listed twice");

            const auto file = termFiles.find(language.File);
            if (file == termFiles.end())
                throw std::runtime_error("cannot read the terms of " + language.Name + " (" + language.File + ")");
            const auto termJson = Parse(file->second, language.File);
            if (!termJson.contains("terms") || !termJson.at("terms").is_object())
                throw std::runtime_error(language.File + ": \"terms\" is not an object of term ids and texts");
            for (const auto& [term, text] : termJson.at("terms").items())
            {
                if (!text.is_string())
                    throw std::runtime_error(language.File + ": the text of " + term + " is not a text");
                if (term.empty())
                    throw std::runtime_error(language.File + ": a term id is empty");
                // Adds this language's text beside those of the languages read before it. An empty
                // text is stored too, and GetTranslation treats it as missing.
                terms[term][language.Name] = text.get<std::string>();
            }
            languages.push_back(std::move(language));
        }

        // Without a "default" the first listed language is used; the list is known not to be empty
        // here. A default is matched by name only, so "en" is rejected when the language is named
        // "English".
        std::string fallback = ReadString(json, "default", LanguagesFile);
        if (fallback.empty())
            fallback = languages.front().Name;
        else if (std::none_of(languages.begin(), languages.end(),
                              [&](const Language& language) { return language.Name == fallback; }))
            throw std::runtime_error(std::string(LanguagesFile) + ": the default language " + fallback +
                                     " is not listed");

        m_Languages = std::move(languages);
        m_Terms = std::move(terms);
        // A copy, since the member may be overwritten before the comparison below. On a first load
        // it is empty, Find answers null for that, and the default is taken.
        const std::string previous = m_CurrentLanguage;
        if (!Find(previous))
            m_CurrentLanguage = fallback;
        // Raised last, when languages, terms and current name already agree. A reload that keeps
        // the language raises nothing, even if its texts differ.
        if (m_CurrentLanguage != previous)
            OnLanguageChanged.Invoke(m_CurrentLanguage);
    }

    std::optional<std::string> Localization::GetTranslation(std::string_view term, bool fixRtl, int maxLineLength,
                                                            bool ignoreNumbers, bool applyParameters) const
    {
        // Right-to-left fixing and parameters have nothing to do for the shipped languages.
        (void)fixRtl;
        (void)maxLineLength;
        (void)ignoreNumbers;
        (void)applyParameters;
        // The map's transparent comparison lets a string_view be looked up without building a
        // string.
        const auto found = m_Terms.find(term);
        if (found == m_Terms.end())
            return std::nullopt;
        const auto text = found->second.find(m_CurrentLanguage);
        // An empty text counts as no translation, so a caller's own fallback text is kept instead
        // of being blanked.
        if (text == found->second.end() || text->second.empty())
            return std::nullopt;
        return text->second;
    }

    std::string_view Localization::CategoryOf(std::string_view term)
    {
        // The last slash decides: "Menu/Sub/Quit" gives "Menu/Sub", and "Bare" gives an empty
        // view. The result points into the argument's characters and must not outlive them.
        const size_t slash = term.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : term.substr(0, slash);
    }

    std::vector<std::string> Localization::Categories() const
    {
        // The set both sorts the categories and drops the repeats that come from terms sharing
        // one.
        std::set<std::string, std::less<>> categories;
        for (const auto& [term, texts] : m_Terms)
            categories.emplace(CategoryOf(term));
        return {categories.begin(), categories.end()};
    }

    std::vector<std::string> Localization::Terms(std::string_view category) const
    {
        std::vector<std::string> terms;
        // Walks the map in key order, which gives the sorted result. The category must match
        // exactly, so "Menu" does not include the terms of "Menu/Sub".
        for (const auto& [term, texts] : m_Terms)
            if (CategoryOf(term) == category)
                terms.push_back(term);
        return terms;
    }

    std::vector<std::string> Localization::AllTerms() const
    {
        std::vector<std::string> terms;
        for (const auto& [term, texts] : m_Terms)
            terms.push_back(term);
        return terms;
    }

    const Localization::Language* Localization::Find(std::string_view language) const
    {
        // A language may have an empty code, so without this check an empty query would match the
        // first such language.
        if (language.empty())
            return nullptr;
        // The first entry whose name or code matches wins. The pointer refers into m_Languages and
        // is good only until that vector changes.
        for (const auto& known : m_Languages)
            if (known.Name == language || known.Code == language)
                return &known;
        return nullptr;
    }

    bool Localization::SetLanguage(std::string_view language)
    {
        const Language* found = Find(language);
        if (!found)
        {
            Log::Get("Engine.Localization")
                .Warning("Unknown language '{}'; the language stays {}", language, m_CurrentLanguage);
            return false;
        }
        // Choosing the current language again, by name or by code, succeeds without raising the
        // event.
        if (found->Name == m_CurrentLanguage)
            return true;
        m_CurrentLanguage = found->Name;
        OnLanguageChanged.Invoke(m_CurrentLanguage);
        return true;
    }

    void Localization::SetTerm(std::string_view language, std::string_view term, std::string text)
    {
        const Language* known = Find(language);
        if (!known)
        {
            // A new language takes the given string as both name and code, and a file name made
            // from it: "German" gets "German.json". No file is read or written.
            m_Languages.push_back({std::string(language), std::string(language), std::string(language) + ".json"});
            known = &m_Languages.back();
        }
        // Texts are filed under the name even when the caller gave a code; with "cs" known as
        // Czech, the text goes under "Czech".
        const std::string name = known->Name;
        auto& texts = m_Terms[std::string(term)];
        texts[name] = std::move(text);
        // Makes the first language current without raising the event.
        if (m_CurrentLanguage.empty())
            m_CurrentLanguage = name;
    }

    void Localization::Clear()
    {
        m_Languages.clear();
        m_Terms.clear();
        // With no current language left, the next LoadTexts chooses its default and the next
        // SetTerm its own language. Clearing raises no event.
        m_CurrentLanguage.clear();
    }
} // namespace Engine
