#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/Color.h"
#include "game/Cards/GameCard.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Runtime/AssetReferenceWithPayload.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Scripts::Cards
{
    // A reference to a card definition that answers display questions from the card
    // catalogue without loading the card: each value comes from the card's payload when the
    // catalogue has one (even an empty value), else from the card (loaded now), else the
    // default. GameCardReference<> names any card; the unit, spell and hero references are
    // the typed forms. References are equal when their card ids are, and hash by the id.
    template <typename TCard = GameCard, typename TPayload = GameCardPayload>
    class GameCardReference : public Scripts::Runtime::AssetReferenceWithPayload<TCard, TPayload>
    {
        using Base = Scripts::Runtime::AssetReferenceWithPayload<TCard, TPayload>;

    public:
        using Base::Base;

        // Only a payload of this reference's payload class counts.
        bool TryGetPayload(const std::string& key, std::shared_ptr<TPayload>& payload) const override
        {
            std::shared_ptr<TPayload> typed;
            GameCardCatalogue::TryGet<TPayload>(key, typed);
            payload = typed;
            return payload != nullptr;
        }

        // -1 without payload and card.
        int32_t Id() const
        {
            return this->GetValue([](const TPayload& p) { return p.Id; }, [](const TCard& c) { return c.Id(); },
                                  int32_t{-1});
        }
        // The card asset's name.
        std::string Name() const
        {
            return this->GetValue([](const TPayload& p) { return p.Name; }, [](const TCard& c) { return c.Name(); },
                                  std::string());
        }
        // The card's class; empty without payload and card.
        std::string TypeName() const
        {
            return this->GetValue([](const TPayload& p) { return p.TypeName; },
                                  [](const TCard& c) { return c.TypeName(); }, std::string());
        }
        // The payload's icon, loaded (blocking) on first use and kept; null for a blank one.
        std::shared_ptr<Engine::Render::Sprite> Icon() const
        {
            std::shared_ptr<TPayload> payload;
            if (this->GetPayload(payload))
            {
                if (Scripts::Runtime::AssetReferenceWithPayloadUtility::IsBlank(payload->Icon.Key()))
                    return nullptr;
                const auto icon = Scripts::Runtime::Utils::AssetReferenceExtension::GetOrLoadAsset<Engine::SpriteAsset>(
                    &payload->Icon, m_Icon);
                return icon != nullptr ? icon->Sprite() : nullptr;
            }
            if (const std::shared_ptr<TCard> card = this->Asset())
                return card->Icon();
            return nullptr;
        }
        // The card's name text.
        std::string Label() const
        {
            return this->GetValue([](const TPayload& p) { return p.Label.Value(); },
                                  [](const TCard& c) { return c.DisplayName(); }, std::string());
        }
        std::string CardTypeName() const
        {
            return this->GetValue([](const TPayload& p) { return p.CardTypeName; }, &TypeOf,
                                  [](const GameCard::GameCardType& t) { return t.Name(); }, std::string());
        }
        std::string CardTypeLabel() const
        {
            return this->GetValue([](const TPayload& p) { return p.CardTypeLabel.Value(); }, &TypeOf,
                                  [](const GameCard::GameCardType& t) { return t.DisplayName(); }, std::string());
        }
        // The type's icon reference; null without one.
        const Engine::AssetRef* CardTypeIcon() const
        {
            return this->GetValue([](const TPayload& p) { return &p.CardTypeIcon; }, &TypeOf,
                                  [](const GameCard::GameCardType& t) { return &t.IconReference; },
                                  static_cast<const Engine::AssetRef*>(nullptr));
        }
        std::string RarityName() const
        {
            return this->GetValue([](const TPayload& p) { return p.RarityName; }, &RarityOf,
                                  [](const GameCard::GameCardRarity& r) { return r.Name(); }, std::string());
        }
        std::string RarityLabel() const
        {
            return this->GetValue([](const TPayload& p) { return p.RarityLabel.Value(); }, &RarityOf,
                                  [](const GameCard::GameCardRarity& r) { return r.DisplayName(); }, std::string());
        }
        Engine::Color RarityColor() const
        {
            return this->GetValue([](const TPayload& p) { return p.RarityColor; }, &RarityOf,
                                  [](const GameCard::GameCardRarity& r) { return r.Color; }, Engine::Color::Clear());
        }
        // The rarity's value; 0 without payload and card.
        int32_t Rarity() const
        {
            return this->GetValue([](const TPayload& p) { return p.Rarity; }, &RarityOf,
                                  [](const GameCard::GameCardRarity& r) { return r.Value; }, int32_t{0});
        }

        // False for null, else the ids.
        bool Equals(const GameCardReference* other) const { return other != nullptr && other->Id() == Id(); }
        // As above for a reference of this very form; false for any other object.
        bool Equals(const Engine::AssetRef* other) const
        {
            return Equals(dynamic_cast<const GameCardReference*>(other));
        }
        // The == of references that may be none: two nones are equal, one none is not.
        static bool Equals(const GameCardReference* left, const GameCardReference* right)
        {
            if (left == nullptr || right == nullptr)
                return left == right;
            return left->Id() == right->Id();
        }
        friend bool operator==(const GameCardReference& left, const GameCardReference& right)
        {
            return left.Id() == right.Id();
        }

        // The card id's hash: equal references hash alike.
        size_t GetHashCode() const { return std::hash<int32_t>{}(Id()); }

    private:
        static const GameCard::GameCardType* TypeOf(const TCard& card) { return card.Type(); }
        static const GameCard::GameCardRarity* RarityOf(const TCard& card) { return card.Rarity(); }

        mutable std::shared_ptr<Engine::SpriteAsset> m_Icon;
    };

    // Card references as keys of hashed containers.
    struct GameCardReferenceHash
    {
        template <typename TReference> size_t operator()(const TReference& reference) const
        {
            return reference.GetHashCode();
        }
    };
} // namespace Scripts::Cards
