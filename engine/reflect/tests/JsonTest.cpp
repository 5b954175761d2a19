/*
 * Pins the exact text and the errors of the reflection JSON, using records declared here and
 * described before the tests. FieldJson writes declared field names and leaves out a field that is
 * an empty optional or a null pointer; NamedJson writes the second name given to Field, and null
 * for an empty optional. The tests compare written text, read it back, or read bad text and check
 * the path and reason of the FormatError. The registry tests share static state, which their
 * fixture resets around each test.
 */
#include "engine/reflect/Enum.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
    // No enumerator has the values 2 to 4; the enum test prints 3 to see how a value without a
    // name comes out.
    enum class Rarity : int32_t
    {
        Common = 0,
        Rare = 1,
        Epic = 5,
    };

    struct Level
    {
        int32_t Health = 0;
        float Speed = 0.0f;
        // The defaulted comparison of Profile compares Levels element by element and needs this
        // one.
        bool operator==(const Level&) const = default;
    };

    struct Saved
    {
        int32_t Version = 0;
        // A defaulted comparison takes in the base class, so without this one Profile's would be
        // deleted.
        bool operator==(const Saved&) const = default;
    };

    struct Profile : Saved
    {
        std::string Name;
        int64_t Gems = 0;
        uint8_t Slots = 0;
        double Ratio = 0.0;
        Rarity Best = Rarity::Common;
        std::vector<Level> Levels;
        std::optional<int32_t> Streak;
        std::map<std::string, int32_t> Counters;
        std::vector<std::vector<int32_t>> Grid;
        bool operator==(const Profile&) const = default;
    };

    class Secretive
    {
    public:
        Secretive() = default;
        Secretive(int32_t hidden, std::string label) : m_Hidden(hidden), m_Label(std::move(label)) {}
        bool operator==(const Secretive&) const = default;

    private:
        // Pointers to private members can be formed only where those members are accessible, so
        // the description is a private static function of the class instead of a specialisation
        // outside it. This friend declaration is what lets Access call it.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Secretive>("Secretive")
                .Field("m_Hidden", &Secretive::m_Hidden)
                .Field("m_Label", &Secretive::m_Label, "label");
        }

        int32_t m_Hidden = 0;
        std::string m_Label;
    };

    struct Message
    {
        std::string PlayerId;
        std::optional<std::string> Token;
        int32_t Score = 0;
    };

    struct Ability
    {
        // The tests find the real class behind an Ability pointer with dynamic_cast, which works
        // only on a polymorphic base.
        virtual ~Ability() = default;
        int32_t Power = 0;
    };

    struct Melee : Ability
    {
        ENGINE_DECLARE_BASES(Melee, Ability);
        int32_t Reach = 1;
    };

    // Made only with an argument.
    struct Charge : Ability
    {
        ENGINE_DECLARE_BASES(Charge, Ability);
        explicit Charge(int32_t speed) : Speed(speed) {}
        // Has no initialiser, since the constructor sets it. That constructor also takes away the
        // implicit default one, so a Charge can be written to JSON but not created while reading.
        int32_t Speed;
    };

    // Abilities points at a polymorphic base, so its elements may need a class name in the text.
    // Extra points at a plain record and needs none.
    struct Loadout
    {
        std::vector<std::shared_ptr<Ability>> Abilities;
        std::unique_ptr<Level> Extra;
    };
} // namespace

// Specialisations must be declared before the first use of the template for that type, so they
// stand between the types and the tests, outside the unnamed namespace. These names serve
// EnumToString and TryParseEnum; the field JSON still stores an enum as its number.
template <> constexpr auto Engine::Reflect::DescribeEnum<Rarity>()
{
    return Enum<Rarity>("Rarity")
        .Value("Common", Rarity::Common)
        .Value("Rare", Rarity::Rare)
        .Value("Epic", Rarity::Epic);
}

template <> constexpr auto Engine::Reflect::Describe<Level>()
{
    return Record<Level>("Level").Field("Health", &Level::Health).Field("Speed", &Level::Speed);
}

template <> constexpr auto Engine::Reflect::Describe<Saved>()
{
    return Record<Saved>("Saved").Field("Version", &Saved::Version);
}

template <> constexpr auto Engine::Reflect::Describe<Profile>()
{
    // The keys are written in the order of these calls, with the base's first, so moving a line
    // changes the expected texts below. Only Name has a second name.
    return Record<Profile>("Profile")
        .Base<Saved>()
        .Field("Name", &Profile::Name, "name")
        .Field("Gems", &Profile::Gems)
        .Field("Slots", &Profile::Slots)
        .Field("Ratio", &Profile::Ratio)
        .Field("Best", &Profile::Best)
        .Field("Levels", &Profile::Levels)
        .Field("Streak", &Profile::Streak)
        .Field("Counters", &Profile::Counters)
        .Field("Grid", &Profile::Grid);
}

template <> constexpr auto Engine::Reflect::Describe<Message>()
{
    return Record<Message>("Message")
        .Field("PlayerId", &Message::PlayerId, "player_id")
        .Field("Token", &Message::Token, "token")
        .Field("Score", &Message::Score, "score");
}

template <> constexpr auto Engine::Reflect::Describe<Ability>()
{
    return Record<Ability>("Ability").Field("Power", &Ability::Power);
}

template <> constexpr auto Engine::Reflect::Describe<Melee>()
{
    return Record<Melee>("Melee").Base<Ability>().Field("Reach", &Melee::Reach);
}

template <> constexpr auto Engine::Reflect::Describe<Charge>()
{
    return Record<Charge>("Charge").Base<Ability>().Field("Speed", &Charge::Speed);
}

template <> constexpr auto Engine::Reflect::Describe<Loadout>()
{
    return Record<Loadout>("Loadout").Field("Abilities", &Loadout::Abilities).Field("Extra", &Loadout::Extra);
}

namespace
{
    using Engine::Reflect::FieldJson;
    using Engine::Reflect::FormatError;
    using Engine::Reflect::NamedJson;

    // Sets every field to something other than its default. A field that is lost on the way
    // through JSON then shows up as a difference.
    Profile SampleProfile()
    {
        Profile profile;
        profile.Version = 3;
        profile.Name = "Zoë \"the\" Brave";
        // This is 2^53 + 1, the first whole number a double cannot hold. A reader passing through
        // double would return 9007199254740992.
        profile.Gems = 9007199254740993LL;
        profile.Slots = 255;
        // The sum is not the double nearest to 0.3: it needs 17 significant digits, so writing
        // fewer would read back as another value.
        profile.Ratio = 0.1 + 0.2;
        profile.Best = Rarity::Epic;
        profile.Levels = {{10, 1.5f}, {-20, 0.1f}};
        profile.Streak = 7;
        profile.Counters = {{"wins", 4}, {"losses", 2}};
        profile.Grid = {{1, 2}, {}, {3}};
        return profile;
    }

    // Equality covers the base and all members, so a field missing from Profile's description
    // would come back with its default and fail here.
    TEST(FieldJsonTest, RoundTripsARecordWithEveryKindOfField)
    {
        const Profile original = SampleProfile();
        EXPECT_EQ(FieldJson::FromJson<Profile>(FieldJson::ToJson(original)), original);
    }

    // Streak has no value and its key is absent, while the empty Counters and Grid are still
    // written. The float 1.1f comes out as 1.1, not as the longer digits of its value widened to
    // double, and Best as the number 1.
    TEST(FieldJsonTest, WritesFieldNamesInDeclarationOrderBasesFirstCompactly)
    {
        Profile profile;
        profile.Version = 2;
        profile.Name = "A";
        profile.Best = Rarity::Rare;
        profile.Levels = {{5, 1.1f}};
        EXPECT_EQ(FieldJson::ToJson(profile), R"({"Version":2,"Name":"A","Gems":0,"Slots":0,"Ratio":0.0,"Best":1,)"
                                              R"("Levels":[{"Health":5,"Speed":1.1}],"Counters":{},"Grid":[]})");
    }

    // Populate writes over an object that already exists. Starting from the filled sample shows
    // that absent keys keep the target's own values rather than going back to the type's defaults,
    // and that an unknown key is skipped along with everything nested in it.
    TEST(FieldJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored)
    {
        Profile target = SampleProfile();
        FieldJson::Populate(R"({"Gems":5,"Unknown":{"deep":[1,2]},"Name":"B"})", target);

        Profile expected = SampleProfile();
        expected.Gems = 5;
        expected.Name = "B";
        EXPECT_EQ(target, expected);
    }

    // Text with nothing but white space is no error: a record comes back with its defaults and a
    // pointer comes back null, just as for the word null. A pointer gets an object only when the
    // text holds one.
    TEST(FieldJsonTest, EmptyTextGivesTheDefaultValue)
    {
        EXPECT_EQ(FieldJson::FromJson<Level>(""), Level{});
        EXPECT_EQ(FieldJson::FromJson<Level>("  \n"), Level{});
        EXPECT_EQ(FieldJson::FromJson<std::shared_ptr<Level>>(""), nullptr);
        EXPECT_EQ(FieldJson::FromJson<std::shared_ptr<Level>>("null"), nullptr);
        auto read = FieldJson::FromJson<std::shared_ptr<Level>>(R"({"Health":3})");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Health, 3);
    }

    TEST(FieldJsonTest, FloatsKeepTheirShortestFormAndSpecialValuesRoundTrip)
    {
        struct Case
        {
            float Value;
            std::string Text;
        };
        // JSON numbers have no infinity, so it travels as a string and is turned back on reading.
        // The sign of negative zero is pinned by the text, because -0.0f compares equal to 0.0f.
        const Case cases[] = {
            {1.1f, R"({"Health":0,"Speed":1.1})"},
            {-0.0f, R"({"Health":0,"Speed":-0.0})"},
            {3.4028235e38f, R"({"Health":0,"Speed":3.4028235e+38})"},
            {std::numeric_limits<float>::infinity(), R"({"Health":0,"Speed":"Infinity"})"},
            {-std::numeric_limits<float>::infinity(), R"({"Health":0,"Speed":"-Infinity"})"},
        };
        for (const auto& c : cases)
        {
            const std::string text = FieldJson::ToJson(Level{0, c.Value});
            EXPECT_EQ(text, c.Text);
            EXPECT_EQ(FieldJson::FromJson<Level>(text).Speed, c.Value) << c.Text;
        }

        // NaN is unequal even to itself, so it cannot go through the equality check of the loop
        // above and is tested with isnan.
        const std::string nan = FieldJson::ToJson(Level{0, std::nanf("")});
        EXPECT_EQ(nan, R"({"Health":0,"Speed":"NaN"})");
        EXPECT_TRUE(std::isnan(FieldJson::FromJson<Level>(nan).Speed));
        // A number beyond the float range reads as infinity, not as an undefined conversion.
        EXPECT_EQ(FieldJson::FromJson<Level>(R"({"Speed":1e300})").Speed, std::numeric_limits<float>::infinity());
    }

    TEST(FieldJsonTest, BadTextIsAFormatErrorThatNamesWhere)
    {
        struct Case
        {
            const char* Text;
            const char* Path;
            const char* ReasonPart;
        };
        // Indexes in a path count from 0, so the third level is Levels[2]. 3000000000 is above the
        // int32_t limit of 2147483647, and -1 and 256 lie just outside the 0 to 255 of uint8_t.
        // Best takes a number only, although Rarity has described names. An empty path stands for
        // the text as a whole, either because its outermost value has the wrong shape or because
        // it does not parse.
        const Case cases[] = {
            {R"({"Levels":[{"Health":1},{"Health":2},{"Health":"x"}]})", "Levels[2].Health", "expected an integer"},
            {R"({"Version":1.5})", "Version", "expected an integer"},
            {R"({"Version":3000000000})", "Version", "out of range"},
            {R"({"Slots":-1})", "Slots", "out of range"},
            {R"({"Slots":256})", "Slots", "out of range"},
            {R"({"Counters":{"wins":"many"}})", R"(Counters["wins"])", "expected an integer"},
            {R"({"Levels":{"Health":1}})", "Levels", "expected an array"},
            {R"({"Grid":[[1],[2,true]]})", "Grid[1][1]", "expected an integer"},
            {R"({"Name":5})", "Name", "expected a string"},
            {R"({"Best":"Rare"})", "Best", "expected an integer"},
            {R"([1,2])", "", "expected an object"},
            {R"({"Version":)", "", "parse error"},
            {"U2FsdGVkX1+abc==", "", "parse error"},
            {R"({"Version":secret})", "", "parse error"},
        };
        for (const auto& c : cases)
        {
            try
            {
                FieldJson::FromJson<Profile>(c.Text);
                // Reached only when nothing was thrown. It records the failure and lets the loop
                // go on to the next text.
                ADD_FAILURE() << "no error for " << c.Text;
            }
            catch (const FormatError& error)
            {
                // A map key is part of the path, so wins appears there in quotes, while its value
                // many must not appear in the message.
                EXPECT_EQ(error.Path(), c.Path) << c.Text;
                EXPECT_NE(error.Reason().find(c.ReasonPart), std::string::npos) << error.what();
                // Saved data may be what failed to read: the message never quotes it.
                for (const char* quoted : {"secret", "U2Fsd", "many", "3000000000", "256"})
                    EXPECT_EQ(std::string(error.what()).find(quoted), std::string::npos) << error.what();
            }
        }
    }

    // A number whose fraction is zero counts as an integer, so 4.0 reads as 4 where 1.5 is
    // refused. Gems gets the lowest int64_t, -2^63, whose magnitude is one more than the largest
    // positive int64_t.
    TEST(FieldJsonTest, IntegralFloatsAndLargeIntegersAreReadExactly)
    {
        Profile profile = FieldJson::FromJson<Profile>(R"({"Version":4.0,"Gems":-9223372036854775808})");
        EXPECT_EQ(profile.Version, 4);
        EXPECT_EQ(profile.Gems, std::numeric_limits<int64_t>::min());
    }

    TEST(FieldJsonTest, PrivateFieldsAreReachedThroughAccess)
    {
        const Secretive original(42, "x");
        const std::string text = FieldJson::ToJson(original);
        EXPECT_EQ(text, R"({"m_Hidden":42,"m_Label":"x"})");
        EXPECT_EQ(FieldJson::FromJson<Secretive>(text), original);
        // m_Hidden was described without a second name, so the named flavour falls back to the
        // first; m_Label becomes label.
        EXPECT_EQ(NamedJson::ToJson(original), R"({"m_Hidden":42,"label":"x"})");
    }

    TEST(FieldJsonTest, InvalidUtf8IsReplacedOnWrite)
    {
        Profile profile;
        // The byte 0xFF occurs nowhere in UTF-8. It is replaced by U+FFFD, the three bytes EF BF
        // BD, so the written text stays valid and the name grows from 3 bytes to 5. The b is
        // appended apart because a hex escape takes in every hex digit after it.
        profile.Name = std::string("a\xff") + "b";
        const Profile read = FieldJson::FromJson<Profile>(FieldJson::ToJson(profile));
        // Split for the same reason: with the b joined on, it would be read as part of the last
        // escape.
        EXPECT_EQ(read.Name, "a\xEF\xBF\xBD"
                             "b");
    }

    // The two flavours treat the empty Token differently: null here, no key in FieldJson. The key
    // extra matches no field and is ignored.
    TEST(NamedJsonTest, WritesSerializedNamesAndNulls)
    {
        Message message{"p1", std::nullopt, 9};
        EXPECT_EQ(NamedJson::ToJson(message), R"({"player_id":"p1","token":null,"score":9})");
        EXPECT_EQ(FieldJson::ToJson(message), R"({"PlayerId":"p1","Score":9})");

        Message read = NamedJson::FromJson<Message>(R"({"player_id":"p2","token":"t","score":1,"extra":0})");
        EXPECT_EQ(read.PlayerId, "p2");
        EXPECT_EQ(read.Token, std::optional<std::string>("t"));
        EXPECT_EQ(read.Score, 1);

        // FromJson builds a new Message, so the empty PlayerId comes from reading null as an empty
        // string and is not left over from the read above.
        read = NamedJson::FromJson<Message>(R"({"player_id":null,"token":null})");
        EXPECT_EQ(read.PlayerId, "");
        EXPECT_FALSE(read.Token.has_value());
    }

    // The registry outlives a single test, so it is emptied before and after each one. Otherwise a
    // name filed in one test would still be found in the next, and the results would depend on the
    // order in which they run.
    class TypeRegistryTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::Reflect::TypeRegistry::Register<Melee>("UnitAttackMelee");
        }
        void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }
    };

    TEST_F(TypeRegistryTest, PointerFieldsNameTheirClassAndReadItBack)
    {
        Loadout loadout;
        auto melee = std::make_shared<Melee>();
        melee->Power = 3;
        melee->Reach = 2;
        loadout.Abilities = {melee, std::make_shared<Ability>(), nullptr};

        const std::string text = FieldJson::ToJson(loadout);
        // The class name comes first, then the base's Power, then Reach. The second element is
        // exactly an Ability, the class the list declares, and so carries no $type. The null
        // element stays in the list, which keeps the positions of the others, while the null Extra
        // has no key at all.
        EXPECT_EQ(text, R"({"Abilities":[{"$type":"UnitAttackMelee","Power":3,"Reach":2},{"Power":0},null]})");

        Loadout read = FieldJson::FromJson<Loadout>(text);
        ASSERT_EQ(read.Abilities.size(), 3u);
        auto* readMelee = dynamic_cast<Melee*>(read.Abilities[0].get());
        ASSERT_NE(readMelee, nullptr);
        EXPECT_EQ(readMelee->Power, 3);
        EXPECT_EQ(readMelee->Reach, 2);
        // Without a $type the object is made as the declared class, so the second element is an
        // Ability and no Melee.
        EXPECT_EQ(dynamic_cast<Melee*>(read.Abilities[1].get()), nullptr);
        EXPECT_EQ(read.Abilities[2], nullptr);
        EXPECT_EQ(read.Extra, nullptr);
    }

    TEST_F(TypeRegistryTest, CreatesByNameAsADeclaredBase)
    {
        auto made = Engine::Reflect::TypeRegistry::Create<Ability>("UnitAttackMelee");
        ASSERT_NE(made, nullptr);
        EXPECT_NE(dynamic_cast<Melee*>(made.get()), nullptr);
        EXPECT_EQ(Engine::Reflect::TypeRegistry::Create<Ability>("Nothing"), nullptr);
        // The name is on file, but Level is no base of Melee, so the result is null, just as for
        // an unknown name.
        EXPECT_EQ(Engine::Reflect::TypeRegistry::Create<Level>("UnitAttackMelee"), nullptr);
        EXPECT_EQ(Engine::Reflect::TypeRegistry::NameOf(typeid(Melee)), std::optional<std::string>("UnitAttackMelee"));
        // A name belongs to one class: filing another class under it throws. Filing the same class
        // under the same name again, as below, is allowed.
        EXPECT_THROW(Engine::Reflect::TypeRegistry::Register<Ability>("UnitAttackMelee"), std::invalid_argument);
        EXPECT_NO_THROW(Engine::Reflect::TypeRegistry::Register<Melee>("UnitAttackMelee"));
    }

    TEST_F(TypeRegistryTest, UnknownOrUnregisteredClassesAreErrors)
    {
        EXPECT_THROW(FieldJson::FromJson<Loadout>(R"({"Abilities":[{"$type":"Ranged"}]})"), FormatError);
        // Derives from Ability but is never registered. ToJson has no name to write for it and
        // throws, rather than writing it as a plain Ability and losing its class.
        struct Ranged : Ability
        {
        };
        Loadout loadout;
        loadout.Abilities = {std::make_shared<Ranged>()};
        EXPECT_THROW(FieldJson::ToJson(loadout), FormatError);
    }

    TEST_F(TypeRegistryTest, AClassFiledWithoutTheFieldJsonIsNotReadOrWrittenForType)
    {
        // Drops the entry that SetUp filed with the field JSON, so that the class is on file only
        // without it.
        Engine::Reflect::TypeRegistry::Reset();
        Engine::Reflect::TypeRegistry::Register<Melee>("UnitAttackMelee",
                                                       Engine::Reflect::TypeRegistry::WithoutFieldJson);
        try
        {
            FieldJson::FromJson<Loadout>(R"({"Abilities":[{"$type":"UnitAttackMelee","Reach":3}]})");
            ADD_FAILURE() << "read a class filed without the field JSON";
        }
        catch (const FormatError& error)
        {
            // The name is known to the registry, so the reason differs from the one for an unknown
            // class.
            EXPECT_EQ(error.Reason(), "the class \"UnitAttackMelee\" is not registered for \"$type\"");
        }
        Loadout loadout;
        loadout.Abilities = {std::make_shared<Melee>()};
        EXPECT_THROW(FieldJson::ToJson(loadout), FormatError);

        // Registered for "$type" after all: the one entry gains the field JSON.
        Engine::Reflect::TypeRegistry::Register<Melee>("UnitAttackMelee");
        EXPECT_EQ(FieldJson::ToJson(loadout), R"({"Abilities":[{"$type":"UnitAttackMelee","Power":0,"Reach":1}]})");
        Loadout read = FieldJson::FromJson<Loadout>(R"({"Abilities":[{"$type":"UnitAttackMelee","Reach":3}]})");
        ASSERT_EQ(read.Abilities.size(), 1u);
        ASSERT_NE(dynamic_cast<Melee*>(read.Abilities[0].get()), nullptr);
        EXPECT_EQ(dynamic_cast<Melee*>(read.Abilities[0].get())->Reach, 3);
    }

    TEST_F(TypeRegistryTest, AClassWithoutADefaultConstructorIsWrittenButNotRead)
    {
        Engine::Reflect::TypeRegistry::Register<Charge>("UnitAttackCharge");
        // Registering such a class succeeds, but Create cannot build it and returns null, the same
        // answer as for an unknown name.
        EXPECT_EQ(Engine::Reflect::TypeRegistry::Create<Ability>("UnitAttackCharge"), nullptr);

        Loadout loadout;
        loadout.Abilities = {std::make_shared<Charge>(4)};
        EXPECT_EQ(FieldJson::ToJson(loadout), R"({"Abilities":[{"$type":"UnitAttackCharge","Power":0,"Speed":4}]})");
        try
        {
            // Writing needs only an existing object and its name, so the text is complete. The
            // reader has to create the object first and fails there, with the path of the list
            // element, not of a field inside it.
            FieldJson::FromJson<Loadout>(FieldJson::ToJson(loadout));
            ADD_FAILURE() << "created a class that has no default constructor";
        }
        catch (const FormatError& error)
        {
            EXPECT_EQ(error.Path(), "Abilities[0]");
            EXPECT_EQ(error.Reason(), "the class \"UnitAttackCharge\" is not created without arguments");
        }
        // An unknown name keeps its message.
        try
        {
            // Create answers null in both cases, so the reader has to tell a class it cannot build
            // from a name it has never seen.
            FieldJson::FromJson<std::shared_ptr<Ability>>(R"({"$type":"Nothing"})");
            ADD_FAILURE() << "read an unknown class";
        }
        catch (const FormatError& error)
        {
            EXPECT_EQ(error.Reason(), "unknown class \"Nothing\"");
        }
    }

    TEST(EnumTest, NamesAndParsing)
    {
        using Engine::Reflect::EnumToString;
        using Engine::Reflect::TryParseEnum;
        EXPECT_EQ(EnumToString(Rarity::Epic), "Epic");
        // No enumerator has the value 3, so the number itself is the text.
        EXPECT_EQ(EnumToString(static_cast<Rarity>(3)), "3");

        struct Case
        {
            const char* Text;
            std::optional<Rarity> Expected;
        };
        // White space around the text is dropped. A number is taken even when no enumerator has
        // it, so -2 gives Rarity{-2}. Names match case and all, and the whole text must fit: Rare2
        // and 1x are refused although they begin with a valid name or number.
        const Case cases[] = {
            {"Rare", Rarity::Rare}, {" Epic\t", Rarity::Epic}, {"5", Rarity::Epic},     {"-2", Rarity{-2}},
            {"rare", std::nullopt}, {"", std::nullopt},        {"Rare2", std::nullopt}, {"1x", std::nullopt},
        };
        for (const auto& c : cases)
            EXPECT_EQ(TryParseEnum<Rarity>(c.Text), c.Expected) << c.Text;
    }

    TEST(FieldJsonTest, AColourIsAnObjectOfFourChannels)
    {
        using Engine::Color;
        // These channel values are exact in binary, so their texts are short and certain.
        EXPECT_EQ(FieldJson::ToJson(Color(1.0f, 0.5f, 0.0f, 0.25f)), R"({"r":1.0,"g":0.5,"b":0.0,"a":0.25})");
        // The text has no a, so alpha stays at the 1.0 a default Color starts with.
        EXPECT_EQ(FieldJson::FromJson<Color>(R"({"r":0.2,"g":0.4,"b":0.6})"), Color(0.2f, 0.4f, 0.6f, 1.0f))
            << "a channel left out keeps its value";
        try
        {
            FieldJson::FromJson<Color>(R"({"r":"red"})");
            ADD_FAILURE() << "read a text channel";
        }
        catch (const FormatError& error)
        {
            // The reason itself names the channel at fault, and this check looks for it there
            // rather than in the path.
            EXPECT_NE(error.Reason().find("the channel r"), std::string::npos) << error.Reason();
        }
        // Channels go by key and not by position, so a list of numbers is refused.
        EXPECT_THROW(FieldJson::FromJson<Color>("[1, 0, 0]"), FormatError);
    }
} // namespace
