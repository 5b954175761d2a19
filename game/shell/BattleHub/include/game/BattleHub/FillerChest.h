/*
 * Keeps a running count in memory and exchanges it with storage through a one-field record, which
 * two of the load callbacks receive and OnSave returns. The context arrives through Initialize,
 * while Init takes none and has to work from what the object already holds. Battle results, the
 * claim, the click and the expiry each have a private handler, and all of them share the count,
 * the two flags and the service pointers. The record's description stands outside the game's
 * namespaces because it specialises an engine template.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/ChestSlots/ChestFillBar.h"
#include "game/Firebase/MigrationMonoPersistentObject.h"
#include "game/RewardScreens/RewardInfoPanel.h"

#include <cstdint>
#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
    class ZelvanRewardChest;
} // namespace Scripts::Runtime::Rewards

namespace Scripts::Runtime::Screens
{
    class ITooltipService;
}

namespace Scripts::Runtime::ChestSlots
{
    // The saved count of the kill-filled chest.
    struct ChestData
    {
        // A record made without a stored count starts at 0, the same count as an empty bar.
        int32_t Value = 0;
    };

    // A chest on the hub that fills with the opponent's units killed in every battle. The full
    // bar pays a chest of ChestType; the bar then locks for a while, and when the lock runs out
    // the count starts again from 0.
    class FillerChest : public Engine::Behaviour<FillerChest, Firebase::MigrationMonoPersistentObject<ChestData>>,
                        public Boothstrap::IInitializableContext,
                        public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(FillerChest, Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        // Designer fields.
        Engine::ObjectRef<ChestFillBar> FillBar;
        Engine::ObjectRef<Engine::Transform> Origin;
        Engine::ObjectRef<Scripts::Runtime::Screens::Rewards::RewardInfoPanel> RewardInfo;
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> ChestType;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;
        void DeInitialize() override;
        bool Init();
        // Virtual, so a subclass can supply another chest; the caller shares ownership of what it
        // gets.
        virtual std::shared_ptr<Rewards::ZelvanRewardChest> GetFillerChest();

        int32_t Value() const { return *m_Value; }
        void SetValue(int32_t value);
        // Reports m_Initialised alone; m_Subscribed is a separate flag and does not affect the
        // answer.
        bool Started() const { return *m_Initialised; }

        void OnLoadSuccessful(std::shared_ptr<ChestData> data) override;
        // Unlike the other two load callbacks it is handed no record, so there is no stored count
        // to take over here.
        void OnLoadUnSuccessful() override;
        void OnMigratedLoaded(std::shared_ptr<ChestData> data) override;
        std::shared_ptr<ChestData> OnSave() override;

    private:
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void OnClaim(std::shared_ptr<Engine::Render::Sprite> icon);
        void OnClicked();
        void OnExpired();
        void Refresh();

        // The live count that Value() reads; it is separate from ChestData, so a change here
        // reaches storage only through the record OnSave returns.
        Engine::Transient<int32_t> m_Value;
        Engine::Transient<bool> m_Initialised;
        Engine::Transient<bool> m_Subscribed;
        // This and the service pointers below are raw and own nothing, so their targets have to
        // outlive every use made here.
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context;
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgressService;
        Engine::Transient<Scripts::Runtime::Screens::ITooltipService*> m_TooltipService;
        Engine::Transient<Rewards::IZelvanRewardService*> m_RewardService;
        Engine::Transient<Configuration::IZelvanConfiguration*> m_ZelvanConfiguration;
        Engine::Transient<Competitions::ICompetitionsService*> m_CompetitionsService;
        // Members are destroyed in reverse order of declaration, so add new fields above
        // m_Messages to keep it the first to go.
        Engine::Transient<RemoteConfig::IZelvanRemoteConfigService*> m_ZelvanRemoteConfigService;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::ChestSlots

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ChestSlots::ChestData>()
{
    using T = Scripts::Runtime::ChestSlots::ChestData;
    // The names are strings of their own: renaming the C++ member leaves "Value" as it is, and a
    // field added to ChestData is not described until it is chained here.
    return Record<T>("ChestData").Field("Value", &T::Value);
}
