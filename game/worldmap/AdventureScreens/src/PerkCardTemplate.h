#pragma once

#include "engine/core/Vector2.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::AdventureScreens
{
    class AdventurePerkVisual;
    class AdventurePerkVisualAnimated;

    // The face of a perk card between the anchors of its parent: the rarity frame, the buff's
    // icon, the faction's icon and the value.
    AdventurePerkVisual* BuildPerkFace(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                       Engine::Vector2 anchorMax);

    // A perk card between the anchors of its parent: the rarity frame, the buff's icon, the
    // faction's icon, the value, and the cover its animator turns. The animator plays the card
    // controller when the catalogue has it.
    AdventurePerkVisualAnimated* BuildPerkCard(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                               Engine::Vector2 anchorMax);
} // namespace Scripts::Runtime::AdventureScreens
