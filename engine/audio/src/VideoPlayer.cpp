#include "engine/audio/VideoPlayer.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine::Audio
{
    void VideoClip::CheckValues() const
    {
        if (!(Length >= 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': Length must not be negative.");
        if (!(FrameRate > 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': FrameRate must be above 0.");
    }

    void VideoClip::RegisterType()
    {
        DataAssetTypes::RegisterOnce<VideoClip>("VideoClip");
    }

    void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip)
    {
        if (clip == m_Clip)
            return;
        Stop();
        m_Clip = std::move(clip);
    }

    void VideoPlayer::Prepare()
    {
        if (m_Prepared || m_Preparing)
            return;
        m_Preparing = true;
        m_PrepareFrame = Engine::Time::FrameCount();
    }

    void VideoPlayer::Play()
    {
        if (!m_Clip)
            return;
        Prepare();
        m_Playing = true;
        Draw();
    }

    void VideoPlayer::Stop()
    {
        m_Playing = false;
        m_Preparing = false;
        m_Prepared = false;
        m_Time = 0.0;
        m_Frame = 0;
    }

    void VideoPlayer::SetFrame(int64_t frame)
    {
        const int64_t last = static_cast<int64_t>(FrameCount());
        m_Frame = std::clamp<int64_t>(frame, 0, std::max<int64_t>(last, 0));
        m_Time = m_Clip ? static_cast<double>(m_Frame) / m_Clip->FrameRate : 0.0;
    }

    void VideoPlayer::SetDirectAudioMute(uint16_t track, bool mute)
    {
        if (m_MutedTracks.size() <= track)
            m_MutedTracks.resize(track + 1u, false);
        m_MutedTracks[track] = mute;
    }

    bool VideoPlayer::GetDirectAudioMute(uint16_t track) const
    {
        return track < m_MutedTracks.size() && m_MutedTracks[track];
    }

    void VideoPlayer::Update()
    {
        if (m_Preparing && Engine::Time::FrameCount() > m_PrepareFrame)
        {
            m_Preparing = false;
            m_Prepared = true;
            prepareCompleted.Invoke(this);
        }
        if (!m_Playing || !m_Prepared || !m_Clip)
            return;
        m_Time += Engine::Time::UnscaledDeltaTime();
        const double length = m_Clip->Length;
        if (m_Time < length)
        {
            m_Frame = static_cast<int64_t>(std::floor(m_Time * m_Clip->FrameRate));
            return;
        }
        m_Time = length;
        m_Frame = static_cast<int64_t>(m_Clip->FrameCount);
        if (m_Looping)
        {
            m_Time = 0.0;
            m_Frame = 0;
        }
        else
            m_Playing = false;
        loopPointReached.Invoke(this);
    }

    void VideoPlayer::Draw()
    {
        UI::Image* image = TargetImage.Get();
        if (image == nullptr)
            return;
        std::shared_ptr<Render::Sprite> picture;
        if (!m_Clip->Placeholder.empty())
            if (auto asset = std::dynamic_pointer_cast<SpriteAsset>(Catalog::Current().LoadPinned(m_Clip->Placeholder)))
                picture = asset->Sprite();
        if (!picture)
        {
            Render::PlaceholderLook look;
            look.Fill = {24, 24, 30, 255};
            look.Outline = {60, 60, 70, 255};
            picture = Render::Sprite::CreatePlaceholder(m_Clip->Name(), 160, 90, look);
        }
        image->SetSprite(std::move(picture));
    }
} // namespace Engine::Audio
