#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"

#include <cstdint>
#include <string>

namespace Scripts::Cards
{
    // What the card catalogue keeps of one card, so that a card reference answers without
    // loading the card: each field holds the value of its counterpart on the card (see
    // GameCard::FillPayload). The unit, spell and hero payloads add their own fields.
    class GameCardPayload
    {
    public:
        ENGINE_DECLARE_BASES(GameCardPayload);
        virtual ~GameCardPayload() = default;

        // The card asset's name.
        std::string Name;
        int32_t Id = 0;
        // The card's class.
        std::string TypeName;
        Korvel::Framework::Core::Localization::TextReference Label;
        Engine::AssetRef Icon;
        std::string CardTypeName;
        Korvel::Framework::Core::Localization::TextReference CardTypeLabel;
        Engine::AssetRef CardTypeIcon;
        std::string RarityName;
        Korvel::Framework::Core::Localization::TextReference RarityLabel;
        Engine::Color RarityColor = Engine::Color::Clear();
        // The rarity's value.
        int32_t Rarity = 0;
    };
} // namespace Scripts::Cards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::GameCardPayload>()
{
    using T = Scripts::Cards::GameCardPayload;
    return Record<T>("GameCardPayload")
        .Field("Name", &T::Name)
        .Field("Id", &T::Id)
        .Field("TypeName", &T::TypeName)
        .Field("Label", &T::Label)
        .Field("Icon", &T::Icon)
        .Field("CardTypeName", &T::CardTypeName)
        .Field("CardTypeLabel", &T::CardTypeLabel)
        .Field("CardTypeIcon", &T::CardTypeIcon)
        .Field("RarityName", &T::RarityName)
        .Field("RarityLabel", &T::RarityLabel)
        .Field("RarityColor", &T::RarityColor)
        .Field("Rarity", &T::Rarity);
}
