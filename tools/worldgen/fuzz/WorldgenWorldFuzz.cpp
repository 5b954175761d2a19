// A world graph file as `zelvan-worldgen regions` reads it. A file that cannot be used is refused
// with InputError; anything else (a crash, a sanitizer report) is a finding. The regions each
// region reaches are looked up too, which a looping chain of connections refuses.
#include "tools/worldgen/Cli/WorldInput.h"
#include "tools/worldgen/Cli/WorldgenInputs.h"
#include "tools/worldgen/WorldGraph/WorldGraph.h"

#include "engine/testing/Fuzz.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Engine::Testing::Fuzz;
    QuietLogs();
    try
    {
        const auto input = Geodrift::Cli::ReadWorldInput(Text(data, size));
        for (const auto* region : input->Scene.Graph->Regions())
            (void)input->Scene.GetRegionConnections(region);
    }
    catch (const Geodrift::Cli::InputError&)
    {
    }
    catch (const std::logic_error&)
    {
    }
    return 0;
}
