#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    // The game's texts by term id ("Category/Name") in each language, and the language
    // shown. Terms and languages come from <contentRoot>/localization/languages.json and one
    // term file per language. Main thread only, like the UI that reads it.
    class Localization
    {
    public:
        struct Language
        {
            std::string Name; // "English": what CurrentLanguage() answers
            std::string Code; // "en"
            std::string File; // the term file, relative to the localization folder
        };

        static constexpr const char* Folder = "localization";
        static constexpr const char* LanguagesFile = "languages.json";

        // Process-wide, like Engine::Catalog::Current().
        static Localization& Current();

        // Reads <contentRoot>/localization/languages.json and every language's term file.
        // A missing or malformed file: false, one clear logged error, the terms stay as they
        // were. The current language stays when the new set has it, else the set's default.
        bool Load(const std::filesystem::path& contentRoot);
        // The same from texts (languages.json and the term file of each language by its
        // file name); throws std::runtime_error with the reason and changes nothing then.
        void LoadTexts(const std::string& languagesJson, const std::map<std::string, std::string>& termFiles);

        // The current language's text for a term; std::nullopt when the term is unknown or
        // has no text in that language. Right-to-left fixing (with its line length and digit
        // handling) is a no-op for the shipped languages, and no parameters are registered,
        // so those arguments change nothing today.
        std::optional<std::string> GetTranslation(std::string_view term, bool fixRtl = true, int maxLineLength = 0,
                                                  bool ignoreNumbers = false, bool applyParameters = true) const;

        // Every term's category (the part before its last '/'; "" for a term without one),
        // sorted, each once.
        std::vector<std::string> Categories() const;
        // The full ids of the category's terms, sorted.
        std::vector<std::string> Terms(std::string_view category) const;
        // Every term id, sorted.
        std::vector<std::string> AllTerms() const;

        const std::string& CurrentLanguage() const { return m_CurrentLanguage; }
        const std::vector<Language>& Languages() const { return m_Languages; }
        // Sets the current language by name or code. An unknown language: false, nothing
        // changes. A change raises OnLanguageChanged with the new language's name.
        bool SetLanguage(std::string_view language);

        Event<const std::string&> OnLanguageChanged;

        // For tests and tools: sets one term's text in one language (adds the language, by
        // name and code, if new; the first language becomes current when there is none).
        void SetTerm(std::string_view language, std::string_view term, std::string text);
        // Forgets every language and term (listeners stay). For test fixtures.
        void Clear();

        // The category of a term id: the part before its last '/', "" when there is none.
        static std::string_view CategoryOf(std::string_view term);

    private:
        const Language* Find(std::string_view language) const;

        std::vector<Language> m_Languages;
        std::string m_CurrentLanguage;
        // term -> language name -> text
        std::map<std::string, std::map<std::string, std::string>, std::less<>> m_Terms;
    };
} // namespace Engine
