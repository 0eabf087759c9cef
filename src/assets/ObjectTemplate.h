#pragma once
// An object template: what a scene editor would save as a prefab, here a factory in
// code that builds the object under a parent. Instancing runs the factory.
#include <functional>
#include <string>

#include "platform/GameObject.h"

namespace dino {

using TemplateFactory = std::function<platform::GameObject&(platform::Transform* parent)>;

class ObjectTemplate {
public:
    ObjectTemplate(std::string name, TemplateFactory factory)
        : name_(std::move(name)), factory_(std::move(factory)) {}
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    const std::string& name() const { return name_; }
    platform::GameObject& Instantiate(platform::Transform* parent) const {
        return factory_(parent);
    }
    // A scene builder that registers again (a restarted game) replaces the factory;
    // caches that hold this template see the new one.
    void SetFactory(TemplateFactory factory) { factory_ = std::move(factory); }

private:
    std::string name_;
    TemplateFactory factory_;
};

}  // namespace dino
