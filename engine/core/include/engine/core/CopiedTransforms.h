#pragma once

namespace Engine
{
    class Transform;
}

namespace Engine::detail
{
    // Instantiate copies each transform's local values. A transform kind whose place depends on its
    // parent's (the UI's layout rectangle) sets this to put each copy where the original's place
    // means under the copy's new parent; it runs once the copy has its parent, parents first.
    using PlaceCopiedTransform = void (*)(const Transform& original, Transform& copy);
    void SetCopiedTransformPlacement(PlaceCopiedTransform place);
} // namespace Engine::detail
