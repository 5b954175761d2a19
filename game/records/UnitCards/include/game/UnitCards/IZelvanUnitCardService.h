#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // The game's entry point for unit cards.
    class IZelvanUnitCardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanUnitCardService, Korvel::Framework::Core::IService);

        using IUnitTemplate = External_Assets::HexCombat::Scripts::Core::IUnitTemplate;
        using UnitCard = Scripts::Cards::UnitCard;
        using UnitCardReference = Scripts::Cards::UnitCardReference;

        // The template of the player's own card at its level and variant.
        virtual std::shared_ptr<IUnitTemplate> GetPlayerUnitTemplate(int32_t cardId) = 0;
        // Null (and an error log) for a card the repository lacks.
        virtual std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t level, int32_t variant) = 0;
        virtual std::shared_ptr<ZelvanUnitCard> GetZelvanCard(const std::shared_ptr<UnitCard>& unitCard) = 0;
        // std::out_of_range "Unit card with ID {id} not found in the repository" for an unknown id.
        virtual std::shared_ptr<ZelvanUnitCard> GetZelvanCard(int32_t unitCardId) = 0;
        virtual Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card, int32_t count) = 0;
        virtual ZelvanUnitCard& AddZelvanCard(ZelvanUnitCard& card, int32_t count) = 0;
        virtual void AddZelvanCard(int32_t card, int32_t count) = 0;
        virtual Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) = 0;
        virtual ZelvanUnitCard& UpgradeZelvanCard(ZelvanUnitCard& card) = 0;
        virtual std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards() = 0;
        // The unlocked cards the player does not own, then all owned ones.
        virtual std::vector<UnitCardReference> GetUnlockedCards() = 0;
        // Every card unlocked up to the rank, then all owned ones (a card may be listed twice).
        virtual std::vector<UnitCardReference> GetUnlockedCards(int32_t arenaRank) = 0;
        // The saved state, or a default record for a card not owned.
        virtual std::shared_ptr<Korvel::Framework::MetaCards::IGameCardDynamicStats> GetCardCurrentState(
            int32_t cardId) = 0;
        virtual const std::vector<UnitCardReference>& GetAllUnitCards() const = 0;
    };
} // namespace Scripts::Runtime::Cards::Units
