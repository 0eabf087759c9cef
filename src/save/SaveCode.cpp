/*
 * Turns player data into a single text that can be copied and pasted, and reads such a text back.
 * Write chains JSON, base64, a prefix with a version, and a CRC-32 over all of that. Read undoes
 * the steps from the outside in, and the first check that fails decides which SaveCodeProblem is
 * returned; MessageId maps it to a text id. The parts are split at dashes, which works because the
 * base64 alphabet has none. Summary picks out a few values of one scene for display.
 */
#include "save/SaveCode.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "platform/Log.h"
#include "save/PlayerDataJson.h"

namespace dino {

using platform::Log;

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entry i is what remains of the byte i after eight steps of the bitwise CRC-32 with the reflected
// polynomial, so Crc32 can take a whole byte per lookup. For i = 128 seven shifts lead to 1 and
// the eighth step gives 0xEDB88320.
constexpr std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

SaveCodeRead Refused(SaveCodeProblem problem, std::string_view why) {
    Log::Warning("Save code refused: {}", why);
    return {std::nullopt, problem};
}

}  // namespace

uint32_t SaveCode::Crc32(std::string_view bytes) {
    static constexpr std::array<uint32_t, 256> table = CrcTable();
    // Starting from all ones makes leading zero bytes count, and the last line inverts the result
    // again. Empty input gives 0, and "123456789" gives 0xCBF43926.
    uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = table[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string SaveCode::Base64Encode(std::string_view bytes) {
    std::string out;
    // Each started group of 3 bytes takes 4 characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes form 24 bits that are cut into four digits of 6 bits, the highest first:
        // "Man" becomes "TWFu".
        const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 |
                           static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out.push_back(Alphabet[(v >> s) & 63]);
    }
    // One or two bytes may be left over. "M" gives two digits and two signs of padding, "TQ==";
    // "Ma" gives three digits and one, "TWE=".
    if (const size_t rest = bytes.size() - i; rest > 0) {
        uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out.push_back(Alphabet[(v >> 18) & 63]);
        out.push_back(Alphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? Alphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> SaveCode::Base64Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty string, not to nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group. Any other
            // '=' falls through to the alphabet search, which does not find it.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                v <<= 6;
                continue;
            }
            // Once padding was seen no digit may follow, so "TQ=u" is refused.
            const size_t digit = padding ? std::string_view::npos : Alphabet.find(c);
            if (digit == std::string_view::npos) return std::nullopt;
            v = v << 6 | static_cast<uint32_t>(digit);
        }
        // For "TWE=" v is 0x4D6100 with one sign of padding, so the bytes 0x4D and 0x61 are
        // written and the third is left out.
        out.push_back(static_cast<char>(v >> 16));
        if (padding < 2) out.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

std::string SaveCode::Write(const PlayerData& data) {
    const std::string body =
        fmt::format("{}-{}-{}", Prefix, Version, Base64Encode(PlayerDataJson::Write(data)));
    // The checksum covers the prefix and version as well as the payload. Padding it to eight
    // digits matters, since Read accepts no other length.
    return fmt::format("{}-{:08X}", body, Crc32(body));
}

SaveCodeRead SaveCode::Read(std::string_view pasted) {
    // Tested on the raw text, white space included, before anything is copied.
    if (pasted.size() > MaxLength)
        return Refused(SaveCodeProblem::TooLong,
                       fmt::format("{} bytes, more than any saved game", pasted.size()));
    std::string text;
    text.reserve(pasted.size());
    // White space is dropped everywhere, not just at the ends, so a code that was wrapped over
    // several lines still reads.
    for (char c : pasted)
        if (!IsSpace(c)) text.push_back(c);
    if (text.empty()) return Refused(SaveCodeProblem::Empty, "nothing was pasted");

    // PREFIX-VERSION-PAYLOAD-CHECKSUM
    const std::string_view code = text;
    // The size test must stand before the index, which would otherwise go past the end when the
    // text is just the prefix.
    if (!code.starts_with(Prefix) || code.size() <= Prefix.size() || code[Prefix.size()] != '-')
        return Refused(SaveCodeProblem::NotACode, "it does not start like a save code");
    const size_t versionStart = Prefix.size() + 1;
    const size_t versionEnd = code.find('-', versionStart);
    if (versionEnd == std::string_view::npos)
        return Refused(SaveCodeProblem::NotACode, "it has no version");
    int version = 0;
    const std::string_view versionText = code.substr(versionStart, versionEnd - versionStart);
    const auto parsed =
        std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    // from_chars stops at the first character that is no digit, so "1x" parses as 1 but is not
    // whole. For a number too big for an int it still moves past all the digits.
    const bool whole = parsed.ptr == versionText.data() + versionText.size();
    // Digits past what an int holds still name a version, only a far newer one.
    if (!versionText.empty() && versionText[0] != '-' && whole &&
        parsed.ec == std::errc::result_out_of_range)
        return Refused(SaveCodeProblem::NewerVersion,
                       fmt::format("version {} is newer than this game's {}",
                                   versionText.substr(0, 24), Version));
    // Version 0 is refused here too, as valid versions start at 1.
    if (versionText.empty() || parsed.ec != std::errc() || !whole || version < 1)
        return Refused(SaveCodeProblem::NotACode, "its version is not a number");
    // Comes before the checksum test, so a newer code is reported as newer even if it is also
    // damaged.
    if (version > Version)
        return Refused(SaveCodeProblem::NewerVersion,
                       fmt::format("version {} is newer than this game's {}", version, Version));

    // A code of a known version from here on: what is wrong with it is damage.
    const size_t checksumDash = code.rfind('-');
    // With no dash after the version's own, rfind lands on versionEnd itself and there is no
    // checksum to read.
    if (checksumDash <= versionEnd)
        return Refused(SaveCodeProblem::Damaged, "it was cut before its checksum");
    const std::string_view checksumText = code.substr(checksumDash + 1);
    uint32_t checksum = 0;
    const auto read = std::from_chars(checksumText.data(),
                                      checksumText.data() + checksumText.size(), checksum, 16);
    // Eight hex digits always fit 32 bits, so the exact length also rules out overflow. Lower-case
    // digits are accepted as well.
    if (checksumText.size() != 8 || read.ec != std::errc() ||
        read.ptr != checksumText.data() + checksumText.size())
        return Refused(SaveCodeProblem::Damaged, "its checksum is missing");
    // The span up to the last dash is the same text that Write computed its checksum over.
    if (Crc32(code.substr(0, checksumDash)) != checksum)
        return Refused(SaveCodeProblem::Damaged, "the checksum does not match: cut or changed");

    // The payload lies between the two dashes, with neither included: dashes at 5 and 14 give 8
    // characters from position 6.
    const auto json = Base64Decode(code.substr(versionEnd + 1, checksumDash - versionEnd - 1));
    if (!json) return Refused(SaveCodeProblem::Damaged, "its payload is not base64");
    std::string error;
    std::optional<PlayerData> data = PlayerDataJson::Read(*json, error);
    // The text arrived as it was written, since the checksum matched, but its content was refused
    // as a saved game; hence Unreadable and not Damaged.
    if (!data) return Refused(SaveCodeProblem::Unreadable, "the saved game in it: " + error);
    return {std::move(data), SaveCodeProblem::None};
}

SaveSummary SaveCode::Summary(const PlayerData& data, int scene) {
    SaveSummary summary;
    const auto it = data.SceneDatas.find(scene);
    // A save without this scene gives the default summary, not an error.
    if (it == data.SceneDatas.end()) return summary;
    const SceneData& stage = it->second;
    summary.level = stage.Level;
    // An absent Money or MaxDinosaur is passed on as empty text, so an incomplete scene still gets
    // a summary.
    summary.money = BigNumber::ParseOr(stage.Money.value_or(""), BigNumber(), "imported Money");
    summary.bestDinosaur = stage.MaxDinosaur.value_or("");
    return summary;
}

std::string_view SaveCode::MessageId(SaveCodeProblem problem) {
    switch (problem) {
        case SaveCodeProblem::Empty:
            return "Import_Empty";
        case SaveCodeProblem::TooLong:
            return "Import_TooLong";
        case SaveCodeProblem::NotACode:
            return "Import_NotACode";
        case SaveCodeProblem::NewerVersion:
            return "Import_Newer";
        case SaveCodeProblem::Damaged:
            return "Import_Damaged";
        case SaveCodeProblem::Unreadable:
            return "Import_Unreadable";
        case SaveCodeProblem::None:
            // None has no message; it leaves the switch and ends at the empty id below.
            break;
    }
    return "";
}

}  // namespace dino
