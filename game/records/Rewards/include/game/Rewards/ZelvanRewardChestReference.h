#pragma once

#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestCatalogue.h"
#include "game/Rewards/ZelvanRewardChestPayload.h"
#include "game/Runtime/AssetReferenceWithPayload.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Rewards
{
    // A reference to a chest that answers its id, name, kind name and unlock time from the chest
    // catalogue without loading the chest: each value comes from the payload when the
    // catalogue has one, else from the chest (loaded now), else the default. References are
    // equal when their chest ids are, even when they name different assets.
    class ZelvanRewardChestReference
        : public Scripts::Runtime::AssetReferenceWithPayload<ZelvanRewardChest, ZelvanRewardChestPayload>
    {
        using Base = Scripts::Runtime::AssetReferenceWithPayload<ZelvanRewardChest, ZelvanRewardChestPayload>;

    public:
        using Base::Base;
        using TimeSpan = Korvel::Framework::Core::Serialization::SerializableTimeSpan;
        using ChestType = Korvel::Framework::MetaRewards::RewardChest::RewardChestType;

        bool TryGetPayload(const std::string& key, std::shared_ptr<ZelvanRewardChestPayload>& payload) const override
        {
            return ZelvanRewardChestCatalogue::TryGet(key, payload);
        }

        // -1 without payload and chest.
        int32_t Id() const
        {
            return GetValue([](const ZelvanRewardChestPayload& p) { return p.Id; },
                            [](const ZelvanRewardChest& c) { return c.Id(); }, int32_t{-1});
        }
        // The chest asset's name.
        std::string Name() const
        {
            return GetValue([](const ZelvanRewardChestPayload& p) { return p.Name; },
                            [](const ZelvanRewardChest& c) { return c.Name(); }, std::string());
        }
        // The name of the chest's kind asset; empty without a kind.
        std::string RewardTypeName() const
        {
            return GetValue([](const ZelvanRewardChestPayload& p) { return p.RewardTypeName; }, &TypeOf,
                            [](const ChestType& t) { return t.Name(); }, std::string());
        }
        TimeSpan UnlockTime() const
        {
            return GetValue([](const ZelvanRewardChestPayload& p) { return p.UnlockTime; }, &TypeOf,
                            [](const ChestType& t) { return t.UnlockTime; }, TimeSpan());
        }

        // False for null and for an object of another class; else the ids.
        bool Equals(const Engine::AssetRef* other) const
        {
            return other != nullptr && typeid(*other) == typeid(ZelvanRewardChestReference) &&
                   Equals(static_cast<const ZelvanRewardChestReference*>(other));
        }
        bool Equals(const ZelvanRewardChestReference* other) const { return other != nullptr && other->Id() == Id(); }
        // The == of references that may be none: two nones are equal, exactly one none is not.
        static bool Equals(const ZelvanRewardChestReference* left, const ZelvanRewardChestReference* right)
        {
            if (left == nullptr || right == nullptr)
                return left == right;
            return left->Id() == right->Id();
        }
        friend bool operator==(const ZelvanRewardChestReference& left, const ZelvanRewardChestReference& right)
        {
            return left.Id() == right.Id();
        }
        int32_t GetHashCode() const { return Id(); }

    private:
        static const ChestType* TypeOf(const ZelvanRewardChest& chest)
        {
            return chest.Chest != nullptr ? chest.Chest->Type.Get() : nullptr;
        }
    };
} // namespace Scripts::Runtime::Rewards
