/*
 * Pushes one visual value to each live material of a group. An entry whose handle gives null is
 * skipped, so one missing material does not keep the value from the rest.
 */
#include "game/Utils/DynamicMaterialGroupHandler.h"

namespace Scripts::Runtime::Utils
{
    void DynamicMaterialGroupHandler::SetSaturation(float value)
    {
        for (const auto& material : MaterialComponents)
            if (Material* at = material.Get())
                at->SetSaturation(value, false);
    }

    void DynamicMaterialGroupHandler::SetContrast(float value)
    {
        for (const auto& material : MaterialComponents)
            if (Material* at = material.Get())
                at->SetContrast(value, false);
    }

    void DynamicMaterialGroupHandler::SetAlpha(float value)
    {
        for (const auto& material : MaterialComponents)
            if (Material* at = material.Get())
                at->SetAlpha(value);
    }
} // namespace Scripts::Runtime::Utils
