#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Migrations/MigrationCommand.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Commands::Commands
{
    // Maps whose layout was reworked lose their unfinished progress, which no longer fits them;
    // finished maps and maps never entered are left alone. Stops at the first map that cannot be
    // cleared.
    class ReworkedMapProgressResetMigrationCommand : public MigrationCommand
    {
    public:
        ReworkedMapProgressResetMigrationCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                                 std::vector<int32_t> reworkedMapsIds);

        std::string_view TypeName() const override { return "ReworkedMapProgressResetMigrationCommand"; }
        std::string CmdName() const override { return "ReworkedMapProgressResetMigrationCommand"; }

        // |1 - p| within a single-precision step of 1.
        static bool IsApproximatelyOne(float progress);

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> OnExecuteAsync() override;

    private:
        Engine::Task<> ExecuteAndWait(Engine::CancellationToken token);

        Map::IMapService* m_MapService = nullptr;
        std::vector<int32_t> m_ReworkedMapsIds;
    };
} // namespace Scripts::Runtime::Commands::Commands
