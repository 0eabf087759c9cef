/*
 * Writes the money, the money per second and the five-fold boost's state as the economy reports
 * them. Start registers for these values and OnDestroy takes back the same registrations. The
 * cool-down callbacks carry a type, and just the Profit5X ones are passed on to the badge, the
 * particles and the time text. A change of language or notation writes both money texts again from
 * the current values.
 */
#include "ui/CanvasTop.h"

#include <fmt/format.h>

#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "core/DpiSystem.h"
#include "data/LocalizationTable.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/ui/RichText.h"
#include "ui/DpiPlacement.h"

namespace dino {

void CanvasTop::Start() {
    DpiSystem::Instance().Register(this);
    ValueSystem& values = ValueSystem::Instance();
    values.RegisterShowMoney(this);
    values.RegisterMoneyPer(this);
    Boosts::Instance().profit5X().RegisterCD(this);
    Boosts::Instance().profit5X().RegisterCDTime(this);
    GameSettings::Register(this);
    // Fills both money texts from the current values, so they don't depend on a first change to
    // show something.
    OnTextSettingsChange();
    OnProfit5X(false);
}

void CanvasTop::OnTextSettingsChange() {
    ValueSystem& values = ValueSystem::Instance();
    OnShowMoneyChange(values.ShowMoney());
    OnMoneyPerChange(values.MoneyPer());
}

void CanvasTop::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
    GameSettings::UnRegister(this);
    // Each system is asked for only while it exists, as the order in which things are torn down is
    // not certain here.
    if (ValueSystem::HasInstance()) {
        ValueSystem::Instance().UnRegisterShowMoney(this);
        ValueSystem::Instance().UnRegisterMoneyPer(this);
    }
    if (Boosts::HasInstance()) {
        Boosts::Instance().profit5X().UnRegisterCD(this);
        Boosts::Instance().profit5X().UnRegisterCDTime(this);
    }
}

void CanvasTop::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(TextMoney, v.MoneyY);
    SetAnchoredY(TextMoneyPer, v.MoneyPerY);
}

void CanvasTop::OnShowMoneyChange(const BigNumber& showmoney) {
    if (!TextMoney) return;
    // Built in a kept buffer: the count-up changes this text every few frames.
    moneyText_.assign(SpriteIconString);
    moneyText_ += Common::BigNumberString(showmoney);
    TextMoney->SetText(moneyText_);
}

// The unit is the localized word for a second, or a plain s when the table can't be loaded.
void CanvasTop::OnMoneyPerChange(const BigNumber& moneyPer) {
    if (!TextMoneyPer) return;
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    const std::string second = table ? table->LocalizationText("Second") : "s";
    const std::string amount = Common::BigNumberString(moneyPer);
    // The first three ratios get the money icon and size 50, the other three a larger text without
    // the icon. An amount of 12 reads <sprite=0>12/s in the first group and 12/s in the second.
    switch (DpiSystem::Instance().NowDPI()) {
        case Dpi::DPI_4_3:
        case Dpi::DPI_16_10:
        case Dpi::DPI_16_9:
            TextMoneyPer->SetFontSize(50);
            TextMoneyPer->SetText(fmt::format("{0}{1}/{2}", SpriteIconString, amount, second));
            break;
        case Dpi::DPI_18_9:
        case Dpi::DPI_195_90:
        case Dpi::DPI_21_9:
            TextMoneyPer->SetFontSize(53);
            TextMoneyPer->SetText(fmt::format("{0}/{1}", amount, second));
            break;
    }
}

void CanvasTop::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type == CoolDownType::Profit5X) OnProfit5X(isRunning);
}

void CanvasTop::OnCDTime(double second, CoolDownType type) {
    if (type == CoolDownType::Profit5X) OnProfit5XTime(Common::ClampToInt(second));
}

// Runs on every time report of the boost; the helper is given the whole second, so that reports
// within the same second need no new text.
void CanvasTop::OnProfit5XTime(int second) {
    timeLeft_.Show(TextProfit5XTime, second);
}

void CanvasTop::OnProfit5X(bool isRunning) {
    if (Badge5X) Badge5X->SetActive(isRunning);
    // Returns early because the component is looked up on this object; the badge above has already
    // been switched by then.
    if (ParticleMain5X == nullptr) return;
    ParticleMain5X->SetActive(isRunning);
    if (auto* particles = ParticleMain5X->GetComponent<platform::ParticleSystem>()) {
        if (isRunning)
            particles->Play();
        else
            particles->Stop();
    }
}

}  // namespace dino
