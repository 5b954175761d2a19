#include "engine/audio/VideoPlayer.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/MathCs.h"
#include "engine/log/Log.h"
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
        if (!(PrepareLatency >= 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': PrepareLatency must not be negative.");
        if (!(FrameRate > 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': FrameRate must be above 0.");
    }

    void VideoClip::RegisterType()
    {
        DataAssetTypes::RegisterOnce<VideoClip>("VideoClip");
    }

    namespace
    {
        std::string ClipName(const std::shared_ptr<VideoClip>& clip)
        {
            return clip ? clip->Name() : std::string("(no clip)");
        }
    } // namespace

    void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip)
    {
        if (clip == m_Clip)
            return;
        Stop();
        m_Clip = std::move(clip);
        Log::Get("Engine.Audio.VideoPlayer").Debug("video: clip '{}' set (stand-in)", ClipName(m_Clip));
    }

    void VideoPlayer::Prepare()
    {
        if (m_Prepared || m_Preparing)
            return;
        m_Preparing = true;
        m_PrepareFrame = Engine::Time::FrameCount();
        m_PrepareStarted = Engine::Time::RealtimeAsDouble();
        Log::Get("Engine.Audio.VideoPlayer").Debug("video: preparing '{}' (stand-in: no decoder)", ClipName(m_Clip));
    }

    void VideoPlayer::Play()
    {
        if (!m_Clip)
            return;
        Prepare();
        m_Playing = true;
        Log::Get("Engine.Audio.VideoPlayer")
            .Debug("video: playing '{}' from frame {} (stand-in)", ClipName(m_Clip), m_Frame);
        if (TargetTexture == nullptr)
            Draw();
        if (m_Prepared)
            ShowFrame();
    }

    void VideoPlayer::Stop()
    {
        m_Playing = false;
        m_Preparing = false;
        m_Prepared = false;
        m_Time = 0.0;
        m_Frame = 0;
        m_ShownFrame = -1;
    }

    void VideoPlayer::SetFrame(int64_t frame)
    {
        const int64_t last = static_cast<int64_t>(FrameCount());
        m_Frame = std::clamp<int64_t>(frame, 0, std::max<int64_t>(last, 0));
        m_Time = m_Clip ? static_cast<double>(m_Frame) / m_Clip->FrameRate : 0.0;
        m_ShownFrame = -1;
    }

    VideoPlayer::Track& VideoPlayer::TrackAt(uint16_t track)
    {
        if (m_Tracks.size() <= track)
            m_Tracks.resize(track + 1u);
        return m_Tracks[track];
    }

    void VideoPlayer::SetDirectAudioMute(uint16_t track, bool mute)
    {
        TrackAt(track).Muted = mute;
    }

    bool VideoPlayer::GetDirectAudioMute(uint16_t track) const
    {
        return track < m_Tracks.size() && m_Tracks[track].Muted;
    }

    void VideoPlayer::SetDirectAudioVolume(uint16_t track, float volume)
    {
        TrackAt(track).Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    }

    float VideoPlayer::GetDirectAudioVolume(uint16_t track) const
    {
        return track < m_Tracks.size() ? m_Tracks[track].Volume : 1.0f;
    }

    void VideoPlayer::Update()
    {
        if (m_Preparing && Engine::Time::FrameCount() > m_PrepareFrame &&
            Engine::Time::RealtimeAsDouble() - m_PrepareStarted >= (m_Clip ? m_Clip->PrepareLatency : 0.0))
        {
            m_Preparing = false;
            m_Prepared = true;
            prepareCompleted.Invoke(this);
            // A play asked for before the clip was prepared starts with its first frame now.
            if (m_Playing && m_Clip && m_ShownFrame < 0)
            {
                ShowFrame();
                return;
            }
        }
        if (!m_Playing || !m_Prepared || !m_Clip)
            return;
        m_Time += Engine::Time::UnscaledDeltaTime();
        const double length = m_Clip->Length;
        if (m_Time < length)
        {
            m_Frame = MathCs::SaturatingCast<int64_t>(std::floor(m_Time * m_Clip->FrameRate));
            ShowFrame();
            return;
        }
        m_Time = length;
        m_Frame = static_cast<int64_t>(m_Clip->FrameCount);
        if (m_Looping)
        {
            m_Time = 0.0;
            m_Frame = 0;
            ShowFrame();
        }
        else
            m_Playing = false;
        loopPointReached.Invoke(this);
    }

    void VideoPlayer::ShowFrame()
    {
        if (m_Frame == m_ShownFrame)
            return;
        m_ShownFrame = m_Frame;
        if (TargetTexture != nullptr)
        {
            // A dark card whose shade steps with the frame, so a running video is seen to move.
            const auto step = static_cast<uint8_t>(m_Frame % 16);
            TargetTexture->Clear({static_cast<uint8_t>(24 + step), static_cast<uint8_t>(24 + step),
                                  static_cast<uint8_t>(30 + step), 255});
        }
        if (m_SendFrameReadyEvents)
            frameReady.Invoke(this, m_Frame);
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
