#pragma once

namespace Scripts::Runtime::Rewards
{
    // Files the view lookups that designer files name: the view templates by reward amount class
    // and the preview templates by reward type.
    void RegisterRewardScreenTypes();
} // namespace Scripts::Runtime::Rewards
