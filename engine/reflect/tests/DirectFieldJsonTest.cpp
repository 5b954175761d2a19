#include "engine/reflect/DirectFieldJson.h"
#include "FieldKinds.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
    using Engine::Reflect::DirectFieldJson;
    using Engine::Reflect::FieldJson;
    using Engine::Testing::FieldKinds::Damage;
    using Engine::Testing::FieldKinds::Everything;
    using Engine::Testing::FieldKinds::Sequence;
    using Engine::Testing::FieldKinds::Step;

    // The value read, as the field-based flavour writes it, or the error's message.
    template <typename Read> std::pair<bool, std::string> Outcome(const std::string& text, Read read)
    {
        try
        {
            return {true, FieldJson::ToJson(read(text))};
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            return {false, error.what()};
        }
    }

    void ExpectSameReading(const std::string& text)
    {
        const auto tree = Outcome(text, [](const std::string& t) { return FieldJson::FromJson<Everything>(t); });
        const auto direct =
            Outcome(text, [](const std::string& t) { return DirectFieldJson::FromJson<Everything>(t); });
        EXPECT_EQ(direct, tree) << text;
    }

    std::string Nested(int depth)
    {
        const auto levels = static_cast<size_t>(depth - 1);
        return "{\"Grid\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
    }

    // More names than the small-object path handles, some of them three times.
    std::string ManyCounters()
    {
        std::string text = "{\"Counters\":{";
        for (int i = 0; i < 30; ++i)
            text +=
                "\"c" + std::to_string(i % 12) + "\":" + (i == 13 ? std::string("\"bad\"") : std::to_string(i)) + ",";
        text += "\"last\":1e30}}";
        return text;
    }

    class DirectFieldJsonTest : public ::testing::Test
    {
    protected:
        void SetUp() override { Engine::Testing::FieldKinds::RegisterClasses(); }
    };

    // Every input gives the tree reader's value or its very error: wrong kinds, ranges,
    // nulls, names met twice, classes by "$type", texts the fast parser refuses.
    TEST_F(DirectFieldJsonTest, ReadsEveryTextAsTheTreeReaderDoes)
    {
        std::ifstream seed(std::string(ZELVAN_SOURCE_DIR) +
                           "/engine/reflect/fuzz/FieldJson/corpus/everything-field.json");
        std::stringstream everything;
        everything << seed.rdbuf();
        ASSERT_FALSE(everything.str().empty());

        const std::vector<std::string> texts = {
            everything.str(),
            "",
            " \n\t",
            "null",
            "{}",
            "[]",
            "5",
            "{\"Name\":\"Ann\",\"Gems\":-3,\"Unknown\":{\"deep\":[1,2]}}",
            "{\"name\":\"by alias\"}",
            "{\"Name\":\"field\",\"name\":\"alias\"}",
            "{\"Steps\":[{\"speed\":2.5},{\"Speed\":1,\"speed\":9}]}",
            // Wrong kinds and ranges, each with the path it names.
            "{\"Flag\":1}",
            "{\"Name\":5}",
            "{\"Name\":null,\"Flag\":null}",
            "{\"Slots\":256}",
            "{\"Slots\":-1}",
            "{\"Mask\":-1}",
            "{\"Offset\":40000}",
            "{\"Gems\":9223372036854775808}",
            "{\"Gems\":18446744073709551615}",
            "{\"Gems\":5.0,\"Mask\":4e9,\"Slots\":2.5}",
            "{\"Gems\":1e30}",
            "{\"Ratio\":\"NaN\"}",
            "{\"Ratio\":\"-Infinity\",\"Steps\":[{\"Speed\":\"Infinity\"}]}",
            "{\"Ratio\":\"many\"}",
            "{\"Ratio\":true}",
            "{\"Steps\":[{\"Speed\":1e39}]}",
            "{\"Steps\":{\"Health\":1}}",
            "{\"Steps\":[1]}",
            "{\"Grid\":[[1,2],[3,\"x\"]]}",
            "{\"Counters\":[1]}",
            "{\"Counters\":{\"a\":1,\"b\":\"two\"}}",
            "{\"Grades\":{\"x\":1}}",
            "{\"Grades\":{\"1\":1,\"01\":5,\"2\":0}}",
            "{\"Best\":7,\"Streak\":null,\"Extra\":null,\"Main\":null}",
            "{\"Streak\":3.5}",
            // A name met twice: the last counts, in records and in maps.
            "{\"Gems\":1,\"Gems\":2}",
            "{\"Steps\":[{\"Health\":1}],\"Steps\":[]}",
            "{\"Counters\":{\"a\":1,\"b\":2,\"a\":3}}",
            "{\"Extra\":{\"Health\":1,\"Speed\":2},\"Extra\":{\"Health\":5}}",
            // A name met twice is read at its first place, so of two faults the first named wins.
            "{\"Counters\":{\"a\":\"x\",\"b\":1e30,\"a\":2.5}}",
            "{\"Counters\":{\"a\":\"x\",\"b\":1e30,\"a\":2}}",
            ManyCounters(),
            // Classes by name.
            "{\"Main\":{\"$type\":\"Damage\",\"Power\":2,\"Amount\":1.5}}",
            "{\"Main\":{\"$type\":\"Sequence\",\"Steps\":[{\"$type\":\"Damage\"},null,{\"Power\":4}]}}",
            "{\"Main\":{\"$type\":\"Nothing\"}}",
            "{\"Main\":{\"$type\":7}}",
            "{\"Main\":{\"Power\":3}}",
            "{\"Main\":5}",
            "{\"Effects\":[{\"$type\":\"Damage\",\"Amount\":2},null,{\"Power\":1}]}",
            // Texts: escapes, control characters, UTF-8, broken UTF-8, surrogates.
            "{\"Name\":\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\\u0001\\u0000e\"}",
            "{\"Name\":\"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x90\x89\"}",
            "{\"Name\":\"\\u00e9\\ud83d\\udc09\"}",
            "{\"Name\":\"\\ud800\"}",
            "{\"Name\":\"\\udc00x\"}",
            "{\"Name\":\"\xff\xfe\"}",
            "{\"Name\":\"\xc0\xaf\"}",
            "{\"Name\":\"raw\x01"
            "control\"}",
            "{\"Name\":\"\xed\xa0\x80\"}",
            // Numbers the two parsers might class apart.
            "{\"Gems\":-0,\"Ratio\":-0}",
            "{\"Ratio\":-0.0}",
            "{\"Ratio\":1E2,\"Gems\":1E2}",
            "{\"Ratio\":123456789012345678901234567890}",
            "{\"Ratio\":1e400}",
            "{\"Ratio\":4.9e-324,\"Offset\":-32768}",
            "{\"Ratio\":01}",
            "{\"Ratio\":.5}",
            // Broken texts.
            "{\"Name\":\"Ann\"",
            "{\"Name\":\"Ann\"} trailing",
            "{\"Name\" \"Ann\"}",
            "{\"Name\":\"Ann\",}",
            "\xef\xbb\xbf{\"Gems\":1}",
            "{\"Gems\":1}\n",
            "{'Gems':1}",
            "{\"Gems\":1} // note",
            // Nesting at the limit and past it.
            Nested(128),
            Nested(129),
            std::string(5000, '['),
        };
        for (const std::string& text : texts)
            ExpectSameReading(text);
    }

    // The bytes written are the tree writer's: saves already on players' devices and saves
    // written from now on are the same text.
    TEST_F(DirectFieldJsonTest, WritesTheTreeWritersTextByteForByte)
    {
        std::vector<Everything> values(6);
        values[1].Name = std::string("quote\" back\\ slash/ ") + '\0' + "\x01\x1f\x7f tab\t nl\n cr\r bs\b ff\f";
        values[1].Name += "Zo\xc3\xab \xf0\x9f\x90\x89";
        values[2].Name = "broken \xff\xfe utf-8 \xc0\xaf and \xed\xa0\x80";
        values[2].Gems = std::numeric_limits<int64_t>::min();
        values[2].Mask = std::numeric_limits<uint32_t>::max();
        values[2].Offset = std::numeric_limits<int16_t>::min();
        values[2].Slots = 255;
        values[3].Version = 7;
        values[3].Flag = true;
        values[3].Best = static_cast<Engine::Testing::FieldKinds::Grade>(42);
        values[3].Streak = 0;
        values[3].Counters = {{"", 1}, {"a\"b", -2}};
        values[3].Grades = {{-5, Engine::Testing::FieldKinds::Grade::Epic}, {9, {}}};
        values[3].Grid = {{}, {1, -2, 3}, {}};
        values[3].Extra = std::make_unique<Step>(Step{4, 0.1f});
        auto sequence = std::make_shared<Sequence>();
        sequence->Power = 2;
        sequence->Steps.push_back(std::make_shared<Damage>());
        sequence->Steps.push_back(nullptr);
        values[3].Main = sequence;
        values[3].Effects.push_back(std::make_unique<Damage>());
        values[3].Effects.push_back(nullptr);
        values[3].Effects.push_back(std::make_unique<Engine::Testing::FieldKinds::Effect>());
        values[4].Main = std::make_shared<Engine::Testing::FieldKinds::Effect>();

        // Numbers at the edges of the tree writer's forms: fixed and exponent, integral
        // doubles, the float's shortest text, signed zero, the special values as names.
        const std::vector<double> ratios = {0.0,
                                            -0.0,
                                            1.0,
                                            -1.5,
                                            0.1,
                                            1e15,
                                            1e16,
                                            1e-5,
                                            1e-4,
                                            123e-7,
                                            1.5e300,
                                            5e-324,
                                            2.2250738585072014e-308,
                                            std::numeric_limits<double>::max(),
                                            9007199254740993.0,
                                            0.30000000000000004,
                                            std::nan(""),
                                            HUGE_VAL,
                                            -HUGE_VAL};
        const std::vector<float> speeds = {0.0f,          -0.0f,           1.1f,        0.1f,  3.4028235e38f,
                                           1e-45f,        1.17549435e-38f, 16777217.0f, 1e10f, 1e-5f,
                                           std::nanf(""), -HUGE_VALF};
        for (size_t i = 0; i < ratios.size(); ++i)
        {
            Everything value;
            value.Ratio = ratios[i];
            value.Steps.push_back(Step{static_cast<int32_t>(i), speeds[i % speeds.size()]});
            values.push_back(std::move(value));
        }
        for (float speed : speeds)
        {
            Everything value;
            value.Steps.push_back(Step{0, speed});
            values.push_back(std::move(value));
        }

        for (const Everything& value : values)
            EXPECT_EQ(DirectFieldJson::ToJson(value), FieldJson::ToJson(value));

        // And what either writes, the direct reader reads back to the same text.
        for (const Everything& value : values)
        {
            const std::string text = FieldJson::ToJson(value);
            EXPECT_EQ(FieldJson::ToJson(DirectFieldJson::FromJson<Everything>(text)),
                      FieldJson::ToJson(FieldJson::FromJson<Everything>(text)))
                << text;
        }
    }

    // Floats met again are written from what was remembered of them: many values, some sharing
    // a place to be remembered in and pushing each other out, each met several times, still
    // give the tree writer's text.
    TEST_F(DirectFieldJsonTest, FloatsMetAgainGiveTheTreeWritersTextToo)
    {
        std::mt19937 bits(7);
        std::vector<float> floats;
        while (floats.size() < 3000)
        {
            const auto value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
            if (std::isfinite(value))
                floats.push_back(value);
        }
        Everything value;
        for (int pass = 0; pass < 3; ++pass)
            for (size_t i = 0; i < floats.size(); i += static_cast<size_t>(1 + pass))
                value.Steps.push_back(Step{pass, floats[i]});
        EXPECT_EQ(DirectFieldJson::ToJson(value), FieldJson::ToJson(value));
        EXPECT_EQ(DirectFieldJson::ToJson(value), FieldJson::ToJson(value));
    }

    // A record kept as a pointer or an optional, as the persistence layer holds them.
    TEST_F(DirectFieldJsonTest, AbsentRecordsAreNullAndNullReadsAsAbsent)
    {
        EXPECT_EQ(DirectFieldJson::ToJson(std::shared_ptr<Everything>()), "null");
        EXPECT_EQ(DirectFieldJson::ToJson(std::optional<Everything>()), "null");
        EXPECT_EQ(DirectFieldJson::FromJson<std::shared_ptr<Everything>>("null"), nullptr);
        EXPECT_EQ(DirectFieldJson::FromJson<std::shared_ptr<Everything>>(""), nullptr);
        auto read = DirectFieldJson::FromJson<std::shared_ptr<Everything>>("{\"Gems\":4}");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Gems, 4);
    }
} // namespace
