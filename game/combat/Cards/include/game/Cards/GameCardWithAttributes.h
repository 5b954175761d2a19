#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCard.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Cards
{
    // A card with one designer record per level: entry 0 holds level 1, entry 1 level 2, and
    // so on. Level lookups are clamped to the entries, so they fail only for a card without
    // any (std::out_of_range); cards with levels must define at least one.
    template <typename TAttributes> class GameCardWithAttributes : public GameCard
    {
    public:
        KORVEL_ABSTRACT_SETTING(GameCardWithAttributes, GameCard);

        using AttributesType = TAttributes;

        int32_t Levels() const { return static_cast<int32_t>(m_CardLevelAttributes.size()); }

        // The entry of a 1-based level: the first for level 1 and below, the last beyond the
        // entries.
        const TAttributes& GetLevelAttributes(int32_t level) const
        {
            if (m_CardLevelAttributes.empty())
                throw std::out_of_range("The card " + std::to_string(m_Id) + " has no level attributes.");
            const int64_t count = static_cast<int64_t>(m_CardLevelAttributes.size());
            const int64_t index = level <= 0 ? 0 : (level <= count ? level - 1 : count - 1);
            return m_CardLevelAttributes[static_cast<size_t>(index)];
        }
        const TAttributes& GetCardAttributes(int32_t level) const { return GetLevelAttributes(level); }
        // The entries themselves.
        const std::vector<TAttributes>& GetAllLevelAttributes() const { return m_CardLevelAttributes; }

        // Authoring and import tools: a copy of the entries, and replacing them with a copy.
        std::vector<TAttributes> GetLevelAttributes() const { return m_CardLevelAttributes; }
        void SetLevelAtributes(const std::vector<TAttributes>& levels) { m_CardLevelAttributes = levels; }

        // Authoring: the card's own fields.
        const Engine::AssetLink<GameCardRarity>& CardRarity() const { return m_Rarity; }
        void SetCardRarity(Engine::AssetLink<GameCardRarity> rarity) { m_Rarity = std::move(rarity); }
        const TextReference& CardDescription() const { return m_Description; }
        void SetCardDescription(TextReference description) { m_Description = std::move(description); }
        const Engine::AssetLink<GameCardType>& CardType() const { return m_CardType; }
        void SetCardType(Engine::AssetLink<GameCardType> type) { m_CardType = std::move(type); }
        const TextReference& CardName() const { return m_CardName; }
        void SetCardName(TextReference name) { m_CardName = std::move(name); }
        const Engine::AssetLink<Engine::SpriteAsset>& CardIcon() const { return m_Icon; }
        void SetCardIcon(Engine::AssetLink<Engine::SpriteAsset> icon) { m_Icon = std::move(icon); }

    protected:
        GameCardWithAttributes() = default;
        GameCardWithAttributes(const GameCardWithAttributes&) = default;

        std::vector<TAttributes> m_CardLevelAttributes;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<GameCardWithAttributes>("GameCardWithAttributes")
                .template Base<GameCard>()
                .Field("m_CardLevelAttributes", &GameCardWithAttributes::m_CardLevelAttributes);
        }
    };
} // namespace Scripts::Cards
