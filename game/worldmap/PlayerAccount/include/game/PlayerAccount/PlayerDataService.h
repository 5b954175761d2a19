/*
 * Registers itself with the persistence manager in Initialize and asks for its record in OnStart,
 * so Initialize has to run first. What comes back arrives through a callback: a stored record is
 * kept, a failed load leaves an empty one, and an old profile goes to OnMigratedLoaded, which
 * hands its parts to the concrete hero, army and details services. The record kept here only
 * serves as what OnSave returns.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Player/PlayerAccountDetailsData.h"
#include "game/PlayerAccount/PlayerDetailsDataV1.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Player
{
    class PlayerArmyService;
    class PlayerDetailsService;
    class PlayerHeroesService;

    // The migration service's marker interface.
    class IPlayerDataService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerDataService, Korvel::Framework::Core::IService);
    };

    // Splits an old single-record profile ("Player_Army_Details") once, before the profile
    // services load: the heroes, the army and the account details each take their part, and an
    // empty marker under "Player_Army_DetailsV2" keeps the conversion from running again.
    class PlayerDataService final : public IPlayerDataService,
                                    public Boothstrap::IInitializableContext,
                                    public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                    public Firebase::PersistentObjectBase<std::shared_ptr<PlayerAccountDetailsData>>,
                                    public Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
                                        std::shared_ptr<PlayerAccountDetailsData>, std::shared_ptr<PlayerDetailsDataV1>>
    {
    public:
        ENGINE_DECLARE_BASES(PlayerDataService, IPlayerDataService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);

        using Record = std::shared_ptr<PlayerAccountDetailsData>;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return 2; }
        void OnStart() override { Load(); }

        // Stored data is found under these two keys: renaming this one would hide markers already
        // saved, and renaming the next one would hide the old profiles.
        std::string Key() const override { return "Player_Army_DetailsV2"; }
        std::string MigrationKey() const override { return "Player_Army_Details"; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        // The base name is spelled out here and in Load because an unqualified call would call
        // this override again without end.
        void Save() override { PersistentObjectBase::Save(); }
        void Load() override { PersistentObjectBase::Load(); }
        void OnLoadSuccessful(Record data) override { m_PlayerData = std::move(data); }
        // OnSave then has an empty record to return rather than a null pointer.
        void OnLoadUnSuccessful() override { m_PlayerData = std::make_shared<PlayerAccountDetailsData>(); }
        Record OnSave() override { return m_PlayerData; }
        // Heroes, then army, then account details, each saving its own record.
        void OnMigratedLoaded(std::shared_ptr<PlayerDetailsDataV1> data) override;

    private:
        // Not owned, and used after Initialize: OnMigratedLoaded looks up the hero cards and the
        // configuration through it, so the context must still exist when the old profile arrives.
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Record m_PlayerData = std::make_shared<PlayerAccountDetailsData>();
        // Concrete classes rather than their interfaces, because the conversion calls their
        // loading and migration methods. One that stays null has its part of the old profile
        // skipped.
        PlayerHeroesService* m_Heroes = nullptr;
        PlayerArmyService* m_Army = nullptr;
        PlayerDetailsService* m_Details = nullptr;
    };
} // namespace Scripts::Runtime::Player
