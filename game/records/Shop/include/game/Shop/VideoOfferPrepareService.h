#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/IVideoOfferPrepareService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Audio
{
    class VideoPlayer;
}

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Shop
{
    // Owns the game's only two video players, on a host object kept across scene loads, and the
    // two render textures they draw into. The intro plays once with its sound; the loop runs muted
    // behind it and is heard once the intro has ended. Loaded clips stay until the service ends.
    // Waits yield a frame at a time and time out on unscaled real time.
    class VideoOfferPrepareService final : public IVideoOfferPrepareService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(VideoOfferPrepareService, IVideoOfferPrepareService, Boothstrap::IInitializableContext);

        static constexpr const char* LogPrefix = "[VideoOfferPrepareService]";
        static constexpr const char* HostName = "[VideoOfferPrepareService_Host]";
        static constexpr double PrepareTimeoutSec = 10.0;
        static constexpr double FirstFrameTimeoutSec = 2.0;
        static constexpr int RequiredFrames = 3;
        static constexpr int DefaultWidth = 1280;
        static constexpr int DefaultHeight = 720;

        VideoOfferPrepareService();
        ~VideoOfferPrepareService() override;
        VideoOfferPrepareService(const VideoOfferPrepareService&) = delete;
        VideoOfferPrepareService& operator=(const VideoOfferPrepareService&) = delete;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        Engine::Task<std::shared_ptr<Engine::Audio::VideoClip>> PrepareAsync(const Engine::AssetRef& clipRef,
                                                                             Engine::CancellationToken token) override;
        void RegisterOfferClips(const std::string& offerId, const std::vector<Engine::AssetRef>& clips) override;
        Engine::Task<bool> EnsureReadyForOfferAsync(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer,
                                                    Engine::CancellationToken token) override;
        void SetAudioEnabled(bool enabled) override;
        std::shared_ptr<Engine::Render::RenderTexture> GetIntroRenderTexture() const override;
        std::shared_ptr<Engine::Render::RenderTexture> GetLoopRenderTexture() const override;
        Engine::Event<>& OnIntroEnded() override;

        // Seconds of unscaled real time the time-outs are measured on; the engine's real-time
        // clock unless set.
        void SetClock(std::function<double()> clock);

        // The clip key of a reference: "addr:" and the reference's key.
        static std::string AddressableKey(const Engine::AssetRef& reference);
        // Whether the offer has a registration (an empty one: no video), and its clips.
        bool IsRegistered(const std::string& offerId) const;
        std::vector<Engine::AssetRef> RegisteredClips(const std::string& offerId) const;
        // Null before Initialize and after DeInitialize.
        Engine::SceneObject* Host() const;
        Engine::Audio::VideoPlayer* IntroPlayer() const;
        Engine::Audio::VideoPlayer* LoopPlayer() const;
        // The clips loading or loaded.
        size_t EntryCount() const;

        // Lives as long as the longest of the service and its waits.
        struct State;

    private:
        std::shared_ptr<State> m_State;
    };
} // namespace Scripts::Runtime::Shop
