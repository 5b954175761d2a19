#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Localization/TextReference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Korvel::Framework::MetaRewards::RewardChest
{
    // A kind of chest, a designer asset. Kinds are the same kind when their asset names and
    // their Values are; the hash reads the name only, so kinds differing in Value collide.
    // Objects of different classes are never the same kind.
    class RewardChestType : public Engine::DataAssetOf<RewardChestType>
    {
    public:
        int32_t Value = 0;
        Korvel::Framework::Core::Localization::TextReference _name;
        // The closed chest.
        Engine::AssetLink<Engine::SpriteAsset> Icon;
        Engine::AssetLink<Engine::SpriteAsset> OpenedGraphic;
        // How long the chest takes to unlock in a chest slot.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan UnlockTime;

        // The localised name shown to the player (the asset's own name is Name()).
        std::string DisplayName() const { return _name.Value(); }

        // False for null and for an object of another class; else names and Values.
        bool Equals(const Engine::Object* other) const
        {
            if (other == nullptr)
                return false;
            if (other == this)
                return true;
            if (typeid(*other) != typeid(*this))
                return false;
            return Equals(static_cast<const RewardChestType&>(*other));
        }
        bool Equals(const RewardChestType& other) const { return Name() == other.Name() && Value == other.Value; }
        // 397 × the name's hash, wrapping.
        int32_t GetHashCode() const
        {
            const auto hash = static_cast<uint32_t>(Core::Helpers::StringHelper::GetDeterministicHashCode(Name()));
            return static_cast<int32_t>(hash * 397u);
        }

        // The == of kinds that may be none: two nones are equal, exactly one none is not.
        static bool Equals(const RewardChestType* left, const RewardChestType* right)
        {
            if (left == nullptr || right == nullptr)
                return left == right;
            return left->Equals(static_cast<const Engine::Object*>(right));
        }
    };

    // Chest kinds as keys of hashed containers, under the rule above.
    struct RewardChestTypeHash
    {
        size_t operator()(const RewardChestType* type) const
        {
            return type != nullptr ? static_cast<size_t>(static_cast<uint32_t>(type->GetHashCode())) : 0;
        }
    };
    struct RewardChestTypeEqual
    {
        bool operator()(const RewardChestType* left, const RewardChestType* right) const
        {
            return RewardChestType::Equals(left, right);
        }
    };
} // namespace Korvel::Framework::MetaRewards::RewardChest

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>()
{
    using T = Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    return Record<T>("RewardChestType")
        .Field("Value", &T::Value)
        .Field("_name", &T::_name)
        .Field("Icon", &T::Icon)
        .Field("OpenedGraphic", &T::OpenedGraphic)
        .Field("UnlockTime", &T::UnlockTime);
}
