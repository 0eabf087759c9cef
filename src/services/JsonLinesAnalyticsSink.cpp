/*
 * Appends events to a local file as lines of JSON. The dependency check and the sending share one
 * open helper, and the file is opened anew for each call, so no handle is held between events and
 * a failed open costs only the event at hand.
 */
#include "services/JsonLinesAnalyticsSink.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/Common.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {

bool OpenForAppend(const std::filesystem::path& file, std::ofstream& out) {
    // With an error code, a file system error here does not throw; if the folder is still missing,
    // the open below fails and the caller logs it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    out.open(file, std::ios::app | std::ios::binary);
    return out.is_open();
}

}  // namespace

DependencyStatus JsonLinesAnalyticsSink::CheckDependencies() {
    std::ofstream out;
    // Append mode creates an absent file and keeps the lines of an existing one.
    if (OpenForAppend(file_, out)) return DependencyStatus::Available;
    Log::Warning("Analytics {}: cannot write {}: {}", backend_, file_.string(),
                 std::strerror(errno));
    return DependencyStatus::UnavailableOther;
}

void JsonLinesAnalyticsSink::Send(std::string_view name, const nlohmann::json& parameters) {
    nlohmann::json line = {
        {"time", Common::Now().ToIso8601()},
        {"backend", backend_},
        {"name", name},
        {"parameters", parameters.is_object() ? parameters : nlohmann::json::object()},
    };
    if (!userId_.empty()) line["userId"] = userId_;
    std::ofstream out;
    if (!OpenForAppend(file_, out)) {
        Log::Warning("Analytics {}: event {} dropped, cannot write {}", backend_, name,
                     file_.string());
        return;
    }
    // Replace, not throw, on text that is not UTF-8: an event must never stop the game.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing now brings a late write error into the stream state tested next.
    out.flush();
    if (!out)
        Log::Warning("Analytics {}: event {} may be incomplete in {}", backend_, name,
                     file_.string());
}

}  // namespace dino
