// A map's fog file ("FOW_<id>"), read as the fog service reads it when the map opens, then
// written back as it is saved. A file that cannot be read is kept aside and reads as no fog
// uncovered; nothing may throw.
#include "game/Map/FogOfWar/BitArrayFileStorage.h"

#include "engine/testing/Fuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Scripts::Runtime::Map::FogOfWar::BitArrayFileStorage;
    Engine::Testing::Fuzz::QuietLogs();
    const std::string file = Engine::Testing::Fuzz::Scratch::Write("FOW_1", data, size).string();
    BitArrayFileStorage storage;
    if (const auto grid = storage.LoadData(file))
        storage.SaveData(file, *grid);
    return 0;
}
