#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Presentation/ColoredObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // One card entry of the statistics and unlock lists: its picture, its name, and the parts
    // that take its colour.
    class UsedCardPrefab : public Engine::Behaviour<UsedCardPrefab>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> CardGraphic;
        Engine::ObjectRef<Engine::UI::Text> CardName;
        std::vector<Scripts::UI::ColoredObject> ColorObjects;

        // Fully transparent black puts back the colours the parts had.
        void SetCard(const std::string& name, std::shared_ptr<Engine::Render::Sprite> icon, Engine::Color color);
    };
} // namespace Scripts::Runtime::Screens
