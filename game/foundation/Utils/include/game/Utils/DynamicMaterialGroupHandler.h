#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/Visuals/DynamicMaterial.h"

#include <vector>

namespace Scripts::Runtime::Utils
{
    // Sets one look on several dynamic materials at once (a greyed-out card, a fading group).
    class DynamicMaterialGroupHandler : public Engine::Behaviour<DynamicMaterialGroupHandler>
    {
    public:
        using Material = Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

        std::vector<Engine::ObjectRef<Material>> MaterialComponents;

        // The base values (not the offsets); missing members are skipped.
        void SetSaturation(float value);
        void SetContrast(float value);
        void SetAlpha(float value);
    };
} // namespace Scripts::Runtime::Utils
