/*
 * Joins the concerns' reaction tables to the game's event source. Awake makes one subscription per
 * table row and keeps its ticket; OnDestroy hands the tickets back.
 */
#include "reactions/Reactions.h"

#include "actions/GameActions.h"
#include "reactions/Reaction.h"

namespace dino {

void Reactions::Awake() {
    GameEvents& events = GameActions::Instance().events();
    for (auto table : {SoundReactions(), ParticleReactions(), AnalyticsReactions(),
                       PopupReactions(), TutorialReactions()})
        for (const Reaction& row : table)
            tickets_.push_back(
                events.Subscribe(row.Type, [react = row.React](const GameEvent& e) { react(e); }));
}

void Reactions::OnDestroy() {
    // Once the game actions are gone there is no event source to unsubscribe from.
    if (!GameActions::HasInstance()) return;
    GameEvents& events = GameActions::Instance().events();
    for (const int ticket : tickets_) events.Unsubscribe(ticket);
    tickets_.clear();
}

}  // namespace dino
