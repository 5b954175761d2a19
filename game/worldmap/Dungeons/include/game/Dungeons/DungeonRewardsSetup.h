#pragma once

#include "game/Rewards/IRewardSetup.h"

#include <memory>

namespace Miskana::Settings
{
    class DungeonSettings;
}

namespace Scripts::Runtime::Dungeons
{
    // What finishing a dungeon pays, for previews: its reward chest (at the target's own rank)
    // and the card upgrades its upgrade definition gives at reward scaling 1.
    class DungeonRewardsSetup : public Rewards::IRewardSetup
    {
    public:
        explicit DungeonRewardsSetup(const Miskana::Settings::DungeonSettings* settings) : m_Settings(settings) {}

        void DoSetup(Rewards::IRewardsTarget& target) const override;
        std::shared_ptr<Rewards::IRewardSetup> Clone() const override
        {
            return std::make_shared<DungeonRewardsSetup>(*this);
        }

    private:
        const Miskana::Settings::DungeonSettings* m_Settings = nullptr;
    };
} // namespace Scripts::Runtime::Dungeons
