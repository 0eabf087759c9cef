/*
 * Turns a PlayerData tree into one JSON text and back. Write drives a Writer that appends straight
 * to a string, while Read has the JSON library parse the text and lets a Reader walk the result
 * into a fresh tree. The member names are the format, so a name must be the same in both halves.
 * The Reader takes members in any order, skips names it does not know and leaves absent ones at
 * their defaults. A value that does not fit ends the walk, and the caller gets an error text and
 * no tree.
 */
#include "save/PlayerDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/BigNumber.h"
#include "platform/Log.h"

namespace dino {

namespace {

using Json = nlohmann::json;

// ---- writing ----

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not valid: the
// reader refuses invalid UTF-8, so the writer must never produce it.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    // Plain char may be signed, which would make every byte from 0x80 up compare as negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t length = 0;
    // Bounds for the second byte only, narrowed below for four lead bytes. Later bytes always
    // range from 0x80 to 0xBF.
    unsigned char low = 0x80, high = 0xBF;
    // Starts at 0xC2 because 0xC0 and 0xC1 could only begin an overlong form of an ASCII
    // character.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // A smaller second byte would be an overlong form: E0 80 80 is refused because 80 is below
        // A0, while E2 82 AC passes with length 3.
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        // Below 0x90 the sequence would encode a character that fits three bytes. The next line's
        // 0x8F ends the range at U+10FFFF, the last code point.
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text; this must come before the reads at i + 1 and
    // beyond.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Appends JSON pieces without tracking the nesting. The caller pairs Open with Close, calls Key
// before each object member and Separate before each array element.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Open(char bracket) { out_ += bracket; }
    void Close(char bracket) { out_ += bracket; }
    void Key(std::string_view name) {
        Separate();
        Quoted(name);
        out_ += ':';
    }
    // Decides on the comma from the last character written: none after an opening bracket or a
    // colon, one after anything else. So Key("b") after {"a":1 adds ,"b": to the text. The output
    // must not be empty here, which holds because Write opens the root object first. Text inside
    // strings cannot mislead the test, since a string ends with its quote.
    void Separate() {
        if (out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
    }
    // Null and the empty text stay apart: an unset value becomes null, an empty one becomes "".
    void String(const NullableString& text) {
        if (text) {
            Quoted(*text);
        } else {
            out_ += "null";
        }
    }
    void Int(long long value) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, result.ptr);
    }
    void Bool(bool value) { out_ += value ? "true" : "false"; }
    void Float(float value) {
        if (!std::isfinite(value)) {
            // JSON has no text for these, and a document that cannot be read back would
            // cost the player the whole save.
            platform::Log::Warning("Save: a float that is not finite is written as 0");
            value = 0;
        }
        if (value == 0 && std::signbit(value)) {
            out_ += "-0.0";  // "-0" would read back as the integer 0
            return;
        }
        char buffer[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same float:
        // 0.1f becomes 0.1, not the longer digits of its exact value.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, result.ptr);
    }
    void Time(const platform::DateTime& time) {
        // A time outside the four-digit years has no text that reads back.
        const platform::DateTime kept = time.InRange() ? time : time.Clamped();
        if (!time.InRange())
            platform::Log::Warning("Save: a time outside the years 1 to 9999 is written as {}",
                                   kept.ToIso8601());
        // The round-trip form with the fraction's trailing zeros (and a bare point) dropped.
        std::string text = kept.ToIso8601();
        // The date and time down to the seconds fill 19 characters, so a fraction's point can only
        // come from there on.
        const size_t dot = text.find('.', 19);
        if (dot != std::string::npos) {
            // Finds where the fraction ends: at the zone's sign or Z, or at the end of the text
            // when there is no zone.
            size_t offset = text.find_first_of("+-Z", dot);
            if (offset == std::string::npos) offset = text.size();
            size_t keep = offset;
            while (keep > dot + 1 && text[keep - 1] == '0') --keep;
            // A fraction of zeros alone loses its point too: .1200000Z becomes .12Z, and .0000000Z
            // becomes just Z.
            if (keep == dot + 1) keep = dot;
            text.erase(keep, offset - keep);
        }
        Quoted(text);
    }
    void Vec(platform::Vec2 v) {
        Open('{');
        Key("x"), Float(v.x);
        Key("y"), Float(v.y);
        Close('}');
    }
    void Vec(const platform::Vec3& v) {
        Open('{');
        Key("x"), Float(v.x);
        Key("y"), Float(v.y);
        Key("z"), Float(v.z);
        Close('}');
    }
    // Writes the text as a JSON string. Valid UTF-8 is copied unchanged, while quotes, backslashes
    // and control characters are escaped.
    void Quoted(std::string_view text) {
        static constexpr char hex[] = "0123456789abcdef";
        out_ += '"';
        for (size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x80) {
                const size_t length = Utf8SequenceLength(text, i);
                if (length == 0) {
                    // Replaces one bad byte and moves on by one, so that valid text right after it
                    // is kept: a, FF, b comes out as a, U+FFFD, b.
                    out_ += "\xEF\xBF\xBD";  // U+FFFD
                    ++i;
                } else {
                    out_.append(text.substr(i, length));
                    i += length;
                }
                // Skips the step at the loop's end, because i has already moved past the whole
                // sequence.
                continue;
            }
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                case '\b':
                    out_ += "\\b";
                    break;
                case '\f':
                    out_ += "\\f";
                    break;
                default:
                    if (c < 0x20) {
                        out_ += "\\u00";
                        out_ += hex[c >> 4];
                        out_ += hex[c & 15];
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
            ++i;
        }
        out_ += '"';
    }

private:
    // The caller's string, which must outlive the writer.
    std::string& out_;
};

// Enums are saved as their numbers, here and elsewhere in the document, so renumbering one changes
// the meaning of games already saved.
void WritePlace(Writer& w, const PlaceSaveState& p) {
    w.Open('{');
    w.Key("DinosaurID"), w.String(p.DinosaurID);
    w.Key("BoxType"), w.Int(static_cast<int>(p.BoxType));
    w.Key("IsRun"), w.Bool(p.IsRun);
    w.Key("DinosaurRunSaveState");
    w.Open('{');
    w.Key("Pos"), w.Vec(p.DinosaurRunSaveState.Pos);
    w.Key("Angle"), w.Vec(p.DinosaurRunSaveState.Angle);
    w.Key("State"), w.Int(static_cast<int>(p.DinosaurRunSaveState.State));
    w.Close('}');
    w.Close('}');
}

void WriteScene(Writer& w, const SceneData& s) {
    w.Open('{');
    w.Key("Money"), w.String(s.Money);
    w.Key("MoneyPer"), w.String(s.MoneyPer);
    w.Key("Level"), w.Int(s.Level);
    w.Key("Exp"), w.Int(s.Exp);
    w.Key("LeaveStageTime"), w.Time(s.LeaveStageTime);
    w.Key("SpeedUpEndTime"), w.Time(s.SpeedUpEndTime);
    w.Key("Profit5XEndTime"), w.Time(s.Profit5XEndTime);
    w.Key("DinosaurHave");
    w.Open('[');
    // Array elements have no Key to place the comma, so Separate is called for each of them.
    for (const NullableString& id : s.DinosaurHave) w.Separate(), w.String(id);
    w.Close(']');
    w.Key("MaxDinosaur"), w.String(s.MaxDinosaur);
    w.Key("PlaceState");
    w.Open('{');
    for (const auto& [placeId, place] : s.PlaceState) {
        // JSON keys are texts, so the number is spelled out here and turned back by IntKey on
        // loading.
        w.Key(std::to_string(placeId));
        WritePlace(w, place);
    }
    w.Close('}');
    w.Key("DinosaurBuyStates");
    w.Open('{');
    for (const auto& [id, buy] : s.DinosaurBuyStates) {
        w.Key(id);
        w.Open('{');
        w.Key("MoneyTimes"), w.Int(buy.MoneyTimes);
        w.Key("HaveDiscount"), w.Bool(buy.HaveDiscount);
        w.Close('}');
    }
    w.Close('}');
    w.Close('}');
}

// ---- reading ----

// A stored text as a log line may quote it: a crafted document can hold megabytes.
std::string Shortened(std::string_view text) {
    constexpr size_t Quoted = 40;
    if (text.size() <= Quoted) return std::string(text);
    // The cut moves back while it stands on a continuation byte, so that no character is split.
    // With a three-byte character at bytes 39 to 41 it goes from 40 to 39, and the whole character
    // is left out.
    size_t cut = Quoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

// Walks the parsed document into the tree; the first member that does not fit stops
// the walk with a message that names it.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // Always returns false, so that a reading method can record its error and stop in one return
    // statement.
    bool Fail(std::string_view path, std::string_view why) {
        error_ = fmt::format("{}: {}", path, why);
        return false;
    }

    // Null is a legal value here and leaves the text unset; any other type than a string is
    // refused.
    bool String(const Json& j, std::string_view path, NullableString& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return Fail(path, "not a string");
        out = j.get_ref<const std::string&>();
        return true;
    }
    // Stricter than String: null is refused, and the text must parse as a BigNumber. The text
    // itself is stored, not the parsed number.
    bool Money(const Json& j, std::string_view path, NullableString& out) {
        if (!j.is_string()) return Fail(path, "not a money text");
        const auto& text = j.get_ref<const std::string&>();
        if (!BigNumber::Parse(text))
            return Fail(path, fmt::format("\"{}\" is not an amount", Shortened(text)));
        out = text;
        return true;
    }
    bool Int(const Json& j, std::string_view path, int& out) {
        if (j.is_number_integer()) {
            // The library holds a parsed integer without a minus sign as unsigned. Testing it as
            // such keeps a value beyond the signed 64-bit range from wrapping into a small number
            // that would pass. 3000000000 is refused, since int ends at 2147483647.
            if (j.is_number_unsigned()) {
                const auto v = j.get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    return Fail(path, "integer out of range");
                out = static_cast<int>(v);
                return true;
            }
            const auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return Fail(path, "integer out of range");
            out = static_cast<int>(v);
            return true;
        }
        // A number written with a fraction or exponent ends up here as well, even 5.0.
        return Fail(path, "not an integer");
    }
    template <class E>
    bool Enum(const Json& j, std::string_view path, E& out) {
        int value = 0;
        if (!Int(j, path, value)) return false;
        // Any number that fits an int is taken, whether or not the enum declares it, so code that
        // switches on the result must cope with others.
        out = static_cast<E>(value);
        return true;
    }
    bool Bool(const Json& j, std::string_view path, bool& out) {
        if (!j.is_boolean()) return Fail(path, "not a boolean");
        out = j.get<bool>();
        return true;
    }
    bool Float(const Json& j, std::string_view path, float& out) {
        if (!j.is_number()) return Fail(path, "not a number");
        const double v = j.get<double>();
        // Up to half a step above the largest float still rounds to it.
        static const double limit =
            static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
        // The largest float's step is 2^104, so the limit lies half a step, 2^103, above it. The
        // limit itself would round to infinity and is refused. The negated form also refuses NaN,
        // which fails every comparison.
        if (!(std::fabs(v) < limit)) return Fail(path, "number out of range");
        out = static_cast<float>(v);
        return true;
    }
    // A time text that does not read falls back to the moment of loading: every saved
    // time has that harmless meaning (a stamp of now, a boost that has ended, nothing
    // to pay for time away), and both slots are written together, so refusing the
    // document for one bad time would lose the whole game.
    bool Time(const Json& j, std::string_view path, platform::DateTime& out) {
        // Only a text that does not parse falls back to now; a value of another type still refuses
        // the document.
        if (!j.is_string()) return Fail(path, "not a time text");
        const std::string& text = j.get_ref<const std::string&>();
        if (const auto parsed = platform::DateTime::Parse(text)) {
            out = *parsed;
            return true;
        }
        out = platform::WallClock::Now();
        platform::Log::Warning("Load: {} \"{}\" is not a time of years 1 to 9999; it is now ({})",
                               path, Shortened(text), out.ToIso8601());
        return true;
    }
    // Bits that name no decoration are kept, so that a save written by a later version
    // loses nothing; the background and the album read the known bits only. Nothing is
    // repaired, so this is no "Load:" repair line: it comes back on every load.
    static void WarnUnknownDecorations(FeatureDeco bits) {
        // Clears the known bits and leaves the rest: with known bits 7, a stored 10 would leave 8.
        const int unknown = static_cast<int>(bits) & ~static_cast<int>(KnownDecorations);
        if (unknown != 0)
            platform::Log::Warning(
                "Decorations: FeatureDeco {} holds the bits {} that name no decoration; they "
                "are kept and not shown",
                static_cast<int>(bits), unknown);
    }
    bool Object(const Json& j, std::string_view path) {
        return j.is_object() || Fail(path, "not an object");
    }
    bool IntKey(const std::string& key, std::string_view path, int& out) {
        const char* end = key.data() + key.size();
        // The whole key must be one integer. Comparing the end pointer refuses "12a", and
        // from_chars itself refuses a leading space or plus sign and reports a number too large
        // for int.
        const auto result = std::from_chars(key.data(), end, out);
        if (key.empty() || result.ec != std::errc() || result.ptr != end)
            return Fail(path, fmt::format("key \"{}\" is not an integer", Shortened(key)));
        return true;
    }

    // An absent coordinate keeps the value that out already has, and other names are passed over.
    bool Vec2(const Json& j, std::string_view path, platform::Vec2& out) {
        if (!Object(j, path)) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "x" && !Float(value, path, out.x)) return false;
            if (name == "y" && !Float(value, path, out.y)) return false;
        }
        return true;
    }
    bool Vec3(const Json& j, std::string_view path, platform::Vec3& out) {
        if (!Object(j, path)) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "x" && !Float(value, path, out.x)) return false;
            if (name == "y" && !Float(value, path, out.y)) return false;
            if (name == "z" && !Float(value, path, out.z)) return false;
        }
        return true;
    }

    bool Run(const Json& j, DinosaurRunSaveState& out) {
        if (!Object(j, "DinosaurRunSaveState")) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "Pos" && !Vec2(value, "Pos", out.Pos)) return false;
            if (name == "Angle" && !Vec3(value, "Angle", out.Angle)) return false;
            if (name == "State" && !Enum(value, "State", out.State)) return false;
        }
        return true;
    }

    // A failure message names the member but not the place it belongs to, because the paths passed
    // down are plain member names.
    bool Place(const Json& j, PlaceSaveState& out) {
        if (!Object(j, "PlaceState")) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "DinosaurID" && !String(value, "DinosaurID", out.DinosaurID)) return false;
            if (name == "BoxType" && !Enum(value, "BoxType", out.BoxType)) return false;
            if (name == "IsRun" && !Bool(value, "IsRun", out.IsRun)) return false;
            if (name == "DinosaurRunSaveState" && !Run(value, out.DinosaurRunSaveState))
                return false;
        }
        return true;
    }

    bool Buy(const Json& j, DinosaurBuyState& out) {
        if (!Object(j, "DinosaurBuyStates")) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "MoneyTimes" && !Int(value, "MoneyTimes", out.MoneyTimes)) return false;
            if (name == "HaveDiscount" && !Bool(value, "HaveDiscount", out.HaveDiscount))
                return false;
        }
        return true;
    }

    // The record comes in with SceneData's defaults, so a scene without "Money" keeps "2000" and
    // one without "Level" keeps 1.
    bool Scene(const Json& j, SceneData& out) {
        if (!Object(j, "SceneDatas")) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "Money") {
                if (!Money(value, "Money", out.Money)) return false;
            } else if (name == "MoneyPer") {
                if (!Money(value, "MoneyPer", out.MoneyPer)) return false;
            } else if (name == "Level") {
                if (!Int(value, "Level", out.Level)) return false;
            } else if (name == "Exp") {
                if (!Int(value, "Exp", out.Exp)) return false;
            } else if (name == "LeaveStageTime") {
                if (!Time(value, "LeaveStageTime", out.LeaveStageTime)) return false;
            } else if (name == "SpeedUpEndTime") {
                if (!Time(value, "SpeedUpEndTime", out.SpeedUpEndTime)) return false;
            } else if (name == "Profit5XEndTime") {
                if (!Time(value, "Profit5XEndTime", out.Profit5XEndTime)) return false;
            } else if (name == "DinosaurHave") {
                if (!value.is_array()) return Fail("DinosaurHave", "not a list");
                out.DinosaurHave.clear();
                out.DinosaurHave.reserve(value.size());
                for (const Json& id : value) {
                    // The new element is added first and then filled in place through the
                    // reference that emplace_back returns, which saves a copy.
                    if (!String(id, "DinosaurHave", out.DinosaurHave.emplace_back())) return false;
                }
            } else if (name == "MaxDinosaur") {
                if (!String(value, "MaxDinosaur", out.MaxDinosaur)) return false;
            } else if (name == "PlaceState") {
                if (!Object(value, "PlaceState")) return false;
                out.PlaceState.clear();
                for (const auto& [key, place] : value.items()) {
                    int placeId = 0;
                    if (!IntKey(key, "PlaceState", placeId)) return false;
                    // A fresh record for each entry, so that members absent from one place do not
                    // take the values of the place before.
                    PlaceSaveState record;
                    if (!Place(place, record)) return false;
                    // Two keys may name the same number, such as "01" and "1". The library walks
                    // keys in text order, so the later one, "1", wins.
                    out.PlaceState.insert_or_assign(placeId, std::move(record));
                }
            } else if (name == "DinosaurBuyStates") {
                if (!Object(value, "DinosaurBuyStates")) return false;
                out.DinosaurBuyStates.clear();
                for (const auto& [key, buy] : value.items()) {
                    DinosaurBuyState record;
                    if (!Buy(buy, record)) return false;
                    // The key is the dinosaur's ID and is used as it stands, so no number check
                    // applies here.
                    out.DinosaurBuyStates.insert_or_assign(key, record);
                }
            }
        }
        return true;
    }

    // Fills out as it goes, so after a failure it may hold part of the document; Read drops it in
    // that case.
    bool Root(const Json& j, PlayerData& out) {
        if (!Object(j, "document")) return false;
        for (const auto& [name, value] : j.items()) {
            if (name == "AppVersion") {
                if (!String(value, "AppVersion", out.AppVersion)) return false;
            } else if (name == "CloseAppTime") {
                if (!Time(value, "CloseAppTime", out.CloseAppTime)) return false;
            } else if (name == "TutorialStep") {
                if (!Enum(value, "TutorialStep", out.TutorialStep)) return false;
            } else if (name == "FeatureTip") {
                // Bits of no tip are kept: the tutorial never asks for them.
                if (!Enum(value, "FeatureTip", out.FeatureTip)) return false;
            } else if (name == "FeatureDeco") {
                if (!Enum(value, "FeatureDeco", out.FeatureDeco)) return false;
                // Only logs: unknown bits neither fail the load nor change the stored value.
                WarnUnknownDecorations(out.FeatureDeco);
            } else if (name == "SceneDatas") {
                if (!Object(value, "SceneDatas")) return false;
                out.SceneDatas.clear();
                for (const auto& [key, scene] : value.items()) {
                    int stage = 0;
                    if (!IntKey(key, "SceneDatas", stage)) return false;
                    SceneData record;
                    // A bad value in any one scene refuses the whole document, not just that
                    // scene.
                    if (!Scene(scene, record)) return false;
                    out.SceneDatas.insert_or_assign(stage, std::move(record));
                }
            }
        }
        return true;
    }

private:
    // The caller's error text; it is written only when a member fails.
    std::string& error_;
};

}  // namespace

// Members go out in a fixed order and the maps are sorted by key, so equal trees give equal texts.
std::string PlayerDataJson::Write(const PlayerData& data) {
    std::string out;
    out.reserve(4096);
    Writer w(out);
    w.Open('{');
    w.Key("AppVersion"), w.String(data.AppVersion);
    w.Key("CloseAppTime"), w.Time(data.CloseAppTime);
    w.Key("TutorialStep"), w.Int(static_cast<int>(data.TutorialStep));
    w.Key("FeatureTip"), w.Int(static_cast<int>(data.FeatureTip));
    w.Key("FeatureDeco"), w.Int(static_cast<int>(data.FeatureDeco));
    w.Key("SceneDatas");
    w.Open('{');
    for (const auto& [stage, scene] : data.SceneDatas) {
        w.Key(std::to_string(stage));
        WriteScene(w, scene);
    }
    w.Close('}');
    w.Close('}');
    return out;
}

std::optional<PlayerData> PlayerDataJson::Read(std::string_view text, std::string& error) {
    // Turns exceptions, such as running out of memory on a huge document, into an ordinary failed
    // read with their message.
    try {
        if (text.empty()) {
            error = "empty text";
            return std::nullopt;
        }
        // With exceptions off, a syntax error comes back as a discarded value, which the next line
        // tests.
        const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (document.is_discarded()) {
            error = "not valid JSON";
            return std::nullopt;
        }
        // Starts from the constructor's defaults, which stand for whatever the document leaves
        // out.
        PlayerData data;
        Reader reader(error);
        // The reader has already put the reason into error.
        if (!reader.Root(document, data)) return std::nullopt;
        return data;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace dino
