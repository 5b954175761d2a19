#pragma once

#include "engine/assets/DataAsset.h"

#include <string>
#include <utility>

namespace Korvel::Framework::MetaRewards::Generators
{
    // The base of generator assets: shared designer assets, stateless apart from their
    // random source.
    class RewardGeneratorBase : public Engine::DataAsset
    {
    protected:
        RewardGeneratorBase() = default;
        explicit RewardGeneratorBase(std::string name) : DataAsset(std::move(name)) {}
        RewardGeneratorBase(const RewardGeneratorBase&) = default;
    };
} // namespace Korvel::Framework::MetaRewards::Generators
