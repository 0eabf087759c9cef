#pragma once
// What the player does with the game's features, as named events for two back-ends:
// the engine's analytics (every event, with the local user id) and a second one
// that hears only the new-dinosaur events of the first twelve levels, after its
// dependency check has passed. Nothing is sent in the developer cheat mode except
// the cross-promotion click. Sending never fails the game.
#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "platform/Action.h"
#include "save/SaveEnums.h"
#include "services/IAnalyticsSink.h"

namespace dino {

class AnalyticsSystem : public Singleton<AnalyticsSystem> {
public:
    // The highest dinosaur level reported to the second back-end.
    static constexpr int LevelSendAnalytics = 12;
    static constexpr const char* EngineBackend = "engine";
    static constexpr const char* SecondaryBackend = "secondary";
    static constexpr const char* EngineFileName = "AnalyticsEngine.jsonl";
    static constexpr const char* SecondaryFileName = "AnalyticsSecondary.jsonl";

    using Send = platform::Action<void(IAnalyticsSink&)>;

    // Both back-ends write into the user data folder.
    AnalyticsSystem();

    // The engine back-end has its user id.
    bool IsInit = false;
    // The second back-end passed its dependency check.
    bool IsSecondaryInit = false;

    // The developer cheat mode; off unless a source is given.
    static void SetCheatMode(std::function<bool()> source);
    static bool CheatMode();

    static void Init();
    static void SendAnalytics(const Send& send);
    // True once the second back-end is usable; a failed check is retried next time.
    static bool SecondaryInit();
    static void SendSecondaryAnalytics(const Send& send);

    static void LevelUp(int level);
    static void NewDinosaur(int dinosaurLevel);
    static void NewDinosaurSecondary(int dinosaurLevel);
    static void ShareNewDinosaur(int dinosaurLevel);
    static void FinishTips(FeatureTip featureTip);
    static void Rate1(bool isRate);
    static void Rate2(bool isRate);
    static void Rate3(bool isRate);
    static void WatchAds_SpeedUp();
    static void FinishAds_SpeedUp();
    static void WatchAds_Profit5X();
    static void FinishAds_Profit5X();
    static void WatchAds_Discount();
    static void FinishAds_Discount();
    static void WatchAds_Free();
    static void FinishAds_Free();
    static void WatchAds_Upgrade();
    static void FinishAds_Upgrade();
    static void WatchAds_LevelUp2X();
    static void FinishAds_LevelUp2X();
    static void WatchAds_Offline2X();
    static void FinishAds_Offline2X();
    static void ClickOptionCrossPromoAds();

private:
    static void Named(const char* name);
    static void Rate(const char* name, bool isRate);

    std::unique_ptr<IAnalyticsSink> engine_;
    std::unique_ptr<IAnalyticsSink> secondary_;
    std::function<bool()> cheatMode_;
};

}  // namespace dino
