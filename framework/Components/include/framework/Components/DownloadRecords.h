#pragma once

#include "engine/net/HttpResponse.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Components
{
    // The outcome of one file download: the response it ended with, the seconds it took
    // and the retries it used.
    class ExtraInfoDownload
    {
    public:
        ExtraInfoDownload(std::shared_ptr<Engine::Net::HttpResponse> www, float timeDownload, int retryTime)
            : www(std::move(www)), timeDownload(timeDownload), retryTime(retryTime)
        {
        }

        std::shared_ptr<Engine::Net::HttpResponse> www;
        float timeDownload = 0;
        int retryTime = 0;
    };

    // A sprite with the address it was downloaded from.
    struct CustomSpriteData
    {
        std::shared_ptr<Engine::Render::Sprite> sprite;
        std::string url;
    };
} // namespace Korvel::Framework::Components
