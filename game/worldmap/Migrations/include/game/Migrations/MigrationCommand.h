#pragma once

#include "framework/Commands/Command.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/HashString.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Commands::Commands
{
    // A one-off repair of saved data after an update: important, run once per start, never
    // blocking, and only when its version condition holds.
    class MigrationCommand : public Korvel::Framework::Commands::Command
    {
    public:
        // The keys of the command categories it runs in.
        using Categories = std::vector<Korvel::HashString>;
        using ConditionPtr = std::shared_ptr<Korvel::Framework::Conditions::Condition>;

        MigrationCommand(int32_t priority, const Categories& categories, ConditionPtr condition)
            : Command(priority, categories)
        {
            m_Condition = std::move(condition);
        }

    protected:
        // One line in the log of what the migration did to the saved data.
        void Report(const std::string& what) const;
    };
} // namespace Scripts::Runtime::Commands::Commands
