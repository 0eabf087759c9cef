/*
 * Lists the SVG files and reads each one's text and raster size on the calling thread, then lets
 * workers turn the text into pixels. A job's atomic state decides who rasterises it: whoever swaps
 * Queued for Running, a worker in Work or the caller in Take, does it alone. The job list and the
 * index are complete before the first worker starts and keep their shape afterwards, so they are
 * read without a lock.
 */
#include "assets/SvgPrefetch.h"

#include <algorithm>

#include "assets/ReadFile.h"
#include "assets/SpriteAtlas.h"
#include "assets/SvgHeader.h"
#include "platform/Threads.h"

namespace dino {

namespace fs = std::filesystem;

SvgPrefetch::~SvgPrefetch() {
    // Unstarted jobs are skipped so that closing during the load is quick.
    next_ = jobs_.size();
    // A job that is already running is finished first; join waits for it.
    for (std::thread& t : workers_) t.join();
}

void SvgPrefetch::Start(const platform::IRenderer& renderer, const std::vector<fs::path>& folders,
                        const std::vector<fs::path>& first) {
    // Without workers the atlases rasterise as they load; a prefetch would only wait.
    if (rasterize_ || !platform::HasThreads) return;
    rasterize_ = renderer.Rasterizer();
    const float screenHeight = renderer.OutputSize().y;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".svg")
                files.push_back(it->path());
        // Directory order is unspecified; sorting makes the job order repeatable.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            auto job = std::make_unique<Job>();
            job->file = file;
            // Sizes need only the header; a file that does not parse is left to the atlas to
            // report.
            if (!ReadFile(file, job->svg)) continue;
            std::string error;
            const auto header = SvgHeader::Parse(job->svg, error);
            if (!header) continue;
            job->width = SpriteAtlas::RasterSide(header->viewBoxSize.x, screenHeight);
            job->height = SpriteAtlas::RasterSide(header->viewBoxSize.y, screenHeight);
            jobs_.push_back(std::move(job));
        }
    }
    std::vector<std::string> wanted;
    for (const fs::path& file : first) wanted.push_back(file.lexically_normal().string());
    std::stable_partition(jobs_.begin(), jobs_.end(), [&](const std::unique_ptr<Job>& job) {
        return std::find(wanted.begin(), wanted.end(), job->file.lexically_normal().string()) !=
               wanted.end();
    });
    // Positions are recorded only after the partition, which moves jobs about.
    for (size_t i = 0; i < jobs_.size(); ++i)
        index_[jobs_[i]->file.lexically_normal().string()] = i;
    // hardware_concurrency may return 0, which becomes 2 and gives one worker; 16 becomes 9 and
    // gives eight.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 2u, 9u);
    for (unsigned i = 1; i < cores; ++i) workers_.emplace_back([this] { Work(); });
}

void SvgPrefetch::Run(Job& job) {
    job.pixels = rasterize_(job.svg, job.width, job.height);
    std::string().swap(job.svg);  // the text's room too: it would stay for the whole run
    {
        // Done is set under the mutex so that Take cannot test the state, miss the notification
        // and then sleep for good.
        std::lock_guard lock(mutex_);
        job.state = Done;
    }
    done_.notify_all();
}

void SvgPrefetch::Work() {
    // The counter gives each index to one worker; the swap fails when Take got there first, and
    // the worker moves on.
    for (size_t i = next_++; i < jobs_.size(); i = next_++) {
        int expected = Queued;
        if (jobs_[i]->state.compare_exchange_strong(expected, Running)) Run(*jobs_[i]);
    }
}

std::optional<platform::Pixels> SvgPrefetch::Take(const fs::path& file, int width, int height) {
    auto it = index_.find(file.lexically_normal().string());
    if (it == index_.end()) return std::nullopt;
    Job& job = *jobs_[it->second];
    if (job.width != width || job.height != height) return std::nullopt;
    int expected = Queued;
    if (job.state.compare_exchange_strong(expected, Running)) {
        Run(job);
    } else {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return job.state == Done; });
    }
    // Written only after Done, when no worker reads the sizes any more.
    job.width = job.height = -1;  // handed out once; a second ask rasterises afresh
    return std::move(job.pixels);
}

}  // namespace dino
