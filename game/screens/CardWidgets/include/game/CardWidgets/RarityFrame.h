#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "game/CardWidgets/RarityBasedComponents.h"

namespace Scripts::Runtime::Screens
{
    // The baked frame of each shipped rarity (common 1, rare 2, epic 3), by rarity value, a card
    // of another rarity framed as a common one; kept in the catalogue beside the pictures. Null
    // when no frame is baked.
    const Korvel::Framework::ScriptableAssets::IdBasedGraphic* RarityFrames();

    // The card's rarity as its frame: the rarity's frame under a plate of the card's colour that
    // leaves its rim showing, both laid first so the rest of the card is drawn on the plate. The
    // frame starts as the common one.
    RarityBasedComponents* AddRarityFrame(Engine::SceneObject* card, Engine::Color plate);
} // namespace Scripts::Runtime::Screens
