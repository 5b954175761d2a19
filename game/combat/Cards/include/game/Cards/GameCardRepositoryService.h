#pragma once

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "framework/MetaCards/IGameCardRepository.h"
#include "game/Cards/GameCardWithAttributes.h"

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scripts::Cards
{
    // A repository of card references (the unit cards use it): ids and display values come
    // from the card catalogue, and a card is loaded only when a caller asks for the card itself.
    // Initialize, at the start, first reads the file of every referenced card and of its
    // variants without loading them (a card that cannot be read, or is no TCard, stops it with
    // an error naming the card and the file), then indexes the references once by id (a repeated id stops it with an
    // error, the references before it kept); Deinitialize forgets the index so the next Initialize builds it again.
    // Lookups of ids without a reference give null or skip the id.
    template <typename TCard, typename TCardReference, typename TPayload, typename TAttributes>
    class GameCardRepositoryService
        : public Engine::DataAsset,
          public virtual Korvel::Framework::MetaCards::IGameCardRepositoryService<TCard, TAttributes,
                                                                                  GameCardWithAttributes<TAttributes>>
    {
    public:
        using Leveled = GameCardWithAttributes<TAttributes>;

        ENGINE_DECLARE_BASES(GameCardRepositoryService,
                             Korvel::Framework::MetaCards::IGameCardRepositoryService<TCard, TAttributes, Leveled>);

        void Initialize()
        {
            if (m_Initialized)
                return;
            m_Initialized = true;
            const std::vector<TCardReference>& references = GetReferences();
            CheckCardFiles(references);
            m_ReferenceLookup.reserve(references.size());
            for (const TCardReference& reference : references)
            {
                const int32_t id = reference.Id();
                if (!m_ReferenceLookup.emplace(id, &reference).second)
                    throw std::runtime_error("Duplicate card " + reference.Name() + " with Id " + std::to_string(id));
            }
        }

        void Deinitialize()
        {
            m_ReferenceLookup.clear();
            m_Initialized = false;
        }

        const TCardReference* GetCardReference(int32_t cardId) const
        {
            const auto found = m_ReferenceLookup.find(cardId);
            return found == m_ReferenceLookup.end() ? nullptr : found->second;
        }

        // The references of the ids, in their order, skipping ids without one; none for a null
        // array.
        std::vector<const TCardReference*> GetCardReferences(const std::vector<int32_t>* cardIds) const
        {
            std::vector<const TCardReference*> found;
            if (cardIds != nullptr)
                GetCardReferences(*cardIds, found);
            return found;
        }

        // Appends the found references to `result`; returns how many.
        int32_t GetCardReferences(const std::vector<int32_t>& cardIds, std::vector<const TCardReference*>& result) const
        {
            int32_t added = 0;
            for (int32_t id : cardIds)
                if (const TCardReference* reference = GetCardReference(id))
                {
                    result.push_back(reference);
                    ++added;
                }
            return added;
        }

        const std::vector<TCardReference>& GetAllCardReferences() { return GetReferences(); }

        // Loads every card not loaded yet, one blocking load at a time.
        std::vector<std::shared_ptr<TCard>> GetAllCards() override
        {
            std::vector<std::shared_ptr<TCard>> cards;
            for (const TCardReference& reference : GetReferences())
                cards.push_back(reference.Asset());
            return cards;
        }

        const TAttributes* GetCardStaticStats(const TCardReference& reference, int32_t level)
        {
            return GetAttributes(reference, level);
        }

        // --- as a repository of loaded cards ---

        std::shared_ptr<TCard> GetCard(int32_t cardId) override
        {
            const TCardReference* reference = GetCardReference(cardId);
            return reference != nullptr ? reference->Asset() : nullptr;
        }

        std::vector<std::shared_ptr<TCard>> GetCards(const std::vector<int32_t>* cardIds) override
        {
            return Loaded(GetCardReferences(cardIds));
        }

        std::vector<std::shared_ptr<TCard>> GetCards(const std::vector<int32_t>& cardIds) override
        {
            return GetCards(&cardIds);
        }

        const TAttributes* GetCardStaticStats(const TCard& card, int32_t level) override
        {
            const TCardReference* reference = GetCardReference(card.Id());
            return reference != nullptr ? GetAttributes(*reference, level) : nullptr;
        }

        // Null for a card of another class.
        std::vector<std::shared_ptr<Leveled>> GetAllCardsAbstract() override
        {
            std::vector<std::shared_ptr<Leveled>> cards;
            for (const std::shared_ptr<TCard>& card : GetAllCards())
                cards.push_back(std::dynamic_pointer_cast<Leveled>(card));
            return cards;
        }

    protected:
        GameCardRepositoryService() = default;
        GameCardRepositoryService(const GameCardRepositoryService& other) : Engine::DataAsset(other) {}

        // Every reference, in designer order.
        virtual const std::vector<TCardReference>& GetReferences() = 0;
        // The level attributes of a referenced card.
        virtual const TAttributes* GetAttributes(const TCardReference& reference, int32_t level) = 0;

        std::unordered_map<int32_t, const TCardReference*> m_ReferenceLookup;
        bool m_Initialized = false;

    private:
        // The cards are loaded only when used, so a broken file would otherwise stay unseen
        // until then, its card reading as none (id -1).
        void CheckCardFiles(const std::vector<TCardReference>& references) const
        {
            std::set<std::string> read;
            for (const TCardReference& reference : references)
                if (reference.IsSet())
                    CheckCardFile(reference.Key(), {}, read);
        }

        // A card's promoted variants are reached only through it, so they are read with it.
        void CheckCardFile(const std::string& key, const std::string& base, std::set<std::string>& read) const
        {
            if (!read.insert(key).second)
                return;
            std::string error;
            const std::shared_ptr<TCard> card = Engine::Catalog::Current().ReadDataAsset<TCard>(key, error);
            if (card == nullptr)
                throw std::runtime_error("The card '" + key + "'" +
                                         (base.empty() ? std::string() : " (a variant of '" + base + "')") + " of '" +
                                         Name() + "' cannot be loaded: " + error);
            if constexpr (requires { card->CardVariants(); })
                for (const auto& variant : card->CardVariants())
                    if (variant.IsSet())
                        CheckCardFile(variant.Key(), key, read);
        }

        static std::vector<std::shared_ptr<TCard>> Loaded(const std::vector<const TCardReference*>& references)
        {
            std::vector<std::shared_ptr<TCard>> cards;
            cards.reserve(references.size());
            for (const TCardReference* reference : references)
                cards.push_back(reference->Asset());
            return cards;
        }
    };
} // namespace Scripts::Cards
