/*
 * Offers a minimal creature template for tests that need little more than a rarity and a health
 * value. Both are set at construction, and the remaining answers are constants or null.
 */
#pragma once

#include "game/Combat/IUnitTemplate.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <string>

namespace Scripts::Testing
{
    // A creature kind that is only a rarity and stats: no art, kind or faction.
    class UnitTemplateStub final : public External_Assets::HexCombat::Scripts::Core::IUnitTemplate
    {
    public:
        // Health is the one stat written here; the others keep the values UnitStats gives itself.
        explicit UnitTemplateStub(int rarity = 1, float health = 1) : m_Rarity(rarity) { m_Stats.Health = health; }

        int Id() const override { return 1; }
        std::string Name() const override { return "Unit"; }
        std::string Label() const override { return "Unit"; }
        int UnitSize() const override { return 1; }
        int Rarity() const override { return m_Rarity; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitType* UnitType() const override { return nullptr; }
        const Scripts::Runtime::Heroes::Fraction* UnitFraction() const override { return nullptr; }
        float UnitHeight() const override { return 1; }
        // Refers to the template's own member, so the reference is good for as long as the
        // template lives.
        const Scripts::Runtime::Units::UnitStats& CurrentStats() const override { return m_Stats; }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return 1; }
        // Compares addresses, because all stubs share the same id and name. Two stubs built with
        // equal arguments are not equal, and null never matches.
        bool Equals(const IUnitTemplate* other) const override { return other == this; }

    private:
        int m_Rarity;
        Scripts::Runtime::Units::UnitStats m_Stats;
    };
} // namespace Scripts::Testing
