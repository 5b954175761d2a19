/*
 * Turns a table of merchant rows into merchant settings, each with a free, a paid and an ad offer.
 * MerchantMapper ties sheet columns to fields by position and hands each offer to a
 * MerchantItemMapper with its own column set. Import runs the mapper and then fills in the index
 * and price type, which come from the offer's place and not from the sheet.
 */
#include "game/Map/MerchantImporter.h"

#include "framework/Mapping/BaseIndexMapper.h"

#include <memory>

namespace Scripts::Runtime::Map
{
    namespace
    {
        using Korvel::Framework::Core::Mapping::BaseIndexMapper;
        using Korvel::Framework::Core::Mapping::Row;

        // The columns of one offer, where the sheet has them (-1: the sheet has no column).
        struct ItemColumns
        {
            // The reward columns have no default and must be given; ItemColumns{2, 3, 4} sets just
            // these and leaves both price columns at -1.
            int RewardType;
            int RewardId;
            int RewardAmount;
            int PriceCurrencyId = -1;
            int PriceAmount = -1;
        };

        class MerchantItemMapper : public BaseIndexMapper<MerchantItemSettings>
        {
        public:
            MerchantItemMapper(Row headers, const ItemColumns& columns) : BaseIndexMapper(std::move(headers))
            {
                // The cell text goes through GetRewardType, so an unknown name becomes a value and
                // does not fail the row.
                Map(&MerchantItemSettings::RewardType, columns.RewardType)
                    .FromConversion([](const std::string& cell) { return MerchantImporter::GetRewardType(cell); });
                Map(&MerchantItemSettings::RewardId, columns.RewardId);
                Map(&MerchantItemSettings::RewardAmount, columns.RewardAmount);
                // Without a column the field is not mapped at all and keeps the default of
                // MerchantItemSettings.
                if (columns.PriceCurrencyId >= 0)
                    Map(&MerchantItemSettings::PriceCurrencyId, columns.PriceCurrencyId);
                if (columns.PriceAmount >= 0)
                    Map(&MerchantItemSettings::PriceAmount, columns.PriceAmount);
            }
        };

        class MerchantMapper : public BaseIndexMapper<MapMerchantSettings>
        {
        public:
            explicit MerchantMapper(const Row& headers) : BaseIndexMapper(headers)
            {
                // Columns are found by index, not by header text, so moving a column in the sheet
                // means changing these numbers.
                Map(&MapMerchantSettings::MapID, 1);
                AddSubMapper(&MapMerchantSettings::FreeItem,
                             std::make_shared<MerchantItemMapper>(headers, ItemColumns{2, 3, 4}));
                AddSubMapper(&MapMerchantSettings::PaidItem,
                             std::make_shared<MerchantItemMapper>(headers, ItemColumns{5, 6, 7, 8, 9}));
                AddSubMapper(&MapMerchantSettings::AdItem,
                             std::make_shared<MerchantItemMapper>(headers, ItemColumns{10, 11, 12}));
            }
        };

        void Fix(MerchantItemSettings& item, int32_t index, MapMerchantItemPriceType priceType)
        {
            item.MerchantItemIndex = index;
            item.PriceType = priceType;
        }
    } // namespace

    std::vector<MapMerchantSettings> MerchantImporter::Import(const Korvel::Framework::Core::Mapping::Table& rows)
    {
        // The headers are read from the first row, and calling front() on an empty table would be
        // undefined.
        if (rows.empty())
            return {};
        MerchantMapper mapper(rows.front());
        std::vector<MapMerchantSettings> merchants = mapper.Map(rows);
        for (auto& merchant : merchants)
        {
            // These indices follow the order free, paid, ad and are the same for each merchant.
            Fix(merchant.FreeItem, 0, MapMerchantItemPriceType::Free);
            Fix(merchant.PaidItem, 1, MapMerchantItemPriceType::Paid);
            Fix(merchant.AdItem, 2, MapMerchantItemPriceType::Ad);
        }
        return merchants;
    }

    MapMerchantItemRewardType MerchantImporter::GetRewardType(const std::string& cell)
    {
        // A cell that names no enum value, such as a misspelt one, is imported as Resource without
        // an error.
        return Engine::Reflect::TryParseEnum<MapMerchantItemRewardType>(cell).value_or(
            MapMerchantItemRewardType::Resource);
    }
} // namespace Scripts::Runtime::Map
