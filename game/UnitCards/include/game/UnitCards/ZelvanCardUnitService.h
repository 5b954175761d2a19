#pragma once

#include "game/Cards/GameCardPayload.h"
#include "game/Cards/GameCardRepositoryService.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // The designer list of all unit cards.
    class UnitCardsRepositoryService
        : public Scripts::Cards::GameCardRepositoryService<Scripts::Cards::UnitCard, Scripts::Cards::UnitCardReference,
                                                           Scripts::Cards::GameCardPayload,
                                                           Scripts::Runtime::Units::UnitStats>
    {
    public:
        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            return std::make_shared<UnitCardsRepositoryService>(*this);
        }

        std::vector<Scripts::Cards::UnitCardReference> m_CardRepository;

    protected:
        const std::vector<Scripts::Cards::UnitCardReference>& GetReferences() override { return m_CardRepository; }
        const Scripts::Runtime::Units::UnitStats* GetAttributes(const Scripts::Cards::UnitCardReference& reference,
                                                                int32_t level) override;
    };

    // An ability a card gains at a later level.
    struct LockedAbility
    {
        Scripts::Runtime::Units::UnitAbilityStats AbilityStats;
        int32_t UnlockLevel = 0;
    };

    // The same ability id, and chance, value and power each less than 0.001 apart.
    bool SameAbility(const Scripts::Runtime::Units::UnitAbilityStats& a,
                     const Scripts::Runtime::Units::UnitAbilityStats& b);

    // The abilities the levels after `currentLevel` up to `maxLevel` grant that the card does not
    // hold now, each once with the first level that grants it.
    std::vector<LockedAbility> GetFutureAbilities(const Scripts::Cards::UnitCard& card, int32_t currentLevel,
                                                  int32_t maxLevel);

    // Turns a card id, level and variant into the template a battle unit is built from.
    class ZelvanCardUnitService
    {
    public:
        std::vector<std::shared_ptr<UnitDefinition>> m_Definitions;

        // Files the definitions under their card ids; null entries are logged and skipped, a
        // second definition of one id throws.
        void Initialize(std::shared_ptr<UnitCardsRepositoryService> repository);
        void DeInitialize();

        const std::vector<std::shared_ptr<UnitDefinition>>& Definitions() const { return m_Definitions; }
        const Scripts::Cards::UnitCardReference* GetCard(int32_t cardId) const;
        const std::vector<Scripts::Cards::UnitCardReference>& GetAllUnitCards() const;

        // Null (and an error log) for a card the repository lacks; throws for a card without a
        // definition. Each template gets its own copy of the definition.
        std::shared_ptr<ZelvanUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t level, int32_t variant) const;

    private:
        std::unordered_map<int32_t, std::shared_ptr<UnitDefinition>> m_DefinitionsLookup;
        std::shared_ptr<UnitCardsRepositoryService> m_CardRepository;
    };
} // namespace Scripts::Runtime::Cards::Units
