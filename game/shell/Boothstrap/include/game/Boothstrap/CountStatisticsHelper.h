#pragma once

#include "game/Boothstrap/CountStatistic.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    template <typename T>
    concept IdCountRecord = std::derived_from<T, ICountStatistic> && std::default_initializable<T>;
    template <typename T>
    concept NamedCountRecord = std::derived_from<T, INamedCountStatistic> && std::default_initializable<T>;

    // The one place that counts into statistics lists: each list keeps at most one record per
    // key, in the order the keys were first counted; records are never removed or reordered.
    // Names compare case-sensitively.
    struct CountStatisticsHelper
    {
        // Adds `count` (may be negative) to the record with the id; a new record is filled by
        // `onInstaniated` (when given) before it joins the list.
        template <IdCountRecord T>
        static void Add(std::vector<T>& list, int32_t id, int32_t count,
                        const std::function<void(std::type_identity_t<T>&)>& onInstaniated = {})
        {
            for (auto& record : list)
                if (record.Id() == id)
                {
                    record.SetCounter(record.Counter() + count);
                    return;
                }
            T record;
            record.SetId(id);
            record.SetCounter(count);
            if (onInstaniated)
                onInstaniated(record);
            list.push_back(std::move(record));
        }

        template <NamedCountRecord T> static void Add(std::vector<T>& list, std::string_view name, int32_t count)
        {
            for (auto& record : list)
                if (record.Name() == name)
                {
                    record.SetCounter(record.Counter() + count);
                    return;
                }
            T record;
            record.SetName(std::string(name));
            record.SetCounter(count);
            list.push_back(std::move(record));
        }

        // Over every record whose id is among `ids` (a repeated id counts once).
        template <IdCountRecord T> static int32_t Sum(const std::vector<T>& list, const std::vector<int32_t>& ids)
        {
            int32_t sum = 0;
            for (const auto& record : list)
                if (std::find(ids.begin(), ids.end(), record.Id()) != ids.end())
                    sum += record.Counter();
            return sum;
        }

        // The counter of the id; 0 when it was never counted.
        template <IdCountRecord T> static int32_t Sum(const std::vector<T>& list, int32_t id)
        {
            for (const auto& record : list)
                if (record.Id() == id)
                    return record.Counter();
            return 0;
        }

        template <NamedCountRecord T>
        static int32_t Sum(const std::vector<T>& list, const std::vector<std::string>& names)
        {
            int32_t sum = 0;
            for (const auto& record : list)
                if (std::find(names.begin(), names.end(), record.Name()) != names.end())
                    sum += record.Counter();
            return sum;
        }

        template <NamedCountRecord T> static int32_t Sum(const std::vector<T>& list, std::string_view name)
        {
            for (const auto& record : list)
                if (record.Name() == name)
                    return record.Counter();
            return 0;
        }
    };
} // namespace Scripts::Runtime::Boothstrap
