#pragma once

#include "framework/Commands/Conditions/Condition.h"

namespace Scripts::Runtime::Commands::Conditions
{
    // True while the no-internet command has switched it on (some part of the game reported a
    // connection problem that has not been withdrawn).
    class ConditionIsInternetReady final : public Korvel::Framework::Conditions::Condition
    {
    public:
        bool IsTrue() override { return Enabled; }
        std::string_view TypeName() const override { return "ConditionIsInternetReady"; }

        bool Enabled = false;
    };
} // namespace Scripts::Runtime::Commands::Conditions
