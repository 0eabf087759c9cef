/*
 * Keeps a list of runners and two place counts, and brings the markers, the start text, the
 * full-track effect and the money per second into line when they change. Both ways of moving a
 * runner in go through TakeRunner, then SetData, then Joined; MoveOutDinosaur takes the same
 * bookkeeping back. Level and boost changes arrive as observer calls. SetContext has to run before
 * the rest, because the pool, the boosts, the values and the saved data are all reached through
 * Context.
 */
#include "track/DinosaurRunGroup.h"

#include <algorithm>

#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/SceneContext.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "track/DinosaurRun.h"
#include "track/LapEarnings.h"
#include "track/MoneyEarn.h"

namespace dino {

using platform::Color;
using platform::Vec3;

namespace {
// The decorations that raise the profit factor. With all eight owned and a share of 0.1 each, the
// factor is 1.8. TrackLand also chooses the marker sprites in ChangeSpritesState.
constexpr std::array<FeatureDeco, 8> Decorations = {
    FeatureDeco::TrackLand, FeatureDeco::Endline, FeatureDeco::Shed,     FeatureDeco::Tree,
    FeatureDeco::Trilobite, FeatureDeco::Egg,     FeatureDeco::Volcanic, FeatureDeco::Pool,
};
}  // namespace

void DinosaurRunGroup::SetContext(SceneContext& context) {
    // Stored before the registrations below, so that an observer call on this group already finds
    // the context.
    Context = &context;
    context.Boosts->speedUp().RegisterCD(this);
    context.Boosts->profit5X().RegisterCD(this);
    context.Values->RegisterLevel(this);
    // Every runner and the bonus runner may reach the goal together, each with its coins
    // and its floating money.
    constexpr int Arrivals = MaxRunPlaceLevel + 1;
    // Ten runners and the bonus runner make 11 arrivals, so room for 44 children is reserved.
    transform().ReserveChildren(4 * Arrivals);
    PoolSystem& pool = *context.Pool;
    pool.Prewarm(Bundle::Particle, "ParticleEarn", Arrivals);
    pool.Prewarm(Bundle::Game, "MoneyEarn", Arrivals);
}

void DinosaurRunGroup::OnDestroy() {
    // Without a context the group was never registered, so there is nothing to undo.
    if (Context == nullptr) return;
    Context->Boosts->speedUp().UnRegisterCD(this);
    Context->Boosts->profit5X().UnRegisterCD(this);
    Context->Values->UnRegisterLevel(this);
}

// The arguments are not needed: UpdateMoneyPer asks both boosts for their present state.
void DinosaurRunGroup::OnRunningChange(bool, CoolDownType) {
    UpdateMoneyPer();
}

void DinosaurRunGroup::OnLevelChange(int level) {
    // There are only ten markers, so level 14 still gives 10 places.
    canRunPlaceCount = std::min(level, MaxRunPlaceLevel);
    ChangeSpritesState();
    ChangeStartState();
}

void DinosaurRunGroup::SetCanRunPlaceCount(int count) {
    canRunPlaceCount = count;
    ChangeSpritesState();
    ChangeStartState();
}

// Sets the count alone and leaves DinosaurRuns as it is; later joins and leaves count on from the
// new value.
void DinosaurRunGroup::SetNowRunPlaceCount(int count) {
    nowRunPlaceCount = count;
    ChangeSpritesState();
    ChangeStartState();
}

// Tallies the other runners lane by lane. With tallies of (1 of another speed, 1 in all), (0, 3)
// and (0, 2), the third lane wins: no other speed there, and fewer runners than the second. On a
// full tie the earlier lane stays, since both comparisons are strict.
float DinosaurRunGroup::LaneFor(const DinosaurRun& runner) const {
    float best = TrackPlanner::Lanes[0];
    int bestOther = 0, bestCount = 0;
    bool first = true;
    for (const float lane : TrackPlanner::Lanes) {
        int other = 0, count = 0;
        for (const DinosaurRun* r : DinosaurRuns) {
            // The runner itself is left out, so the result is the same whether or not it is
            // already in the list.
            if (r == &runner || r->trackPlanner.Lane() != lane) continue;
            ++count;
            if (r->RealSpeed != runner.RealSpeed) ++other;
        }
        if (first || other < bestOther || (other == bestOther && count < bestCount)) {
            best = lane;
            bestOther = other;
            bestCount = count;
            first = false;
        }
    }
    return best;
}

bool DinosaurRunGroup::StartIsClear(const DinosaurRun& runner) const {
    const Vec3 start = runner.trackPlanner.StraightUpEndPoint();
    for (const DinosaurRun* r : DinosaurRuns) {
        // Runners still in Ready are not on the oval yet. If they counted, two of them waiting at
        // the same start would hold each other back for good.
        if (r == &runner || r->trackPlanner.Lane() != runner.trackPlanner.Lane() ||
            r->GetState() == DinosaurRunState::Ready)
            continue;
        Vec3 d = r->transform().position() - start;
        // Only the distance in the track plane matters; a difference in depth must not make a
        // close runner look far away.
        d.z = 0;
        if (d.Length() < StartGap) return false;
    }
    return true;
}

DinosaurRun* DinosaurRunGroup::TakeRunner(Vec3 position, float angleZ) {
    DinosaurRun* runner = Context->Pool->Get<DinosaurRun>(Bundle::Game, "DinosaurRun",
                                                          FileExtension::Template, &transform());
    // Both callers pass this null on before Joined, so a failed take changes neither the list nor
    // the count.
    if (runner == nullptr) return nullptr;
    runner->SetGroup(this);
    runner->transform().SetPosition(position);
    runner->transform().SetEulerZ(angleZ);
    return runner;
}

DinosaurRun* DinosaurRunGroup::MoveInDinosaur(const std::string& id, Vec3 spawnPos) {
    // Angle 0 points the runner's own y axis, along which it moves on a straight, up the track.
    DinosaurRun* runner = TakeRunner(spawnPos, 0);
    if (runner == nullptr) return nullptr;
    runner->SetData(id, DinosaurRunState::Ready);
    Joined(*runner);
    return runner;
}

DinosaurRun* DinosaurRunGroup::MoveInDinosaur(const std::string& id,
                                              const DinosaurRunSaveState& saveState) {
    // Only x, y and the turn about z are taken from the save; the depth is set to 0.
    DinosaurRun* runner = TakeRunner({saveState.Pos.x, saveState.Pos.y, 0}, saveState.Angle.z);
    if (runner == nullptr) return nullptr;
    runner->SetData(id, saveState.State);
    Joined(*runner);
    return runner;
}

// The list and the count change first, because everything after reads them: the bonus depends on
// the count, the money per second on both. SetData comes before this call, as the money is looked
// up by the runner's ID.
void DinosaurRunGroup::Joined(DinosaurRun& runner) {
    DinosaurRuns.push_back(&runner);
    nowRunPlaceCount += 1;
    ChangeSpritesState();
    ChangeStartState();
    UpdateMoneyPer();
    NotifyHaveDinosaurRun();
}

void DinosaurRunGroup::MoveOutDinosaur(DinosaurRun* runner) {
    auto it = std::find(DinosaurRuns.begin(), DinosaurRuns.end(), runner);
    // A runner that is not in the list is ignored, so moving one out twice lowers the count only
    // once.
    if (it == DinosaurRuns.end()) return;
    // Out of the list before MoveOut gives the object up, so that no later loop over the runners
    // meets it.
    DinosaurRuns.erase(it);
    runner->MoveOut();
    nowRunPlaceCount -= 1;
    ChangeSpritesState();
    ChangeStartState();
    UpdateMoneyPer();
    NotifyHaveDinosaurRun();
}

bool DinosaurRunGroup::IsOnPlace(const platform::BoxCollider2D& collider) const {
    if (BoxCollider2DCheckRange == nullptr) return false;
    const platform::Bounds area = BoxCollider2DCheckRange->bounds();
    const platform::Bounds other = collider.bounds();
    const ColliderPoint a = Common::MathColliderPoint(area.center, area.extents.XY());
    const ColliderPoint b = Common::MathColliderPoint(other.center, other.extents.XY());
    // Each comparison rules out one side on which the boxes could lie apart; y grows upwards. An
    // area ending at x = 4 and a collider starting at x = 4 still overlap.
    return a.RightDown.y <= b.LeftUp.y && a.RightDown.x >= b.LeftUp.x &&
           a.LeftUp.x <= b.RightDown.x && a.LeftUp.y >= b.RightDown.y;
}

platform::Vec2 DinosaurRunGroup::FingerPos() const {
    return transform().position().XY();
}

float DinosaurRunGroup::Deco_Magnification() const {
    // Ownership is read anew on each call, but a new decoration reaches the money per second only
    // when UpdateMoneyPer runs again.
    const int owned = static_cast<int>(
        std::count_if(Decorations.begin(), Decorations.end(), [this](FeatureDeco decoration) {
            return BackgroundSystem::HadFurniture(*Context->Data, decoration);
        }));
    return LapEarnings::DecorationMagnification(owned, DECO_MAGNIFICATION);
}

Vec3 DinosaurRunGroup::GoalPos() const {
    const BackgroundSystem* background = Background;
    // Without a background the goal falls back to the origin.
    return background != nullptr ? background->GoalPos() : Vec3{};
}

void DinosaurRunGroup::ShowLapMoney(float runnerX, const BigNumber& amount) {
    PoolSystem& pool = *Context->Pool;
    const Vec3 goal = GoalPos();
    // The coins play as the pooled effect becomes active.
    if (auto* coins = pool.Get<platform::ParticleSystem>(Bundle::Particle, "ParticleEarn",
                                                         FileExtension::Template, &transform()))
        coins->transform().SetPosition(goal);
    // Fetched apart from the coins, so either effect still shows when the pool has none of the
    // other. The money rises at the runner's x but at the goal's height.
    if (auto* money =
            pool.Get<MoneyEarn>(Bundle::Game, "MoneyEarn", FileExtension::Template, &transform()))
        money->Show(pool, {runnerX, goal.y, 0}, amount);
}

void DinosaurRunGroup::UpdateMoneyPer() {
    ValueSystem& values = *Context->Values;
    // An empty track needs its own case: MoneyPerSecond lifts a sum below 1 to 1, which would show
    // at least 8 per second with nobody running.
    if (DinosaurRuns.empty()) {
        values.SetMoneyPer(BigNumber(0));
        return;
    }
    const DinosaurTable* table = Context->Resources->LoadJson<DinosaurTable>();
    // Without the table the last money per second stays in place.
    if (table == nullptr) return;
    BigNumber sum;
    for (const DinosaurRun* runner : DinosaurRuns)
        sum += LapEarnings::ProfitPerSecond(table->Profit(runner->ID), table->Speed(runner->ID));
    values.SetMoneyPer(
        LapEarnings::MoneyPerSecond(sum, IsBonusProfit(), Context->Boosts->speedUp().IsRunning(),
                                    Context->Boosts->profit5X().IsRunning(), Deco_Magnification()));
}

void DinosaurRunGroup::NotifyHaveDinosaurRun() {
    const bool have = nowRunPlaceCount > 0;
    haveDinosaurRunObservers.Notify(
        [have](IHaveDinosaurRunObserver& o) { o.RefreshHaveDinosaurRun(have); });
}

// With 4 places allowed and 2 taken, markers 0 and 1 show the occupied sprite, 2 and 3 the free
// one, and 4 to 9 are made transparent.
void DinosaurRunGroup::ChangeSpritesState() {
    const auto& sprites = BackgroundSystem::HadFurniture(*Context->Data, FeatureDeco::TrackLand)
                              ? SpritesRunPlace2
                              : SpritesRunPlace1;
    for (int i = 0; i < MaxRunPlaceLevel; ++i) {
        platform::SpriteRenderer* marker = SpriteRenderersRunPlace[static_cast<size_t>(i)];
        if (marker == nullptr) continue;
        marker->SetColor(i < canRunPlaceCount ? Color::White() : Color::Clear());
        marker->SetSprite(sprites[i < nowRunPlaceCount ? 0 : 1]);
    }
}

void DinosaurRunGroup::ChangeStartState() {
    if (BackgroundSystem* background = Background) {
        background->ChangeSpriteRendererStart1(IsBonusProfit());
        background->ChangeSpriteRendererStart2(IsBonusProfit());
    }
    // The exact opposite of IsBonusProfit, so text and effect agree with the money. A single place
    // that is taken reads 1/1 and earns no bonus, while 5 of 5 does.
    if (canRunPlaceCount < 2 || nowRunPlaceCount < canRunPlaceCount) {
        if (TextRunCount != nullptr) {
            TextRunCount->SetText(fmt::format("{0}/{1}", nowRunPlaceCount, canRunPlaceCount));
            TextRunCount->SetFontSize(CountFontSize);
            TextRunCount->gameObject().SetActive(true);
        }
        if (ParticleFull != nullptr) ParticleFull->Stop();
    } else {
        if (TextRunCount != nullptr) {
            TextRunCount->SetText(fmt::format("+10% {0}", platform::WorldText::SpriteTag));
            TextRunCount->SetFontSize(BonusFontSize);
            TextRunCount->gameObject().SetActive(false);
        }
        if (ParticleFull != nullptr) ParticleFull->Play();
    }
}

}  // namespace dino
