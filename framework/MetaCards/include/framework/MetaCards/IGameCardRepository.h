#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // The catalogue of all card definitions of one kind, by card id. T is the card class, U its
    // level attributes, TLeveled the leveled-card base the abstract list hands out (the game's
    // GameCardWithAttributes<U>). An id array that may be absent is a pointer (null for none);
    // an id list is a reference. The card lists are read at the call.
    template <typename T, typename U, typename TLeveled = T> class IGameCardRepository
    {
    public:
        virtual ~IGameCardRepository() = default;

        virtual std::shared_ptr<T> GetCard(int32_t cardId) = 0;
        virtual std::vector<std::shared_ptr<T>> GetCards(const std::vector<int32_t>* cardIds) = 0;
        virtual std::vector<std::shared_ptr<T>> GetCards(const std::vector<int32_t>& cardIds) = 0;
        virtual const U* GetCardStaticStats(const T& card, int32_t level) = 0;
        virtual std::vector<std::shared_ptr<T>> GetAllCards() = 0;
        virtual std::vector<std::shared_ptr<TLeveled>> GetAllCardsAbstract() = 0;
    };

    template <typename T, typename U, typename TLeveled = T>
    class IGameCardRepositoryService : public virtual IGameCardRepository<T, U, TLeveled>, public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IGameCardRepositoryService, IGameCardRepository<T, U, TLeveled>, Core::IService);
    };
} // namespace Korvel::Framework::MetaCards
