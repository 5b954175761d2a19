#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"

#include <cstddef>
#include <cstdint>

namespace Korvel::Framework::MetaRewards
{
    // A reward category (gems, gold, unit cards...), a designer asset. Two assets with the
    // same name are the same reward type: types key dictionaries and are compared with ==.
    class RewardType : public Engine::DataAssetOf<RewardType>
    {
    public:
        RewardType() = default;
        explicit RewardType(std::string name) : DataAssetOf(std::move(name)) {}
        RewardType(const RewardType&) = default;

        Engine::AssetLink<Engine::SpriteAsset> Icon;

        // True for a reward type with the same asset name (ordinal); false for none and for
        // other objects.
        bool Equals(const Engine::Object* other) const;
        // The string hash of the asset name.
        int32_t GetHashCode() const;

        // The == of two types that may be none: the same object (two nones included) is equal,
        // exactly one none is not, otherwise the names decide.
        static bool Equals(const RewardType* left, const RewardType* right);
        friend bool operator==(const RewardType& left, const RewardType& right) { return Equals(&left, &right); }
    };

    // Reward types as keys of hashed containers, under the name rule.
    struct RewardTypeHash
    {
        size_t operator()(const RewardType* type) const
        {
            return type != nullptr ? static_cast<size_t>(static_cast<uint32_t>(type->GetHashCode())) : 0;
        }
    };
    struct RewardTypeEqual
    {
        bool operator()(const RewardType* left, const RewardType* right) const
        {
            return RewardType::Equals(left, right);
        }
    };
} // namespace Korvel::Framework::MetaRewards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::RewardType>()
{
    using T = Korvel::Framework::MetaRewards::RewardType;
    return Record<T>("RewardType").Field("Icon", &T::Icon);
}
