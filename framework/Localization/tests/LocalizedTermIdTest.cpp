/*
 * Checks the marker fallback, the path choices and the JSON form of LocalizedTermId against a
 * small set of English terms. The fixture fills the shared Engine::Localization::Current() before
 * each test and empties it afterwards, so the tests do not depend on their order.
 */
#include "framework/Localization/LocalizedTermId.h"

#include "engine/l10n/Localization.h"
#include "engine/reflect/FieldJson.h"

#include <gtest/gtest.h>

using Korvel::Framework::Localization::LocalizedTermId;

namespace
{
    class LocalizedTermIdTest : public ::testing::Test
    {
    protected:
        // Each text is "text of " plus its term, so an expected translation can be read off the
        // term. The terms also decide which categories exist, so adding one here can change the
        // path lists expected below.
        LocalizedTermIdTest()
        {
            auto& l10n = Engine::Localization::Current();
            l10n.Clear();
            for (const char* term : {"Dungeons/Names/Crypt", "Dungeons/Names/Keep", "Dungeons/Finished",
                                     "Dungeons/Hints/First", "Dialogue/Hello", "Gold"})
                l10n.SetTerm("English", term, std::string("text of ") + term);
        }
        ~LocalizedTermIdTest() override { Engine::Localization::Current().Clear(); }
    };
} // namespace

TEST_F(LocalizedTermIdTest, ATermWithoutTranslationShowsTheMarkerAndTheDefault)
{
    const LocalizedTermId fresh;
    EXPECT_EQ(fresh.GetTerm(), "");
    EXPECT_EQ(fresh.GetDefaultValue(), "");
    EXPECT_EQ(fresh.GetTranslation(), "[Not Localized] ") << "an empty term: the bare marker";

    // "Rewards/Gold" is not loaded, though "Gold" is: the "Gold" after the marker is the default
    // value set on the next line.
    LocalizedTermId gold("Rewards/Gold");
    gold.SetDefaultValue("Gold");
    EXPECT_EQ(gold.GetTranslation(), "[Not Localized] Gold");

    // A loaded translation wins over the default value "Hi".
    LocalizedTermId known("Dialogue/Hello");
    known.SetDefaultValue("Hi");
    EXPECT_EQ(known.GetTranslation(), "text of Dialogue/Hello");
}

TEST_F(LocalizedTermIdTest, TheSettingsPathsFollowTheTermsCategory)
{
    const std::vector<std::string> allCategories{"", "Dialogue", "Dungeons", "Dungeons/Hints", "Dungeons/Names"};
    struct Case
    {
        std::string Term;
        std::vector<std::string> Paths;
    };
    // "Du" has two units and "/Names" an empty first part, so both get the full category list.
    // "Dungeons/Na" has the prefix "Dungeons", itself a category, so only that category's own term
    // comes back and the unfinished "Na" plays no part. "Dung" equals no category and collects
    // from the three that start with it, in category order. "Nothing" matches none and leaves the
    // single empty entry.
    const std::vector<Case> cases = {
        {"", allCategories},
        {"Du/Names/Crypt", allCategories},
        {"/Names", allCategories},
        // The prefix is a category: its terms after one empty entry.
        {"Dungeons/Names/Crypt", {"", "Dungeons/Names/Crypt", "Dungeons/Names/Keep"}},
        {"Dungeons/Finished", {"", "Dungeons/Finished"}},
        // No "/" at all: the whole term is the prefix.
        {"Dialogue", {"", "Dialogue/Hello"}},
        // A prefix no category equals: the terms of every category that starts with it.
        {"Dungeons/Na", {"", "Dungeons/Finished"}},
        {"Dung/x", {"", "Dungeons/Finished", "Dungeons/Hints/First", "Dungeons/Names/Crypt", "Dungeons/Names/Keep"}},
        {"Nothing/Here", {""}},
    };
    // Compares whole vectors, so the order of the entries counts too.
    for (const auto& [term, paths] : cases)
        EXPECT_EQ(LocalizedTermId(term).GetAllSettingsPaths(), paths) << term;
}

TEST_F(LocalizedTermIdTest, ReadsAndWritesItsFieldsByTheirNames)
{
    LocalizedTermId term("Dungeons/Finished");
    term.SetDefaultValue("Done");
    const std::string json = Engine::Reflect::FieldJson::ToJson(term);
    // The field order in the text is the one in which Describe lists the fields.
    EXPECT_EQ(json, R"({"m_TermId":"Dungeons/Finished","m_DefaultValue":"Done"})");
    EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<LocalizedTermId>(json), term);
    // Returns nothing to compare, so this only shows that the call completes.
    term.SelectLocalization();
}
