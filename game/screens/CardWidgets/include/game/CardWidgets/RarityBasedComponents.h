#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/ScriptableAssets/GraphicLookups.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // An object a card view shows only for one rarity.
    struct RarityComponent
    {
        // None: the entry is left alone.
        const Korvel::Framework::MetaCards::GameCardRarity* Rarity = nullptr;
        Engine::ObjectRef<Engine::SceneObject> Component;
    };

    // The rarity's look on a card view: its label, the images in its colour, the rarity-valued
    // pictures and the objects kept for one rarity. Rarities match by asset name, not by value.
    class RarityBasedComponents : public Engine::Behaviour<RarityBasedComponents>
    {
    public:
        using IdBasedGraphic = Korvel::Framework::ScriptableAssets::IdBasedGraphic;

        Engine::ObjectRef<Engine::UI::Text> RarityLabel;
        // Tint the label in the rarity's colour as well.
        bool RarityTextColor = false;
        std::vector<Engine::ObjectRef<Engine::UI::Image>> RarityColored;
        Engine::ObjectRef<Engine::UI::Image> RarityPanel;
        const IdBasedGraphic* RarityPanelGraphics = nullptr;
        Engine::ObjectRef<Engine::UI::Image> RarityPanel2;
        const IdBasedGraphic* RarityPanel2Graphics = nullptr;
        Engine::ObjectRef<Engine::UI::Image> RarityLevel;
        const IdBasedGraphic* RarityLevelGraphics = nullptr;
        std::vector<RarityComponent> RarityComponents;

        // Nothing for no rarity.
        void SetCardRarity(const Korvel::Framework::MetaCards::GameCardRarity* cardRarity);
        void SetCardRarity(const std::string& name, const std::string& label, Engine::Color color, int32_t value);
    };
} // namespace Scripts::Runtime::Screens
