#pragma once

#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // The player's unit cards held in memory: the catalogue and the unlocked cards as the test
    // lists them, the owned cards by id, and the templates by id. Added copies join the owned
    // cards, an upgrade raises the card's level; adds, upgrades and made templates are written
    // down in order.
    class InMemoryUnitCards : public UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(InMemoryUnitCards, UnitCardServiceStub);

        using ZelvanUnitCard = Scripts::Runtime::Cards::Units::ZelvanUnitCard;
        using MakeTemplateFunction = std::function<std::shared_ptr<IUnitTemplate>(int32_t cardId, int32_t level)>;

        // What GetAllUnitCards and GetUnlockedCards answer.
        std::vector<UnitCardReference> All;
        std::vector<UnitCardReference> Unlocked;
        std::map<int32_t, std::shared_ptr<ZelvanUnitCard>> Owned;
        // The player's template of each card; an id not listed is not in the repository.
        std::map<int32_t, std::shared_ptr<IUnitTemplate>> Templates;
        // When set, makes every template in place of Templates (a player's at the owned level).
        MakeTemplateFunction MakeTemplate;

        // (card id, copies) per add, (card id, level) per template made, card ids upgraded.
        std::vector<std::pair<int32_t, int32_t>> Added;
        std::vector<std::pair<int32_t, int32_t>> Created;
        std::vector<int32_t> Upgraded;

        // The player holds `count` copies of the card at `level`; returns the owned card.
        std::shared_ptr<ZelvanUnitCard> Own(int32_t cardId, int32_t count, int32_t level = 1)
        {
            auto& owned = Owned[cardId];
            if (owned == nullptr)
            {
                auto definition = std::make_shared<Scripts::Cards::UnitCard>();
                definition->SetId(cardId);
                auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
                stats->id = cardId;
                owned = std::make_shared<ZelvanUnitCard>();
                owned->Setup(definition, stats, nullptr);
            }
            owned->CurrentState()->SetCount(count);
            owned->CurrentState()->SetLevel(level);
            return owned;
        }

        std::shared_ptr<IUnitTemplate> GetPlayerUnitTemplate(int32_t cardId) override
        {
            if (MakeTemplate)
            {
                const auto owned = Owned.find(cardId);
                return MakeTemplate(cardId, owned != Owned.end() ? owned->second->CurrentState()->Level() : 1);
            }
            const auto found = Templates.find(cardId);
            if (found == Templates.end())
                throw std::out_of_range("Unit card with ID " + std::to_string(cardId) + " not found in the repository");
            return found->second;
        }
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t level, int32_t) override
        {
            Created.emplace_back(cardId, level);
            if (MakeTemplate)
                return MakeTemplate(cardId, level);
            const auto found = Templates.find(cardId);
            return found != Templates.end() ? found->second : nullptr;
        }

        std::shared_ptr<ZelvanUnitCard> GetZelvanCard(const std::shared_ptr<UnitCard>& card) override
        {
            return card != nullptr ? GetZelvanCard(card->Id()) : nullptr;
        }
        std::shared_ptr<ZelvanUnitCard> GetZelvanCard(int32_t cardId) override
        {
            const auto found = Owned.find(cardId);
            return found != Owned.end() ? found->second : nullptr;
        }
        // A card not owned has no copies.
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardDynamicStats> GetCardCurrentState(
            int32_t cardId) override
        {
            if (const auto card = GetZelvanCard(cardId))
                return card->SharedStats();
            auto state = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            state->id = cardId;
            return state;
        }

        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t count) override
        {
            AddZelvanCard(card.Id(), count);
            return card;
        }
        ZelvanUnitCard& AddZelvanCard(ZelvanUnitCard& card, int32_t count) override
        {
            AddZelvanCard(card.Id(), count);
            return card;
        }
        void AddZelvanCard(int32_t cardId, int32_t count) override
        {
            Added.emplace_back(cardId, count);
            if (const auto owned = GetZelvanCard(cardId))
                owned->CurrentState()->SetCount(owned->CurrentState()->Count() + count);
            else
                Own(cardId, count);
        }

        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override
        {
            Upgraded.push_back(card.Id());
            if (auto* state = card.CurrentState())
                state->SetLevel(state->Level() + 1);
            return card;
        }
        ZelvanUnitCard& UpgradeZelvanCard(ZelvanUnitCard& card) override
        {
            UpgradeZelvanCard(static_cast<Korvel::Framework::MetaCards::IConcreteCard&>(card));
            return card;
        }

        std::vector<UnitCardReference> GetUnlockedCards() override { return Unlocked; }
        std::vector<UnitCardReference> GetUnlockedCards(int32_t) override { return Unlocked; }
        const std::vector<UnitCardReference>& GetAllUnitCards() const override { return All; }
    };
} // namespace Scripts::Testing
