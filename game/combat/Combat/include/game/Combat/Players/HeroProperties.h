#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text
{
    class Culture;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    enum class HeroPropertyType : int32_t
    {
        Morale = 0,
        CriticalChange = 1,
        CriticalDamageModifier = 2,
        MaxMana = 3,
        AttackBonus = 4,
        DefenseBonus = 5,
    };

    // One contribution to a hero property; the hero's value of a type is the sum of them.
    class HeroProperty
    {
    public:
        explicit HeroProperty(HeroPropertyType type) : m_Type(type) {}
        virtual ~HeroProperty() = default;

        HeroPropertyType Type() const { return m_Type; }
        virtual float Value() const = 0;
        // Converting a property to a whole number truncates toward zero.
        int32_t IntValue() const;
        // The value's text in the invariant culture (shortest float text).
        std::string ToString() const;
        // A numeric format ("N0", "F1") in the invariant culture.
        std::string ToString(std::string_view format) const;
        std::string ToString(const Engine::Text::Culture& culture) const;

    private:
        HeroPropertyType m_Type;
    };

    class StaticValueHeroProperty final : public HeroProperty
    {
    public:
        StaticValueHeroProperty(HeroPropertyType type, float value) : HeroProperty(type), m_Value(value) {}
        float Value() const override { return m_Value; }

    private:
        float m_Value;
    };

    // Recomputed from the hero at every read.
    class DynamicHeroProperty final : public HeroProperty
    {
    public:
        using Getter = std::function<float(const IPlayerHero&)>;

        DynamicHeroProperty(HeroPropertyType type, const IPlayerHero* hero, Getter getter)
            : HeroProperty(type), m_Hero(hero), m_Getter(std::move(getter))
        {
        }
        float Value() const override { return m_Hero != nullptr && m_Getter ? m_Getter(*m_Hero) : 0.0f; }
        // Reads another hero from now on (a battle copy takes over its card's properties).
        void SetHero(const IPlayerHero* hero) { m_Hero = hero; }

    private:
        const IPlayerHero* m_Hero;
        Getter m_Getter;
    };

    // One list of properties per type.
    class HeroProperties
    {
    public:
        void Add(std::shared_ptr<HeroProperty> property);
        // Takes that very property out of its type's list; nothing when it is not there.
        void Remove(const HeroProperty* property);
        // The sum of the values of that type's properties (0 when there are none).
        StaticValueHeroProperty operator[](HeroPropertyType type) const;
        StaticValueHeroProperty GetValue(HeroPropertyType type) const { return (*this)[type]; }
        const std::vector<std::shared_ptr<HeroProperty>>& Of(HeroPropertyType type) const;

    private:
        static constexpr size_t TypeCount = 6;
        std::array<std::vector<std::shared_ptr<HeroProperty>>, TypeCount> m_Lists;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
