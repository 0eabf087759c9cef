#pragma once
// A booted game from a saved game, with the board's places at hand: where they are on
// the screen, what they hold and what the saved game says about them.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSystem.h"
#include "assets/ResourceStation.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "data/ShopTable.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "track/DinosaurRunGroup.h"

namespace dino::test {

struct DinosaurPlay {
    explicit DinosaurPlay(const SavedGame& save, HarnessOptions options = {})
        : game(BootWith(save, std::move(options))) {
        EXPECT_TRUE(game.BootToGame());
    }
    // The game came up with its board and track.
    bool ready() {
        const GameSystem& root = GameSystem::Instance();
        return root.startupStep() >= 6 && root.scene().board && root.scene().runners &&
               root.scene().sell && !root.scene().board->Places.empty();
    }

    ::dino::Place& Place(int id) { return *GameSystem::Instance().scene().board->Places.at(id); }
    platform::Vec3 PlacePos(int id) { return Place(id).transform().position(); }
    void DragPlaceToPlace(int from, int to) { game.Drag(PlacePos(from), PlacePos(to)); }

    // Between the board's rows, clear of every place, the track and the bin.
    platform::Vec3 NowhereNear() {
        platform::Vec3 sum{};
        const auto& places = GameSystem::Instance().scene().board->Places;
        for (const ::dino::Place* p : places) sum = sum + p->transform().position();
        return sum * (1.0f / static_cast<float>(places.size()));
    }
    // The middle of the track's drop area.
    platform::Vec3 TrackPos() {
        return GameSystem::Instance().scene().runners->BoxCollider2DCheckRange->bounds().center;
    }
    DinosaurRunGroup& Runners() { return *GameSystem::Instance().scene().runners; }

    PlaceSaveState Saved(int id) { return PlayerDataSystem::Instance().GetPlaceState(id); }
    std::string SavedId(int id) { return Saved(id).DinosaurID.value_or("<null>"); }
    BigNumber ShopCost(const std::string& id) {
        return ResourceStation::Instance().LoadJson<ShopTable>()->Cost(id);
    }

    GameHarness game;
};

}  // namespace dino::test
