#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ScriptableAssets/GraphicLookups.h"

namespace Scripts::Runtime::Screens
{
    // The bar on a unit card: the stack's living count against its size and, while it heals,
    // how far the next creature has come.
    class UnitCardHealthPanel : public Engine::Behaviour<UnitCardHealthPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> CountFill;
        Engine::ObjectRef<Engine::UI::Text> CountText;
        // Optional: id 0 colours a wounded stack's text.
        Engine::AssetLink<Korvel::Framework::ScriptableAssets::IdBasedColor> TextColor;
        bool ReverseFill = false;

        void SetUnit(int unitsAlive, int cardCount);
        // The part of the next creature's healing time gone by.
        void UpdateHealthTimer(float timeToheal);
    };
} // namespace Scripts::Runtime::Screens
