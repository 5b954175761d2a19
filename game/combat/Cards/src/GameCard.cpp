/*
 * Answers a card's icon and class name and builds the payload that the catalogue keeps for it.
 * CollectPayload derives the key, CreatePayload makes the object and FillPayload copies the card's
 * values into it.
 */
#include "game/Cards/GameCard.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Runtime/AssetReferenceWithPayloadUtility.h"

#include <typeinfo>

namespace Scripts::Cards
{
    std::shared_ptr<Engine::Render::Sprite> GameCard::Icon() const
    {
        const Engine::SpriteAsset* icon = m_Icon.Get();
        return icon != nullptr ? icon->Sprite() : nullptr;
    }

    std::string GameCard::TypeName() const
    {
        // The typeid of *this is that of the object's real class, so a derived card gives its own
        // name.
        if (auto name = Engine::Reflect::TypeRegistry::NameOf(typeid(*this)))
            return *name;
        // An unregistered class falls back to its unqualified C++ name: "Scripts::Cards::GameCard"
        // gives "GameCard".
        const std::string full = Engine::DemangledName(typeid(*this));
        const size_t colon = full.rfind(':');
        return colon == std::string::npos ? full : full.substr(colon + 1);
    }

    void GameCard::CollectPayload(const std::string& assetKey,
                                  std::map<std::string, std::shared_ptr<GameCardPayload>>& payloads) const
    {
        std::string key;
        if (!Scripts::Runtime::AssetReferenceWithPayloadUtility::DeducePayloadKey(assetKey, "", key))
            return;
        // A payload already stored under this key is replaced.
        payloads[key] = CreatePayload();
    }

    std::shared_ptr<GameCardPayload> GameCard::CreatePayload() const
    {
        auto payload = std::make_shared<GameCardPayload>();
        FillPayload(*payload);
        return payload;
    }

    void GameCard::FillPayload(GameCardPayload& payload) const
    {
        payload.Name = Name();
        payload.Id = m_Id;
        payload.TypeName = TypeName();
        payload.Label = m_CardName;
        // Only the icon's key is stored, not the sprite.
        payload.Icon = Engine::AssetRef(m_Icon.Key());
        // Without a type or rarity the payload keeps its defaults: empty names, clear colour,
        // rarity 0.
        if (const GameCardType* type = Type())
        {
            payload.CardTypeName = type->Name();
            payload.CardTypeLabel = type->Label;
            payload.CardTypeIcon = type->IconReference;
        }
        if (const GameCardRarity* rarity = Rarity())
        {
            payload.RarityName = rarity->Name();
            payload.RarityLabel = rarity->Label;
            payload.RarityColor = rarity->Color;
            payload.Rarity = rarity->Value;
        }
    }
} // namespace Scripts::Cards
