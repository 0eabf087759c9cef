/*
 * Appends each event as one complete line, keeping nothing back in memory between calls.
 * CheckDependencies tries the same append with empty text, and Send does not rely on its having
 * been called.
 */
#include "services/JsonLinesAnalyticsSink.h"

#include <system_error>

#include "core/Common.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {

// Errors are dropped here because both callers append right afterwards and report that result.
void MakeFolder(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
}

}  // namespace

DependencyStatus JsonLinesAnalyticsSink::CheckDependencies() {
    MakeFolder(file_);
    const platform::FileWrite opened = platform::AppendToFile(file_, {});
    if (opened.Ok()) return DependencyStatus::Available;
    Log::Warning("Analytics {}: cannot write: {}", backend_, opened.error);
    return DependencyStatus::UnavailableOther;
}

void JsonLinesAnalyticsSink::Send(std::string_view name, const nlohmann::json& parameters) {
    // Parameters that are not an object, null included, are written as {}, so readers find an
    // object in every line. Line breaks inside strings are escaped by dump, which keeps one event
    // on one line.
    nlohmann::json line = {
        {"time", Common::Now().ToIso8601()},
        {"backend", backend_},
        {"name", name},
        {"parameters", parameters.is_object() ? parameters : nlohmann::json::object()},
    };
    if (!userId_.empty()) line["userId"] = userId_;
    MakeFolder(file_);
    // Replace, not throw, on text that is not UTF-8: an event must never stop the game.
    const platform::FileWrite written = platform::AppendToFile(
        file_, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    if (!written.Ok())
        Log::Warning("Analytics {}: event {} dropped: {}", backend_, name, written.error);
}

}  // namespace dino
