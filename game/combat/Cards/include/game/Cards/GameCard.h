#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/GameCardType.h"
#include "framework/MetaCards/IGameCard.h"
#include "framework/Settings/SettingObject.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Runtime/IPayloadProvider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Scripts::Cards
{
    // The base of every card definition (unit, spell and hero cards), a settings record. Its
    // id keys every saved card record of its kind. It defines no equality of its own.
    class GameCard : public Korvel::Framework::Settings::SettingObject,
                     public virtual Korvel::Framework::MetaCards::IGameCard,
                     public Scripts::Runtime::IPayloadProvider<GameCardPayload>
    {
    public:
        KORVEL_SETTING(GameCard, Korvel::Framework::Settings::SettingObject, Korvel::Framework::MetaCards::IGameCard);

        using GameCardRarity = Korvel::Framework::MetaCards::GameCardRarity;
        using GameCardType = Korvel::Framework::MetaCards::GameCardType;
        using TextReference = Korvel::Framework::Core::Localization::TextReference;

        GameCard() = default;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        // The name text.
        std::string DisplayName() const override { return m_CardName.Value(); }
        const TextReference& NameReference() const { return m_CardName; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override;
        const GameCardType* Type() const override { return m_CardType.Get(); }
        std::string Description() const override { return m_Description.Value(); }
        const GameCardRarity* Rarity() const override { return m_Rarity.Get(); }

        // The card's class as content files name it.
        std::string TypeName() const;

        // Authoring: the catalogue entry of this card, under the key it is referenced by.
        void CollectPayload(const std::string& assetKey,
                            std::map<std::string, std::shared_ptr<GameCardPayload>>& payloads) const override;

    protected:
        // What every card's payload holds; a derived card's payload adds its own fields.
        void FillPayload(GameCardPayload& payload) const;
        // This card's catalogue entry: a card class with payload fields of its own makes its own.
        virtual std::shared_ptr<GameCardPayload> CreatePayload() const;

        int32_t m_Id = 0;
        Engine::AssetLink<GameCardRarity> m_Rarity;
        TextReference m_CardName;
        Engine::AssetLink<Engine::SpriteAsset> m_Icon;
        TextReference m_Description;
        Engine::AssetLink<GameCardType> m_CardType;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<GameCard>("GameCard")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("m_Id", &GameCard::m_Id)
                .Field("m_Rarity", &GameCard::m_Rarity)
                .Field("m_CardName", &GameCard::m_CardName)
                .Field("m_Icon", &GameCard::m_Icon)
                .Field("m_Description", &GameCard::m_Description)
                .Field("m_CardType", &GameCard::m_CardType);
        }
    };
} // namespace Scripts::Cards
