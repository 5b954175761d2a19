#pragma once

namespace Engine
{
    class Catalog;

    // Registers the shared materials and the named textures the visual components load from
    // the resources ("Materials/Default/Alpha", "ShinyClassic", "FireSheet", ...).
    void AddBuiltInVisuals(Catalog& catalog);
} // namespace Engine
