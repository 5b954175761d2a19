#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Korvel::Framework::Screens::AnchoredPlacement
{
    // Layout rectangles keep their local positions when a tree is copied under a parent of
    // another size; this puts every rectangle of the copy back where the original's anchors
    // place it (parents first), as a copy under a new parent should land.
    void Keep(const Engine::SceneObject& original, Engine::SceneObject& copy);
} // namespace Korvel::Framework::Screens::AnchoredPlacement
