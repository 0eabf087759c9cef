#pragma once
// Rasterises every SVG of the catalogue on worker threads while the loading
// screen keeps drawing, so that the atlases, loaded one a frame, find their
// pixels ready. Rasterising is most of the start-up.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/IRenderer.h"

namespace dino {

class SvgPrefetch : public Singleton<SvgPrefetch> {
public:
    SvgPrefetch() = default;
    ~SvgPrefetch();
    SvgPrefetch(const SvgPrefetch&) = delete;
    SvgPrefetch& operator=(const SvgPrefetch&) = delete;

    // Every "*.svg" below the folders, at the sizes the screen needs, the files of
    // `first` before the rest (what is needed at once). Once only.
    void Start(const platform::IRenderer& renderer,
               const std::vector<std::filesystem::path>& folders,
               const std::vector<std::filesystem::path>& first = {});
    // The file's pixels at that size, waiting for them (or making them here when no
    // worker has begun); nothing when the file was not prefetched at that size.
    std::optional<platform::Pixels> Take(const std::filesystem::path& file, int width, int height);

private:
    enum State : int { Queued, Running, Done };
    struct Job {
        std::filesystem::path file;
        int width = 0, height = 0;
        std::string svg;
        platform::Pixels pixels;
        std::atomic<int> state{Queued};
    };
    void Work();
    void Run(Job& job);

    platform::IRenderer::SvgRasterizer rasterize_ = nullptr;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::unordered_map<std::string, size_t> index_;
    std::atomic<size_t> next_{0};
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable done_;
};

}  // namespace dino
