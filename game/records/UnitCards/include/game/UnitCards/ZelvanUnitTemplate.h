#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // The visual and runtime side of a unit card: skin, scene object template, size, height,
    // movement, and the definitions of its promoted variants (variant 1 first). Its id is its
    // card's.
    class UnitDefinition : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(UnitDefinition, Korvel::Framework::Settings::SettingObject);

        std::vector<std::shared_ptr<UnitDefinition>> m_UnitVariant;
        bool m_IsVariant = false;
        Scripts::Cards::UnitCardReference CardReference;
        Scripts::Runtime::Units::UnitSkin Skin;
        std::string Prefab;
        int32_t Size = 1;
        float Height = 250.0f;
        // Every battle unit of the card moves with its own copy.
        Engine::AssetLink<Scripts::Runtime::Units::UnitMovementType> Movement;

        // -1 without a card.
        int32_t Id() const;
        // The card's name; empty without a card.
        std::string CardName() const;
        int32_t Rarity() const;
        bool IsVariant() const { return m_IsVariant; }
        // Below 1: this definition, true; a listed variant: it, true; otherwise this one, false.
        bool TryGetVariant(int32_t variant, std::shared_ptr<const UnitDefinition>& definition) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitDefinition>("UnitDefinition")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("m_UnitVariant", &UnitDefinition::m_UnitVariant)
                .Field("m_IsVariant", &UnitDefinition::m_IsVariant)
                .Field("CardReference", &UnitDefinition::CardReference)
                .Field("Prefab", &UnitDefinition::Prefab)
                .Field("Size", &UnitDefinition::Size)
                .Field("Height", &UnitDefinition::Height)
                .Field("Movement", &UnitDefinition::Movement);
        }
    };

    // What a battle unit of a card is built from: the card's stats at a level and its
    // definition's looks.
    class ZelvanUnitTemplate : public External_Assets::HexCombat::Scripts::Core::IUnitTemplate
    {
    public:
        ZelvanUnitTemplate() = default;
        ZelvanUnitTemplate(std::shared_ptr<UnitDefinition> definition, Scripts::Cards::UnitCardReference card,
                           int32_t level);

        int Id() const override { return m_Card.Id(); }
        std::string Name() const override { return m_Card.Name(); }
        std::string Label() const override { return m_Card.Label(); }
        int UnitSize() const override { return m_Definition->Size; }
        int Rarity() const override { return m_Definition->Rarity(); }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override;
        const Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return &m_Definition->Skin; }
        // The card type when it is a unit type.
        const Scripts::Runtime::Units::UnitType* UnitType() const override;
        // The card's faction.
        const Scripts::Runtime::Heroes::Fraction* UnitFraction() const override;
        float UnitHeight() const override { return m_Definition->Height; }
        const Scripts::Runtime::Units::UnitStats& CurrentStats() const override;
        std::string UnitPrefab() const override { return m_Definition->Prefab; }
        int Level() const override { return m_Level; }
        bool Equals(const IUnitTemplate* other) const override { return other != nullptr && other->Id() == Id(); }

        const Scripts::Cards::UnitCardReference& Card() const { return m_Card; }
        const std::shared_ptr<UnitDefinition>& Definition() const { return m_Definition; }

    private:
        std::shared_ptr<UnitDefinition> m_Definition = std::make_shared<UnitDefinition>();
        Scripts::Cards::UnitCardReference m_Card;
        int32_t m_Level = 1;
    };
} // namespace Scripts::Runtime::Cards::Units
