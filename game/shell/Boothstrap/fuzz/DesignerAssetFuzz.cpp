// A designer asset file as the catalogue reads it: the class its "$type" names, read through that
// class's description and checked. A format error, an unknown class or a refused value is a clean
// outcome; anything else is a finding.
#include "engine/assets/DataAssetTypes.h"
#include "engine/testing/Fuzz.h"
#include "game/Boothstrap/GameContent.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    static const bool registered = []
    {
        Scripts::Runtime::Boothstrap::RegisterGameContent();
        return true;
    }();
    (void)registered;
    try
    {
        (void)Engine::DataAssetTypes::FromJson(Engine::Testing::Fuzz::Text(data, size), "Fuzzed");
    }
    catch (const std::runtime_error&)
    {
    }
    catch (const std::invalid_argument&)
    {
    }
    return 0;
}
