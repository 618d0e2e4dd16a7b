/*
 * Helpers for scene nodes (emptying, copying, searching, moving), for frame-rate independent
 * easing of a number, and for converting colours and dates. The InstantiateAsChild overloads all
 * reduce their arguments to transforms and go through Copy, so the missing-object check and its
 * log live there. Missing or destroyed nodes are otherwise skipped quietly or answered with null.
 */
#include "foundations/util/TransformHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace DrelkGame {
namespace {

// A snapshot, because the destroy loops detach children while walking: indexing the live list
// would skip every other child. The references let those loops notice a child that has gone
// meanwhile.
std::vector<Engine::Ref<Engine::GameObject>> ChildrenOf(Engine::Transform* node) {
    std::vector<Engine::Ref<Engine::GameObject>> out;
    if (!(node && node->IsAlive())) return out;
    out.reserve(static_cast<size_t>(node->childCount()));
    for (int i = 0; i < node->childCount(); ++i) out.emplace_back(node->GetChild(i)->gameObject());
    return out;
}

// The copy keeps the source's local position and scale but takes its rotation from the parent.
Engine::GameObject* Copy(Engine::Transform* parent, Engine::Transform* source) {
    if (!(parent && parent->IsAlive()) || !(source && source->IsAlive())) {
        Engine::Log::Error("InstantiateAsChild: the parent or the source is missing");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(source->gameObject(), nullptr, false);
    if (!copy) return nullptr;
    Engine::Transform* t = copy->transform();
    t->SetPosition(parent->position());
    t->SetRotation(parent->rotation());
    t->SetParent(parent, true);
    // Set after attaching, since local values are relative to the parent.
    t->SetLocalScale(source->localScale());
    t->SetLocalPosition(source->localPosition());
    return copy;
}

// Turns a missing object into null, which Copy reports when it is an argument and which passes a
// failed copy on as null.
Engine::Transform* TransformOf(Engine::GameObject* obj) {
    return (obj && obj->IsAlive()) ? obj->transform() : nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void TransformHelper::DestroyAllChildren(Engine::Transform* node) {
    for (auto& child : ChildrenOf(node)) {
        if (!child) continue;
        // Destroy acts only at the end of the frame; detaching first leaves the node without these
        // children as soon as this returns.
        child->SetParent(nullptr, true);
        Engine::Object::Destroy(child.get());
    }
}

void TransformHelper::DestroyAllChildrenImmediate(Engine::Transform* node) {
    for (auto& child : ChildrenOf(node)) {
        if (!child) continue;  // an earlier child's teardown may have taken it already
        child->SetParent(nullptr, true);
        Engine::Object::DestroyImmediate(child.get());
    }
}

Engine::Transform* TransformHelper::InstantiateAsChild(Engine::Transform* parent, Engine::Transform* source) {
    return TransformOf(Copy(parent, source));
}
Engine::GameObject* TransformHelper::InstantiateAsChild(Engine::Transform* parent,
                                                        Engine::GameObject* source) {
    return Copy(parent, TransformOf(source));
}
Engine::Transform* TransformHelper::InstantiateAsChild(Engine::GameObject* parent,
                                                       Engine::Transform* source) {
    return TransformOf(Copy(TransformOf(parent), source));
}
Engine::GameObject* TransformHelper::InstantiateAsChild(Engine::GameObject* parent,
                                                        Engine::GameObject* source) {
    return Copy(TransformOf(parent), TransformOf(source));
}

// Depth first and starting with the object itself, so a deep match under the first child wins over
// a direct second child of that name.
Engine::GameObject* TransformHelper::FindChildByName(Engine::GameObject* obj, const std::string& name) {
    if (!(obj && obj->IsAlive())) return nullptr;
    if (obj->name() == name) return obj;
    for (auto& child : obj->children())
        if (Engine::GameObject* found = FindChildByName(child.get(), name)) return found;
    return nullptr;
}

void TransformHelper::SetPositionX(Engine::Transform* node, float x) {
    if (!(node && node->IsAlive())) return;
    Engine::Vector3 p = node->position();
    p.x = x;
    node->SetPosition(p);
}

void TransformHelper::SetParentActive(Engine::Component* nodeOrComponent, bool active) {
    if (!(nodeOrComponent && nodeOrComponent->IsAlive())) return;
    Engine::Transform* parent = nodeOrComponent->transform()->parent();
    if (!parent) {
        Engine::Log::Warning(Engine::Str("SetParentActive: ", nodeOrComponent->name(), " has no parent"));
        return;
    }
    parent->gameObject()->SetActive(active);
}

float TransformHelper::MoveTowardsPerSecond(float value, float target, float rate) {
    return MoveTowardsPerSecond(value, target, rate, rate);
}

// The sign of a rate is ignored; the direction comes from the target. The step stops at the
// target: from 0 to 1 at rate 4 with a 0.5 s frame, 2 is cut to 1.
float TransformHelper::MoveTowardsPerSecond(float value, float target, float rateUp, float rateDown) {
    float dt = Engine::Time::deltaTime();
    if (value < target) return std::min(target, value + std::fabs(rateUp) * dt);
    if (value > target) return std::max(target, value - std::fabs(rateDown) * dt);
    return value;
}

// Alpha is left out and fractions are cut, not rounded: 0.5 becomes 127.5, then 127, written 7F.
std::string TransformHelper::ColorToHexTag(Engine::Color color) {
    static const char* digits = "0123456789ABCDEF";
    auto channel = [](float v) {
        float scaled = v * 255.0f;
        // Written as a negated test so that NaN, which fails every comparison, ends up here and
        // never reaches the cast.
        if (!(scaled >= 0.0f)) return 0;  // negative or NaN
        if (scaled >= 255.0f) return 255;
        return static_cast<int>(scaled);
    };
    std::string out = "[";
    for (float v : {color.r, color.g, color.b}) {
        int c = channel(v);
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    out += "]";
    return out;
}

// Reads the first six characters and ignores the rest; "FF8000" gives 1, 128/255 and 0 with alpha
// 1. The bracketed form from ColorToHexTag is not accepted, as "[" is no hex digit, and yields
// white.
Engine::Color TransformHelper::HexToColor(const std::string& hex) {
    int values[3] = {0, 0, 0};
    bool ok = hex.size() >= 6;
    for (int i = 0; ok && i < 3; ++i) {
        int hi = HexDigit(hex[static_cast<size_t>(2 * i)]);
        int lo = HexDigit(hex[static_cast<size_t>(2 * i + 1)]);
        ok = hi >= 0 && lo >= 0;
        values[i] = hi * 16 + lo;
    }
    if (!ok) {
        Engine::Log::Warning(Engine::Str("HexToColor: \"", hex, "\" is not a RRGGBB colour; using white"));
        return Engine::Color::white();
    }
    return {values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, 1.0f};
}

// Takes the ticks as they stand, without the local zone that TimeUtility::ToUnixSeconds applies,
// so the two differ by the zone's offset. Less than a second before the epoch truncates to 0 and
// logs nothing.
uint32_t TransformHelper::ToUnixTimestamp32(const DateTime& dateTime) {
    int64_t seconds =
        (dateTime.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;  // toward zero
    constexpr int64_t kMax = std::numeric_limits<uint32_t>::max();
    if (seconds < 0 || seconds > kMax) {
        Engine::Log::Warning(
            Engine::Str("ToUnixTimestamp32: ", dateTime.ToString(), " is outside the 32-bit range; clamped"));
        return seconds < 0 ? 0u : static_cast<uint32_t>(kMax);
    }
    return static_cast<uint32_t>(seconds);
}

}  // namespace DrelkGame
