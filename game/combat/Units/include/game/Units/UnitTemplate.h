#pragma once

#include "game/Units/CombatTypes.h"
#include "game/Units/UnitStats.h"
#include "game/Units/UnitType.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Units
{
    class IUnitAttack;
    class IUnitDefense;
    class IUnitMovement;

    // A designer-authored unit template; the live game builds its templates from unit
    // cards instead, through the same contract.
    class UnitTemplate : public IUnitTemplate
    {
    public:
        explicit UnitTemplate(std::string name);

        // Designer fields.
        const Heroes::Fraction* Fraction = nullptr;
        int32_t Tier = 0;
        float Height = 250.0f;
        UnitStats Stats;
        Units::UnitSkin Skin;
        const Units::UnitType* Type = nullptr;
        // The behaviour assets the spawner copies for each unit.
        std::shared_ptr<IUnitAttack> Attack;
        std::shared_ptr<IUnitDefense> Defense;
        std::shared_ptr<IUnitMovement> Movement;

        // A 32-bit hash of the name, stable for the name.
        int Id() const override { return m_Id; }
        std::string Name() const override { return m_Name; }
        std::string Label() const override { return m_Name; }
        int UnitSize() const override { return 1; }
        int Rarity() const override { return Tier; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Units::UnitSkin* UnitSkin() const override { return &Skin; }
        const Units::UnitType* UnitType() const override { return Type; }
        const Heroes::Fraction* UnitFraction() const override { return Fraction; }
        float UnitHeight() const override { return Height; }
        const UnitStats& CurrentStats() const override { return Stats; }
        const UnitStats& GetUnitStats() const { return Stats; }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return 1; }
        // The same asset.
        bool Equals(const IUnitTemplate* other) const override { return other == this; }

        const std::shared_ptr<IUnitAttack>& UnitAttack() const { return Attack; }
        const std::shared_ptr<IUnitMovement>& UnitMovement() const { return Movement; }
        const std::shared_ptr<IUnitDefense>& UnitDefense() const { return Defense; }

    private:
        std::string m_Name;
        int32_t m_Id;
    };

    // The 32-bit FNV-1a hash of the text's bytes.
    int32_t StableNameHash(const std::string& text);
} // namespace Scripts::Runtime::Units
