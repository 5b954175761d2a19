#pragma once

#include "framework/CanvasScaler/CanvasScalerSettings.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvel::Framework::Core::CanvasScaler
{
    // Fits the reference canvas onto the screen: scales and shifts the canvas root, keeps
    // the aspect ratio between the settings' limits, honours the safe area and the strips
    // reserved at the top and the bottom, and covers the margins with black bars.
    class CanvasScalerCustom : public Engine::Behaviour<CanvasScalerCustom>
    {
    public:
        // The last scale applied to the canvas (x, y, y); empty until the first refresh.
        static std::optional<Engine::Vector3> m_CanvasScale;
        // The most recently created scaler.
        static Engine::ObjectRef<CanvasScalerCustom> Instance;
        // Clears both (test fixtures).
        static void ResetStatics();

        // Designer references.
        Engine::ObjectRef<Engine::Transform> m_Canvas;
        Engine::ObjectRef<Engine::Render::Camera> m_Camera;
        std::shared_ptr<CanvasScalerSettings> Settings;
        bool AndroidScreenSafeArea = false;
        bool iOSUseScreenSafeArea = true;

        bool UseScreenSafeArea() const { return AndroidScreenSafeArea; }

        // Results of the last refresh.
        float m_DefaultOffsetX = 0;
        float m_DefaultOffsetY = 0;
        float m_ShiftX = 0;
        float m_ShiftY = 0;
        float m_CanvasScaleX = 1;
        float m_CanvasScaleY = 1;
        float m_ScreenWidth = 0;
        float m_ScreenHeight = 0;

        // Recomputes and applies everything; called before the first frame and by the game
        // when the reserved bottom strip changes.
        void Refresh();
        static float GetOffset(float defaultOffset, float shiftMin, float shiftMax);
        void RenderBorder();
        Engine::SceneObject* CreateSprite(const std::string& name);

        // The settings in use (defaults when none are set).
        CanvasScalerSettings& CurrentSettings();

    protected:
        void Awake() override;
        void Start() override;
        void OnDestroy() override;

    private:
        void RemoveBars();

        Engine::ObjectRef<Engine::SceneObject> m_Top;
        Engine::ObjectRef<Engine::SceneObject> m_Bottom;
        Engine::ObjectRef<Engine::SceneObject> m_Left;
        Engine::ObjectRef<Engine::SceneObject> m_Right;
        float m_LastRefrenceWidth = 0;
        float m_LastRefrenceHeight = 0;
        float m_LastShiftYTop = 0;
        float m_LastShiftYBottom = 0;
        float m_LastMaximumAspectRatio = 0;
        float m_LastMinimumAspectRatio = 0;
        Engine::Transient<std::shared_ptr<Engine::Render::Sprite>> m_Sprite;
        Engine::Transient<std::shared_ptr<CanvasScalerSettings>> m_Defaults;
    };
} // namespace Korvel::Framework::Core::CanvasScaler
