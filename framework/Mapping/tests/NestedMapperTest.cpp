#include "MappingFixtures.h"

#include "framework/Mapping/BaseIndexMapper.h"
#include "framework/Mapping/PropertyMappingException.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace MappingFixtures;
using Korvel::Framework::Core::Mapping::BaseIndexMapper;

namespace
{
    struct Unit
    {
        virtual ~Unit() = default;
        int32_t Id = 0;
    };

    struct Hero : Unit
    {
        ENGINE_DECLARE_BASES(Hero, Unit);
        Item Weapon;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Unit>()
{
    return Record<Unit>("Unit").Field("Id", &Unit::Id);
}

template <> constexpr auto Engine::Reflect::Describe<Hero>()
{
    return Record<Hero>("Hero").Base<Unit>().Field("Weapon", &Hero::Weapon);
}

namespace
{
    // One offer per row: the map in column 0, then two items of four columns each.
    class OfferMapper : public BaseIndexMapper<Offer>
    {
    public:
        OfferMapper() : BaseIndexMapper(9)
        {
            Map(&Offer::MapID, 0);
            AddSubMapper(&Offer::FreeItem, std::make_shared<ItemMapper>(9, 1));
            AddSubMapper(&Offer::PaidItem, std::make_shared<ItemMapper>(9, 5));
        }
    };

    const Row OfferRow = {"7", "1", "Axe", "2.5", "Rare", "2", "Bow", "1", "Epic"};

    TEST(NestedMapperTest, ReadsSeveralRecordsSideBySideFromOneRow)
    {
        OfferMapper mapper;
        const Offer offer = mapper.Map(OfferRow);
        EXPECT_EQ(offer.MapID, 7);
        EXPECT_EQ(offer.FreeItem.Name, "Axe");
        EXPECT_EQ(offer.FreeItem.Kind, Rarity::Rare);
        ASSERT_NE(offer.PaidItem, nullptr);
        EXPECT_EQ(offer.PaidItem->Id, 2);
        EXPECT_FLOAT_EQ(offer.PaidItem->Weight, 1.0f);

        EXPECT_EQ(mapper.Map(offer), OfferRow);

        Offer withoutPaid = offer;
        withoutPaid.PaidItem = nullptr;
        const Row row = mapper.Map(withoutPaid);
        EXPECT_EQ(Row(row.begin() + 5, row.end()), Row(4, Cell("")));
    }

    TEST(NestedMapperTest, PutsARecordAtItsPositionInACollection)
    {
        class SlotMapper : public BaseIndexMapper<Offer>
        {
        public:
            SlotMapper() : BaseIndexMapper(9)
            {
                AddSubMapper(&Offer::Slots, std::make_shared<ItemMapper>(9, 1)).AsIndex(2);
            }
        };
        SlotMapper mapper;
        const Offer offer = mapper.Map(OfferRow);
        ASSERT_EQ(offer.Slots.size(), 3u);
        EXPECT_EQ(offer.Slots[0].Name, "");
        EXPECT_EQ(offer.Slots[2].Name, "Axe");
        const Row written = mapper.Map(offer);
        EXPECT_EQ(Row(written.begin() + 1, written.begin() + 3), (Row{"1", "Axe"}));

        Offer shortSlots;
        shortSlots.Slots = {Item{9, "Short", 0.0f, Rarity::Common}};
        EXPECT_EQ(mapper.Map(shortSlots), Row(9, Cell("")));
    }

    TEST(NestedMapperTest, AppendsToACollectionWithoutPosition)
    {
        class SlotMapper : public BaseIndexMapper<Offer>
        {
        public:
            SlotMapper() : BaseIndexMapper(9)
            {
                AddSubMapper(&Offer::Slots, std::make_shared<ItemMapper>(9, 1));
                AddSubMapper(&Offer::Slots, std::make_shared<ItemMapper>(9, 5));
            }
        };
        SlotMapper mapper;
        Offer offer;
        offer.Slots = {Item{0, "Old", 0.0f, Rarity::Common}};
        mapper.Map(OfferRow, offer);
        ASSERT_EQ(offer.Slots.size(), 3u);
        EXPECT_EQ(offer.Slots[1].Name, "Axe");
        EXPECT_EQ(offer.Slots[2].Name, "Bow");
    }

    TEST(NestedMapperTest, CustomSetterReceivesTheCurrentAndTheMappedValue)
    {
        class CustomMapper : public BaseIndexMapper<Offer>
        {
        public:
            CustomMapper() : BaseIndexMapper(9)
            {
                AddSubMapper(&Offer::PaidItem, std::make_shared<ItemMapper>(9, 5))
                    .CustomSet([](std::shared_ptr<Item>& current, const Item& mapped)
                               { current->Name += mapped.Name; });
                AddSubMapper(&Offer::Slots, std::make_shared<ItemMapper>(9, 1))
                    .CustomSet([](std::vector<Item>& current, const Item& mapped)
                               { current.insert(current.begin(), mapped); });
            }
        };
        CustomMapper mapper;

        Offer present;
        present.PaidItem = std::make_shared<Item>(Item{40, "Old", 3.0f, Rarity::Common});
        present.Slots = {Item{0, "Kept", 0.0f, Rarity::Common}};
        mapper.Map(OfferRow, present);
        EXPECT_EQ(present.PaidItem->Name, "OldBow");
        EXPECT_EQ(present.PaidItem->Id, 40);
        ASSERT_EQ(present.Slots.size(), 2u);
        EXPECT_EQ(present.Slots[0].Name, "Axe");

        // An empty member is written the ordinary way.
        Offer absent;
        mapper.Map(OfferRow, absent);
        ASSERT_NE(absent.PaidItem, nullptr);
        EXPECT_EQ(absent.PaidItem->Name, "Bow");
        EXPECT_EQ(absent.PaidItem->Id, 2);
    }

    // A chest starts at a row with a key in column 0; its loot follows, one item a row.
    std::string ChestKey(const Row& row)
    {
        return row.empty() || !row[0] ? std::string() : *row[0];
    }

    class ChestMapper : public BaseIndexMapper<Chest>
    {
    public:
        ChestMapper() : BaseIndexMapper(9)
        {
            Map(&Chest::Key, 0);
            AddSubMapper(&Chest::Loot, std::make_shared<ItemMapper>(9, 1), &ChestKey);
            AddSubMapper(&Chest::Best, std::make_shared<ItemMapper>(9, 1), &ChestKey);
            AddSubMapper(&Chest::Extra, std::make_shared<OtherItemMapper>(9, 5), &ChestKey);
        }

        using BaseIndexMapper::RemoveMapper;
    };

    Row LootRow(const char* key, const char* name, const char* extra = "")
    {
        return {key, "1", name, "1", "Common", "", extra, "", ""};
    }

    TEST(NestedMapperTest, ReadsOneRecordPerGroupOfRows)
    {
        ChestMapper mapper;
        const Table rows = {LootRow("A", "a1"), LootRow("", "a2"), LootRow("", "a3"), LootRow("B", "b1"),
                            LootRow("", "b2")};
        const std::vector<Chest> chests = mapper.Map(rows);
        ASSERT_EQ(chests.size(), 2u);
        EXPECT_EQ(chests[0].Key, "A");
        ASSERT_EQ(chests[0].Loot.size(), 3u);
        EXPECT_EQ(chests[0].Loot[2].Name, "a3");
        ASSERT_EQ(chests[1].Loot.size(), 2u);
        EXPECT_EQ(chests[1].Loot[1].Name, "b2");
        // A member that is not a collection keeps the first record of its group.
        EXPECT_EQ(chests[1].Best.Name, "b1");

        const Table repeated = {LootRow("A", "x"), LootRow("A", "y")};
        const std::vector<Chest> two = mapper.Map(repeated);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_EQ(two[1].Loot.size(), 1u);
    }

    TEST(NestedMapperTest, RowsBeforeTheFirstKeyRowFailTheImport)
    {
        ChestMapper mapper;
        Engine::Log::ScopedCapture capture;
        EXPECT_THROW(mapper.Map(Table{LootRow("", "stray"), LootRow("A", "a1")}), std::invalid_argument);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("Failed to map row 3 for ")) << capture.Lines()[0];
    }

    TEST(NestedMapperTest, MergesTheRowsOfAGroupSideBySide)
    {
        class ExportMapper : public BaseIndexMapper<Chest>
        {
        public:
            ExportMapper() : BaseIndexMapper(9)
            {
                Map(&Chest::Key, 0);
                AddSubMapper(&Chest::Loot, std::make_shared<ItemMapper>(9, 1), &ChestKey);
                AddSubMapper(&Chest::Extra, std::make_shared<OtherItemMapper>(9, 5), &ChestKey);
            }

            using BaseIndexMapper::RemoveMapper;
        };
        ExportMapper mapper;
        Chest chest;
        chest.Key = "A";
        chest.Loot = {Item{1, "l1", 0.0f, Rarity::Common}, Item{2, "l2", 0.0f, Rarity::Common}};
        chest.Extra = {Item{3, "e1", 0.0f, Rarity::Common}, Item{4, "e2", 0.0f, Rarity::Common},
                       Item{5, "e3", 0.0f, Rarity::Common}};
        Chest empty;
        empty.Key = "B";

        const Table table = mapper.Map(std::vector<Chest>{chest, empty});
        const Table expected = {
            {"A", "1", "l1", "0", "Common", "3", "e1", "0", "Common"},
            {"A", "2", "l2", "0", "Common", "4", "e2", "0", "Common"},
            {"A", "", "", "", "", "5", "e3", "0", "Common"},
        };
        EXPECT_EQ(table, expected);

        mapper.RemoveMapper<OtherItemMapper>();
        EXPECT_EQ(mapper.Map(std::vector<Chest>{chest}).size(), 2u);
        // Removing by a base type removes what derives from it too.
        mapper.RemoveMapper<ItemMapper>();
        EXPECT_TRUE(mapper.Map(std::vector<Chest>{chest}).empty());
    }

    TEST(NestedMapperTest, EmptiedGroupsStillReadOnlyKeyRowsAsRecords)
    {
        ChestMapper mapper;
        mapper.RemoveMapper<ItemMapper>();
        const std::vector<Chest> chests = mapper.Map(Table{LootRow("A", "a1"), LootRow("", "a2"), LootRow("B", "b1")});
        ASSERT_EQ(chests.size(), 2u);
        EXPECT_TRUE(chests[0].Loot.empty());
        EXPECT_EQ(chests[1].Key, "B");
    }

    TEST(NestedMapperTest, AMemberOfADerivedRecordIsReachedOnlyThroughSuchRecords)
    {
        class UnitMapper : public BaseIndexMapper<Unit>
        {
        public:
            UnitMapper() : BaseIndexMapper(5)
            {
                Map(&Unit::Id, 0);
                AddSubMapper(&Hero::Weapon, std::make_shared<ItemMapper>(5, 1));
            }
        };
        UnitMapper mapper;
        Hero hero;
        hero.Id = 3;
        hero.Weapon = Item{8, "Spear", 2.0f, Rarity::Epic};
        Row row = mapper.CreateInstance(static_cast<const Unit&>(hero));
        mapper.Map(static_cast<const Unit&>(hero), row);
        EXPECT_EQ(row, (Row{"3", "8", "Spear", "2", "Epic"}));

        EXPECT_THROW(mapper.Map(Unit{}), std::invalid_argument);
        // A row makes a plain Unit, which has no Weapon to fill.
        EXPECT_THROW(mapper.Map(row), Korvel::Framework::Core::Helpers::PropertyMappingException);
    }

    TEST(NestedMapperTest, ConvertsBetweenTheNestedRecordAndTheMember)
    {
        class IdMapper : public BaseIndexMapper<Offer>
        {
        public:
            IdMapper() : BaseIndexMapper(9)
            {
                AddSubMapper(&Offer::MapID, std::make_shared<ItemMapper>(9, 1))
                    .FromConversion([](const Item& item) { return item.Id * 100; })
                    .ToConversion(
                        [](const int32_t& id) {
                            return Item{id / 100, "From map", 0.5f, Rarity::Epic};
                        });
            }
        };
        IdMapper mapper;
        const Offer offer = mapper.Map(OfferRow);
        EXPECT_EQ(offer.MapID, 100);
        const Row row = mapper.Map(offer);
        EXPECT_EQ(Row(row.begin(), row.begin() + 5), (Row{"", "1", "From map", "0.5", "Epic"}));
    }

    TEST(NestedMapperTest, ProcessGroupFillsMembersFromTheWholeGroup)
    {
        ChestMapper chests;
        ItemMapper items(9, 1);
        using Grouped = ChestMapper::GroupedMapper;
        const std::vector<Grouped> mappers = {
            Grouped(&Chest::Loot, &items, &ChestKey),
            Grouped(&Chest::Best, &items, &ChestKey),
        };
        Chest chest;
        chests.ProcessGroup(mappers, Table{LootRow("A", "first"), LootRow("", "second")}, chest);
        ASSERT_EQ(chest.Loot.size(), 2u);
        EXPECT_EQ(chest.Loot[1].Name, "second");
        EXPECT_EQ(chest.Best.Name, "first");
    }
} // namespace
