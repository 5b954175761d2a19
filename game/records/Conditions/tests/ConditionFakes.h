/*
 * Provides a fake condition and its definition that write each call to one journal, so a test can
 * compare the order of calls across several conditions. The definition passes its name, fixed
 * answer and journal pointer on to the conditions it makes. The journal belongs to the test and
 * has to outlive both.
 */
#pragma once

#include "game/Conditions/ConditionDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace ConditionTesting
{
    // What the fakes were asked, in order: "make A", "context A", "prepare A", "ask A".
    using Journal = std::vector<std::string>;

    class FakeCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        FakeCondition(std::string name, bool value, Journal* journal)
            : Name(std::move(name)), Value(value), Log(journal)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            (void)locator;
            // The locator itself is ignored, so a fake accepts an empty one.
            Log->push_back("context " + Name);
        }
        void Prepare() override { Log->push_back("prepare " + Name); }
        bool IsTrue() override
        {
            // Noted at every ask, so a condition that a set skipped is missing from the journal.
            Log->push_back("ask " + Name);
            return Value;
        }
        std::string_view TypeName() const override { return "FakeCondition"; }

        // Public, so that a test can tell which entry a condition came from.
        std::string Name;
        bool Value;
        // Not owned, and written to without a null check.
        Journal* Log;
    };

    // Makes a new fake condition at every call and notes the call.
    class FakeDefinition final : public Scripts::Runtime::Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(FakeDefinition, ConditionDefinition);

        FakeDefinition(std::string name, bool value, Journal* journal)
            : Name(std::move(name)), Value(value), Log(journal)
        {
        }

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            Log->push_back("make " + Name);
            return std::make_shared<FakeCondition>(Name, Value, Log);
        }

        std::string Name;
        bool Value;
        Journal* Log;
    };
} // namespace ConditionTesting
