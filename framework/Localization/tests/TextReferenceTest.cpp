/*
 * Checks how a TextReference is parsed, resolved, exported and carried through JSON. Some tests
 * use a table made here, others the table that Create attaches, which reads the shared
 * Engine::Localization::Current(). The last test loads two languages into it and clears them
 * again, since the others expect keys such as "Terms/Play" to have no text.
 */
#include "framework/Localization/TextReference.h"

#include "engine/l10n/Localization.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"

#include <gtest/gtest.h>

#include <map>

using namespace Korvel::Framework::Core::Localization;

namespace
{
    // Wraps the key in "<>", so a value that came through the table differs from the bare key that
    // the fallbacks give.
    class Table : public TextResource
    {
    public:
        Table() { SetName("Terms"); }
        std::string GetByKey(std::string_view key) const override { return "<" + std::string(key) + ">"; }
    };
} // namespace

TEST(TextReference, CreateReadsKeysAndKeepsOtherTextLiterally)
{
    struct Case
    {
        const char* text;
        TextReferenceType type;
        const char* value;
    };
    // Brackets without "$" stay literal. "Terms$[Play]" reads as "Play" because no language has
    // the term "Terms/Play", so the table falls back to the key. "$[]" is still a key, though an
    // empty one.
    const Case cases[] = {
        {"Hello [world]", TextReferenceType::String, "Hello [world]"},
        {"Terms$[Play]", TextReferenceType::ResourceKey, "Play"},
        {"$[]", TextReferenceType::ResourceKey, ""},
        {"", TextReferenceType::String, ""},
    };
    for (const auto& c : cases)
    {
        const TextReference reference = TextReference::Create(c.text);
        EXPECT_EQ(reference.Type, c.type) << c.text;
        EXPECT_EQ(reference.Value(), c.value) << c.text;
    }
    EXPECT_THROW(TextReference::Create("Terms$[Play"), std::invalid_argument);
}

TEST(TextReference, KeysReadThroughTheirTable)
{
    auto table = std::make_shared<Table>();
    const TextReference key(table, "Play");
    EXPECT_EQ(key.Value(), "<Play>");
    EXPECT_EQ(static_cast<std::string>(key), "<Play>");
    EXPECT_EQ(key.Export(), "Terms$[Play]");
    EXPECT_EQ(key.GetTerm(), "Terms/Play");
    // The copy holds the same shared table, so it resolves the key in the same way.
    const TextReference copy(key);
    EXPECT_EQ(copy.Value(), "<Play>");

    // Exported and read back it keeps its table's name and term.
    const TextReference named = TextReference::Create(key.Export());
    // The name "Terms" survives the export but the Table object does not: the reference read back
    // has a table of Create's own, so the "<>" is gone.
    EXPECT_EQ(named.Value(), "Play") << "no language text for the term";
    EXPECT_EQ(named.Export(), "Terms$[Play]");
    EXPECT_EQ(named.GetTerm(), "Terms/Play");

    // Without a table a key still has a value but neither an export nor a term, while literal text
    // exports without one.
    const TextReference orphan = TextReference::Create("$[Play]");
    EXPECT_EQ(orphan.Value(), "Play");
    EXPECT_THROW(orphan.Export(), std::logic_error);
    EXPECT_THROW(orphan.GetTerm(), std::logic_error);
    EXPECT_EQ(TextReference::Create("plain").Export(), "plain");
}

TEST(TextReference, DesignerFilesHoldItAsItsText)
{
    using Engine::Reflect::FieldJson;
    struct Case
    {
        const char* json;
        TextReferenceType type;
        const char* value;
        const char* written;
    };
    // The written form equals the one read in each case but null, which becomes a default
    // reference and is written as an empty text.
    const Case cases[] = {
        {R"("Knight")", TextReferenceType::String, "Knight", R"("Knight")"},
        {R"("GameCardRarity_Labels$[Label_2Common]")", TextReferenceType::ResourceKey, "Label_2Common",
         R"("GameCardRarity_Labels$[Label_2Common]")"},
        {R"("$[Label_2Common]")", TextReferenceType::ResourceKey, "Label_2Common", R"("$[Label_2Common]")"},
        {"null", TextReferenceType::String, "", R"("")"},
    };
    for (const Case& c : cases)
    {
        const auto text = FieldJson::FromJson<TextReference>(c.json);
        EXPECT_EQ(text.Type, c.type) << c.json;
        EXPECT_EQ(text.RawValue(), c.value) << c.json;
        EXPECT_EQ(FieldJson::ToJson(text), c.written) << c.json;
    }
    // A table handed to the constructor is written by its name, in the same form as one read from
    // a file.
    EXPECT_EQ(FieldJson::ToJson(TextReference(std::make_shared<Table>(), "Play")), R"("Terms$[Play]")");
    // Two routes to FormatError: an unclosed key, rejected by Create, and a number, rejected
    // before Create is called.
    EXPECT_THROW(FieldJson::FromJson<TextReference>(R"("$[open")"), Engine::Reflect::FormatError);
    EXPECT_THROW(FieldJson::FromJson<TextReference>("3"), Engine::Reflect::FormatError);
}

// A designer file's key of a named table reads the language's text of the term, in the
// language shown when it is read, and the key itself where the language has none.
TEST(TextReference, ADesignerFilesKeyReadsItsTermInTheCurrentLanguage)
{
    auto& l10n = Engine::Localization::Current();
    l10n.Clear();
    l10n.LoadTexts(R"({ "default": "English", "languages": [{ "name": "English", "code": "en", "file": "English.json" },
                                                          { "name": "Czech", "code": "cs", "file": "Czech.json" }] })",
                   {{"English.json", R"({"terms":{"GameCardRarity_Labels/Label_4Rare":"Rare"}})"},
                    {"Czech.json", R"({"terms":{"GameCardRarity_Labels/Label_4Rare":"Vzácná"}})"}});
    // Read once, while English is current, and kept across the change of language below.
    const auto rare = Engine::Reflect::FieldJson::FromJson<TextReference>(R"("GameCardRarity_Labels$[Label_4Rare]")");
    EXPECT_EQ(rare.Value(), "Rare");
    EXPECT_EQ(rare.GetTerm(), "GameCardRarity_Labels/Label_4Rare");
    // An ASSERT, because the Czech expectation means nothing if the switch failed.
    ASSERT_TRUE(l10n.SetLanguage("Czech"));
    // The same object gives the other language's text without being read again, since it stores
    // only the key and the table's name.
    EXPECT_EQ(rare.Value(), "Vzácná");
    // Neither language has this term, so the key itself comes back.
    EXPECT_EQ(TextReference::Create("GameCardRarity_Labels$[Label_8God]").Value(), "Label_8God");
    l10n.Clear();
}
