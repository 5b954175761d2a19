/*
 * Checks lookup, language switching, categories, reloading and error handling, mostly on texts
 * given in memory and at the end on real folders. The fixture loads English and Czech into its own
 * Localization rather than the process-wide one, so tests do not share state. The file tests build
 * a temporary content folder, or load the content folder of the source tree, and go through Load
 * with its logging.
 */
#include "engine/l10n/Localization.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Engine::Localization;

namespace
{
    // English is both the default and the first entry, so it is current after loading.
    const char* TwoLanguages = R"({ "default": "English", "languages": [
        { "name": "English", "code": "en", "file": "English.json" },
        { "name": "Czech", "code": "cs", "file": "Czech.json" } ] })";

    class LocalizationTest : public ::testing::Test
    {
    protected:
        LocalizationTest()
        {
            l10n.Clear();
            // The two sets differ on purpose: "Menu/OnlyHere" has no Czech text, "Menu/Empty" has
            // an empty one, and "Bare" has no category.
            l10n.LoadTexts(TwoLanguages,
                           {{"English.json", R"({"terms":{"Menu/Play":"Play","Menu/Sub/Quit":"Quit","Bare":"Bare",
                                                          "Menu/OnlyHere":"Only in English","Menu/Empty":""}})"},
                            {"Czech.json", R"({"terms":{"Menu/Play":"Hrát","Menu/Sub/Quit":"Konec"}})"}});
        }
        ~LocalizationTest() override { l10n.Clear(); }

        Localization l10n;
    };

    // A content folder of the test's own (tests of this binary may run side by side).
    class ContentFolder
    {
    public:
        // The process id in the name keeps parallel processes apart. Two of these alive in one
        // process would share the folder, and the first destroyed would delete it for both.
        ContentFolder() : m_Root(std::filesystem::temp_directory_path() / ("l10n-test-" + std::to_string(::getpid())))
        {
            std::filesystem::create_directories(m_Root / "localization");
        }
        ~ContentFolder() { std::filesystem::remove_all(m_Root); }

        void Write(const std::string& file, const std::string& text) const
        {
            // The stream is a temporary, closed at the end of the statement, so the text is on
            // disk before the next Load reads it. Writing the same name again replaces the old
            // content.
            std::ofstream(m_Root / "localization" / file) << text;
        }
        const std::filesystem::path& Root() const { return m_Root; }

    private:
        std::filesystem::path m_Root;
    };
} // namespace

TEST_F(LocalizationTest, AnswersTheCurrentLanguagesTextOrNone)
{
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Play");
    // The extra arguments differ from their defaults and must not alter the text, not even cut it
    // at a line length of 10.
    EXPECT_EQ(l10n.GetTranslation("Menu/Play", false, 10, true, false), "Play");
    EXPECT_EQ(l10n.GetTranslation("Menu/Unknown"), std::nullopt);
    EXPECT_EQ(l10n.GetTranslation("Menu/Empty"), std::nullopt) << "an empty text is no translation";

    ASSERT_TRUE(l10n.SetLanguage("cs"));
    EXPECT_EQ(l10n.CurrentLanguage(), "Czech") << "a code chooses the language by its name";
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Hrát");
    EXPECT_EQ(l10n.GetTranslation("Menu/OnlyHere"), std::nullopt) << "no fallback to another language";
}

TEST_F(LocalizationTest, ChangingTheLanguageRaisesTheEventOnlyOnAChange)
{
    std::vector<std::string> changes;
    l10n.OnLanguageChanged += [&](const std::string& language) { changes.push_back(language); };

    // English is already current, so this succeeds but must add nothing to the recorded changes.
    EXPECT_TRUE(l10n.SetLanguage("English"));
    EXPECT_FALSE(l10n.SetLanguage("Klingon"));
    EXPECT_FALSE(l10n.SetLanguage(""));
    EXPECT_EQ(l10n.CurrentLanguage(), "English") << "an unknown language changes nothing";
    EXPECT_TRUE(l10n.SetLanguage("Czech"));
    // Of the four calls only the last one changed the language, hence a single entry.
    EXPECT_EQ(changes, std::vector<std::string>{"Czech"});
}

TEST_F(LocalizationTest, CategoriesAreThePartBeforeTheLastSlash)
{
    // The empty category comes from "Bare". "Menu" appears once although several terms share it.
    EXPECT_EQ(l10n.Categories(), (std::vector<std::string>{"", "Menu", "Menu/Sub"}));
    // "Menu/Sub/Quit" is absent because its category is "Menu/Sub". "Menu/Empty" is listed
    // although it has no usable text, as listing goes by id.
    EXPECT_EQ(l10n.Terms("Menu"), (std::vector<std::string>{"Menu/Empty", "Menu/OnlyHere", "Menu/Play"}));
    EXPECT_EQ(l10n.Terms("Menu/Sub"), std::vector<std::string>{"Menu/Sub/Quit"});
    EXPECT_EQ(l10n.Terms(""), std::vector<std::string>{"Bare"});
    EXPECT_TRUE(l10n.Terms("Nothing").empty());
}

TEST_F(LocalizationTest, SetTermAddsLanguagesAndTerms)
{
    Localization fresh;
    fresh.SetTerm("German", "Menu/Play", "Spielen");
    EXPECT_EQ(fresh.CurrentLanguage(), "German") << "the first language becomes current";
    EXPECT_EQ(fresh.GetTranslation("Menu/Play"), "Spielen");

    l10n.SetTerm("English", "Menu/New", "New");
    EXPECT_EQ(l10n.GetTranslation("Menu/New"), "New");
    // Adds a third language to a set that already has a current one, so English stays current
    // until SetLanguage is called.
    l10n.SetTerm("German", "Menu/Play", "Spielen");
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_TRUE(l10n.SetLanguage("German"));
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Spielen");
}

TEST_F(LocalizationTest, BadTextsThrowAndChangeNothing)
{
    // A valid term file, so in the rows that use it the fault lies in the language list, or in the
    // list naming a file that is not supplied.
    const std::map<std::string, std::string> english{{"English.json", R"({"terms":{"A/B":"b"}})"}};
    // The rows go from the outside in: text that is not JSON or not an object, an empty list, a
    // missing file name, paths leaving the folder, a repeated language, an unlisted default and a
    // term file that is not supplied. The last two have a good list and a bad term file.
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> cases = {
        {"not json", english},
        {"[]", english},
        {R"({"languages":[]})", english},
        {R"({"languages":[{"name":"English"}]})", english},
        {R"({"languages":[{"name":"English","file":"../English.json"}]})", english},
        {R"({"languages":[{"name":"English","file":"/etc/English.json"}]})", english},
        {R"({"languages":[{"name":"English","file":"English.json"},{"name":"English","file":"English.json"}]})",
         english},
        {R"({"default":"French","languages":[{"name":"English","file":"English.json"}]})", english},
        {R"({"languages":[{"name":"English","file":"Missing.json"}]})", english},
        {R"({"languages":[{"name":"English","file":"English.json"}]})", {{"English.json", R"({"terms":[]})"}}},
        {R"({"languages":[{"name":"English","file":"English.json"}]})", {{"English.json", R"({"terms":{"A":1}})"}}},
    };
    for (const auto& [languages, files] : cases)
    {
        EXPECT_THROW(l10n.LoadTexts(languages, files), std::runtime_error) << languages;
        // The fixture's own texts must survive each rejected load, and both its languages with
        // them; all rows run against the same object.
        EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Play") << languages;
        EXPECT_EQ(l10n.Languages().size(), 2u) << languages;
    }
}

TEST_F(LocalizationTest, ReloadingKeepsAKnownLanguageAndFallsBackToTheDefault)
{
    ASSERT_TRUE(l10n.SetLanguage("Czech"));
    // The list still has Czech, so it stays current although the default is English.
    l10n.LoadTexts(TwoLanguages, {{"English.json", R"({"terms":{}})"}, {"Czech.json", R"({"terms":{"A/B":"b"}})"}});
    EXPECT_EQ(l10n.CurrentLanguage(), "Czech");
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), std::nullopt) << "the old terms are gone";

    std::vector<std::string> changes;
    l10n.OnLanguageChanged += [&](const std::string& language) { changes.push_back(language); };
    // Czech is gone and no default is given, so the first listed language, English, takes over and
    // the event is raised once.
    l10n.LoadTexts(R"({"languages":[{"name":"English","file":"English.json"}]})",
                   {{"English.json", R"({"terms":{}})"}});
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(changes, std::vector<std::string>{"English"});
}

TEST(LocalizationFiles, LoadReadsTheFolderAndReportsAFaultOnce)
{
    ContentFolder content;
    Localization l10n;
    // Collects the log lines of all the Load calls below, so the errors can be counted at the end.
    Engine::Log::ScopedCapture capture;
    EXPECT_FALSE(l10n.Load(content.Root())) << "no languages.json";

    content.Write("languages.json", R"({"languages":[{"name":"English","file":"English.json"}]})");
    content.Write("English.json", R"({"terms":{"Menu/Play":"Play"}})");
    ASSERT_TRUE(l10n.Load(content.Root()));
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Play");

    // Cut off in the middle of the object, so parsing fails after the list itself was read without
    // trouble.
    content.Write("English.json", R"({"terms":{"Menu/Play":)");
    EXPECT_FALSE(l10n.Load(content.Root()));
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Play") << "a malformed file keeps the terms";

    const auto lines = capture.Lines();
    // One error for the missing list and one for the broken term file; the successful load between
    // them adds none.
    ASSERT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("error:", 0) == 0; }),
        2);
    // The message has to name the file at fault, which here is the term file and not
    // languages.json.
    EXPECT_NE(lines.back().find("English.json"), std::string::npos) << lines.back();
}

TEST(LocalizationFiles, TheShippedEnglishLoads)
{
    Localization l10n;
    ASSERT_TRUE(l10n.Load(std::filesystem::path(ZELVAN_SOURCE_DIR) / "content"));
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_FALSE(l10n.Terms("LoadingHints").empty());
    // GetTranslation gives none for an empty text, so this also requires every listed term to have
    // a non-empty English text.
    for (const auto& term : l10n.AllTerms())
        EXPECT_TRUE(l10n.GetTranslation(term).has_value()) << term;
}
