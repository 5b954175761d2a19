/*
 * Groups the bundles of the loaded manifest by asset pack, and supplies the manifest's path and a
 * coroutine that reads a file as text.
 */
#include "framework/AssetDelivery/AssetBundleRuntimeManifest.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Application.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Korvel::Framework::AssetDelivery
{
    namespace
    {
        // Empty text counts as blank. The unsigned char matters, since isspace is undefined for
        // negative values.
        bool IsBlank(const std::string& text)
        {
            return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
        }
    } // namespace

    std::string AssetBundleRuntimeManifest::FilePath()
    {
        return Engine::Application::StreamingAssetsPath() + "/" + FileName;
    }

    // Rebuilds the index from Bundles; without the clear, a second call would list bundles twice.
    // Bundles with a blank pack name are left out.
    void AssetBundleRuntimeManifest::OnAfterLoad()
    {
        AssetPackBundles.clear();
        for (const AssetBundleRuntimeEntry& bundle : Bundles)
            if (!IsBlank(bundle.AssetPack))
                AssetPackBundles[bundle.AssetPack].push_back(bundle);
    }

    // The path is taken by value because the coroutine suspends before it opens the file. A file
    // that cannot be opened surfaces as an exception when the task is awaited.
    Engine::Task<std::string> AssetBundleRuntimeManifest::ReadFileAsync(std::string path)
    {
        const Engine::Task<> next = Engine::NextFrame();
        co_await next;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("the file '" + path + "' cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        co_return std::move(text).str();
    }
} // namespace Korvel::Framework::AssetDelivery
