/*
 * Turns SVG files into textures sized for the screen and keeps them as sprites found by name.
 * LoadFolder works in three passes: it reads and parses the files into jobs, rasterises the jobs
 * on several threads, then creates the textures back on the calling thread. MakeSprite takes a
 * single picture through the same stages. Both ask SvgPrefetch for finished pixels first and
 * rasterise only what it does not supply.
 */
#include "assets/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "assets/ReadFile.h"
#include "assets/SvgHeader.h"
#include "assets/SvgPrefetch.h"
#include "platform/IRenderer.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;
using platform::Sprite;
using platform::Vec2;

SpriteAtlas::SpriteAtlas(std::string name, std::vector<Sprite> sprites)
    : Asset(std::move(name)), sprites_(std::move(sprites)) {
    // GetSprite's binary search needs this order. The path order from LoadFolder is not enough:
    // "a-b.svg" sorts before "a.svg", while the name "a" sorts before "a-b".
    std::sort(sprites_.begin(), sprites_.end(),
              [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
}

// The search gives the first name not below the one asked for, which may be a different name or
// the end, hence the second comparison. The pointer leads into sprites_, which no method changes
// after construction, so it lasts as long as the atlas.
const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = std::lower_bound(sprites_.begin(), sprites_.end(), spriteName,
                               [](const Sprite& s, std::string_view n) { return s.name < n; });
    return it != sprites_.end() && it->name == spriteName ? &*it : nullptr;
}

// A side of 200 units on a screen 960 high gives 200 * 960 / 1920 = 100 pixels.
int SpriteAtlas::RasterSide(float viewBoxSide, float screenHeight) {
    float side = std::round(viewBoxSide * screenHeight / ReferenceHeight);
    if (!(side >= 1.0f)) return 1;  // also NaN
    // The limit is compared as a float, before the cast, because converting a float too large for
    // int is undefined.
    return side > MaxTextureSide ? MaxTextureSide : static_cast<int>(side);
}

// Pixels and world size are kept apart: source covers the whole texture, while size comes from the
// viewBox alone. A 250 by 100 viewBox is 2.5 by 1 world units at any screen height.
Sprite SpriteAtlas::Assemble(std::string name, const SvgHeader& header, int w, int h,
                             platform::TextureId texture, Vec2 defaultPivot) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.texture = texture;
    sprite.source = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    sprite.pivot = header.pivot.value_or(defaultPivot);
    sprite.size = header.viewBoxSize / UnitsPerWorldUnit;
    return sprite;
}

std::optional<Sprite> SpriteAtlas::MakeSprite(std::string name, std::string_view svg,
                                              platform::IRenderer& renderer, Vec2 defaultPivot,
                                              const std::filesystem::path& file) {
    std::string error;
    auto header = SvgHeader::Parse(svg, error);
    if (!header) {
        Log::Error("Sprite {} skipped: {}", name, error);
        return std::nullopt;
    }
    const float screenHeight = renderer.OutputSize().y;
    const int w = RasterSide(header->viewBoxSize.x, screenHeight);
    const int h = RasterSide(header->viewBoxSize.y, screenHeight);
    // The start-up's workers may have rasterised the file already.
    std::optional<platform::Pixels> ready;
    // An empty path means the text has no file behind it, so there is nothing to look up.
    if (!file.empty() && SvgPrefetch::HasInstance())
        ready = SvgPrefetch::Instance().Take(file, w, h);
    // Pixels that are absent or not ok fall back to rasterising the text here.
    const platform::TextureId texture =
        ready && ready->ok ? renderer.CreateTexture(*ready) : renderer.LoadSvg(svg, w, h);
    if (texture == platform::NoTexture) {
        Log::Error("Sprite {} could not be rasterised", name);
        return std::nullopt;
    }
    return Assemble(std::move(name), *header, w, h, texture, defaultPivot);
}

Vec2 SpriteAtlas::DefaultPivot(std::string_view atlasName) {
    if (atlasName == "DinosaurSpriteAtlas" || atlasName == "box") return {0.5f, 0.0f};
    return {0.5f, 0.5f};
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(std::string name, const std::string& folder,
                                                     platform::IRenderer& renderer) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code overloads end the loop on a listing error instead of throwing, and the whole
    // atlas is then refused. The extension must match exactly, so ".SVG" is passed over.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".svg")
            files.push_back(it->path());
    if (ec) {
        Log::Error("Atlas {}: cannot list {}: {}", name, folder, ec.message());
        return nullptr;
    }
    // Directory order is unspecified; sorting makes the order of jobs and log lines repeatable.
    std::sort(files.begin(), files.end());

    const float screenHeight = renderer.OutputSize().y;
    const Vec2 defaultPivot = DefaultPivot(name);
    // Holds all that one sprite needs, so a worker reads no file and touches no job but its own.
    struct Job {
        fs::path path;
        std::string name, svg;
        SvgHeader header;
        int w, h;
        platform::Pixels pixels;
    };
    std::vector<Job> jobs;
    jobs.reserve(files.size());
    for (const auto& file : files) {
        std::string svg;
        if (!ReadFile(file, svg)) {
            Log::Error("Atlas {}: cannot read {}", name, file.string());
            continue;
        }
        std::string error;
        auto header = SvgHeader::Parse(svg, error);
        if (!header) {
            Log::Error("Atlas {}: sprite {} skipped: {}", name, file.filename().string(), error);
            continue;
        }
        const int w = RasterSide(header->viewBoxSize.x, screenHeight);
        const int h = RasterSide(header->viewBoxSize.y, screenHeight);
        jobs.push_back({file, file.stem().string(), std::move(svg), *header, w, h, {}});
    }

    // Rasterising is most of the start-up: take what the prefetch made, spread the
    // rest over the cores.
    std::atomic<size_t> next{0};
    // The atomic counter hands each index to one thread only, so the jobs need no lock. A thread
    // that finishes early simply takes the next index, which evens out large and small pictures.
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            if (!jobs[i].pixels.ok)
                jobs[i].pixels = renderer.RasterizeSvg(jobs[i].svg, jobs[i].w, jobs[i].h);
    };
    // Runs before any worker starts, so the ok flags they test are already settled.
    if (SvgPrefetch::HasInstance())
        for (Job& job : jobs)
            if (auto pixels = SvgPrefetch::Instance().Take(job.path, job.w, job.h))
                job.pixels = std::move(*pixels);
    // hardware_concurrency may return 0, which the clamp turns into 1. The calling thread counts
    // as one: 3 jobs on 16 cores give 3 threads, 2 of them new. With no jobs no thread starts and
    // work returns at once.
    const size_t threads =
        std::min<size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // The workers hold references to jobs and next, so all must end before the results are read or
    // the function returns.
    for (std::thread& t : workers) t.join();

    std::vector<Sprite> sprites;
    sprites.reserve(jobs.size());
    for (Job& job : jobs) {
        const platform::TextureId texture = renderer.CreateTexture(job.pixels);
        // Frees each bitmap once its texture is made, so the pixels of the whole folder are not
        // held to the end.
        job.pixels = {};
        if (texture == platform::NoTexture) {
            Log::Error("Atlas {}: sprite {} could not be rasterised", name, job.name);
            continue;
        }
        sprites.push_back(
            Assemble(std::move(job.name), job.header, job.w, job.h, texture, defaultPivot));
    }
    return std::make_unique<SpriteAtlas>(std::move(name), std::move(sprites));
}

}  // namespace dino
