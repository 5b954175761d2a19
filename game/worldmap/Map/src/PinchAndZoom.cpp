/*
 * Changes the orthographic size of the target cameras from the scroll wheel or a two-finger pinch.
 * Update gathers the input and ApplyInput turns it into a bounded m_CurrentZoom, which SetZoom
 * writes to the cameras. A larger value shows more of the map.
 */
#include "game/Map/PinchAndZoom.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Map
{
    using MapChannel = ::Scripts::Runtime::Events::ChannelId::Map;

    void PinchAndZoom::OnEnable()
    {
        Korvel::Framework::Core::Messages::Subscribe(MapChannel::CHANGE_VISIBILITY,
                                                     {this, &PinchAndZoom::OnVisibilityChanged});
    }

    void PinchAndZoom::OnDisable()
    {
        // Must name the same object and method as in OnEnable, so that this subscription is the
        // one removed.
        Korvel::Framework::Core::Messages::Unsubscribe(MapChannel::CHANGE_VISIBILITY,
                                                       {this, &PinchAndZoom::OnVisibilityChanged});
    }

    void PinchAndZoom::SetCurrentZoom(float zoom)
    {
        // Only NaN is replaced here; a value outside the bounds reaches the cameras and is brought
        // back by the next ApplyInput.
        m_CurrentZoom = std::isnan(zoom) ? ZoomMinBound : zoom;
        SetZoom(m_CurrentZoom);
    }

    void PinchAndZoom::Zoom(float delta, float speed)
    {
        m_CurrentZoom = std::clamp(m_CurrentZoom + delta * speed, ZoomMinBound, ZoomMaxBound);
    }

    // The argument is ignored: the cameras get m_CurrentZoom, so that field has to be set before
    // the call.
    void PinchAndZoom::SetZoom(float)
    {
        for (const auto& target : m_Targets)
            if (Engine::Render::VirtualCamera* camera = target.Get())
                camera->LensOrthographicSize = m_CurrentZoom;
    }

    void PinchAndZoom::ApplyInput(bool touchSupported, float scrollWheel, std::span<const Engine::Input::Touch> touches)
    {
        if (!touchSupported || ForceScroll)
            Zoom(scrollWheel, MouseZoomSpeed);
        else if (touches.size() == 2)
        {
            const Engine::Input::Touch& a = touches[0];
            const Engine::Input::Touch& b = touches[1];
            // The finger distance one step ago comes from taking each touch's delta off its
            // position. If it grew from 100 to 120, the delta is -20, so the size shrinks and the
            // view zooms in.
            const float previous =
                Engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
            const float current = Engine::Vector2::Distance(a.position, b.position);
            Zoom(previous - current, TouchZoomSpeed);
        }
        // NaN needs its own test because comparisons with it are false, so std::clamp would let it
        // through.
        if (std::isnan(m_CurrentZoom) || m_CurrentZoom < ZoomMinBound)
            m_CurrentZoom = ZoomMinBound;
        else if (m_CurrentZoom > ZoomMaxBound)
            m_CurrentZoom = ZoomMaxBound;
        SetZoom(m_CurrentZoom);
    }

    void PinchAndZoom::Update()
    {
        if (!m_Active)
            return;
        std::vector<Engine::Input::Touch> touches;
        const int count = Engine::Input::TouchCount();
        for (int i = 0; i < count; ++i)
            touches.push_back(Engine::Input::GetTouch(i));
        ApplyInput(Engine::Input::TouchSupported(), Engine::Input::GetAxis("Mouse ScrollWheel"), touches);
    }
} // namespace Scripts::Runtime::Map
