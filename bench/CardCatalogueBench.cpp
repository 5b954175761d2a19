// links: zelvan_cards engine_testing engine_assets engine_render engine_log
// links: engine_reflect korvel_localization
//
// A card list of 2,000 cards read through card references, as the card screens, rewards and
// the shop list them: each reference answers its card's id, name, rarity and icon from the
// card catalogue. Every card also exists as a card asset in the content folder, so a value
// that fell back to the card would load it. Each iteration makes the 2,000 references anew.
// "per_reference" is the time per reference; "card_assets_loaded" counts the card assets the
// catalogue has loaded afterwards (0: listing never loads a card).
#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/Localization/TextReference.h"
#include "game/Cards/CardTypes.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Cards/GameCardReference.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
    constexpr int CardCount = 2000;

    std::string Address(int index)
    {
        char text[32];
        std::snprintf(text, sizeof text, "cards/Card%04d", index);
        return text;
    }

    // A content folder with the card assets in a fresh temporary folder, removed at the end.
    struct CardContent
    {
        CardContent()
        {
            std::filesystem::create_directories(Folder.Path() / "cards");
            for (int i = 0; i < CardCount; ++i)
                std::ofstream(Folder.Path() / (Address(i) + ".asset.json"))
                    << R"({ "$type": "GameCard", "m_Id": )" << i << R"(, "m_CardName": "Card )" << i << "\" }";
        }

        Engine::Testing::TemporaryFolder Folder;
    };

    // Written once per process.
    const std::filesystem::path& ContentFolder()
    {
        static const CardContent content;
        return content.Folder.Path();
    }

    void ReadCardReferences(benchmark::State& state)
    {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Cards::RegisterCardTypes();
        Engine::Catalog& catalog = Engine::Catalog::Current();
        catalog.SetContentRoot(ContentFolder());
        catalog.Add("sprites/cards/icon", std::make_shared<Engine::SpriteAsset>(
                                              Engine::Render::Sprite::CreatePlaceholder("cards/icon", 64, 64)));

        auto catalogue = Engine::DataAsset::Create<Scripts::Cards::GameCardCatalogue>();
        std::vector<std::string> addresses;
        for (int i = 0; i < CardCount; ++i)
        {
            addresses.push_back(Address(i));
            auto payload = std::make_shared<Scripts::Cards::GameCardPayload>();
            payload->Id = i;
            payload->Name = "Card" + std::to_string(i);
            payload->Label = Korvel::Framework::Core::Localization::TextReference::Create("Card " + std::to_string(i));
            payload->Rarity = 1 + i % 3;
            payload->Icon = Engine::AssetRef("sprites/cards/icon");
            catalogue->SetPayload(addresses.back(), payload);
        }

        for (auto _ : state)
        {
            for (const std::string& address : addresses)
            {
                const Scripts::Cards::GameCardReference<> reference(address);
                benchmark::DoNotOptimize(reference.Id());
                benchmark::DoNotOptimize(reference.Label());
                benchmark::DoNotOptimize(reference.Rarity());
                benchmark::DoNotOptimize(reference.Icon());
            }
        }

        int loaded = 0;
        for (const std::string& address : addresses)
            loaded += catalog.IsLoaded(address) ? 1 : 0;
        state.counters["per_reference"] = benchmark::Counter(static_cast<double>(state.iterations()) * CardCount,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["card_assets_loaded"] = loaded;
        Engine::Reflect::TypeRegistry::Reset();
    }
} // namespace

BENCHMARK(ReadCardReferences)->Unit(benchmark::kMillisecond);
