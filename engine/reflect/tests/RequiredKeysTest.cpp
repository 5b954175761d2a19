/*
 * Tests the check that JSON text holds the keys a record's description marks as required. Required
 * sets a mark, HasRequiredKeys tells at compile time whether a type or a record it holds has one,
 * and CheckRequiredKeys walks parsed JSON and throws a FormatError whose path leads to the first
 * key missing. Two tests run that check over tables of texts; the last goes through
 * NamedFromJsonChecked, which checks and then reads.
 */
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/Required.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
    struct Stamped
    {
        int64_t At = 0;
    };

    struct Grant : Stamped
    {
        std::string Currency;
        std::string Note;
        int32_t Amount = 0;
    };

    struct Plain
    {
        int32_t Value = 0;
    };

    struct Reward
    {
        std::string Resource;
        int32_t Amount = 0;
    };

    // Marks nothing itself; the rewards it holds do.
    struct Payout
    {
        std::string Id;
        std::vector<Reward> Rewards;
        // Optional in the record, but a Bonus that is present must still have both keys of a
        // Reward.
        std::optional<Reward> Bonus;
        std::map<std::string, Reward> ByTier;
        Reward Main;
    };

    struct Node
    {
        std::string Name;
        // A vector may be declared with an element type that is still incomplete, which lets a
        // record hold a list of its own kind.
        std::vector<Node> Children;
    };

    // Holds only itself and marks nothing, so a search for marks through its fields comes back to
    // where it began and must end there with no.
    struct Folder
    {
        std::vector<Folder> Folders;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Stamped>()
{
    return RecordWithRequired<Stamped>("Stamped").Required("At", &Stamped::At, "at");
}

template <> constexpr auto Engine::Reflect::Describe<Grant>()
{
    // ReadAlso belongs to the field described just before it, so Remark is a former name of Note
    // and must stay right after it. Amount is a plain Field, and its absence is no error.
    return RecordWithRequired<Grant>("Grant")
        .Base<Stamped>()
        .Required("Currency", &Grant::Currency, "currency")
        .Required("Note", &Grant::Note, "note")
        .ReadAlso("Remark")
        .Field("Amount", &Grant::Amount, "amount");
}

template <> constexpr auto Engine::Reflect::Describe<Plain>()
{
    return Record<Plain>("Plain").Field("Value", &Plain::Value);
}

template <> constexpr auto Engine::Reflect::Describe<Reward>()
{
    return RecordWithRequired<Reward>("Reward")
        .Required("Resource", &Reward::Resource, "resource")
        .Required("Amount", &Reward::Amount, "amount");
}

template <> constexpr auto Engine::Reflect::Describe<Payout>()
{
    // No marks of its own, so an absent key is accepted, even main, whose Reward has required
    // keys. Those are asked for only once the record is there. The former name prize belongs to
    // Main.
    return Record<Payout>("Payout")
        .Field("Id", &Payout::Id, "id")
        .Field("Rewards", &Payout::Rewards, "rewards")
        .Field("Bonus", &Payout::Bonus, "bonus")
        .Field("ByTier", &Payout::ByTier, "byTier")
        .Field("Main", &Payout::Main, "main")
        .ReadAlso("prize");
}

template <> constexpr auto Engine::Reflect::Describe<Node>()
{
    return RecordWithRequired<Node>("Node")
        .Required("Name", &Node::Name, "name")
        .Field("Children", &Node::Children, "children");
}

template <> constexpr auto Engine::Reflect::Describe<Folder>()
{
    return Record<Folder>("Folder").Field("Folders", &Folder::Folders);
}

// Payout counts because of the Reward it holds, Node because of its own Name.
static_assert(Engine::Reflect::HasRequiredKeys<Payout> && Engine::Reflect::HasRequiredKeys<Node>);
static_assert(!Engine::Reflect::HasRequiredKeys<Plain> && !Engine::Reflect::HasRequiredKeys<Folder>,
              "a record that holds itself marks nothing by holding itself");

// The keys a record's description marks required, its bases' first, in either flavour's names;
// a field's former name stands for it. The marks change nothing else the description serves.
TEST(RequiredKeys, ARecordLacksTheFirstRequiredKeyOfItsBasesThenItsOwn)
{
    struct Case
    {
        const char* Json;
        bool Serialized;
        const char* Missing; // null: complete
    };
    // A key that is present counts even when its value is empty, as note does. Names match case
    // and all: At does not stand for at when serialized names are asked for, but is right when
    // they are not. The last text is no object at all, which is reported with an empty path and
    // differs from null, the mark for a complete text.
    const Case cases[] = {
        {R"({"at":1,"currency":"gold","note":""})", true, nullptr},
        {R"({"at":1,"currency":"gold","Remark":"old"})", true, nullptr},
        {R"({"currency":"gold","note":""})", true, "at"},
        {R"({"at":1,"note":""})", true, "currency"},
        {R"({"at":1,"currency":"gold"})", true, "note"},
        {R"({"At":1,"Currency":"gold","Note":""})", true, "at"},
        {R"({"At":1,"Currency":"gold","Note":""})", false, nullptr},
        {R"({"At":1,"Note":""})", false, "Currency"},
        {R"([])", true, ""},
    };
    for (const Case& c : cases)
    {
        const auto json = Engine::Reflect::Json::Any::parse(c.Json);
        try
        {
            Engine::Reflect::CheckRequiredKeys<Grant>(json, c.Serialized);
            EXPECT_EQ(c.Missing, nullptr) << c.Json << " passed";
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // Ends the test before the comparison below, which needs a text and not a null
            // pointer.
            ASSERT_NE(c.Missing, nullptr) << c.Json << ": " << error.what();
            EXPECT_EQ(error.Path(), c.Missing) << c.Json;
        }
    }
    EXPECT_NO_THROW(Engine::Reflect::CheckRequiredKeys<Plain>(Engine::Reflect::Json::Any::parse("[]"), true))
        << "a record without marks takes anything";

    // Remark is read into Note, and the text written afterwards uses only the present name.
    const auto grant =
        Engine::Reflect::NamedJson::FromJson<Grant>(R"({"at":3,"currency":"gems","amount":4,"Remark":"r"})");
    EXPECT_EQ(grant.At, 3);
    EXPECT_EQ(grant.Currency, "gems");
    EXPECT_EQ(grant.Amount, 4);
    EXPECT_EQ(grant.Note, "r");
    EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(grant), R"({"At":3,"Currency":"gems","Note":"r","Amount":4})");
}

// The check follows the records a record holds, in a field, a list, a map, an optional or a
// record holding itself, and names the path to the first key missing. A null reads as no value
// there, but a null element of a list is a record without its keys.
TEST(RequiredKeys, ANestedRecordLacksItsKeyAtThePathNamed)
{
    using Check = void (*)(const Engine::Reflect::Json::Any&, bool);
    // Both instantiations have the same signature, so one table can hold cases for two record
    // types.
    const Check payout = &Engine::Reflect::CheckRequiredKeys<Payout>;
    const Check node = &Engine::Reflect::CheckRequiredKeys<Node>;
    struct Case
    {
        Check Checked;
        const char* Json;
        const char* Missing; // null: complete
    };
    // The path uses the key found in the text: a reward given under prize is reported as
    // prize.resource, not main.resource. Rewards with a capital is no serialized name, so it is an
    // unknown key and the empty record in it goes unchecked. A main that is a list fails at main
    // itself, before any of its keys are looked for.
    const Case cases[] = {
        {payout, R"({})", nullptr},
        {payout, R"({"rewards":null,"bonus":null,"byTier":null,"main":null})", nullptr},
        {payout, R"({"id":"c","rewards":[{"resource":"gems","amount":1}],"main":{"resource":"g","amount":2}})",
         nullptr},
        {payout, R"({"rewards":[{"resource":"a","amount":1},{"resource":"b","amount":2},{"resource":"c"}]})",
         "rewards[2].amount"},
        {payout, R"({"rewards":[{"resource":"a","amount":1},null]})", "rewards[1]"},
        {payout, R"({"bonus":{"amount":1}})", "bonus.resource"},
        {payout, R"({"byTier":{"gold":{"resource":"g","amount":1},"gems":{"resource":"g"}}})",
         R"(byTier["gems"].amount)"},
        {payout, R"({"main":{"amount":1}})", "main.resource"},
        {payout, R"({"prize":{"amount":1}})", "prize.resource"},
        {payout, R"({"main":[]})", "main"},
        {payout, R"({"Rewards":[{}]})", nullptr},
        {payout, R"([])", ""},
        {node, R"({"name":"root","children":[{"name":"a","children":[{"name":"b"}]}]})", nullptr},
        {node, R"({"name":"root","children":[{"name":"a","children":[{}]}]})", "children[0].children[0].name"},
    };
    for (const Case& c : cases)
    {
        const auto json = Engine::Reflect::Json::Any::parse(c.Json);
        try
        {
            c.Checked(json, true);
            EXPECT_EQ(c.Missing, nullptr) << c.Json << " passed";
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            ASSERT_NE(c.Missing, nullptr) << c.Json << ": " << error.what();
            EXPECT_EQ(error.Path(), c.Missing) << c.Json;
        }
    }
}

// Reading checked text reads as the attribute-named flavour does, after the check.
TEST(RequiredKeys, CheckedTextReadsAsTheNamedFlavourOnceComplete)
{
    const auto payout = Engine::Reflect::NamedFromJsonChecked<Payout>(
        R"({"id":"c","rewards":[{"resource":"gems","amount":3}],"prize":{"resource":"gold","amount":2}})");
    ASSERT_EQ(payout.Rewards.size(), 1u);
    EXPECT_EQ(payout.Rewards[0].Amount, 3);
    // The reward came in under the former name prize and lands in Main.
    EXPECT_EQ(payout.Main.Resource, "gold");
    EXPECT_TRUE(Engine::Reflect::NamedFromJsonChecked<Payout>("  ").Rewards.empty()) << "an empty text is no record";
    // The reward lacks its resource, so the call throws instead of returning a Payout with an
    // empty Resource.
    EXPECT_THROW((void)Engine::Reflect::NamedFromJsonChecked<Payout>(R"({"rewards":[{"amount":3}]})"),
                 Engine::Reflect::FormatError);
    // Text that breaks off is reported with the same exception type as a missing key, so a caller
    // has one type to catch.
    EXPECT_THROW((void)Engine::Reflect::NamedFromJsonChecked<Payout>(R"({"rewards":)"), Engine::Reflect::FormatError);
}
