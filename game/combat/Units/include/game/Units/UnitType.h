#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardType.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    // The kind of a unit (melee, ranged, flying and so on): the card type of unit cards.
    // Two types are the same kind when their ids are equal, whichever asset they are.
    class UnitType : public Engine::DataAssetOf<UnitType, Korvel::Framework::MetaCards::GameCardType>
    {
    public:
        UnitType() = default;
        // A type made in code: its id, flags, label text and icon address.
        UnitType(std::string id, bool ranged, bool flying, const std::string& label, const std::string& icon);

        std::string m_ID;
        bool Ranged = false;
        bool Flying = false;

        const std::string& ID() const { return m_ID; }

        friend bool operator==(const UnitType& a, const UnitType& b) { return a.m_ID == b.m_ID; }
        size_t GetHashCode() const { return std::hash<std::string>{}(m_ID); }
    };

    // Equality of two references that may be none: the same record, or both present
    // with equal ids; none equals only none.
    inline bool Equals(const UnitType* a, const UnitType* b)
    {
        if (a == b)
            return true;
        if (a == nullptr || b == nullptr)
            return false;
        return *a == *b;
    }

    // The battle picture of a unit template.
    class UnitSkin
    {
    public:
        std::shared_ptr<Engine::Render::Sprite> UnitSprite;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitType>()
{
    using T = Scripts::Runtime::Units::UnitType;
    return Record<T>("UnitType")
        .Base<Korvel::Framework::MetaCards::GameCardType>()
        .Field("m_ID", &T::m_ID)
        .Field("Ranged", &T::Ranged)
        .Field("Flying", &T::Flying);
}
