/*
 * Builds the preview of one fixed card and tints its image by rarity. The preview's constructor
 * hands id, type, icon and amounts to its base, then adds one decorator made from the card's
 * rarity name and colour. The decorator later passes that colour to the image it is given, and
 * compares by name hash alone.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "framework/Core/Helpers/StringHelper.h"
#include "framework/MetaRewards/DecoratedRewardTypePreview.h"
#include "framework/MetaRewards/IImageDecorator.h"
#include "game/Cards/GameCardReference.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // Colours a reward image with a card rarity's colour. Decorators of one rarity name are equal,
    // whatever their colours.
    class CardRarityColorDecorator final : public Korvel::Framework::MetaRewards::IImageDecorator
    {
    public:
        // Only the hash of the name is kept, so the name cannot be read back from a decorator.
        CardRarityColorDecorator(const std::string& rarityName, Engine::Color rarityColor)
            : m_RarityHash(Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(rarityName)),
              m_RarityColor(rarityColor)
        {
        }

        void Decorate(Engine::UI::Image& image) const override { image.SetColor(m_RarityColor); }

        // A null pointer or another decorator class makes the cast give null, so the answer is
        // false. Two decorators built with "Rare", one red and one blue, are equal.
        bool Equals(const Korvel::Framework::MetaRewards::IImageDecorator* other) const
        {
            const auto* decorator = dynamic_cast<const CardRarityColorDecorator*>(other);
            return decorator != nullptr && decorator->m_RarityHash == m_RarityHash;
        }
        // The same value Equals compares, so equal decorators have equal hash codes.
        int32_t GetHashCode() const { return m_RarityHash; }
        Engine::Color RarityColor() const { return m_RarityColor; }

    private:
        int32_t m_RarityHash;
        Engine::Color m_RarityColor;
    };

    // The preview of a fixed card: the card's id and icon, coloured by its rarity.
    class CardDecoratedRewardTypePreview final : public Korvel::Framework::MetaRewards::DecoratedRewardTypePreview
    {
    public:
        ENGINE_DECLARE_BASES(CardDecoratedRewardTypePreview,
                             Korvel::Framework::MetaRewards::DecoratedRewardTypePreview);

        // The base is built before the CardReference member, so its arguments must be read from
        // the parameter, not from the member.
        CardDecoratedRewardTypePreview(const Scripts::Cards::GameCardReference<>& cardReference,
                                       std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> type,
                                       Engine::Vector2Int possibleAmounts)
            : DecoratedRewardTypePreview(cardReference.Id(), std::move(type), cardReference.Icon(), possibleAmounts),
              CardReference(cardReference)
        {
            Decorations.push_back(
                std::make_shared<CardRarityColorDecorator>(cardReference.RarityName(), cardReference.RarityColor()));
        }

        Scripts::Cards::GameCardReference<> CardReference;
    };
} // namespace Scripts::Runtime::Rewards
