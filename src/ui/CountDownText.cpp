/*
 * Rewrites the label only when the whole second differs from the last one passed in.
 */
#include "ui/CountDownText.h"

#include "core/Common.h"
#include "platform/Canvas.h"

namespace dino {

void CountDownText::Show(platform::Text* text, int second) {
    if (second == shownSecond_) return;
    shownSecond_ = second;
    if (text) text->SetText(Common::TimeString(second));
}

}  // namespace dino
