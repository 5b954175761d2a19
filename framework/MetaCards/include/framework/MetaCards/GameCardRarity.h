#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvel::Framework::MetaCards
{
    // A card rarity, a designer asset. Its Value is its rank: rarities are the same rarity when
    // their values are equal, and ordering, the shown level and the upgrade tables use it.
    class GameCardRarity : public Engine::DataAssetOf<GameCardRarity>
    {
    public:
        Core::Localization::TextReference Label;
        int32_t Value = 0;
        Engine::Color Color;

        // The label's text.
        std::string DisplayName() const { return Label.Value(); }

        bool Equals(const GameCardRarity* other) const
        {
            return other == this || (other != nullptr && other->Value == Value);
        }
        // As above for an object that is exactly a rarity; false for anything else.
        bool Equals(const Engine::Object* other) const;
        size_t GetHashCode() const { return std::hash<int32_t>{}(Value); }

        // The == of two rarities that may be none: two nones are equal, one none is not.
        static bool Equals(const GameCardRarity* left, const GameCardRarity* right)
        {
            return left == nullptr ? right == nullptr : left->Equals(right);
        }
        friend bool operator==(const GameCardRarity& left, const GameCardRarity& right) { return left.Equals(&right); }
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::GameCardRarity>()
{
    using T = Korvel::Framework::MetaCards::GameCardRarity;
    return Record<T>("GameCardRarity").Field("Label", &T::Label).Field("Value", &T::Value).Field("Color", &T::Color);
}
