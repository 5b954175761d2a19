/*
 * Defines the in-memory form of single rows from the card sheets and, for each row type, a
 * Describe specialization that ties column names to members. Rows are plain data with default
 * values: rarities, types and ability names stay text, and nothing is converted or range-checked
 * here. Row types that implement IIdentificable keep their number in m_Id, because Id is already
 * the accessor's name, yet publish it under the column name Id. A new column needs both a member
 * and a Field entry, or the description does not include it.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstdint>
#include <string>

// Rows of the designers' card sheets, one member per column (the header is the member name).
namespace Scripts::Runtime::Settings
{
    struct CsvAbilityInterpretation : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
        int32_t Id() const override { return m_Id; }
        // Overwrites the same m_Id that the Id column is bound to, so a later call replaces the
        // number read from the sheet.
        void SetId(int32_t id) override { m_Id = id; }
        std::string SOIdentificator;
        std::string Name;
        // This text column is keyed Description here but Decsription in the other card rows, so
        // code handling both cannot share one key.
        std::string Description;
        std::string Icon;
        std::string Type;

        // The sheet's "Id" column.
        int32_t m_Id = 0;
    };

    // Unlike the other rows it has no base and no virtual methods, so Id can be a plain field that
    // is bound directly; in exchange it cannot be passed where an IIdentificable is expected.
    struct CsvCardRepresenation
    {
        int32_t Id = 0;
        std::string Name;
        std::string Decsription;
        std::string Rarity;
        std::string Icon;
        std::string Type;
    };

    struct CsvSpellCardRepresentation : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        std::string SOIdentificator;
        std::string Name;
        std::string Rarity;
        std::string Icon;
        std::string Decsription;
        std::string Type;
        int32_t Level = 0;
        float Value = 0.0f;
        // The two ends are stored independently and the row does not order them: a sheet row with
        // 5 and 3 is held as DurationMin 5 and DurationMax 3.
        int32_t DurationMin = 0;
        int32_t DurationMax = 0;
        int32_t ManaCost = 0;

        // The sheet's "Id" column.
        int32_t m_Id = 0;
    };

    struct CsvUnitCardRepresentation : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        std::string SOIdentificator;
        std::string Name;
        std::string Rarity;
        std::string Icon;
        std::string Type;
        std::string Decsription;
        std::string Fraction;
        int32_t Level = 0;
        float Health = 0.0f;
        int32_t Movement = 0;
        float Attack = 0.0f;
        float Defense = 0.0f;
        float MinDamage = 0.0f;
        float MaxDamage = 0.0f;
        int32_t AttackRange = 0;
        int32_t ActionPoints = 0;
        int32_t DefensePoints = 0;
        float PowerModificator = 0.0f;
        // Six ability slots are flattened into numbered triples of name, chance and value, since a
        // row has one member per column and no list. The digit ties a triple together: Ability2
        // goes with AbilityChance2 and AbilityValue2. A seventh slot would take three members and
        // three Field entries.
        std::string Ability1;
        float AbilityChance1 = 0.0f;
        float AbilityValue1 = 0.0f;
        std::string Ability2;
        float AbilityChance2 = 0.0f;
        float AbilityValue2 = 0.0f;
        std::string Ability3;
        float AbilityChance3 = 0.0f;
        float AbilityValue3 = 0.0f;
        std::string Ability4;
        float AbilityChance4 = 0.0f;
        float AbilityValue4 = 0.0f;
        std::string Ability5;
        float AbilityChance5 = 0.0f;
        float AbilityValue5 = 0.0f;
        std::string Ability6;
        float AbilityChance6 = 0.0f;
        float AbilityValue6 = 0.0f;

        // The sheet's "Id" column.
        int32_t m_Id = 0;
    };
} // namespace Scripts::Runtime::Settings

// Stands outside the Scripts namespace because an explicit specialization must be declared in a
// scope that encloses its template; Record needs no qualifier, since names in the body are looked
// up in Engine::Reflect.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvAbilityInterpretation>()
{
    using T = Scripts::Runtime::Settings::CsvAbilityInterpretation;
    // Id binds to m_Id, as &T::Id would name the accessor method and not the data. m_Id must stay
    // public, for this function is neither a member nor a friend of the row.
    return Record<T>("CsvAbilityInterpretation")
        .Field("Id", &T::m_Id)
        .Field("SOIdentificator", &T::SOIdentificator)
        .Field("Name", &T::Name)
        .Field("Description", &T::Description)
        .Field("Icon", &T::Icon)
        .Field("Type", &T::Type);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvCardRepresenation>()
{
    using T = Scripts::Runtime::Settings::CsvCardRepresenation;
    return Record<T>("CsvCardRepresenation")
        .Field("Id", &T::Id)
        .Field("Name", &T::Name)
        .Field("Decsription", &T::Decsription)
        .Field("Rarity", &T::Rarity)
        .Field("Icon", &T::Icon)
        .Field("Type", &T::Type);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvSpellCardRepresentation>()
{
    using T = Scripts::Runtime::Settings::CsvSpellCardRepresentation;
    return Record<T>("CsvSpellCardRepresentation")
        .Field("Id", &T::m_Id)
        .Field("SOIdentificator", &T::SOIdentificator)
        .Field("Name", &T::Name)
        .Field("Rarity", &T::Rarity)
        .Field("Icon", &T::Icon)
        .Field("Decsription", &T::Decsription)
        .Field("Type", &T::Type)
        .Field("Level", &T::Level)
        .Field("Value", &T::Value)
        .Field("DurationMin", &T::DurationMin)
        .Field("DurationMax", &T::DurationMax)
        .Field("ManaCost", &T::ManaCost);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvUnitCardRepresentation>()
{
    using T = Scripts::Runtime::Settings::CsvUnitCardRepresentation;
    // The keys are strings, so the compiler checks the member but not the pairing: "Ability3"
    // bound to &T::Ability2 would still compile and put the text in the wrong slot.
    return Record<T>("CsvUnitCardRepresentation")
        .Field("Id", &T::m_Id)
        .Field("SOIdentificator", &T::SOIdentificator)
        .Field("Name", &T::Name)
        .Field("Rarity", &T::Rarity)
        .Field("Icon", &T::Icon)
        .Field("Type", &T::Type)
        .Field("Decsription", &T::Decsription)
        .Field("Fraction", &T::Fraction)
        .Field("Level", &T::Level)
        .Field("Health", &T::Health)
        .Field("Movement", &T::Movement)
        .Field("Attack", &T::Attack)
        .Field("Defense", &T::Defense)
        .Field("MinDamage", &T::MinDamage)
        .Field("MaxDamage", &T::MaxDamage)
        .Field("AttackRange", &T::AttackRange)
        .Field("ActionPoints", &T::ActionPoints)
        .Field("DefensePoints", &T::DefensePoints)
        .Field("PowerModificator", &T::PowerModificator)
        .Field("Ability1", &T::Ability1)
        .Field("AbilityChance1", &T::AbilityChance1)
        .Field("AbilityValue1", &T::AbilityValue1)
        .Field("Ability2", &T::Ability2)
        .Field("AbilityChance2", &T::AbilityChance2)
        .Field("AbilityValue2", &T::AbilityValue2)
        .Field("Ability3", &T::Ability3)
        .Field("AbilityChance3", &T::AbilityChance3)
        .Field("AbilityValue3", &T::AbilityValue3)
        .Field("Ability4", &T::Ability4)
        .Field("AbilityChance4", &T::AbilityChance4)
        .Field("AbilityValue4", &T::AbilityValue4)
        .Field("Ability5", &T::Ability5)
        .Field("AbilityChance5", &T::AbilityChance5)
        .Field("AbilityValue5", &T::AbilityValue5)
        .Field("Ability6", &T::Ability6)
        .Field("AbilityChance6", &T::AbilityChance6)
        .Field("AbilityValue6", &T::AbilityValue6);
}
