#pragma once

namespace Scripts::Runtime::Challenges
{
    // Files the challenge, scheduler, step-point and point-calculator records and the progress
    // condition definitions under their class names, for "$type" in designer files.
    void RegisterChallengeTypes();
} // namespace Scripts::Runtime::Challenges
