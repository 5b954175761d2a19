// An override controller file (*.override.json), read as the asset catalog reads one: its
// "controller" key is looked up among the loaded controllers (here the shipped unit
// controller, under its address). A bad file is a std::runtime_error naming what is wrong.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
    std::shared_ptr<const Engine::AnimatorController> UnitController()
    {
        return Engine::AnimatorController::FromJson(R"({
            "parameters": { "Idle": "bool", "Attack": "bool", "Speed": "float" },
            "clips": {
                "unit_idle": { "length": 1.0, "loop": true },
                "unit_attack": { "length": 0.6, "events": [ { "time": 0.3, "function": "OnHit" } ] }
            } })",
                                                    "Unit");
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto unit = UnitController();
    try
    {
        (void)Engine::AnimatorOverrideController::FromJson(Engine::Testing::Fuzz::Text(data, size), "Fuzz",
                                                           [](const std::string& key)
                                                           { return key == "animators/Unit" ? unit : nullptr; });
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
