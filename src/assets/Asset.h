#pragma once
// What the catalogue loads, besides templates. Every asset knows the file name it was
// loaded under; the stations cache it under its bundle and that name.
#include <cstdint>
#include <string>

namespace dino {

class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// The whole text of a file (tables).
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text)
        : Asset(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A sound or music file, found but not decoded: the game library has no audio, the
// SDL music system opens the file when it first plays it.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, std::string path, uintmax_t bytes)
        : Asset(std::move(name)), path_(std::move(path)), bytes_(bytes) {}
    const std::string& path() const { return path_; }
    uintmax_t bytes() const { return bytes_; }

private:
    std::string path_;
    uintmax_t bytes_;
};

// A font key registered with the renderer, and the installed file behind it.
class FontAsset : public Asset {
public:
    FontAsset(std::string key, std::string path) : Asset(std::move(key)), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace dino
