#pragma once
// A boost's time left on a text, as minutes and seconds. The text changes once a
// second; the frames in between build nothing.
namespace dino::platform {
class Text;
}

namespace dino {

class CountDownText {
public:
    void Show(platform::Text* text, int second);

private:
    int shownSecond_ = -1;
};

}  // namespace dino
