#pragma once

namespace Scripts::Runtime::Rewards
{
    // Files the reward services' designer asset classes under their names, and the chest roll as a
    // service the installer may list.
    void RegisterRewardServiceTypes();
} // namespace Scripts::Runtime::Rewards
