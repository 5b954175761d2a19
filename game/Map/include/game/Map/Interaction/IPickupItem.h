#pragma once

#include "engine/assets/AssetRef.h"
#include "framework/Currencies/GameCurrency.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map::Interaction
{
    // A kind of item picked up on the map; two kinds are the same when their pick-up ids are.
    class PickableItemType
    {
    public:
        virtual ~PickableItemType() = default;
        int32_t PickupId = 0;
        Engine::AssetRef Icon;

        friend bool operator==(const PickableItemType& a, const PickableItemType& b)
        {
            return a.PickupId == b.PickupId;
        }
    };

    // The kind of item that is an amount of a currency.
    class CurrencyPickableItemType : public PickableItemType
    {
    public:
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency;
    };

    // One picked-up item and how many of it.
    class IPickupItem
    {
    public:
        virtual ~IPickupItem() = default;
        virtual const PickableItemType* Type() const = 0;
        virtual int32_t Count() const = 0;
    };
} // namespace Scripts::Runtime::Map::Interaction
