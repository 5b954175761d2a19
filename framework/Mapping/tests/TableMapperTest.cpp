/*
 * Checks index-based table mapping in both directions: rows of optional text cells into records,
 * and records back into rows. Each mapper declares its rules in its constructor by tying a member
 * to a column index, and the overload of Map chosen by the argument decides the direction. Rules
 * are checked when a row is mapped, not when they are declared. Bad rules surface as
 * std::invalid_argument, failed conversions as PropertyMappingException, and a failure while
 * mapping a table is also logged with its row.
 */
#include "MappingFixtures.h"

#include "framework/Mapping/BaseIndexMapper.h"
#include "framework/Mapping/PropertyMappingException.h"

#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace MappingFixtures;
using Korvel::Framework::Core::Helpers::PropertyMappingException;
using Korvel::Framework::Core::Mapping::BaseIndexMapper;

namespace
{
    // Names in column 0; the headers decide whether a first row is skipped.
    class NameMapper : public BaseIndexMapper<Item>
    {
    public:
        explicit NameMapper(Row headers) : BaseIndexMapper(std::move(headers)) { Map(&Item::Name, 0); }

        // A column count gives no header text to compare with, so a first row is kept as data
        // whatever it says.
        explicit NameMapper(int columns) : BaseIndexMapper(columns) { Map(&Item::Name, 0); }
    };

    std::vector<std::string> Names(const std::vector<Item>& items)
    {
        std::vector<std::string> names;
        for (const auto& item : items)
            names.push_back(item.Name);
        return names;
    }

    TEST(TableMapperTest, SkipsOnlyAFirstRowThatRepeatsTheFirstHeader)
    {
        struct Case
        {
            const char* Name;
            Table Rows;
            std::vector<std::string> Expected;
        };
        // A first row counts as the header when its first cell matches in any letter case, but a
        // row of a single cell is kept even if it matches. Later rows are not compared.
        const std::vector<Case> cases = {
            {"empty table", {}, {}},
            {"only the header row", {{"Name", "Note"}}, {}},
            {"header in another letter case", {{"NAME", "note"}, {"Sword", "x"}}, {"Sword"}},
            {"a one-cell first row is data", {{"Name"}, {"Sword", "x"}}, {"Name", "Sword"}},
            {"no header row", {{"Sword", "x"}, {"Bow", "y"}}, {"Sword", "Bow"}},
            {"a later header row is data", {{"Sword", "x"}, {"Name", "Note"}}, {"Sword", "Name"}},
        };
        // One mapper serves all the cases, so mapping a table must leave nothing behind that
        // affects the next.
        NameMapper mapper(Row{"Name", "Note"});
        for (const auto& c : cases)
            EXPECT_EQ(Names(mapper.Map(c.Rows)), c.Expected) << c.Name;

        NameMapper counted(2);
        EXPECT_EQ(Names(counted.Map(Table{{"Name", "Note"}})), (std::vector<std::string>{"Name"}));
        // One record gives one row: without header texts no header row is written.
        EXPECT_EQ(counted.Map(std::vector<Item>{Item{}}).size(), 1u);
    }

    TEST(TableMapperTest, AbsentCellKeepsTheMemberAndEmptyCellResetsIt)
    {
        ItemMapper mapper(4);
        Item item{5, "Axe", 2.0f, Rarity::Epic};
        // The absent cells leave Id at 5 and Kind at Epic, while the empty text overwrites Axe. An
        // absent cell and an empty one are therefore not interchangeable.
        mapper.Map(Row{std::nullopt, "", "1.25", std::nullopt}, item);
        EXPECT_EQ(item.Id, 5);
        EXPECT_EQ(item.Name, "");
        EXPECT_FLOAT_EQ(item.Weight, 1.25f);
        EXPECT_EQ(item.Kind, Rarity::Epic);
    }

    TEST(TableMapperTest, WritesRecordsInTheCurrentCultureUnderTheHeaderRow)
    {
        class OfferMapper : public BaseIndexMapper<Offer>
        {
        public:
            // The third header has no rule, so its column comes out as empty text in the record
            // rows.
            OfferMapper() : BaseIndexMapper(Row{"MapID", "Limit", "Kind"})
            {
                Map(&Offer::MapID, 0);
                Map(&Offer::Limit, 1);
            }
        };
        OfferMapper mapper;
        Offer first;
        first.MapID = 1234;
        first.Limit = 3;
        Offer second;
        second.MapID = -2;

        const Table table = mapper.Map(std::vector<Offer>{first, second});
        // Two records give three rows. The second record leaves Limit unset, which is written as
        // an empty cell, not as 0.
        const Table expected = {{"MapID", "Limit", "Kind"}, {"1234", "3", ""}, {"-2", "", ""}};
        EXPECT_EQ(table, expected);
    }

    TEST(TableMapperTest, ConvertsCellsBothWaysWithTheDeclaredConversions)
    {
        class KindMapper : public BaseIndexMapper<Item>
        {
        public:
            KindMapper() : BaseIndexMapper(3)
            {
                // Cell text other than R reads as Common, and kinds other than Rare are written as
                // C, so Epic would come back as Common.
                Map(&Item::Kind, 0)
                    .FromConversion([](const std::string& cell) { return cell == "R" ? Rarity::Rare : Rarity::Common; })
                    .ToConversion([](const Rarity& kind) { return std::string(kind == Rarity::Rare ? "R" : "C"); });
                Map(&Item::Weight, 1);
                // A second rule for the same member, without conversions, shows the default way of
                // writing an enum.
                Map(&Item::Kind, 2);
            }
        };
        KindMapper mapper;
        // The last cell is absent so that the plain rule leaves Kind alone; text there would need
        // a conversion to become an enum.
        const Item item = mapper.Map(Row{"R", "0.5", std::nullopt});
        EXPECT_EQ(item.Kind, Rarity::Rare);
        // Without a conversion an enum is written by its member name, a float as its shortest text.
        EXPECT_EQ(mapper.Map(item), (Row{"R", "0.5", "Rare"}));
    }

    TEST(TableMapperTest, RuleErrorsNameTheRecordAndMember)
    {
        class WideMapper : public BaseIndexMapper<Item>
        {
        public:
            // Twelve columns have the indexes 0 to 11, so 12 is one past the end. Construction
            // still succeeds, and the error appears on the first mapping.
            WideMapper() : BaseIndexMapper(12) { Map(&Item::Name, 12); }
        };
        WideMapper wide;
        Item item;
        const Row twelve(12, Cell(""));
        try
        {
            wide.Map(twelve, item);
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "Please define correct index for member mappping Item.Name");
        }
        Row out(12, Cell(""));
        // Writing a record into a row applies the same index check as reading one.
        EXPECT_THROW(wide.Map(item, out), std::invalid_argument);

        class ReaderlessMapper : public BaseIndexMapper<Item>
        {
        public:
            ReaderlessMapper() : BaseIndexMapper(1)
            {
                // A default accessor refers to no member, so the error can name only the record
                // type.
                Map(Korvel::Framework::Core::Helpers::MemberAccessor<Item>(), 0);
            }
        };
        ReaderlessMapper readerless;
        try
        {
            readerless.Map(Row{"x"}, item);
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "Please define from member mappping Item");
        }
    }

    TEST(TableMapperTest, AValueWithoutCellTextFailsAsAMappingError)
    {
        class SpanMapper : public BaseIndexMapper<Item>
        {
        public:
            SpanMapper() : BaseIndexMapper(1)
            {
                // The conversion yields a TimeSpan, which has no cast to text. The error quotes
                // the member's value, Axe, not the converted one.
                Map(&Item::Name, 0).ToConversion([](const std::string&) { return Engine::TimeSpan(5); });
            }
        };
        SpanMapper mapper;
        try
        {
            mapper.Map(Item{1, "Axe", 0.0f, Rarity::Common});
            FAIL() << "no error";
        }
        catch (const PropertyMappingException& e)
        {
            EXPECT_STREQ(e.what(), "Could not map Item Name value: Axe ; Invalid cast from 'TimeSpan' to 'String'.");
        }
    }

    TEST(TableMapperTest, AFailingRowIsLoggedWithItsSheetPositionAndRaised)
    {
        ItemMapper mapper(Row{"Id", "Name", "Weight"}, 0);
        const std::string mapperName = Engine::DemangledName(typeid(ItemMapper));
        struct Case
        {
            const char* Name;
            Table Rows;
            std::string Line;
        };
        // The logged number is the row's index in the table plus two: the short row at index 1 is
        // reported as 3, the bad number at index 0 as 2. The rule error also lists the row's
        // values.
        const std::vector<Case> cases = {
            {"a row too short for a rule",
             {{"Id", "Name", "Weight"}, {"2", "Bow"}},
             "error: Failed to map row 3 for " + mapperName +
                 " values = 2, Bow e Please define correct index for member mappping Item.Weight"},
            {"a cell that is no number",
             {{"x1", "Axe", "2"}},
             "error: Failed to map row 2 Could not map " + Engine::TypeInfo::Of<Item>().Name() +
                 " Id value: x1 ; Input string was not in a correct format."},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Name);
            // A new capture for each case keeps out lines logged by the previous one.
            Engine::Log::ScopedCapture capture;
            EXPECT_ANY_THROW(mapper.Map(c.Rows));
            // Comparing the whole list also proves that the failure is logged exactly once.
            EXPECT_EQ(capture.Lines(), std::vector<std::string>{c.Line});
        }
    }
} // namespace
