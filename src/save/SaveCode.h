#pragma once
// The saved game as one text a player can copy out of the game and paste back in
// (a backup, a move to another computer): "DINOLAPS-<version>-<base64 of the saved
// game's document>-<CRC-32 in hex>". The checksum covers everything before it. A
// pasted text is refused whole, with the reason, unless it is a code of this
// version or an older one, intact, and a saved game the save reader accepts.
#include <optional>
#include <string>
#include <string_view>

#include "core/BigNumber.h"
#include "save/PlayerData.h"

namespace dino {

enum class SaveCodeProblem {
    None,
    Empty,         // nothing was pasted
    TooLong,       // far longer than any saved game
    NotACode,      // not a save code at all (other text, binary junk)
    NewerVersion,  // written by a newer version of the game
    Damaged,       // the checksum does not match: cut or changed
    Unreadable,    // intact, but the save reader refuses the game in it
};

struct SaveCodeRead {
    std::optional<PlayerData> data;
    SaveCodeProblem problem = SaveCodeProblem::None;
};

// What an imported game holds, to show before it replaces the current one.
struct SaveSummary {
    int level = 1;
    BigNumber money;
    std::string bestDinosaur;  // id; "" when none was discovered
};

class SaveCode {
public:
    static constexpr std::string_view Prefix = "DINOLAPS";
    static constexpr int Version = 1;
    // A late game's document is some tens of kilobytes; anything past this is not a
    // save code and is refused before it is read.
    static constexpr size_t MaxLength = 1 << 20;

    static std::string Write(const PlayerData& data);
    // Never throws; white space anywhere in the text (a wrapped paste) is ignored.
    static SaveCodeRead Read(std::string_view text);
    // The record of the stage scene (the game has one).
    static SaveSummary Summary(const PlayerData& data, int scene);
    // The text id of the message that tells the player why a code was refused.
    static std::string_view MessageId(SaveCodeProblem problem);

    static uint32_t Crc32(std::string_view bytes);
    static std::string Base64Encode(std::string_view bytes);
    // nullopt for a text that is not base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace dino
