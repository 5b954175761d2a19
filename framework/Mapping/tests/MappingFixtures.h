#pragma once

#include "framework/Mapping/BaseIndexMapper.h"
#include "framework/Mapping/Table.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Small records shaped like the designers' sheets: an offer with three reward items side
// by side in one row, and a chest whose loot spans several rows.
namespace MappingFixtures
{
    enum class Rarity
    {
        Common,
        Rare,
        Epic
    };

    struct Item
    {
        int32_t Id = 0;
        std::string Name;
        float Weight = 0.0f;
        Rarity Kind = Rarity::Common;
    };

    struct Offer
    {
        int32_t MapID = 0;
        Item FreeItem;
        std::shared_ptr<Item> PaidItem;
        std::vector<Item> Slots;
        std::optional<int32_t> Limit;
    };

    struct Chest
    {
        std::string Key;
        std::vector<Item> Loot;
        std::vector<Item> Extra;
        Item Best;
    };

} // namespace MappingFixtures

template <> constexpr auto Engine::Reflect::DescribeEnum<MappingFixtures::Rarity>()
{
    using MappingFixtures::Rarity;
    return Enum<Rarity>("Rarity")
        .Value("Common", Rarity::Common)
        .Value("Rare", Rarity::Rare)
        .Value("Epic", Rarity::Epic);
}

template <> constexpr auto Engine::Reflect::Describe<MappingFixtures::Item>()
{
    using MappingFixtures::Item;
    return Record<Item>("Item")
        .Field("Id", &Item::Id)
        .Field("Name", &Item::Name)
        .Field("Weight", &Item::Weight)
        .Field("Kind", &Item::Kind);
}

template <> constexpr auto Engine::Reflect::Describe<MappingFixtures::Offer>()
{
    using MappingFixtures::Offer;
    return Record<Offer>("Offer")
        .Field("MapID", &Offer::MapID)
        .Field("FreeItem", &Offer::FreeItem)
        .Field("PaidItem", &Offer::PaidItem)
        .Field("Slots", &Offer::Slots)
        .Field("Limit", &Offer::Limit);
}

template <> constexpr auto Engine::Reflect::Describe<MappingFixtures::Chest>()
{
    using MappingFixtures::Chest;
    return Record<Chest>("Chest")
        .Field("Key", &Chest::Key)
        .Field("Loot", &Chest::Loot)
        .Field("Extra", &Chest::Extra)
        .Field("Best", &Chest::Best);
}

namespace MappingFixtures
{
    using Korvel::Framework::Core::Mapping::Cell;
    using Korvel::Framework::Core::Mapping::Row;
    using Korvel::Framework::Core::Mapping::Table;

    // Reads an item from four columns starting at `first`.
    class ItemMapper : public Korvel::Framework::Core::Mapping::BaseIndexMapper<Item>
    {
    public:
        explicit ItemMapper(int rowSize, int first = 0) : BaseIndexMapper(rowSize)
        {
            Map(&Item::Id, first);
            Map(&Item::Name, first + 1);
            Map(&Item::Weight, first + 2);
            Map(&Item::Kind, first + 3)
                .FromConversion(
                    [](const std::string& cell)
                    { return cell == "Rare" ? Rarity::Rare : (cell == "Epic" ? Rarity::Epic : Rarity::Common); });
        }

        ItemMapper(Row headers, int first) : BaseIndexMapper(std::move(headers))
        {
            Map(&Item::Id, first);
            Map(&Item::Name, first + 1);
            Map(&Item::Weight, first + 2);
        }
    };

    class OtherItemMapper : public ItemMapper
    {
    public:
        using ItemMapper::ItemMapper;
    };

    inline Row MakeRow(std::initializer_list<Cell> cells)
    {
        return Row(cells);
    }
} // namespace MappingFixtures
