#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Goals/Goal.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <memory>

namespace Scripts::Runtime::Quests
{
    // A quest: a goal paid with a chest's rank rewards, with how its row shows it.
    class ZelvanGoal : public Engine::DataAssetOf<ZelvanGoal, Korvel::Framework::Goals::Goal>,
                       public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanGoal, Boothstrap::IInitializableContext);

        // The condition is set up with the game's services when it asks for them.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        std::shared_ptr<Rewards::ZelvanRewardChest> RewardChest() const { return m_RewardChestReference.GetAsset(); }
        void SetRewardChest(Rewards::ZelvanRewardChestReference chest) { m_RewardChestReference = std::move(chest); }

        // The row shows the chest's type icon and the claim opens the chest.
        bool ShowAsChest = false;
        bool OvverideRewardGraphic = false;
        // Left out of a set rebuilt from saved data while adventures are off.
        bool IsAdventureOnly = false;
        Engine::AssetLink<Engine::SpriteAsset> RewardGraphic;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanGoal>("ZelvanGoal")
                .Base<Korvel::Framework::Goals::Goal>()
                .Field("ShowAsChest", &ZelvanGoal::ShowAsChest)
                .Field("OvverideRewardGraphic", &ZelvanGoal::OvverideRewardGraphic)
                .Field("IsAdventureOnly", &ZelvanGoal::IsAdventureOnly)
                .Field("RewardGraphic", &ZelvanGoal::RewardGraphic)
                .Field("m_RewardChestReference", &ZelvanGoal::m_RewardChestReference);
        }

        Rewards::ZelvanRewardChestReference m_RewardChestReference;
    };
} // namespace Scripts::Runtime::Quests
