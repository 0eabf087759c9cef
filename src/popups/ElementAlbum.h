#pragma once
// One dinosaur of the album: its picture in colour once owned, a black silhouette
// before, its level, and a share button that opens the share popup for an owned one.
#include <string>

#include "platform/Component.h"

namespace dino::platform {
class Button;
class Image;
class Text;
}  // namespace dino::platform

namespace dino {

class ElementAlbum : public platform::Behaviour {
public:
    static constexpr const char* ClassName = "ElementAlbum";

    // Set by the template.
    platform::Image* ImageDinosaur = nullptr;
    platform::Text* TextLevel = nullptr;
    platform::Button* ButtonShare = nullptr;

    std::string ID;

    void Start() override;
    void SetData(const std::string& id);
    void CheckHave();
    void Share();

private:
    bool hasPicture_ = false;
};

}  // namespace dino
