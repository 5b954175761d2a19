#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/ICombatModification.h"
#include "game/Heroes/Fraction.h"
#include "game/Spells/ConditionType.h"
#include "game/Units/CombatTypes.h"
#include "game/Units/UnitType.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Presentation
{
    class CombatModificatorViewContext;
}

namespace Scripts::Runtime::Units
{
    // One designer condition on a battle unit (its faction, its type, its side...). A condition
    // that can also judge unit templates implements IUnitTemplateCondition or the combat core's
    // IPlayerUnitTemplateCondition besides.
    class UnitCondition
    {
    public:
        virtual ~UnitCondition() = default;
        virtual bool IsConditionMet(const IUnit* unit) const = 0;
        virtual std::string GetDescription() const = 0;
        // True when the condition names one particular unit (the caption is then singular).
        virtual bool SingleUnit() const { return false; }
    };

    // A condition on unit templates.
    class IUnitTemplateCondition
    {
    public:
        virtual ~IUnitTemplateCondition() = default;
        virtual bool IsConditionMet(const IUnitTemplate* unitTemplate) const = 0;
    };

    // A condition that shows itself in a modifier's view (a faction or unit-type icon).
    class IRenderableCondition
    {
    public:
        virtual ~IRenderableCondition() = default;
        virtual void FillViewContext(Presentation::CombatModificatorViewContext& context) = 0;
    };

    // Holds for the units of one side; on templates, for the side they are fielded by.
    class PlayerNumberCondition final : public UnitCondition, public HexCore::IPlayerUnitTemplateCondition
    {
    public:
        ENGINE_DECLARE_BASES(PlayerNumberCondition, UnitCondition);

        explicit PlayerNumberCondition(int playerNumber = 0) : PlayerNumber(playerNumber) {}

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) override;
        // "Player {0}" with the number.
        std::string GetDescription() const override;

        int PlayerNumber;
    };

    // Holds for the units of one faction; shows the faction's icon.
    class UnitFractionCondition final : public UnitCondition, public IUnitTemplateCondition, public IRenderableCondition
    {
    public:
        ENGINE_DECLARE_BASES(UnitFractionCondition, UnitCondition);

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        // The faction's name.
        std::string GetDescription() const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;

        // A designer file names the faction asset by address.
        Engine::AssetLink<Heroes::Fraction> Fraction;
    };

    // Holds for the units of one card rarity.
    class UnitRarityCondition final : public UnitCondition, public IUnitTemplateCondition
    {
    public:
        ENGINE_DECLARE_BASES(UnitRarityCondition, UnitCondition);

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        // The rarity's name.
        std::string GetDescription() const override;

        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
    };

    // Holds for the units of one size in cells.
    class UnitSizeCondition final : public UnitCondition, public IUnitTemplateCondition
    {
    public:
        ENGINE_DECLARE_BASES(UnitSizeCondition, UnitCondition);

        explicit UnitSizeCondition(int unitSize = 1) : UnitSize(unitSize) {}

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        // "Small" below 2 cells, else "Large Units".
        std::string GetDescription() const override;

        int UnitSize;
    };

    // Holds for the units of one type; shows the type's icon.
    class UnitTypeCondition final : public UnitCondition, public IUnitTemplateCondition, public IRenderableCondition
    {
    public:
        ENGINE_DECLARE_BASES(UnitTypeCondition, UnitCondition);

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override;
        // The type's name.
        std::string GetDescription() const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;

        Engine::AssetLink<Units::UnitType> UnitType;
    };

    // A list of unit conditions: with ConditionType 0 every one must hold, with any other value
    // one is enough.
    class UnitConditions
    {
    public:
        using ConditionList = std::vector<std::shared_ptr<UnitCondition>>;

        // Asked in list order; the walk stops at the first answer that decides. An empty list
        // holds under And and fails otherwise.
        bool IsConditionMet(const IUnit* unit) const;
        // Each condition answers with its template test when that holds, else with its
        // player-number test, else no.
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const;
        // The condition texts joined by the join word, then "Unit" for one single-unit condition
        // and "Units" otherwise; without conditions, all units.
        std::string GetDescription() const;
        static std::string GetTranslation(Heroes::ConditionType type);

        // The same mode, as many conditions, and each of these among the other's (in any order).
        bool Equals(const UnitConditions& other) const;
        friend bool operator==(const UnitConditions& a, const UnitConditions& b) { return a.Equals(b); }
        // The identity of the list object with the mode (equal lists may hash apart).
        size_t GetHashCode() const;

        Heroes::ConditionType ConditionType = Heroes::ConditionType::And;
        ConditionList Conditions;
        std::string m_LocalizedJoin;
    };

    // A designer rule on unit templates that is shown among a battle's modifiers (a drawback).
    // The side a template is fielded by does not matter.
    class UnitTemplateConstrain : public HexCore::ICombatModification,
                                  public IUnitTemplateCondition,
                                  public HexCore::IPlayerUnitTemplateCondition
    {
    public:
        bool Bonus() const override { return false; }
        bool IsConditionMet(const IUnitTemplate* unitTemplate) const override = 0;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int) override { return IsConditionMet(unitTemplate); }
        void FillViewContext(Presentation::CombatModificatorViewContext&) override {}
    };
} // namespace Scripts::Runtime::Units

// The conditions in designer files: a list object, each condition an object naming its class in
// "$type"; the faction, rarity and unit type are asset addresses.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::PlayerNumberCondition>()
{
    using T = Scripts::Runtime::Units::PlayerNumberCondition;
    return Record<T>("PlayerNumberCondition").Field("PlayerNumber", &T::PlayerNumber);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitFractionCondition>()
{
    using T = Scripts::Runtime::Units::UnitFractionCondition;
    return Record<T>("UnitFractionCondition").Field("Fraction", &T::Fraction);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitRarityCondition>()
{
    using T = Scripts::Runtime::Units::UnitRarityCondition;
    return Record<T>("UnitRarityCondition").Field("Rarity", &T::Rarity);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitSizeCondition>()
{
    using T = Scripts::Runtime::Units::UnitSizeCondition;
    return Record<T>("UnitSizeCondition").Field("UnitSize", &T::UnitSize);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitTypeCondition>()
{
    using T = Scripts::Runtime::Units::UnitTypeCondition;
    return Record<T>("UnitTypeCondition").Field("UnitType", &T::UnitType);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitConditions>()
{
    using T = Scripts::Runtime::Units::UnitConditions;
    return Record<T>("UnitConditions")
        .Field("ConditionType", &T::ConditionType)
        .Field("Conditions", &T::Conditions)
        .Field("m_LocalizedJoin", &T::m_LocalizedJoin);
}
