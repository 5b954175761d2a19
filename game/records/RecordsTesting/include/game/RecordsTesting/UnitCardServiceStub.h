/*
 * Answers the whole unit card service interface with nulls, empty lists and calls that do nothing,
 * as a base for fakes that override a few methods. The methods do not call one another, so
 * overriding one leaves the rest at their empty answers. The add and upgrade calls that take a
 * card return that same card, which keeps the result valid for the caller.
 */
#pragma once

#include "game/UnitCards/IZelvanUnitCardService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // A unit card service that owns and knows no card: every question has an empty answer and
    // every change is ignored. A test derives from it and answers only what it looks at.
    class UnitCardServiceStub : public Scripts::Runtime::Cards::Units::IZelvanUnitCardService
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardServiceStub, IZelvanUnitCardService);

        std::shared_ptr<IUnitTemplate> GetPlayerUnitTemplate(int32_t) override { return nullptr; }
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t, int32_t, int32_t) override { return nullptr; }
        // Independent of the lookup by id: a fake that overrides only that one, as OneUnitCard
        // does, still answers null here.
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> GetZelvanCard(
            const std::shared_ptr<UnitCard>&) override
        {
            return nullptr;
        }
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> GetZelvanCard(int32_t) override
        {
            return nullptr;
        }
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t) override
        {
            return card;
        }
        Scripts::Runtime::Cards::Units::ZelvanUnitCard& AddZelvanCard(
            Scripts::Runtime::Cards::Units::ZelvanUnitCard& card, int32_t) override
        {
            return card;
        }
        // Overriding one AddZelvanCard overload hides the others for calls made through the
        // derived type; RecordingUnitCards brings them back with a using declaration.
        void AddZelvanCard(int32_t, int32_t) override {}
        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override
        {
            return card;
        }
        Scripts::Runtime::Cards::Units::ZelvanUnitCard& UpgradeZelvanCard(
            Scripts::Runtime::Cards::Units::ZelvanUnitCard& card) override
        {
            return card;
        }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards() override { return {}; }
        std::vector<UnitCardReference> GetUnlockedCards() override { return {}; }
        // Not tied to the overload without an argument: UnlockedFactionCards fills that one, and
        // this stays empty.
        std::vector<UnitCardReference> GetUnlockedCards(int32_t) override { return {}; }
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardDynamicStats> GetCardCurrentState(int32_t) override
        {
            return nullptr;
        }
        const std::vector<UnitCardReference>& GetAllUnitCards() const override { return m_None; }

    private:
        // Exists because GetAllUnitCards returns a reference, which needs a list that lives as
        // long as the service; a temporary would dangle.
        std::vector<UnitCardReference> m_None;
    };
} // namespace Scripts::Testing
