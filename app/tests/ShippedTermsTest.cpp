#include "AppTestSupport.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/l10n/LocalizedText.h"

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
} // namespace

// Every term the shipped scene documents and designer records name has its text in the
// default language, so no screen shows a term id or the not-localised marker.
TEST(ShippedTerms, EveryTermTheShippedContentNamesHasAnEnglishText)
{
    const std::filesystem::path content = ZELVAN_CONTENT_DIR;
    Engine::Localization l10n;
    ASSERT_TRUE(l10n.Load(content));
    ASSERT_EQ(l10n.CurrentLanguage(), "English");

    TermCollector collector;
    size_t documents = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
    {
        const auto relative = std::filesystem::relative(entry.path(), content);
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            *relative.begin() == Engine::Localization::Folder)
            continue;
        collector.Document(entry.path());
        ++documents;
    }
    EXPECT_GT(documents, 100u) << "the walk reads the scenes and the records";
    EXPECT_TRUE(collector.Terms().contains("LoadingHints/hint_army")) << "the walk finds the loading hints";

    std::vector<std::string> missing;
    for (const auto& [term, file] : collector.Terms())
        if (!l10n.GetTranslation(term).has_value())
            missing.push_back(term + " (" + std::filesystem::relative(file, content).string() + ")");
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "terms without an English text";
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
