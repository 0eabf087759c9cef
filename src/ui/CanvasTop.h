#pragma once
// The top of the main screen: money, money per second and the five-fold badge with
// its time left.
#include <string_view>

#include "core/Dpi.h"
#include "economy/CoolDownObservers.h"
#include "economy/ValueObservers.h"
#include "platform/Component.h"
#include "ui/CountDownText.h"
#include "ui/GameSettings.h"

namespace dino::platform {
class RichText;
class RectTransform;
class GameObject;
class Text;
}  // namespace dino::platform

namespace dino {

class CanvasTop : public platform::Behaviour,
                  public IDpiObserver,
                  public IShowMoneyObserver,
                  public IMoneyPerObserver,
                  public ICoolDownObserver,
                  public ICoolDownTimeObserver,
                  public ITextSettingsObserver {
public:
    static constexpr std::string_view SpriteIconString = "<sprite=0>";

    // Set by the scene builder.
    platform::GameObject* ParticleMain5X = nullptr;
    platform::GameObject* Badge5X = nullptr;
    platform::RichText* TextMoney = nullptr;
    platform::RichText* TextMoneyPer = nullptr;
    platform::Text* TextProfit5XTime = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void OnShowMoneyChange(const BigNumber& showmoney) override;
    void OnMoneyPerChange(const BigNumber& moneyPer) override;
    void OnTextSettingsChange() override;
    // The five-fold profit boost started (true) or ended.
    void OnProfit5X(bool isRunning);
    void OnProfit5XTime(int second);
    void OnRunningChange(bool isRunning, CoolDownType type) override;
    void OnCDTime(double second, CoolDownType type) override;

private:
    std::string moneyText_;
    CountDownText timeLeft_;
};

}  // namespace dino
