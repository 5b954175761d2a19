#pragma once

#include "engine/core/SceneObject.h"

#include <memory>

namespace Engine::UI
{
    class Button;
    class Image;
    class Text;

    // The toolkit's test scene: a camera, and a canvas (540 × 960 reference, scaled with
    // the screen) with a background, a title, a panel laying out three buttons, a
    // placeholder image and a rich-text line. The first button counts its clicks in the
    // footer text. Built in the current world's active scene; the pointers are the
    // scene's objects (valid while they are not destroyed).
    struct ToolkitDemo
    {
        SceneObject* root = nullptr;
        SceneObject* canvas = nullptr;
        SceneObject* panel = nullptr;
        Button* buttons[3] = {};
        Image* hexagon = nullptr;
        Text* title = nullptr;
        Text* footer = nullptr;

        // How often the first button was clicked.
        int Clicks() const;
    };

    std::unique_ptr<ToolkitDemo> BuildToolkitDemo();
} // namespace Engine::UI
