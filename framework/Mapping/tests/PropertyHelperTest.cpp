/*
 * Exercises reflection-based access to record members: listing described fields, writing boxed
 * values into them with conversion, reading along dotted paths, and quoting CSV cells. The
 * anonymous records supply one member per kind of conversion, and the Describe specialisations
 * make them visible to reflection. Most writes go through the Set helper, which wraps a member
 * pointer in an accessor and hands it to PropertyHelper. The conversion tests are tables of
 * lambdas, each run against a new record, so cases do not depend on each other.
 */
#include "MappingFixtures.h"

#include "framework/Mapping/CSVMapper.h"
#include "framework/Mapping/PropertyHelper.h"
#include "framework/Mapping/PropertyMappingException.h"
#include "framework/Mapping/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <functional>

using namespace MappingFixtures;
using Korvel::Framework::Core::Helpers::Boxed;
using Korvel::Framework::Core::Helpers::MemberAccessor;
using Korvel::Framework::Core::Helpers::PropertyHelper;
using Korvel::Framework::Core::Helpers::PropertyMappingException;
using Korvel::Framework::Core::Helpers::ReflectionHelper;

namespace
{
    // Held by Sample both by value and through a shared pointer, so the path test can step through
    // either form.
    struct Stats
    {
        int32_t Health = 0;
    };

    struct Base
    {
        int32_t Level = 0;
    };

    // The member order matters: the field listing test expects these names in this order, after
    // the inherited Level, and also picks fields by index.
    struct Sample : Base
    {
        ENGINE_DECLARE_BASES(Sample, Base);

        float Ratio = 0.0f;
        int32_t Count = 0;
        int64_t Total = 0;
        double Precise = 0.0;
        bool Flag = false;
        // Starts non-empty so that the empty text case shows a real change.
        std::string Text = "keep";
        Rarity Kind = Rarity::Common;
        std::vector<int32_t> Numbers;
        std::shared_ptr<Item> Prize;
        Stats Inner;
        std::shared_ptr<Stats> Shared;
    };
} // namespace

// The specialisations sit outside the anonymous namespace because Engine::Reflect encloses neither
// it nor the records, and they come before the tests because a specialisation must be declared
// before its first use.
template <> constexpr auto Engine::Reflect::Describe<Stats>()
{
    return Record<Stats>("Stats").Field("Health", &Stats::Health);
}

template <> constexpr auto Engine::Reflect::Describe<Base>()
{
    return Record<Base>("Base").Field("Level", &Base::Level);
}

template <> constexpr auto Engine::Reflect::Describe<Sample>()
{
    return Record<Sample>("Sample")
        .Base<Base>()
        .Field("Ratio", &Sample::Ratio)
        .Field("Count", &Sample::Count)
        .Field("Total", &Sample::Total)
        .Field("Precise", &Sample::Precise)
        .Field("Flag", &Sample::Flag)
        .Field("Text", &Sample::Text)
        .Field("Kind", &Sample::Kind)
        .Field("Numbers", &Sample::Numbers)
        .Field("Prize", &Sample::Prize)
        .Field("Inner", &Sample::Inner)
        .Field("Shared", &Sample::Shared);
}

namespace
{
    // C is deduced separately from Sample because &Sample::Level has the type int32_t Base::*; a
    // parameter of type M Sample::* would not deduce from it.
    template <typename C, typename M> void Set(Sample& sample, M C::*member, const Boxed& value)
    {
        PropertyHelper::SetPropertyValue(sample, value, MemberAccessor<Sample>(member));
    }

    TEST(ReflectionHelperTest, ListsTheBaseFieldsFirstThenOwnInDeclarationOrder)
    {
        const auto& fields = ReflectionHelper::GetReflectionFields<Sample>();
        std::vector<std::string> names;
        for (const auto& field : fields)
            names.push_back(field->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"Level", "Ratio", "Count", "Total", "Precise", "Flag", "Text",
                                                   "Kind", "Numbers", "Prize", "Inner", "Shared"}));
        // Index 0 is the inherited Level, so 1 is Ratio and 8 is Numbers. The type names are the
        // engine's own, not the C++ spellings.
        EXPECT_EQ(fields[1]->Type().Name(), "Single");
        EXPECT_EQ(fields[8]->Type().Name(), "List<Int32>");
    }

    // Act performs the write and Check inspects the same record afterwards. An exception from Act
    // fails the test, so each case also states that its write does not throw.
    struct AssignCase
    {
        const char* Name;
        std::function<void(Sample&)> Act;
        std::function<void(const Sample&)> Check;
    };

    TEST(PropertyHelperTest, ConvertsWhatItWritesIntoTheMembersType)
    {
        const std::vector<AssignCase> cases = {
            {"decimal point text into a float", [](Sample& s) { Set(s, &Sample::Ratio, Boxed::Of("3.5")); },
             [](const Sample& s) { EXPECT_FLOAT_EQ(s.Ratio, 3.5f); }},
            {"empty text into an int gives zero",
             [](Sample& s)
             {
                 // Count defaults to 0, so without this a write that did nothing would pass as
                 // well.
                 s.Count = 7;
                 Set(s, &Sample::Count, Boxed::Of(""));
             },
             [](const Sample& s) { EXPECT_EQ(s.Count, 0); }},
            {"empty text into a text gives the default", [](Sample& s) { Set(s, &Sample::Text, Boxed::Of("")); },
             [](const Sample& s) { EXPECT_EQ(s.Text, ""); }},
            {"Boolean text", [](Sample& s) { Set(s, &Sample::Flag, Boxed::Of(" true ")); },
             [](const Sample& s) { EXPECT_TRUE(s.Flag); }},
            {"base class field", [](Sample& s) { Set(s, &Sample::Level, Boxed::Of("12")); },
             [](const Sample& s) { EXPECT_EQ(s.Level, 12); }},
            {"an int into a double", [](Sample& s) { Set(s, &Sample::Precise, Boxed::Of(2)); },
             [](const Sample& s) { EXPECT_DOUBLE_EQ(s.Precise, 2.0); }},
            {"a double into an int rounds half to even",
             [](Sample& s)
             {
                 // Both values are ties and are needed together: rounding half up would give 3 and
                 // 4, truncation 2 and 3, and only half to even gives 2 and 4.
                 Set(s, &Sample::Count, Boxed::Of(2.5));
                 Set(s, &Sample::Total, Boxed::Of(3.5));
             },
             [](const Sample& s)
             {
                 EXPECT_EQ(s.Count, 2);
                 EXPECT_EQ(s.Total, 4);
             }},
            {"an enum into an int", [](Sample& s) { Set(s, &Sample::Count, Boxed::Of(Rarity::Epic)); },
             [](const Sample& s) { EXPECT_EQ(s.Count, 2); }},
            {"a list of the member's type is written",
             [](Sample& s) {
                 Set(s, &Sample::Numbers, Boxed::Of(std::vector<int32_t>{1, 2, 3}));
             },
             [](const Sample& s) {
                 EXPECT_EQ(s.Numbers, (std::vector<int32_t>{1, 2, 3}));
             }},
            {"a list of another type is dropped",
             [](Sample& s)
             {
                 // The earlier content tells a dropped write, which leaves {9}, from one that
                 // clears the list.
                 s.Numbers = {9};
                 Set(s, &Sample::Numbers, Boxed::Of(std::vector<int64_t>{1, 2}));
                 // A list offered to a plain number is dropped too, without an error.
                 Set(s, &Sample::Count, Boxed::Of(std::vector<int32_t>{1}));
             },
             [](const Sample& s)
             {
                 EXPECT_EQ(s.Numbers, (std::vector<int32_t>{9}));
                 EXPECT_EQ(s.Count, 0);
             }},
            {"a record into a pointer member",
             [](Sample& s) {
                 Set(s, &Sample::Prize, Boxed::Of(Item{4, "Gem", 0.5f, Rarity::Rare}));
             },
             [](const Sample& s)
             {
                 // The fatal assertion returns from this lambda, so a null pointer is not
                 // dereferenced on the next line.
                 ASSERT_NE(s.Prize, nullptr);
                 EXPECT_EQ(s.Prize->Name, "Gem");
             }},
            {"no descriptor writes nothing",
             [](Sample& s)
             {
                 s.Count = 5;
                 // A computed accessor has a reader but no member behind it. The write is skipped
                 // silently and Count stays 5, unlike a property without a setter, which raises an
                 // error further down.
                 PropertyHelper::SetPropertyValue(
                     s, Boxed::Of(1),
                     MemberAccessor<Sample>::Computed("Double", [](const Sample& x) { return x.Count * 2; }));
             },
             [](const Sample& s) { EXPECT_EQ(s.Count, 5); }},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Name);
            Sample sample;
            c.Act(sample);
            c.Check(sample);
        }
    }

    TEST(PropertyHelperTest, RaisesAMappingErrorNamingTheRecordMemberAndValue)
    {
        struct FailCase
        {
            // Expected messages are given as beginnings, so a case can leave the end of the inner
            // reason open.
            const char* Name;
            std::function<void(Sample&)> Act;
            std::string MessageStart;
        };
        // Looked up the same way at run time, so the expected text does not depend on how the
        // engine spells the type's name.
        const std::string type = Engine::TypeInfo::Of<Sample>().Name();
        // Each message gives record, member, offered value and then the reason. 99999999999 is a
        // valid number but exceeds the int32_t maximum of 2147483647. An empty box prints as
        // nothing, which leaves two spaces before the semicolon.
        const std::vector<FailCase> cases = {
            {"text that is no number", [](Sample& s) { Set(s, &Sample::Count, Boxed::Of("abc")); },
             "Could not map " + type + " Count value: abc ; Input string was not in a correct format."},
            {"number out of range", [](Sample& s) { Set(s, &Sample::Count, Boxed::Of("99999999999")); },
             "Could not map " + type + " Count value: 99999999999 ; Value was either too large"},
            {"text into an enum needs a converter", [](Sample& s) { Set(s, &Sample::Kind, Boxed::Of("Rare")); },
             "Could not map " + type + " Kind value: Rare ; Invalid cast from 'String' to 'Rarity'."},
            {"no value into a number", [](Sample& s) { Set(s, &Sample::Count, Boxed()); },
             "Could not map " + type + " Count value:  ; Null object cannot be converted to a value type."},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Name);
            Sample sample;
            try
            {
                c.Act(sample);
                // FAIL returns from the whole test instead of throwing, so the handler below does
                // not see it and later cases do not run.
                FAIL() << "no error";
            }
            catch (const PropertyMappingException& e)
            {
                // A message shorter than expected makes substr return less text, so the comparison
                // fails instead of throwing.
                EXPECT_EQ(std::string(e.what()).substr(0, c.MessageStart.size()), c.MessageStart);
                EXPECT_TRUE(e.InnerException() != nullptr);
            }
        }
    }

    TEST(PropertyHelperTest, FollowsADottedPathThroughMembers)
    {
        Sample sample;
        sample.Inner.Health = 40;
        sample.Shared = std::make_shared<Stats>(Stats{55});
        EXPECT_EQ(PropertyHelper::GetDeepPropertyValue(sample, "Inner.Health").Get<int32_t>(), 40);
        EXPECT_EQ(PropertyHelper::GetDeepPropertyValue(sample, "Shared.Health").Get<int32_t>(), 55);
        // A path of one segment works as well, and it reaches a base class member.
        EXPECT_EQ(PropertyHelper::GetDeepPropertyValue(sample, "Level").Get<int32_t>(), 0);

        try
        {
            // Inner resolves and Mana does not, so the error quotes the whole path but names
            // Stats, the type where the lookup stopped, not Sample.
            PropertyHelper::GetDeepPropertyValue(sample, "Inner.Mana");
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "Path Inner.Mana wrong for type Stats");
        }
    }

    // Has no Describe and keeps its value private, so it can be reached only through accessors
    // built from its getter and setter.
    class Gauge
    {
    public:
        int32_t Level() const { return m_Level; }
        void SetLevel(int32_t level) { m_Level = level; }

    private:
        int32_t m_Level = 1;
    };

    TEST(PropertyHelperTest, WritesThroughAPropertysSetter)
    {
        Gauge gauge;
        const auto level = MemberAccessor<Gauge>::Property("Level", &Gauge::Level, &Gauge::SetLevel);
        // The text is converted to the setter's int32_t before the call.
        PropertyHelper::SetPropertyValue(gauge, Boxed::Of("5"), level);
        EXPECT_EQ(gauge.Level(), 5);
        EXPECT_EQ(level.Read(gauge).Get<int32_t>(), 5);

        // Without a setter the accessor can still read, but a write raises a mapping error and the
        // value stays 5.
        const auto readOnly = MemberAccessor<Gauge>::Property("Level", &Gauge::Level);
        EXPECT_THROW(PropertyHelper::SetPropertyValue(gauge, Boxed::Of("6"), readOnly), PropertyMappingException);
        EXPECT_EQ(gauge.Level(), 5);
    }

    TEST(CsvCellTest, QuotesOnlyCellsThatNeedIt)
    {
        using Korvel::Framework::Core::Mapping::CSVMapper;
        // Commas, double quotes, line feeds and carriage returns cause quoting, and inner quotes
        // are doubled, so say "hi" becomes "say ""hi""". Spaces and empty text do not.
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"plain text", "plain text"},
            {"", ""},           {"line\nbreak", "\"line\nbreak\""},   {"carriage\rreturn", "\"carriage\rreturn\""},
        };
        for (const auto& [text, expected] : cases)
            EXPECT_EQ(CSVMapper::StringToCSVCell(text), expected) << text;
    }
} // namespace
