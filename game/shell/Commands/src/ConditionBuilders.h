#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Commands/Conditions/ConditionOperation.h"
#include "game/GameConditions/ConditionTopScreenView.h"

#include <memory>
#include <vector>

// Short forms for the condition trees the command lists and the service's messages build.
namespace Scripts::Runtime::Commands::ConditionBuilders
{
    using ConditionPtr = std::shared_ptr<Korvel::Framework::Conditions::Condition>;
    using Operands = Korvel::Framework::Conditions::ConditionOperation::Operands;

    inline ConditionPtr All(Operands operands)
    {
        return std::make_shared<Korvel::Framework::Conditions::ANDCondition>(std::move(operands));
    }

    inline ConditionPtr Any(Operands operands)
    {
        return std::make_shared<Korvel::Framework::Conditions::ORCondition>(std::move(operands));
    }

    // The top screen is one of these.
    template <typename... TScreens> ConditionPtr Top()
    {
        return std::make_shared<Conditions::ConditionTopScreenView>(
            Conditions::ConditionScreenType::Prerequisite,
            std::vector<const Engine::TypeInfo*>{&Engine::TypeInfo::Of<TScreens>()...});
    }

    // The top screen is none of these.
    template <typename... TScreens> ConditionPtr TopNot()
    {
        return std::make_shared<Conditions::ConditionTopScreenView>(
            Conditions::ConditionScreenType::Limit,
            std::vector<const Engine::TypeInfo*>{&Engine::TypeInfo::Of<TScreens>()...});
    }
} // namespace Scripts::Runtime::Commands::ConditionBuilders
