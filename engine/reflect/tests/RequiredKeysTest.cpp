#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/Required.h"

#include <gtest/gtest.h>

#include <string>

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
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Stamped>()
{
    return RecordWithRequired<Stamped>("Stamped").Required("At", &Stamped::At, "at");
}

template <> constexpr auto Engine::Reflect::Describe<Grant>()
{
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
            ASSERT_NE(c.Missing, nullptr) << c.Json << ": " << error.what();
            EXPECT_EQ(error.Path(), c.Missing) << c.Json;
        }
    }
    EXPECT_NO_THROW(Engine::Reflect::CheckRequiredKeys<Plain>(Engine::Reflect::Json::Any::parse("[]"), true))
        << "a record without marks takes anything";

    const auto grant =
        Engine::Reflect::NamedJson::FromJson<Grant>(R"({"at":3,"currency":"gems","amount":4,"Remark":"r"})");
    EXPECT_EQ(grant.At, 3);
    EXPECT_EQ(grant.Currency, "gems");
    EXPECT_EQ(grant.Amount, 4);
    EXPECT_EQ(grant.Note, "r");
    EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(grant), R"({"At":3,"Currency":"gems","Note":"r","Amount":4})");
}
