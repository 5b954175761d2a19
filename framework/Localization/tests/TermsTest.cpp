/*
 * Runs Find, Text and TextOrTerm on the same three term ids, so that their different answers to a
 * missing text stand side by side.
 */
#include "framework/Localization/Terms.h"

#include "engine/l10n/Localization.h"

#include <gtest/gtest.h>

namespace Terms = Korvel::Framework::Core::Localization::Terms;

// The three lookups over one loaded language: a term with text, one without, and no term.
TEST(TermsTest, AMissingTextIsNoneEmptyOrTheTermItself)
{
    auto& l10n = Engine::Localization::Current();
    l10n.Clear();
    // The "file" entry must equal a key of the second argument, which supplies that file's
    // contents.
    l10n.LoadTexts(
        R"({ "default": "English", "languages": [{ "name": "English", "code": "en", "file": "English.json" }] })",
        {{"English.json", R"({"terms":{"Button/Free":"Free"}})"}});

    EXPECT_EQ(Terms::Find("Button/Free"), "Free");
    EXPECT_EQ(Terms::Text("Button/Free"), "Free");
    EXPECT_EQ(Terms::TextOrTerm("Button/Free"), "Free");

    EXPECT_EQ(Terms::Find("Info/Army_Full"), std::nullopt);
    EXPECT_EQ(Terms::Text("Info/Army_Full"), "");
    EXPECT_EQ(Terms::TextOrTerm("Info/Army_Full"), "Info/Army_Full");

    EXPECT_EQ(Terms::Find(""), std::nullopt);
    EXPECT_EQ(Terms::TextOrTerm(""), "");
    // The localisation is shared by the whole process, so the loaded language is removed for later
    // tests.
    l10n.Clear();
}
