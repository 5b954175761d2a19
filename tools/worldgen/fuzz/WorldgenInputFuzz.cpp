// The JSON inputs of zelvan-worldgen: the first byte picks the placement objects (0) or the tile
// setup (1), the rest is the file's text. A file that cannot be used is refused with InputError;
// anything else (a crash, a sanitizer report, a hang) is a finding.
#include "tools/worldgen/Cli/WorldgenInputs.h"

#include "engine/testing/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Engine::Testing::Fuzz;
    QuietLogs();
    const size_t mode = TakeMode(data, size, 2);
    try
    {
        if (mode == 0)
        {
            const auto input = Geodrift::Cli::ReadPlacementInput(Text(data, size));
            for (const auto& category : input.Categories)
                (void)category->TileMask.GenerateOuterEdge(true);
        }
        else
        {
            const auto input = Geodrift::Cli::ReadTileSetup(Text(data, size));
            (void)input.Setup->GetDistributionIssues();
        }
    }
    catch (const Geodrift::Cli::InputError&)
    {
    }
    return 0;
}
