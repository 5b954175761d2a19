// A mask picture as zelvan-worldgen reads it: any bytes written as a file and read as a PNG,
// then turned into an area's cells. A picture that cannot be read is refused with InputError;
// anything else (a crash, a sanitizer report) is a finding.
#include "tools/worldgen/Cli/WorldgenInputs.h"

#include "engine/testing/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Engine::Testing::Fuzz;
    QuietLogs();
    const auto file = Scratch::Write("mask.png", data, size);
    try
    {
        const auto mask = Geodrift::Cli::ReadAreaMask(file.string());
        (void)mask.Area.BorderCells();
        (void)mask.Area.Centroid();
        (void)mask.Area.Bounds();
    }
    catch (const Geodrift::Cli::InputError&)
    {
    }
    return 0;
}
