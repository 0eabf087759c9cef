#pragma once
// Small helpers shared by the whole game: the short money text, the count-down text,
// colours, clamps and range tests, random helpers, collider corners and bit flags.
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/BigNumber.h"
#include "core/ColliderPoint.h"
#include "core/Notation.h"
#include "platform/Action.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/WallClock.h"

namespace dino::platform {
class BoxCollider2D;
}

namespace dino {

class Common {
public:
    Common() = delete;

    static constexpr int Lower_A = 97;    // 'a'
    static constexpr int Capital_A = 65;  // 'A'
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr platform::Vec3 DinosaurScale{1.15f, 1.15f, 1.15f};

    // Local wall-clock time; every time stamp of the game comes from here.
    static platform::DateTime Now() { return platform::WallClock::Now(); }
    // The stage being played: the active scene's index.
    static int NowStage();

    // Short money text in the chosen notation: four significant digits and a suffix
    // ("12.34K", "1.000aa"), or three and an exponent ("1.23e45", "123e42"). Amounts
    // below 10000 show in full in every notation. Built from the whole part, so 12345.5
    // reads like 12345; digits past the shown ones are cut, not rounded; a negative
    // amount is the text of its magnitude behind a "-".
    static std::string BigNumberString(const BigNumber& number) {
        return BigNumberString(number, GetNotation());
    }
    static std::string BigNumberString(const BigNumber& number, Notation notation);
    // The notation of every money text; the settings set it from the stored choice.
    static void SetNotation(Notation notation);
    static Notation GetNotation();
    // The mantissa and the suffix of the short text of a plain decimal text of digits.
    static std::string BigNumberFix(std::string_view text);
    static std::string BigNumberDigit(std::string_view text);

    // "mm:ss", or "h:mm:ss" with hours; a negative count reads as 0.
    static std::string TimeString(int totalSecond);
    // Truncates toward zero as a cast does, but NaN gives 0 and a value past the int
    // range its nearest end: casting those is undefined.
    static int ClampToInt(double value);

    // "RRGGBB" or "RRGGBBAA", either case, no "#". Any other text logs an error and
    // gives opaque white, the colour that leaves a tinted sprite unchanged.
    static platform::Color HexToColor(std::string_view hex);
    static platform::Color SetColorAlpha(platform::Color color, float a) {
        color.a = a;
        return color;
    }

    // Distance in the x-y plane; z is ignored.
    static float Distance(platform::Vec3 pos1, platform::Vec3 pos2);
    // Corners of a box from its centre and half-extents; z stays the centre's.
    static ColliderPoint MathColliderPoint(platform::Vec3 center, platform::Vec2 extents) {
        return {{center.x - extents.x, center.y + extents.y, center.z},
                {center.x + extents.x, center.y - extents.y, center.z}};
    }
    // Corners of a collider's world bounds.
    static ColliderPoint MathColliderPoint(const platform::BoxCollider2D& collider);

    // A one-shot timer; the action runs on the main thread after the seconds pass.
    // Disposing the handle cancels it.
    static platform::Disposable Timer(double second, platform::Action<void()> action);

    // Clamp that raises to min first and lowers to max last: max wins when min > max.
    static constexpr int CheckValid_Int(int num, int min, int max) {
        if (num < min) num = min;
        if (num > max) num = max;
        return num;
    }
    static constexpr float CheckValid_Float(float num, float min, float max) {
        if (num < min) num = min;
        if (num > max) num = max;
        return num;
    }
    template <class T>
    static constexpr bool InRangeEqual(T num, std::type_identity_t<T> min,
                                       std::type_identity_t<T> max) {
        return min <= num && num <= max;
    }
    template <class T>
    static constexpr bool InRangeNoEqual(T num, std::type_identity_t<T> min,
                                         std::type_identity_t<T> max) {
        return min < num && num < max;
    }

    // Uniform in [min, max], rounded to the given decimals, halves away from zero.
    static float GetRandom(float min, float max, int digits);

    // Swaps the first entry with a random one, once per entry. Returns the same list.
    template <class T>
    static std::vector<T>& RandomSort(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int index = CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
            std::swap(list[0], list[index]);
        }
        return list;
    }

    // Every bit set in value is set in flags (true for no bits).
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    static constexpr bool IsFlagTrue(T flags, T value) {
        using Bits = std::make_unsigned_t<decltype(BitsOf(flags))>;
        const auto f = static_cast<Bits>(BitsOf(flags));
        const auto v = static_cast<Bits>(BitsOf(value));
        return (f & v) == v;
    }

private:
    template <class T>
    static constexpr auto BitsOf(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else {
            return value;
        }
    }
};

}  // namespace dino
