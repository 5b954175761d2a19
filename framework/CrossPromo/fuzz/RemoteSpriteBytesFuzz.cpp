// A promotion's picture as it arrives from the network or the cache: any bytes either decode into
// a sprite over the whole picture with its pivot centred, or fail with "Invalid image data.".
#include "engine/render/Sprite.h"
#include "engine/testing/Fuzz.h"
#include "framework/CrossPromo/RemoteSprite.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try
    {
        const auto sprite =
            Korvel::Framework::CrossPromo::RemoteSprite::BytesToSprite(Engine::Testing::Fuzz::Text(data, size));
        const auto& texture = sprite->Texture();
        if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0)
            std::abort();
        const auto& rect = sprite->Rect();
        if (rect.x != 0.0f || rect.y != 0.0f || rect.width != static_cast<float>(texture->Width()) ||
            rect.height != static_cast<float>(texture->Height()) || sprite->Pivot().x != 0.5f ||
            sprite->Pivot().y != 0.5f)
            std::abort();
    }
    catch (const std::runtime_error& error)
    {
        if (std::string(error.what()) != "Invalid image data.")
            std::abort();
    }
    return 0;
}
