#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/LockedAbility.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Cards::Units
{
    class UnitCardsPlayerDatabaseService;

    // Turns a card id, level and variant into the template a battle unit is built from, and
    // answers the card screens' and rewards' questions about unit cards. A designer asset that is
    // a service.
    class ZelvanCardUnitService : public Engine::DataAssetOf<ZelvanCardUnitService>,
                                  public IZelvanUnitCardService,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanCardUnitService, IZelvanUnitCardService, Boothstrap::IInitializableContext);

        // Designer field.
        std::vector<std::shared_ptr<UnitDefinition>> m_Definitions;

        // Takes the database, repository and configuration from the context and files the
        // definitions under their card ids.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // The same with the services given. Null definitions are logged and skipped; a second
        // definition of one id throws.
        void Initialize(std::shared_ptr<UnitCardsRepositoryService> repository,
                        UnitCardsPlayerDatabaseService* database = nullptr,
                        Configuration::IZelvanConfiguration* configuration = nullptr);
        void DeInitialize() override;

        const std::vector<std::shared_ptr<UnitDefinition>>& Definitions() const { return m_Definitions; }
        // The repository reference of the id, or null.
        const UnitCardReference* GetCard(int32_t cardId) const;
        // Promotes the card to its next variant (the database's IncreaseCardVariant).
        bool PromoteUnit(const UnitCard& unit);

        std::shared_ptr<IUnitTemplate> GetPlayerUnitTemplate(int32_t cardId) override;
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t level, int32_t variant) override;
        // The same, as the card template itself.
        std::shared_ptr<ZelvanUnitTemplate> CreateCardUnitTemplate(int32_t cardId, int32_t level,
                                                                   int32_t variant) const;
        std::shared_ptr<ZelvanUnitCard> GetZelvanCard(const std::shared_ptr<UnitCard>& unitCard) override;
        std::shared_ptr<ZelvanUnitCard> GetZelvanCard(int32_t unitCardId) override;
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t count) override;
        ZelvanUnitCard& AddZelvanCard(ZelvanUnitCard& card, int32_t count) override;
        void AddZelvanCard(int32_t card, int32_t count) override;
        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override;
        ZelvanUnitCard& UpgradeZelvanCard(ZelvanUnitCard& card) override;
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards() override;
        std::vector<UnitCardReference> GetUnlockedCards() override;
        std::vector<UnitCardReference> GetUnlockedCards(int32_t arenaRank) override;
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardDynamicStats> GetCardCurrentState(
            int32_t cardId) override;
        const std::vector<UnitCardReference>& GetAllUnitCards() const override;

    private:
        UnitCardsPlayerDatabaseService& Database() const;

        std::unordered_map<int32_t, std::shared_ptr<UnitDefinition>> m_DefinitionsLookup;
        UnitCardsPlayerDatabaseService* m_PlayerCardsDatabase = nullptr;
        std::shared_ptr<UnitCardsRepositoryService> m_CardRepository;
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
    };
} // namespace Scripts::Runtime::Cards::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Cards::Units::ZelvanCardUnitService>()
{
    using T = Scripts::Runtime::Cards::Units::ZelvanCardUnitService;
    return Record<T>("ZelvanCardUnitService").Field("m_Definitions", &T::m_Definitions);
}
