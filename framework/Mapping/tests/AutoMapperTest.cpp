#include "framework/Mapping/BaseAutoMapper.h"

#include "engine/log/Log.h"
#include "engine/reflect/Describe.h"

#include <gtest/gtest.h>

#include <optional>

using Korvel::Framework::Core::Mapping::BaseCollectionAutoMapper;

namespace
{
    struct CardRow
    {
        int32_t Id = 0;
        std::string Name;
        int32_t Level = 0;
        std::vector<int32_t> Costs;
        std::optional<int32_t> Bonus;
        int32_t Power = 0;
    };

    struct Card
    {
        int32_t Id = 0;
        std::string Name;
        int64_t Level = 0;
        std::vector<int64_t> Costs;
        std::string Title;
        int32_t Strength = 0;
        int32_t Power = 0;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<CardRow>()
{
    return Record<CardRow>("CardRow")
        .Field("Id", &CardRow::Id)
        .Field("Name", &CardRow::Name)
        .Field("Level", &CardRow::Level)
        .Field("Costs", &CardRow::Costs)
        .Field("Bonus", &CardRow::Bonus)
        .Field("Power", &CardRow::Power);
}

template <> constexpr auto Engine::Reflect::Describe<Card>()
{
    return Record<Card>("Card")
        .Field("Id", &Card::Id)
        .Field("Name", &Card::Name)
        .Field("Level", &Card::Level)
        .Field("Costs", &Card::Costs)
        .Field("Title", &Card::Title)
        .Field("Strength", &Card::Strength)
        .Field("Power", &Card::Power);
}

namespace
{
    class CardMapper : public BaseCollectionAutoMapper<CardRow, Card>
    {
    public:
        CardMapper()
        {
            // Computed from the whole row; the reader only decides whether it runs.
            FromMap()
                .From(&CardRow::Name)
                .To(&Card::Title)
                .As([](const CardRow& row) { return row.Name + " #" + std::to_string(row.Id); });
            // The reader yields no value when there is no bonus.
            FromMap().From(&CardRow::Bonus).To(&Card::Strength).As([](const CardRow& row) { return *row.Bonus * 10; });
            // A value of the wrong type for its member is reported and skipped.
            FromMap().From(&CardRow::Level).To(&Card::Level);
            // Rules run after the copy by name, so they win.
            FromMap().From(&CardRow::Power).To(&Card::Power).As([](const CardRow& row) { return row.Power + 1; });
            ToMap().From(&Card::Strength).To(&CardRow::Power);
        }
    };

    CardRow SampleRow()
    {
        CardRow row;
        row.Id = 3;
        row.Name = "Imp";
        row.Level = 4;
        row.Costs = {1, 2};
        row.Bonus = 2;
        row.Power = 7;
        return row;
    }

    TEST(AutoMapperTest, CopiesMembersOfTheSameNameAndTypeThenAppliesTheRules)
    {
        CardMapper mapper;
        Engine::Log::ScopedCapture capture;
        const Card card = mapper.Map(SampleRow());
        EXPECT_EQ(card.Id, 3);
        EXPECT_EQ(card.Name, "Imp");
        // Same names, other types: not copied.
        EXPECT_EQ(card.Level, 0);
        EXPECT_TRUE(card.Costs.empty());
        EXPECT_EQ(card.Title, "Imp #3");
        EXPECT_EQ(card.Strength, 20);
        EXPECT_EQ(card.Power, 8);
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"info: Could not map x => x.Level"});

        CardRow noBonus = SampleRow();
        noBonus.Bonus.reset();
        EXPECT_EQ(mapper.Map(noBonus).Strength, 0);
    }

    TEST(AutoMapperTest, MapsTheOtherDirectionWithItsOwnRules)
    {
        CardMapper mapper;
        Card card;
        card.Id = 9;
        card.Strength = 50;
        card.Power = 1;
        const CardRow row = mapper.Map(card);
        EXPECT_EQ(row.Id, 9);
        EXPECT_EQ(row.Power, 50);
    }

    TEST(AutoMapperTest, MapsListsRecordByRecord)
    {
        CardMapper mapper;
        CardRow second = SampleRow();
        second.Id = 4;
        const std::vector<Card> cards = mapper.Map(std::vector<CardRow>{SampleRow(), second});
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[1].Title, "Imp #4");
        EXPECT_TRUE(mapper.Map(std::vector<CardRow>{}).empty());
    }

    TEST(AutoMapperTest, ARuleWithoutReaderOrTargetStopsTheMapping)
    {
        class Incomplete : public BaseCollectionAutoMapper<CardRow, Card>
        {
        public:
            explicit Incomplete(bool withReader)
            {
                if (withReader)
                    FromMap().From(&CardRow::Id);
                else
                    FromMap().To(&Card::Id);
            }
        };
        const std::vector<std::pair<bool, std::string>> cases = {
            {true, "Please define to member mappping Card"},
            {false, "Please define from member mappping CardRow"},
        };
        for (const auto& [withReader, message] : cases)
        {
            Incomplete mapper(withReader);
            try
            {
                mapper.Map(SampleRow());
                FAIL() << "no error";
            }
            catch (const std::invalid_argument& e)
            {
                EXPECT_EQ(e.what(), message);
            }
        }
    }
} // namespace
