/*
 * Turns the SVGs of an asset root into PNGs, one output folder for each requested height.
 * RasterizeAll first loads and parses the pictures, then plans on one thread: for each height it
 * works out sizes and target names, collects the missing and present targets as jobs, and prunes
 * stale files. Only then do threads share out the finished job list, adding their results to one
 * report under a mutex. Failures become error lines and the run goes on with the other pictures.
 */
#include "RasterStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "assets/AssetLoader.h"
#include "assets/ReadFile.h"
#include "assets/SpriteAtlas.h"
#include "assets/SvgHeader.h"
#include "platform/RasterName.h"
#include "platform/sdl/SdlMedia.h"

namespace dino::rasters {

namespace fs = std::filesystem;

namespace {

struct Picture {
    fs::path file;
    std::string svg;
    SvgHeader header;
};

struct Job {
    // Points into the pictures vector of RasterizeAll, which must not grow once the first job
    // exists, or the pointer would dangle.
    const Picture* picture;
    // An index and not a pointer, because report.heights still grows while jobs are being
    // collected.
    size_t height;  // index into the report's heights
    int w, h;
    fs::path target;
};

// "<16 hex digits>-<w>x<h>.png", or a half-written one of a run cut short: what this
// step may delete from an output folder. Anything else there is left alone.
bool IsOurs(const std::string& name) {
    std::string_view n = name;
    if (n.ends_with(".part")) n.remove_suffix(5);
    // The shortest name that passes has 24 characters: 16 hex digits, '-', "1x1" and ".png". The
    // length test also keeps n[16] and the substr below in range.
    if (n.size() < 16 + 1 + 3 + 4 || !n.ends_with(".png") || n[16] != '-') return false;
    if (!std::all_of(n.begin(), n.begin() + 16,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        return false;
    // For "0123456789abcdef-64x32.png", 26 characters long, this takes 26 - 17 - 4 = 5 characters
    // from position 17: "64x32". A second 'x' fails the digit test on the right-hand part.
    const std::string_view size = n.substr(17, n.size() - 17 - 4);
    const size_t x = size.find('x');
    const auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return x != std::string_view::npos && digits(size.substr(0, x)) && digits(size.substr(x + 1));
}

// Removes the pictures of this height no SVG asks for any more; counts what is left.
void Prune(const fs::path& folder, const std::set<fs::path>& wanted, HeightReport& report) {
    std::error_code ec;
    // A removal that fails does not end the loop, since increment(ec) overwrites ec before it is
    // tested. Left-over ".part" files are never in wanted, which holds only final names, so they
    // go too; this must therefore run before the workers start writing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsOurs(name) || wanted.contains(it->path())) continue;
        if (fs::remove(it->path(), ec)) ++report.removed;
    }
}

// Rasterises one picture and writes it; the reason, naming the SVG, when it cannot.
std::string Write(const Job& job) {
    const platform::Pixels pixels = platform::sdl::RasterizeSvg(job.picture->svg, job.w, job.h);
    // The name of the target promises exactly w x h, so a picture of another size counts as a
    // failure.
    if (!pixels.ok || pixels.width != job.w || pixels.height != job.h)
        return fmt::format("{}: cannot be rasterised at {}x{}", job.picture->file.string(), job.w,
                           job.h);
    const fs::path part = job.target.string() + ".part";
    std::error_code ec;
    if (platform::sdl::SavePng(part.string(), pixels.argb.data(), pixels.width, pixels.height,
                               pixels.width * 4)) {
        // The part file lies in the same folder as its target, so the rename stays on one file
        // system and the final name only ever appears on a fully saved PNG.
        fs::rename(part, job.target, ec);
        if (!ec) return {};
    }
    // Reached when either the save or the rename failed; the outcome of this clean-up is ignored
    // because the error is reported anyway.
    fs::remove(part, ec);
    return fmt::format("{}: cannot write {}", job.picture->file.string(), job.target.string());
}

}  // namespace

std::vector<fs::path> GamePictures(const fs::path& assets) {
    std::vector<fs::path> files;
    for (const std::string_view folder :
         {AssetLoader::AtlasFolder, AssetLoader::SceneSpriteFolder}) {
        std::error_code ec;
        // A folder that is missing or cannot be opened sets ec and simply adds no files.
        for (fs::recursive_directory_iterator it(assets / folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".svg")
                files.push_back(it->path());
    }
    // Directory order is unspecified; sorting fixes which of several identical SVGs comes first
    // and so lends its name to error messages.
    std::sort(files.begin(), files.end());
    return files;
}

RasterReport RasterizeAll(const fs::path& assets, const fs::path& out, std::span<const int> heights,
                          unsigned threads) {
    RasterReport report;
    std::vector<Picture> pictures;
    for (const fs::path& file : GamePictures(assets)) {
        Picture picture{file, {}, {}};
        std::string error;
        if (!ReadFile(file, picture.svg)) {
            report.errors.push_back(file.string() + ": cannot be read");
            continue;
        }
        auto header = SvgHeader::Parse(picture.svg, error);
        if (!header) {
            report.errors.push_back(file.string() + ": " + error);
            continue;
        }
        picture.header = *header;
        pictures.push_back(std::move(picture));
    }

    // Two files of the same content share one picture: one job each target.
    std::vector<Job> jobs;
    for (const int height : heights) {
        const size_t index = report.heights.size();
        // Added before the folder is created, so a height whose folder fails still shows up in the
        // report, with zero counts.
        report.heights.push_back({height, 0, 0, 0, 0});
        const fs::path folder = out / std::to_string(height);
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            report.errors.push_back(folder.string() + ": " + ec.message());
            continue;
        }
        std::set<fs::path> wanted;
        for (const Picture& picture : pictures) {
            const auto screenHeight = static_cast<float>(height);
            const int w = SpriteAtlas::RasterSide(picture.header.viewBoxSize.x, screenHeight);
            const int h = SpriteAtlas::RasterSide(picture.header.viewBoxSize.y, screenHeight);
            fs::path target = folder / platform::RasterFileName(picture.svg, w, h);
            // The target name comes from content and size, so identical SVGs give the same path
            // and the second insert returns false.
            if (wanted.insert(target).second) jobs.push_back({&picture, index, w, h, target});
        }
        Prune(folder, wanted, report.heights[index]);
    }

    std::mutex mutex;
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each fetch of next hands an index to one thread only; a thread stops at its first index
        // past the end. The job list no longer changes here, so it is read without the lock.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            std::error_code ec;
            const bool missing = !fs::exists(job.target, ec);
            std::string error = missing ? Write(job) : std::string();
            const uintmax_t bytes = error.empty() ? fs::file_size(job.target, ec) : 0;
            // Taken after the slow rasterising and file access, so that threads wait for each
            // other only while updating the report.
            std::lock_guard lock(mutex);
            if (!error.empty()) {
                report.errors.push_back(std::move(error));
                continue;
            }
            HeightReport& height = report.heights[job.height];
            ++height.files;
            height.written += missing;
            height.bytes += ec ? 0 : bytes;
        }
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works as well: 4 threads means 3 workers plus this
    // one, and 0 is treated as 1.
    for (unsigned t = 1; t < std::max(threads, 1u); ++t) workers.emplace_back(work);
    work();
    // The workers use locals of this function by reference, so they must end before the report is
    // sorted and returned.
    for (std::thread& t : workers) t.join();
    std::sort(report.errors.begin(), report.errors.end());
    return report;
}

}  // namespace dino::rasters
