/*
 * Plays the game on its model by jumping the clock from one due event to the next instead of
 * stepping through each frame. Play picks the earliest of the player's look, the checkpoint, the
 * cloner, the speed boost's end and the runners' pays, then handles what is due in a fixed order.
 * Moves go through GameRules first; once accepted, the runner list, the boost power and MoneyPer
 * are brought in line with the model. Now and FrameAt convert between frames and clock time, with
 * the time spent away added on top. Callers check Ready before they look, move or replay.
 */
#include "simulation/Simulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "actions/GameRules.h"
#include "assets/ResourceStation.h"
#include "board/DinosaurClonerStates.h"
#include "core/Common.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "data/ValueTable.h"
#include "economy/CoolDownSystem.h"
#include "economy/OfflineSystem.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "simulation/Player.h"
#include "track/BonusObject.h"
#include "track/DinosaurRunGroup.h"
#include "track/LapEarnings.h"

namespace dino::simulation {

using platform::Log;

namespace {

// A quarter of the range lies far beyond play, yet leaves room to add frames to it without
// overflow.
constexpr int64_t Never = std::numeric_limits<int64_t>::max() / 4;

// Where the bot drops a dinosaur on the track: the middle of the drop area, as the full
// game's bot does (the right straight, below its top).
constexpr platform::Vec2 DropPoint{4.5f, -1.5f};
constexpr platform::Vec2 StartPoint{TrackPlanner::MINOR_AXIS, TrackPlanner::LINEAR_ECC};

float WalkDistance(platform::Vec2 drop) {
    // Measured as a straight line to the start, not along the oval.
    const float dx = StartPoint.x - drop.x, dy = StartPoint.y - drop.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// A popup the simulated player answers: the level-up and the offline pay offer their
// reward again for an advertisement; the new kind's popup only closes.
struct Popup {
    bool offersAgain = false;
    BigNumber reward;
};

struct Simulation::Impl {
    GameModel model;
    GameTables tables;
    const ValueTable* values = nullptr;
    std::unique_ptr<GameRules> rules;

    struct Runner {
        int place = -1;
        // A copy taken when the runner was sent, so After can tell that the place has since come
        // to hold another kind.
        std::string kind;
        RunnerLaps laps;
    };
    std::vector<Runner> runners;
    // The power the runners are planned with. FollowBoost compares it with the clock, and only a
    // difference makes them plan anew.
    float power = 1;

    std::vector<Popup> popups;  // the last one is on top
    int64_t clonerAt = Never;
    int64_t bonusUntil = -1;  // the bonus runner is on the track before this frame
    int bonusTouches = 0;
    bool bonusRolled = false;
    // One roll serves the whole visit of a bonus runner; RunCloner clears bonusRolled for the next
    // visit.
    float bonusRoll = 0;

    int Level(std::string_view kind) const { return tables.Dinosaurs->Level(kind); }
    bool CanMerge(std::string_view kind) const {
        // The end of the chain shows either as an empty next kind or as NoNext.
        const std::string& next = tables.Dinosaurs->Next(kind);
        return !next.empty() && next != DinosaurTable::NoNext;
    }

    // What the tables say of the kind on each place and what the buy button sells, kept
    // while they stay: a bot looks five times a second.
    struct KindFacts {
        std::string kind;
        int level = 0;
        bool canMerge = false;
    };
    // Mutable because Sight is const. The tables are loaded once, in the constructor, so an entry
    // holds for as long as its place keeps the same kind.
    mutable std::array<KindFacts, MaxPlaceCount> placeFacts;
    // A newline is no kind's name, so the first BuyKind asks the rules even while Highest is still
    // empty.
    mutable std::string buyFor = "\n";  // the highest kind the buy kind was asked for
    mutable std::string buyKind;

    const KindFacts& Facts(int place, const std::string& kind) const {
        KindFacts& f = placeFacts[static_cast<size_t>(place)];
        if (f.kind != kind) f = {kind, Level(kind), CanMerge(kind)};
        return f;
    }
    const std::string& BuyKind() const {
        // Only a new Highest makes the rules choose again; if the default buy kind comes to depend
        // on anything else, that must join this key.
        if (buyFor != model.Highest) {
            buyFor = model.Highest;
            buyKind = rules->DefaultBuyKind();
        }
        return buyKind;
    }
};

// Checkpoints lie on multiples of the interval, counted from frame 0: with 3600, a first frame of
// 0 gives 3600 and a first frame of 5000 gives 7200. The interval must not be zero. The
// initialisers read options_ and then frame_, so these members must stay declared in that order.
Simulation::Simulation(SimulationOptions options)
    : impl_(std::make_unique<Impl>()),
      options_(std::move(options)),
      frame_(options_.firstFrame),
      nextCheckpoint_((frame_ / options_.checkpointEvery + 1) * options_.checkpointEvery) {
    if (!options_.assetsRoot.empty())
        ResourceStation::SetAssetRootPath(options_.assetsRoot.string());
    ResourceStation& station = ResourceStation::Instance();
    // The texts of the tables, as the game's preload reads them.
    station.asyncPreLoadAllAsset<TextAsset>(Bundle::Table);
    Impl& s = *impl_;
    s.tables.Dinosaurs = station.LoadJson<DinosaurTable>();
    s.tables.Shop = station.LoadJson<ShopTable>();
    s.tables.Clones = station.LoadJson<CloneTable>();
    s.tables.Exp = station.LoadJson<ExpTable>();
    s.values = station.LoadJson<ValueTable>();
    // Without the tables the rules are not created, which is why Play and Away ask Ready before
    // touching them.
    if (!Ready()) {
        Log::Error("Simulation: the game's tables do not load from {}",
                   ResourceStation::AssetRootPath());
        return;
    }
    // Seeded before ScheduleCloner draws the first wait, so that the wait follows from the seed
    // too.
    platform::Random::InitState(options_.seed);
    // An end equal to the present counts as over, so play starts with neither boost running.
    s.model.SpeedUpEnd = s.model.Profit5XEnd = s.model.LeaveTime = Now();
    s.rules = std::make_unique<GameRules>(s.model, s.tables);
    if (options_.cloner) ScheduleCloner();
}

Simulation::~Simulation() = default;

bool Simulation::Ready() const {
    return impl_->tables.Complete() && impl_->values != nullptr;
}

const GameModel& Simulation::model() const {
    return impl_->model;
}

const DinosaurTable& Simulation::tables() const {
    return *impl_->tables.Dinosaurs;
}

platform::DateTime Simulation::Now() const {
    // With frame 3600 and 600 seconds away, this is 660 seconds after the start.
    return options_.start.AddSeconds(static_cast<double>(frame_) / FramesPerSecond + awaySeconds_);
}

int64_t Simulation::FrameAt(const platform::DateTime& when) const {
    const double seconds = when.SecondsSince(options_.start) - awaySeconds_;
    // The inverse of Now, rounded up to the first frame at or after the time: 2.01 seconds is
    // 120.6 frames and gives 121. The small subtraction keeps floating-point noise just above a
    // whole frame from costing an extra one. A time passed while away can give a frame before the
    // current one.
    return static_cast<int64_t>(std::ceil(seconds * FramesPerSecond - 1e-6));
}

// By whole frames, as the boost's end is planned.
bool Simulation::BoostRunning(const platform::DateTime& end) const {
    // The end frame itself is already without the boost: with an end at 121, frame 120 has it and
    // frame 121 does not.
    return frame_ < FrameAt(end);
}

// ---- the clock ----

void Simulation::Play(Player& player, int64_t until) {
    if (!Ready()) return;
    Impl& s = *impl_;
    // The player looks at once in each call, whatever frame an earlier call's Look had asked for.
    int64_t look = frame_;
    // A reference, so the next checkpoint carries over to the following call.
    int64_t& checkpoint = nextCheckpoint_;
    while (true) {
        int64_t next = std::min({look, checkpoint, s.clonerAt});
        // The boost's end must be a stop of its own, or the runners would be slowed only at the
        // next event and their laps planned wrongly.
        if (s.power > 1) next = std::min(next, FrameAt(s.model.SpeedUpEnd));
        for (const Impl::Runner& r : s.runners) next = std::min(next, r.laps.NextPay());
        if (next >= until) break;
        // An event dated before the present is handled now; the clock does not turn back.
        frame_ = std::max(next, frame_);
        // In the order of the full game's frame: the checkpoint stands for the end of
        // the frame before; the player's input comes first, then the boosts, the laps
        // and the cloner.
        if (frame_ == checkpoint) {
            checkpoints_.push_back(CheckpointNow());
            checkpoint += options_.checkpointEvery;
        }
        // Look may play moves and so change the runners, which is why it comes before the loop
        // over them. At least one frame is added so that a player asking for the present frame
        // cannot hold the clock still.
        if (frame_ == look) look = std::max(player.Look(*this), frame_ + 1);
        FollowBoost();
        // Since next is the minimum over the runners, no pay is jumped over and testing for
        // equality is enough. Paid must follow each PayLap, because it moves NextPay on and lets
        // the inner loop end.
        for (Impl::Runner& r : s.runners)
            while (r.laps.NextPay() == frame_) {
                PayLap(r.kind);
                r.laps.Paid();
            }
        if (frame_ == s.clonerAt) RunCloner();
    }
    // What falls due in frame until is left to the next call, except a checkpoint. That one is
    // taken here, so a stretch ending on it has its row, and moved on so that the next call does
    // not take it twice.
    frame_ = until;
    if (frame_ == checkpoint) {
        checkpoints_.push_back(CheckpointNow());
        checkpoint += options_.checkpointEvery;
    }
}

void Simulation::FollowBoost() {
    Impl& s = *impl_;
    const float power = BoostRunning(s.model.SpeedUpEnd) ? 2.0f : 1.0f;
    // Runners are told only of a change; prolonging a running boost leaves their plans alone.
    if (power == s.power) return;
    s.power = power;
    for (Impl::Runner& r : s.runners) r.laps.SetPower(frame_, power);
    UpdateMoneyPer();
}

// ---- sessions ----

BigNumber Simulation::Away(double seconds) {
    Impl& s = *impl_;
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!Ready() || !(seconds > 0)) return BigNumber();
    s.popups.clear();
    s.bonusUntil = -1;
    // Read before awaySeconds_ grows, since the difference between the two is the time paid for.
    // Only whole minutes count: 150 seconds away gives 2.
    s.model.LeaveTime = Now();
    awaySeconds_ += seconds;
    if (options_.cloner) ScheduleCloner();
    OfflineSystem offline;
    offline.SetOfflineValue(s.values);
    const int minutes = static_cast<int>(
        std::floor(Now().SecondsSince(s.model.LeaveTime) / Common::SECONDS_PER_MINUTE));
    s.model.LeaveTime = Now();
    // The money per second stored as the player left, boosts and all.
    const BigNumber amount = offline.Payment(s.model.MoneyPer, minutes);
    // Must come after Payment: if the speed boost ran out while away, this recomputes MoneyPer
    // without it, and the pay would shrink.
    FollowBoost();
    int free = 0;
    for (int i = 0; i < s.model.PlaceCount(); ++i) free += s.model.Place(i).IsEmpty();
    for (int i = offline.Boxes(minutes, free); i > 0; --i) DropRandomBox(BoxType::Common);
    // The amount is paid here once; its popup holds the same amount for a second payment. Nothing
    // earned means no popup.
    if (amount > BigNumber(0)) {
        s.rules->CollectReward(amount);
        s.popups.insert(s.popups.begin(), Popup{true, amount});
    }
    return amount;
}

// ---- what the player sees ----

BotSight Simulation::Sight() const {
    const Impl& s = *impl_;
    BotSight sight;
    // The sight holds a fixed array, so places beyond its size are left out.
    sight.placeCount = std::min(s.model.PlaceCount(), BotSight::MaxPlaces);
    for (int i = 0; i < sight.placeCount; ++i) {
        const PlaceModel& p = s.model.Place(i);
        PlaceSight& seen = sight.places[static_cast<size_t>(i)];
        // An empty place keeps the defaults of PlaceSight.
        if (p.IsEmpty()) continue;
        const Impl::KindFacts& facts = s.Facts(i, p.Kind);
        seen.kind = p.Kind;
        seen.level = facts.level;
        seen.box = p.HasBox();
        seen.dinosaur = p.HasDinosaur();
        seen.canMerge = seen.dinosaur && facts.canMerge;
        seen.idle = seen.dinosaur && !p.IsRun;
        seen.running = seen.dinosaur && p.IsRun;
        seen.isMax = seen.dinosaur && p.Kind == s.model.Highest;
    }
    sight.runners = s.model.RunnerCount();
    sight.runnerSlots = GameModel::RunnerCapacityFor(s.model.Level);
    sight.settled = true;
    // The buy button's own query.
    sight.buyOffered = s.rules->QueryBuy(s.BuyKind(), BuySource::Button).Offered();
    sight.speedUpRunning = BoostRunning(s.model.SpeedUpEnd);
    // Offered even when watchAds is off; the SpeedUp move is then refused.
    sight.speedUpOffered = !sight.speedUpRunning;
    sight.popupOpen = !s.popups.empty();
    sight.popupButton = sight.popupOpen;
    sight.bonusShown = frame_ < s.bonusUntil;
    sight.tutorialDone = true;
    return sight;
}

// ---- the moves ----

bool Simulation::Play(const BotMove& move) {
    Impl& s = *impl_;
    switch (move.action) {
        case BotAction::Popup:
        case BotAction::Back: {
            if (s.popups.empty()) return false;
            // Copied, because pop_back destroys the popup before its reward is used.
            const Popup top = s.popups.back();
            s.popups.pop_back();
            // Back closes the popup without this second payment.
            if (move.action == BotAction::Popup && top.offersAgain && options_.watchAds)
                s.rules->CollectReward(top.reward);
            return true;
        }
        case BotAction::Bonus:
            return TapBonus();
        case BotAction::OpenBox:
            return s.rules->OpenBox(move.from).Allowed();
        case BotAction::Merge:
            return Merge(move.from, move.to);
        case BotAction::ToTrack:
            return SendToTrack(move.from, DropPoint);
        case BotAction::Recall:
            return After(s.rules->CallBack(move.from));
        case BotAction::Buy:
            return s.rules->Buy(s.BuyKind(), BuySource::Button).Allowed();
        case BotAction::SpeedUp:
            // Without advertisements the boost is not started and the move counts as refused.
            return options_.watchAds && StartBoost(CoolDownType::SpeedUp);
        case BotAction::SaleLesson:
        case BotAction::Sell:
            return After(s.rules->Sell(move.from));
        case BotAction::None:
        case BotAction::Count:
            break;
    }
    return false;
}

bool Simulation::Replay(const PlayStep& step) {
    Impl& s = *impl_;
    GameRules& rules = *s.rules;
    switch (step.type) {
        case GameEventType::DinosaurBought:
            return rules.Buy(step.kind, step.buy, step.place).Allowed();
        case GameEventType::DinosaurMoved:
            // The rules decide first; runners change place only after the model has, or After
            // would find them on the wrong places and drop them.
            if (!rules.Move(step.from, step.place)) return false;
            MoveRunner(step.from, step.place);
            return true;
        case GameEventType::DinosaursSwapped:
            if (!rules.Swap(step.from, step.place)) return false;
            SwapRunners(step.from, step.place);
            return true;
        case GameEventType::DinosaurSwappedWithBox:
            if (!rules.SwapWithBox(step.from, step.place)) return false;
            // A box has no runner, so moving the dinosaur's runner one way is enough.
            MoveRunner(step.from, step.place);
            return true;
        case GameEventType::DinosaursMerged:
            return Merge(step.from, step.place);
        case GameEventType::DinosaurSold:
            return After(rules.Sell(step.place));
        case GameEventType::DinosaurSentToTrack:
            return SendToTrack(step.place, {step.x, step.y});
        case GameEventType::DinosaurCalledBack:
            return After(rules.CallBack(step.place));
        case GameEventType::BoxLanded:
            // An upgrade changes a kind already on the board, so it goes through After, which
            // drops a runner that no longer matches. Other boxes land with the recorded kind and
            // place, without a draw.
            if (step.box == BoxType::AdsUpgrade) return After(rules.Upgrade(step.from, step.place));
            return rules.DropBox(step.box, step.kind, step.place).Allowed();
        case GameEventType::BoxOpened:
            return rules.OpenBox(step.place).Allowed();
        case GameEventType::DiscountGranted:
            return rules.GrantDiscount(step.kind).Allowed();
        case GameEventType::RewardCollected: {
            // What an advertisement or the bonus runner paid, as the game decided it.
            const BigNumber amount = BigNumber::Parse(step.amount).value_or(BigNumber(0));
            // Text that does not parse counts as zero: nothing is paid and the step is still
            // accepted.
            if (amount > BigNumber(0)) rules.CollectReward(amount);
            return true;
        }
        case GameEventType::BoostStarted:
            return StartBoost(step.boost);
        case GameEventType::DecorationClaimed:
            if (!rules.ClaimGift(step.decoration)) return false;
            // The decorations owned are a factor of the lap pay, so the rate changes with them.
            UpdateMoneyPer();
            return true;
        // Other events need nothing done here and must not be reported as refused.
        default:
            return true;
    }
}

bool Simulation::Merge(int from, int onto) {
    Impl& s = *impl_;
    const RuleOutcome merged = s.rules->Merge(from, onto);
    if (!merged) return false;
    After(merged);
    // New popups go in at the front, beneath those already open. When a merge brings both, the new
    // kind's popup is answered before the level-up's, since the level-up is inserted last and lies
    // lower.
    if (merged.NewKind) s.popups.insert(s.popups.begin(), Popup{});
    if (merged.LevelUp) s.popups.insert(s.popups.begin(), Popup{true, merged.LevelReward});
    return true;
}

bool Simulation::SendToTrack(int place, platform::Vec2 drop) {
    Impl& s = *impl_;
    DinosaurRunSaveState pose;
    pose.Pos = drop;
    pose.State = DinosaurRunState::Ready;
    if (!s.rules->SendToTrack(place, pose)) return false;
    const std::string& kind = s.model.Place(place).Kind;
    Impl::Runner runner{place, kind, {}};
    // The power may be one that ends in this very frame, as the look comes before FollowBoost;
    // SetPower then corrects the plan from the same frame.
    runner.laps.Start(frame_, WalkDistance(drop), s.tables.Dinosaurs->Speed(kind), s.power);
    s.runners.push_back(std::move(runner));
    UpdateMoneyPer();
    return true;
}

// The runners follow the model: one whose place no longer runs its kind has left.
bool Simulation::After(const RuleOutcome& outcome) {
    if (!outcome) return false;
    Impl& s = *impl_;
    // Covers runners sold, merged away, called back or changed in kind, whichever rule was
    // applied.
    std::erase_if(s.runners, [&](const Impl::Runner& r) {
        const PlaceModel& p = s.model.Place(r.place);
        return !p.HasDinosaur() || !p.IsRun || p.Kind != r.kind;
    });
    UpdateMoneyPer();
    return true;
}

void Simulation::MoveRunner(int from, int to) {
    for (Impl::Runner& r : impl_->runners)
        if (r.place == from) r.place = to;
}

// The else matters: with places 2 and 5, a runner just moved from 2 to 5 would otherwise be sent
// straight back.
void Simulation::SwapRunners(int a, int b) {
    for (Impl::Runner& r : impl_->runners)
        if (r.place == a)
            r.place = b;
        else if (r.place == b)
            r.place = a;
}

bool Simulation::StartBoost(CoolDownType type) {
    Impl& s = *impl_;
    // Any type other than SpeedUp is treated as the profit boost.
    const int seconds =
        type == CoolDownType::SpeedUp ? s.values->SpeedUp_Second() : s.values->Profit5X_Second();
    platform::DateTime& end =
        type == CoolDownType::SpeedUp ? s.model.SpeedUpEnd : s.model.Profit5XEnd;
    end = CoolDownSystem::RewardEnd(end, Now(), seconds);
    FollowBoost();
    // Needed besides FollowBoost, which recomputes the rate only when the speed power changes; the
    // profit boost leaves that power as it is.
    UpdateMoneyPer();
    return true;
}

// ---- laps ----

LapRate::Factors Simulation::LapFactors() const {
    const Impl& s = *impl_;
    const int slots = GameModel::RunnerCapacityFor(s.model.Level);
    // The mask drops bits that stand for no known decoration; three known bits set give 3.
    const int owned = std::popcount(static_cast<unsigned>(s.model.Decorations & KnownDecorations));
    // The bonus asks for every slot to be taken and for more than one slot, so a single runner on
    // a single slot does not earn it. The speed boost is not among these factors, since it acts
    // through the lap times.
    return {.IsBonusProfit = s.model.RunnerCount() >= slots && slots > 1,
            .DecorationFactor =
                LapEarnings::DecorationMagnification(owned, DinosaurRunGroup::DECO_MAGNIFICATION),
            .IsProfit5X = BoostRunning(s.model.Profit5XEnd)};
}

void Simulation::PayLap(std::string_view kind) {
    // The factors are those of the frame of payment, not of the lap's start.
    impl_->rules->PayLap(kind, LapFactors());
    ++laps_;
}

void Simulation::UpdateMoneyPer() {
    Impl& s = *impl_;
    if (s.runners.empty()) {
        s.model.MoneyPer = BigNumber(0);
        return;
    }
    // Summed at the kinds' own speeds; the speed boost enters once, as a flag to MoneyPerSecond.
    BigNumber sum;
    for (const Impl::Runner& r : s.runners)
        sum += LapEarnings::ProfitPerSecond(s.tables.Dinosaurs->Profit(r.kind),
                                            s.tables.Dinosaurs->Speed(r.kind));
    const LapRate::Factors f = LapFactors();
    s.model.MoneyPer = LapEarnings::MoneyPerSecond(sum, f.IsBonusProfit, s.power > 1, f.IsProfit5X,
                                                   f.DecorationFactor);
}

// ---- the cloner and the bonus runner ----

void Simulation::ScheduleCloner() {
    const float wait =
        platform::Random::Range(DinosaurClonerStateWait::WaitMin, DinosaurClonerStateWait::WaitMax);
    // Seconds become the nearest frame: 12.34 seconds is 740.4 frames and gives 740. At least one
    // frame passes, so the cloner cannot fall due again in the frame it has just run in.
    impl_->clonerAt = frame_ + std::max<int64_t>(1, std::llround(wait * FramesPerSecond));
}

void Simulation::RunCloner() {
    Impl& s = *impl_;
    if (platform::Random::Value() <= DinosaurClonerStateRandom::BonusChance) {
        // A new visit replaces one still under way and starts its touches and roll afresh.
        s.bonusUntil = frame_ + static_cast<int64_t>(BonusObject::DisappearTime * FramesPerSecond);
        s.bonusTouches = 0;
        s.bonusRolled = false;
    } else {
        DropRandomBox(BoxType::Common);
    }
    ScheduleCloner();
}

// A box of a level between the clone table's bounds for the highest kind.
void Simulation::DropRandomBox(BoxType type) {
    Impl& s = *impl_;
    // Before there is a highest kind, the bounds of level 1 apply.
    const int maxLevel = s.model.Highest.empty() ? 1 : s.Level(s.model.Highest);
    const std::string key = std::to_string(maxLevel);
    const int min = s.tables.Clones->Min(key), max = s.tables.Clones->Max(key);
    // The end is passed as max + 1 so that max itself can be drawn, and the clamp brings a drawn
    // max + 1 back into bounds. With 2 and 4 the level is 2, 3 or 4.
    const int level = std::clamp(platform::Random::Range(min, max + 1), min, max);
    // A level without a kind in this stage drops nothing; the cloner simply waits for its next
    // turn.
    if (const auto kind = s.tables.Dinosaurs->LevelToID(s.tables.Stage, level))
        s.rules->DropBox(type, *kind);
}

bool Simulation::TapBonus() {
    Impl& s = *impl_;
    if (frame_ >= s.bonusUntil) return false;
    // Rolled on the first tap and kept, so repeated taps cannot try for a better outcome.
    if (!s.bonusRolled) {
        s.bonusRoll = platform::Random::Value();
        s.bonusRolled = true;
    }
    // While the profit boost runs, a roll that would bring the offer pays money instead; as the
    // roll is kept, a later tap can still bring the offer once the boost is over.
    if (s.bonusRoll < BonusObject::OfferChance && !BoostRunning(s.model.Profit5XEnd)) {
        // The offer ends the visit and the tap counts as a move, even when the advertisement is
        // not watched.
        s.bonusUntil = -1;
        if (options_.watchAds) StartBoost(CoolDownType::Profit5X);
        return true;
    }
    s.rules->CollectReward(BonusObject::Pay(s.tables.Dinosaurs->Profit(s.model.Highest),
                                            BoostRunning(s.model.SpeedUpEnd),
                                            BonusObject::GetMultiple()));
    // The tap that passes the limit has already been paid: with a limit of 5, the sixth tap pays
    // and then ends the visit.
    if (++s.bonusTouches > BonusObject::MaxTouchTimes) s.bonusUntil = -1;
    return true;
}

// ---- checkpoints ----

Checkpoint Simulation::CheckpointNow() const {
    const Impl& s = *impl_;
    Checkpoint c;
    c.frame = frame_;
    // Amounts are kept as text, which SimulationReport parses again for its progress line.
    c.money = s.model.Money.ToString();
    c.moneyPer = s.model.MoneyPer.ToString();
    c.level = s.model.Level;
    c.exp = s.model.Exp;
    c.highest = s.model.Highest;
    // Kinds not yet bought for money are left out instead of appearing with zero.
    for (const auto& [kind, state] : s.model.Purchases)
        if (state.MoneyTimes > 0) c.purchases[kind] = state.MoneyTimes;
    c.runners = static_cast<int>(s.runners.size());
    c.laps = laps_;
    return c;
}

}  // namespace dino::simulation
