#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    // The kind of a unit (melee, ranged, flying and so on): a card-type settings record.
    // Two types are the same kind when their ids are equal, whichever record they are.
    class UnitType
    {
    public:
        std::string m_ID;
        bool Ranged = false;
        bool Flying = false;
        // The card type's localisable label and the address of its icon sprite.
        std::string Label;
        std::string IconReference;

        const std::string& ID() const { return m_ID; }
        // The resolved text of the label.
        const std::string& Name() const { return Label; }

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
