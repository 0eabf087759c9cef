#pragma once
// Sorts the screen into one of six aspect-ratio buckets once at start-up and hands
// every observer the fixed layout values of that bucket.
#include <map>
#include <vector>

#include "core/Dpi.h"
#include "core/Singleton.h"

namespace dino {

class DpiSystem : public Singleton<DpiSystem>, public IDpiSubject {
public:
    DpiSystem();

    // Chooses the bucket of the current screen.
    void SetDPI();
    // The bucket of a screen of that size in pixels.
    static Dpi Bucket(platform::Vec2 screen);

    Dpi NowDPI() const { return nowDPI; }
    const DpiValue& GetDpiValue() const { return DpiValues.at(nowDPI); }

    void Register(IDpiObserver* observer) override;
    void UnRegister(IDpiObserver* observer) override;
    void Notify(const DpiValue& value) override;
    void Init() { Notify(GetDpiValue()); }

    // Observers unregister as they go; a reset singleton has none to forget.
    static void UnRegisterIfAlive(IDpiObserver* observer) {
        if (HasInstance()) Instance().UnRegister(observer);
    }

    std::map<Dpi, DpiValue> DpiValues;

private:
    Dpi nowDPI = Dpi::DPI_16_9;
    std::vector<IDpiObserver*> DpiObservers;
};

}  // namespace dino
