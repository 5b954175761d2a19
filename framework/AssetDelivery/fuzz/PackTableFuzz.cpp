// The pack table and the bundle manifest, read as the start-up and the delivery service read
// them; the first byte picks which. A bad text is a FormatError, a bundle listed twice an
// invalid_argument; anything else the readers let out is a finding.
#include "engine/reflect/FormatError.h"
#include "engine/testing/Fuzz.h"
#include "framework/AssetDelivery/AndroidAssetDeliveryInitialization.h"
#include "framework/AssetDelivery/AssetBundleRuntimeManifest.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const size_t mode = Engine::Testing::Fuzz::TakeMode(data, size, 2);
    const auto text = Engine::Testing::Fuzz::Text(data, size);
    try
    {
        if (mode == 0)
        {
            const auto packs =
                Korvel::Framework::AssetDelivery::AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap(
                    text);
            for (const auto& [bundle, entry] : packs)
                if (entry == nullptr)
                    __builtin_trap();
        }
        else
        {
            const auto manifest = Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest::Read(text);
            size_t grouped = 0;
            for (const auto& [pack, bundles] : manifest->AssetPackBundles)
                grouped += bundles.size();
            if (grouped > manifest->Bundles.size())
                __builtin_trap();
        }
    }
    catch (const Engine::Reflect::FormatError&)
    {
    }
    catch (const std::invalid_argument&)
    {
    }
    return 0;
}
