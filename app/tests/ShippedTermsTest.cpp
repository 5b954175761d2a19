#include "AppTestSupport.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/l10n/LocalizedText.h"

#include <algorithm>
#include <regex>
#include <set>

namespace
{
    // The localisation terms a content document names: a term field ({"m_TermId": ...}), a
    // text of a named table ("Table$[key]" reads the term "Table/key") and a text table's keys
    // ("<asset name>/<Key>") that carry no text of their own.
    class TermCollector
    {
    public:
        void Document(const std::filesystem::path& file)
        {
            std::ifstream in(file);
            const auto json = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << file;
            m_File = file;
            Walk(json);
            if (json.is_object() && json.contains("Texts") && json.value("$type", "").ends_with("TextResource"))
                for (const auto& text : json.at("Texts"))
                    if (text.value("Value", "").empty())
                        Add(AssetName(file) + "/" + text.value("Key", ""));
        }

        // Term -> the first file that names it.
        const std::map<std::string, std::filesystem::path>& Terms() const { return m_Terms; }

    private:
        static std::string AssetName(const std::filesystem::path& file)
        {
            std::string name = file.filename().string();
            return name.substr(0, name.find('.'));
        }

        void Walk(const nlohmann::json& json)
        {
            if (json.is_object())
            {
                for (const auto& item : json.items())
                    if (item.key() == "m_TermId" && item.value().is_string())
                        Add(item.value().get<std::string>());
                    else
                        Walk(item.value());
            }
            else if (json.is_array())
            {
                for (const auto& item : json)
                    Walk(item);
            }
            else if (json.is_string())
            {
                const std::string text = json.get<std::string>();
                const size_t open = text.find("$[");
                const size_t close = text.find(']', open);
                // A key without a table reads as the key itself, not as a term.
                if (open != std::string::npos && open > 0 && close != std::string::npos)
                    Add(text.substr(0, open) + "/" + text.substr(open + 2, close - open - 2));
            }
        }

        void Add(const std::string& term)
        {
            if (!term.empty())
                m_Terms.emplace(term, m_File);
        }

        std::filesystem::path m_File;
        std::map<std::string, std::filesystem::path> m_Terms;
    };

    // The localisation terms C++ code asks for: a literal "Category/Key" of a category the
    // language file uses, or one handed straight to a term lookup. A literal that a key is added
    // to ("Joins/" + word) names no term by itself; comments are skipped. Test, fuzz and bench
    // folders are not read.
    class CodeTermCollector
    {
    public:
        explicit CodeTermCollector(std::set<std::string> categories) : m_Categories(std::move(categories)) {}

        void Tree(const std::filesystem::path& root)
        {
            for (auto entry = std::filesystem::recursive_directory_iterator(root);
                 entry != std::filesystem::recursive_directory_iterator(); ++entry)
            {
                const std::string name = entry->path().filename().string();
                if (entry->is_directory() && (name == "tests" || name == "fuzz" || name == "bench" || name == "build"))
                    entry.disable_recursion_pending();
                else if (entry->is_regular_file() && (name.ends_with(".cpp") || name.ends_with(".h")))
                    Source(entry->path());
            }
        }

        void Source(const std::filesystem::path& file)
        {
            std::ifstream in(file);
            std::string line;
            bool inComment = false;
            while (std::getline(in, line))
                Line(line, inComment, file);
        }

        // Term -> the first file that asks for it.
        const std::map<std::string, std::filesystem::path>& Terms() const { return m_Terms; }

    private:
        void Line(const std::string& line, bool& inComment, const std::filesystem::path& file)
        {
            for (size_t i = 0; i < line.size(); ++i)
            {
                if (inComment)
                {
                    if (line.compare(i, 2, "*/") == 0)
                    {
                        inComment = false;
                        ++i;
                    }
                    continue;
                }
                if (line.compare(i, 2, "//") == 0)
                    return;
                if (line.compare(i, 2, "/*") == 0)
                {
                    inComment = true;
                    ++i;
                    continue;
                }
                if (line[i] == '\'' && i + 2 < line.size())
                {
                    // A character literal, '"' among them.
                    i += line[i + 1] == '\\' ? 3 : 2;
                    continue;
                }
                if (line[i] != '"')
                    continue;
                std::string text;
                size_t end = i + 1;
                for (; end < line.size() && line[end] != '"'; ++end)
                {
                    if (line[end] == '\\' && end + 1 < line.size())
                        ++end;
                    text += line[end];
                }
                Literal(text, line.substr(0, i), end < line.size() ? line.substr(end + 1) : std::string(), file);
                i = end;
            }
        }

        void Literal(const std::string& text, const std::string& before, const std::string& after,
                     const std::filesystem::path& file)
        {
            static const std::regex term(R"(([A-Z][A-Za-z0-9]*)/([^/<>{}]+))");
            static const std::regex lookup(
                R"((Terms::Text|Terms::Find|\bTextOrTerm|\bGetTranslation|\bLocalizedTermId|\bSetTerm|\bTerm)\s*\(\s*(std::string\s*\(\s*)?$)");
            std::smatch parts;
            if (std::count(text.begin(), text.end(), '/') != 1 || !std::regex_match(text, parts, term))
                return;
            const size_t next = after.find_first_not_of(" )");
            if (next != std::string::npos && after[next] == '+')
                return;
            if (m_Categories.contains(parts[1].str()) || std::regex_search(before, lookup))
                m_Terms.emplace(text, file);
        }

        std::set<std::string> m_Categories;
        std::map<std::string, std::filesystem::path> m_Terms;
    };

    // The categories of the terms the language file gives texts to ("Button" of "Button/Free").
    std::set<std::string> Categories(const std::filesystem::path& languageFile)
    {
        std::ifstream in(languageFile);
        const auto json = nlohmann::json::parse(in, nullptr, false);
        std::set<std::string> categories;
        if (json.is_object() && json.contains("terms"))
            for (const auto& item : json.at("terms").items())
                categories.insert(item.key().substr(0, item.key().find('/')));
        return categories;
    }

    // The terms the code under the roots asks for that have no text in the content's default
    // language, each with the file that asks for it.
    std::vector<std::string> CodeTermsWithoutText(const std::filesystem::path& content,
                                                  const std::vector<std::filesystem::path>& roots, size_t& asked)
    {
        Engine::Localization l10n;
        EXPECT_TRUE(l10n.Load(content));
        CodeTermCollector collector(
            Categories(content / Engine::Localization::Folder / (l10n.CurrentLanguage() + ".json")));
        for (const auto& root : roots)
            collector.Tree(root);
        asked = collector.Terms().size();
        std::vector<std::string> missing;
        for (const auto& [term, file] : collector.Terms())
            if (!l10n.GetTranslation(term).has_value())
                missing.push_back(term + " (" + file.filename().string() + ")");
        return missing;
    }

    // The terms the content documents under the folder name that have no text in its default
    // language, each with the first file that names it.
    std::vector<std::string> ContentTermsWithoutText(const std::filesystem::path& content, TermCollector& collector,
                                                     size_t& documents)
    {
        Engine::Localization l10n;
        EXPECT_TRUE(l10n.Load(content));
        EXPECT_EQ(l10n.CurrentLanguage(), "English");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
        {
            const auto relative = std::filesystem::relative(entry.path(), content);
            if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
                *relative.begin() == Engine::Localization::Folder)
                continue;
            collector.Document(entry.path());
            ++documents;
        }
        std::vector<std::string> missing;
        for (const auto& [term, file] : collector.Terms())
            if (!l10n.GetTranslation(term).has_value())
                missing.push_back(term + " (" + std::filesystem::relative(file, content).string() + ")");
        return missing;
    }
} // namespace

// Every term the shipped scene documents and designer records name has its text in the
// default language, so no screen shows a term id or the not-localised marker.
TEST(ShippedTerms, EveryTermTheShippedContentNamesHasAnEnglishText)
{
    TermCollector collector;
    size_t documents = 0;
    const auto missing = ContentTermsWithoutText(ZELVAN_CONTENT_DIR, collector, documents);
    EXPECT_GT(documents, 100u) << "the walk reads the scenes and the records";
    EXPECT_TRUE(collector.Terms().contains("LoadingHints/hint_army")) << "the walk finds the loading hints";
    EXPECT_TRUE(collector.Terms().contains("GameCardRarity_Labels/Label_4Rare")) << "the walk finds the rarities";
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "terms without an English text";
}

// The content check names a key of a named table that has no text, and only that one: a key
// without a table and literal text are no terms.
TEST(ShippedTerms, TheContentCheckNamesATermWithoutText)
{
    const std::filesystem::path fixture =
        std::filesystem::path(ZELVAN_CONTENT_DIR).parent_path() / "app/tests/fixtures/content-terms";
    TermCollector collector;
    size_t documents = 0;
    const auto missing = ContentTermsWithoutText(fixture, collector, documents);
    EXPECT_THAT(missing, ::testing::ElementsAre("GameCardRarity_Labels/Label_8God (assets/rarities/God.asset.json)"));
    EXPECT_EQ(collector.Terms().size(), 2u) << "Label_2Common and Label_8God";
}

// Every term a built-in screen or widget template shows through a localised text has its text in
// the default language, so none of the game's own templates shows a term id or its builder's words.
TEST(ShippedTerms, EveryTermTheBuiltInTemplatesShowHasAnEnglishText)
{
    const std::filesystem::path content = ZELVAN_CONTENT_DIR;
    Engine::Localization l10n;
    ASSERT_TRUE(l10n.Load(content));
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Runtime::Boothstrap::RegisterGameContent();
    Engine::BakedContent::SetRoot(ZELVAN_BAKED_DIR);
    Engine::Catalog::Current().SetContentRoot(ZELVAN_CONTENT_DIR);

    std::set<std::string> seen;
    std::vector<std::string> missing;
    for (const std::string& address : Engine::TemplateRegistry::Addresses())
    {
        if (!address.starts_with("ui/"))
            continue;
        Engine::SceneObject* root = Engine::TemplateRegistry::Find(address)->Build();
        ASSERT_NE(root, nullptr) << address;
        for (const Engine::LocalizedText* text : root->GetComponentsInChildren<Engine::LocalizedText>(true))
            if (!text->Term().empty() && seen.insert(text->Term()).second && !l10n.GetTranslation(text->Term()))
                missing.push_back(text->Term() + " (" + address + ")");
        Engine::DestroyNow(root);
    }
    Scripts::Runtime::Boothstrap::ResetGameContent();
    EXPECT_TRUE(seen.contains("Button/Claim")) << "the walk finds the popups' terms";
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "terms without an English text";
}

// Every term the game's C++ code asks for has its text in the default language.
TEST(ShippedTerms, EveryTermTheCodeAsksForHasAnEnglishText)
{
    const std::filesystem::path source = std::filesystem::path(ZELVAN_CONTENT_DIR).parent_path();
    size_t asked = 0;
    const auto missing = CodeTermsWithoutText(
        ZELVAN_CONTENT_DIR, {source / "engine", source / "framework", source / "game", source / "app"}, asked);
    EXPECT_GT(asked, 50u) << "the walk finds the code's terms";
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "terms without an English text";
}

// The code check names a term asked for without a text, and only that one: a term in a comment,
// a literal a key is added to, a path and a shader name are no terms.
TEST(ShippedTerms, TheCodeCheckNamesATermWithoutText)
{
    const std::filesystem::path fixture =
        std::filesystem::path(ZELVAN_CONTENT_DIR).parent_path() / "app/tests/fixtures/code-terms";
    size_t asked = 0;
    const auto missing = CodeTermsWithoutText(fixture / "content", {fixture / "code"}, asked);
    EXPECT_THAT(missing, ::testing::ElementsAre("Button/Missing (Popup.cpp)", "Hints/Asked (Popup.cpp)"));
    EXPECT_EQ(asked, 3u) << "Button/Close, Button/Missing and Hints/Asked";
}
