/*
 * Computes and writes the animated value for Euler rotations, typed text and offset paths, and
 * builds the waypoints of punches and shakes. Startup must run first, as it caches the start
 * value; Apply then derives the value from its arguments and that cache, so positions can be
 * visited in any order. PunchPath and ShakePath fill the parallel offset and duration lists that
 * an OffsetPathPlugin walks.
 */
#include "engine/tween/TweenPlugins.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Utf16.h"

namespace engine::detail {
namespace {

// Folds an angle into -180 to 180: 270 becomes -90, 540 becomes 180. fmod keeps the sign, hence a
// correction on either side.
float WrapAngle(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w > 180) w -= 360;
    if (w < -180) w += 360;
    return w;
}

Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.magnitude();
    return m > max && m > 0 ? v * (max / m) : v;
}

// Segment lengths that sum to `duration`: equal, or growing with the segment's index.
std::vector<float> SegmentDurations(int count, float duration, bool growing) {
    std::vector<float> d(count);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        d[i] = growing ? duration * (i + 1) / count : duration / count;
        sum += d[i];
    }
    // Growing lengths overshoot the total and are scaled back: 4 segments over 1 second start as
    // 0.25, 0.5, 0.75, 1 (sum 2.5) and end as 0.1, 0.2, 0.3, 0.4.
    if (sum > 0)
        for (float& x : d) x *= duration / sum;
    return d;
}

// Appends the first `visible` characters of a rich text: tags are copied whole, count for
// nothing, and those left open are closed at the cut.
void AppendRich(std::u16string& out, const std::u16string& text, size_t visible) {
    std::vector<std::u16string> open;
    size_t shown = 0;
    for (size_t i = 0; i < text.size() && shown < visible; ++i) {
        char16_t c = text[i];
        // A '<' with no '>' after it counts as an ordinary character; StripTags follows the same
        // rule, so the two counts agree.
        size_t close = c == u'<' ? text.find(u'>', i) : std::u16string::npos;
        if (close == std::u16string::npos) {
            out += c;
            ++shown;
            continue;
        }
        std::u16string tag = text.substr(i, close - i + 1);
        if (tag.size() > 2 && tag[1] == u'/') {
            if (!open.empty()) open.pop_back();
        } else {
            // Keeps just the name, so <color=red> is later closed by </color>.
            size_t end = tag.find_first_of(u"= >", 1);
            open.push_back(tag.substr(1, end - 1));
        }
        out += tag;
        i = close;
    }
    // Innermost first, to keep the nesting valid. The loop stops at the last visible character, so
    // closing tags right after it also come from here.
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += u"</" + *it + u">";
}

std::u16string StripTags(const std::u16string& text) {
    std::u16string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t close = text[i] == u'<' ? text.find(u'>', i) : std::u16string::npos;
        if (close == std::u16string::npos)
            plain += text[i];
        else
            i = close;
    }
    return plain;
}

}  // namespace

void EulerPlugin::Startup(bool relative) {
    start_ = get_().eulerAngles();
    // Relative angles return before the wrap, so an offset of 720 makes two full turns even in
    // Fast mode.
    if (relative) {
        change_ = end_;
        return;
    }
    change_ = end_ - start_;
    // From 350 to 10 the plain change is -340; wrapped, it is a turn of 20.
    if (mode_ == RotateMode::Fast)
        change_ = {WrapAngle(change_.x), WrapAngle(change_.y), WrapAngle(change_.z)};
}

void EulerPlugin::Apply(const Tween& tween, float elapsed, float duration, int increments) {
    set_(Quaternion::Euler(start_ +
                           change_ * (static_cast<float>(increments) + tween.EaseAt(elapsed, duration))));
}

void TextPlugin::Startup(bool) {
    start16_ = utf16::ToUtf16(get_());
    end16_ = utf16::ToUtf16(end_);
    // Without its tags the start text can be cut at any index without splitting one.
    if (richText_) start16_ = StripTags(start16_);
    endVisible_ = richText_ ? StripTags(end16_).size() : end16_.size();
}

void TextPlugin::Apply(const Tween& tween, float elapsed, float duration, int) {
    // Eases that overshoot leave 0 to 1, which would give a negative or too long length.
    float share = std::clamp(tween.EaseAt(elapsed, duration), 0.0f, 1.0f);
    size_t len = std::min(endVisible_, static_cast<size_t>(std::lround(endVisible_ * share)));
    std::u16string out;
    if (richText_)
        AppendRich(out, end16_, len);
    else
        out = end16_.substr(0, len);
    // What is left of the start text shrinks away as the end text is typed over it.
    size_t startLen = start16_.size();
    // Once the end text is complete the rest of the start text is dropped. An empty end text has
    // len 0 throughout, so it needs its own test and shrinks by share instead.
    if (len < endVisible_ || endVisible_ == 0) {
        size_t keep;
        if (startLen > endVisible_) {
            float typed = endVisible_ ? static_cast<float>(len) / endVisible_ : share;
            // A longer start text shrinks in proportion: with 10 characters against 4 and 2 typed,
            // 5 are kept, from index 2 on.
            keep = startLen - static_cast<size_t>(startLen * typed);
        } else {
            keep = startLen - std::min(startLen, len);
        }
        if (len < startLen) out += start16_.substr(len, keep);
    }
    set_(utf16::ToUtf8(out));
}

void OffsetPathPlugin::Startup(bool) {
    start_ = get_();
}

void OffsetPathPlugin::Apply(const Tween& tween, float elapsed, float, int) {
    float at = 0;
    for (size_t i = 0; i < offsets_.size(); ++i) {
        float d = durations_[i];
        // The last segment takes whatever time is left, so rounding in the summed durations cannot
        // run past the path's end.
        if (elapsed < at + d || i + 1 == offsets_.size()) {
            float local = std::clamp(elapsed - at, 0.0f, d);
            Vector3 from = i ? offsets_[i - 1] : Vector3::zero();
            set_(start_ + Vector3::Lerp(from, offsets_[i], tween.EaseAt(local, d)));
            return;
        }
        at += d;
    }
    set_(start_);
}

void PunchPath(Vector3 direction, float duration, int vibrato, float elasticity,
               std::vector<Vector3>& offsets, std::vector<float>& durations) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float strength = direction.magnitude();
    int count = std::max(2, static_cast<int>(vibrato * duration));
    float decay = strength / count;
    durations = SegmentDurations(count, duration, true);
    offsets.assign(count, Vector3::zero());
    // The last offset stays zero to bring the value home. With length 1, elasticity 0.5 and 5
    // segments, the swings are 1, -0.4, 0.6, -0.2, 0.
    for (int i = 0; i + 1 < count; ++i) {
        if (i == 0)
            offsets[i] = direction;
        else if (i % 2 != 0)
            offsets[i] = -ClampMagnitude(direction, strength * elasticity);
        else
            offsets[i] = ClampMagnitude(direction, strength);
        strength -= decay;
    }
}

void ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
               std::vector<Vector3>& offsets, std::vector<float>& durations) {
    int count = std::max(2, static_cast<int>(vibrato * duration));
    durations = SegmentDurations(count, duration, fadeOut);
    offsets.assign(count, Vector3::zero());
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        float rad = angle * kDeg2Rad;
        // With fadeOut and 4 steps the swings are 1, 0.75, 0.5 and the final zero.
        float swing = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
        offsets[i] =
            Vector3(strength.x * std::cos(rad), strength.y * std::sin(rad), strength.z * std::cos(rad)) *
            swing;
    }
}

}  // namespace engine::detail
