#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Engine::UI
{
    class Text;
}

namespace Scripts::Runtime::DebugService
{
    // The developers' on-screen status line: bold yellow text in a translucent black box with a
    // thin yellow frame, 40 pixels high at the top of the screen after a leading space, over
    // everything else. Built on the owner, which becomes a canvas of its own; the text is the
    // caller's to set each frame.
    Engine::UI::Text* BuildDebugLabel(Engine::SceneObject& owner, float leadingSpace, float width);

    // Keeps a built label on a screen narrower than its leading space and width: the space gives
    // way first, then the width, and the text shrinks to what is left.
    void FitDebugLabel(Engine::UI::Text& label, float leadingSpace, float width, float screenWidth);
} // namespace Scripts::Runtime::DebugService
