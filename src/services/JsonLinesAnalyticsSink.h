#pragma once
// The desktop analytics back-end: every event is one JSON line appended to a file
// in the user data folder: {"time", "backend", "name", "parameters"} and, once the
// back-end has one, "userId".
#include <filesystem>

#include "services/IAnalyticsSink.h"

namespace dino {

class JsonLinesAnalyticsSink : public IAnalyticsSink {
public:
    JsonLinesAnalyticsSink(std::string backend, std::filesystem::path file)
        : backend_(std::move(backend)), file_(std::move(file)) {}

    void SetUserId(std::string userId) override { userId_ = std::move(userId); }
    // Available when the file can be opened for appending.
    DependencyStatus CheckDependencies() override;
    void Send(std::string_view name, const nlohmann::json& parameters) override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::string backend_;
    std::filesystem::path file_;
    std::string userId_;
};

}  // namespace dino
