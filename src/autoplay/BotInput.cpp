/*
 * Forwards polling to the wrapped platform, then appends the queued bot events behind the real
 * ones and empties both queues, so each event is delivered once.
 */
#include "autoplay/BotInput.h"

namespace dino::autoplay {

BotInput::BotInput(std::unique_ptr<platform::IPlatform> inner) : inner_(std::move(inner)) {
    input_.reserve(16);
    app_.reserve(4);
}

void BotInput::PollEvents(std::vector<platform::InputEvent>& input,
                          std::vector<platform::AppEvent>& app) {
    inner_->PollEvents(input, app);
    input.insert(input.end(), input_.begin(), input_.end());
    app.insert(app.end(), app_.begin(), app_.end());
    input_.clear();
    app_.clear();
}

}  // namespace dino::autoplay
