#pragma once
// Scenes by build index. A builder puts a scene's objects into the world (what
// a scene editor would hold). An asynchronous load finishes at the end of a
// later frame: the old scene is unloaded, the new one built and made active.
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dino::platform {

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    void Register(int index, Builder builder);
    // Unloads the active scene (unless it is the first load) and builds index now.
    void LoadScene(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    int activeScene() const;

    // Engine: at the end of a frame.
    void Update();

private:
    struct Pending {
        int index;
        std::shared_ptr<AsyncOperation> op;
        int framesWaited;
    };
    std::map<int, Builder> builders_;
    std::vector<Pending> pending_;
    bool anyLoaded_ = false;
};

}  // namespace dino::platform
