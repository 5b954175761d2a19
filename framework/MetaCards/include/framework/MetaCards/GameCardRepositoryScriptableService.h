#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/InsertionOrderedMap.h"
#include "framework/MetaCards/IGameCardRepository.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // A repository of loaded card definitions that the concrete repository lists (the spell
    // cards use it). Init indexes them once, by id; a repeated id stops it with an error, and
    // the index then keeps the cards before the duplicate (a duplicate is authoring data to
    // fix). Until Init runs every lookup is std::logic_error.
    template <typename T, typename U, typename TLeveled = T>
    class GameCardRepositoryScriptableService : public Engine::DataAsset,
                                                public virtual IGameCardRepositoryService<T, U, TLeveled>
    {
    public:
        ENGINE_DECLARE_BASES(GameCardRepositoryScriptableService, IGameCardRepositoryService<T, U, TLeveled>);

        void Init()
        {
            if (cardCashe)
                return;
            cardCashe.emplace();
            for (const std::shared_ptr<T>& card : GetCards())
            {
                if (cardCashe->ContainsKey(card->Id()))
                    throw std::runtime_error("Id duplicate " + std::to_string(card->Id()) + " card " + card->Name() +
                                             " " + card->Description());
                cardCashe->Add(card->Id(), card);
            }
        }

        // std::out_of_range for an id without a card.
        std::shared_ptr<T> GetCard(int32_t cardId) override { return Index().At(cardId); }

        // The cards of the ids, in their order, skipping ids without a card; a null array is
        // std::invalid_argument.
        std::vector<std::shared_ptr<T>> GetCards(const std::vector<int32_t>* cardIds) override
        {
            if (cardIds == nullptr)
                throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
            return GetCards(*cardIds);
        }

        std::vector<std::shared_ptr<T>> GetCards(const std::vector<int32_t>& cardIds) override
        {
            std::vector<std::shared_ptr<T>> cards;
            for (int32_t id : cardIds)
                if (const std::shared_ptr<T>* card = Index().TryGet(id))
                    cards.push_back(*card);
            return cards;
        }

        std::vector<std::shared_ptr<T>> GetAllCards() override
        {
            std::vector<std::shared_ptr<T>> cards;
            for (const auto& [id, card] : Index())
                cards.push_back(card);
            return cards;
        }

        std::vector<std::shared_ptr<TLeveled>> GetAllCardsAbstract() override
        {
            std::vector<std::shared_ptr<TLeveled>> cards;
            for (const auto& [id, card] : Index())
                cards.push_back(card);
            return cards;
        }

        // The level attributes at index `level` (not shifted: 0 is the first), or the last
        // entry from the count on. std::out_of_range for a negative level or a card
        // without levels.
        const U* GetCardStaticStats(const T& card, int32_t level) override
        {
            const auto& levels = card.GetAllLevelAttributes();
            const int64_t index =
                level < static_cast<int64_t>(levels.size()) ? level : static_cast<int64_t>(levels.size()) - 1;
            if (index < 0)
                throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                                        "collection. (Parameter 'index')");
            return &levels[static_cast<size_t>(index)];
        }

    protected:
        GameCardRepositoryScriptableService() = default;
        GameCardRepositoryScriptableService(const GameCardRepositoryScriptableService& other) : Engine::DataAsset(other)
        {
        }

        // The designer's list of cards.
        virtual std::vector<std::shared_ptr<T>> GetCards() = 0;

        std::optional<Engine::InsertionOrderedMap<int32_t, std::shared_ptr<T>>> cardCashe;

    private:
        const Engine::InsertionOrderedMap<int32_t, std::shared_ptr<T>>& Index() const
        {
            if (!cardCashe)
                throw std::logic_error("The card repository is used before Init.");
            return *cardCashe;
        }
    };
} // namespace Korvel::Framework::MetaCards
