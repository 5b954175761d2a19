// An animator controller file (content/animators/*.controller.json), read as the asset catalog
// reads one. A bad file is a std::runtime_error naming what is wrong.
#include "engine/anim/AnimatorController.h"
#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try
    {
        (void)Engine::AnimatorController::FromJson(Engine::Testing::Fuzz::Text(data, size), "Fuzz");
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
