/*
 * Builds the demo board from a template and plays an endless demonstration of one booster on it.
 * Show records the type and source and starts a delay; RunDemo then measures the board once
 * through Init and picks a player. Gloves, rollback and magnet share demoSequence, while the fan
 * runs as a coroutine. The players move tiles in world space between the positions Init recorded,
 * and Reset uses the same positions to restore the board, so Init has to run before a tile moves.
 */
#include "guides/booster/BoosterGuideUI.h"

#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "foundations/asset/AssetUtility.h"

namespace DrelkGame {
namespace {

// The distance is in world units and z is flattened to 0: (3, 5, 2) lowered by 1 gives (3, 4, 0).
Engine::Vector3 Lowered(Engine::Vector3 p, float by) {
    return {p.x, p.y - by, 0};
}

void SetShown(Engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

// Reuses the child named "Demo" when it already carries this component, so repeated calls for one
// holder do not stack boards. The result is null without a holder, without a template, or when the
// new object lacks the component, so callers must test it.
BoosterGuideUI* BoosterGuideUI::Attach(Engine::Transform* holder) {
    if (!holder) return nullptr;
    if (Engine::Transform* made = holder->Find("Demo"))
        if (auto* demo = made->gameObject()->GetComponent<BoosterGuideUI>()) return demo;
    auto tpl = AssetUtility::LoadGameobjecSync(kTemplate);
    if (!tpl) {
        Engine::Log::Error(Engine::Str("BoosterGuideUI: ", kTemplate, " does not load; no demonstration"));
        return nullptr;
    }
    Engine::GameObject* go = Engine::Instantiate(tpl, holder, false);
    if (!go) return nullptr;
    go->SetName("Demo");
    return go->GetComponent<BoosterGuideUI>();
}

void BoosterGuideUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("unit", unit);
}

void BoosterGuideUI::Awake() {
    auto find = [this](const std::string& path) -> Engine::Transform* { return transform()->Find(path); };
    if (auto* t = find("Bar")) bar = t->gameObject();
    tiles.clear();
    tileMasks.clear();
    for (int i = 0; i < kTiles; ++i) {
        Engine::Transform* tile = find("Tiles/T" + std::to_string(i));
        // A missing tile is stored as null to keep index i equal to T<i>; tileMasks runs parallel
        // to tiles for the same reason. RunDemo refuses to play if it meets a null tile.
        tiles.push_back(tile);
        Engine::Transform* m = tile ? tile->Find("Mask") : nullptr;
        tileMasks.push_back(m ? m->gameObject() : nullptr);
    }
    // Unlike the tiles, missing slots are left out and later ones move up: without Slot1,
    // barTrans[1] is Slot2.
    barTrans.clear();
    for (int i = 0; i < 7; ++i)
        if (Engine::Transform* slot = find("Bar/Slot" + std::to_string(i))) barTrans.push_back(slot);
    if (auto* t = find("Glove")) gloveAnim = t->gameObject()->GetComponent<Engine::SkeletonGraphic>();
    if (auto* t = find("Magnet")) magnetAnim = t->gameObject();
    if (auto* t = find("Fan")) fanEffect = t->gameObject();
    baokaiEffect.clear();
    for (int i = 0; i < 3; ++i)
        if (auto* t = find("Burst" + std::to_string(i))) baokaiEffect.push_back(t->gameObject());
    boardCenter = find("Tiles/Center");
}

// Converts board units to world distance, so the moves follow the canvas scale: unit 100 at a
// world scale of 0.5 gives 50, and a lift of 0.5 units is then 25.
float BoosterGuideUI::Unit() const {
    return unit * transform()->lossyScale().y;
}

void BoosterGuideUI::Show(BoosterType type, const std::string& from) {
    boosterType = type;
    source = from;
    if (bar) bar->SetActive(type != BoosterType::Magnet);
    // A second Show within the delay replaces the first, so one demonstration starts, with the
    // latest type and source.
    if (m_HasPending) StopCoroutine(m_Pending);
    m_Pending = StartCoroutine(DelayedDemo());
    m_HasPending = true;
}

Engine::Coroutine BoosterGuideUI::DelayedDemo() {
    co_await Engine::WaitForSeconds(kShowDelay);
    // The wait is over, so a later Show has no pending coroutine left to stop.
    m_HasPending = false;
    RunDemo();
}

// Runs its body once, from the first RunDemo, while the tiles still stand where the template put
// them. Measuring again later would record positions from the middle of a demonstration. The lift
// therefore keeps the value for the source of that first run.
void BoosterGuideUI::Init() {
    if (initialized) return;
    initialized = true;
    tileStartPositions.clear();
    // The zero vector for a missing tile keeps this list aligned with tiles.
    for (Engine::Transform* t : tiles) tileStartPositions.push_back(t ? t->position() : Engine::Vector3{});
    barLiftPositions.clear();
    const float lift = (source == "guide" ? 0.5f : 0.35f) * Unit();
    for (Engine::Transform* slot : barTrans) {
        const Engine::Vector3 p = slot->position();
        barLiftPositions.push_back({p.x, p.y + lift, 0});
    }
}

// Ignores an index out of range or a tile with no mask, so the players can call it without checks.
void BoosterGuideUI::SetMask(int i, bool shown) {
    if (i >= 0 && i < static_cast<int>(tileMasks.size()) && tileMasks[i]) tileMasks[i]->SetActive(shown);
}

void BoosterGuideUI::RunDemo() {
    if (!initialized) Init();
    // The players index tiles up to 11 and bar slots up to 2 without testing them, so these checks
    // must stay ahead of the switch.
    if (tiles.size() < kTiles || barTrans.size() < 3) return;
    for (Engine::Transform* t : tiles)
        if (!t) return;
    switch (boosterType) {
        case BoosterType::Gloves:
            PlayGloves();
            break;
        case BoosterType::Rollback:
            PlayRollback();
            break;
        case BoosterType::Magnet:
            PlayMagnet();
            break;
        // Fan lands here, and so does every type without a case of its own.
        default:
            // Two fan loops at once would both move the same tiles, so the old one ends first.
            if (m_HasFan) StopCoroutine(m_Fan);
            m_Fan = StartCoroutine(PlayFan());
            m_HasFan = true;
            break;
    }
}

// Carries tile 9 from the first bar slot to its board position with the glove 0.3 units below it.
// One loop lasts 0.2 + 0.5 + 0.3 + 1.0 = 2 s. Mask 6 is off while tile 9 is away and comes on when
// it lands.
void BoosterGuideUI::PlayGloves() {
    const float u = Unit();
    Engine::Transform* t9 = tiles[9];
    t9->SetPosition(barTrans[0]->position());
    SetMask(6, false);
    const Engine::Vector3 g = Lowered(barTrans[0]->position(), 0.3f * u);
    const Engine::Vector3 e = Lowered(tileStartPositions[9], 0.3f * u);
    Engine::Ref<BoosterGuideUI> self(this);
    Engine::Transform* glove = gloveAnim ? gloveAnim->transform() : nullptr;
    demoSequence.Kill();
    demoSequence = Engine::Sequence::Create();
    demoSequence.AppendInterval(0.2f).AppendCallback([self, glove, g] {
        if (!self || !glove) return;
        glove->SetPosition(g);
        glove->gameObject()->SetActive(true);
        if (auto* state = self->gloveAnim->state()) state->SetAnimation(0, "wuzhu", false);
    });
    demoSequence.AppendInterval(0.5f);
    demoSequence.Append(Engine::Tweens::Move(t9, tileStartPositions[9], 0.3f));
    if (glove) demoSequence.Join(Engine::Tweens::Move(glove, e, 0.3f));
    demoSequence.AppendCallback([self] {
        if (!self) return;
        self->SetMask(6, true);
        if (self->gloveAnim)
            if (auto* state = self->gloveAnim->state()) state->SetAnimation(0, "songkai", false);
    });
    // Only the sequence repeats, not the setup above it, so this last step has to recreate the
    // starting state: tile 9 in the slot, mask 6 off and the glove hidden.
    demoSequence.AppendInterval(1.0f).AppendCallback([self, glove, t9] {
        if (!self) return;
        if (glove) glove->gameObject()->SetActive(false);
        t9->SetPosition(self->barTrans[0]->position());
        self->SetMask(6, false);
    });
    demoSequence.SetLoops(-1).SetTarget(this);
}

// Lifts tiles 9 to 11 together out of the first three slots to the raised positions from Init,
// holds them for 1 s and drops them back at once. A loop lasts 0.2 + 0.3 + 1.0 = 1.5 s.
void BoosterGuideUI::PlayRollback() {
    for (int i : {6, 7, 8}) SetMask(i, false);
    for (int k = 0; k < 3; ++k) tiles[9 + k]->SetPosition(barTrans[k]->position());
    Engine::Ref<BoosterGuideUI> self(this);
    demoSequence.Kill();
    demoSequence = Engine::Sequence::Create();
    demoSequence.AppendInterval(0.2f);
    demoSequence.Append(Engine::Tweens::Move(tiles[9], barLiftPositions[0], 0.3f));
    demoSequence.Join(Engine::Tweens::Move(tiles[10], barLiftPositions[1], 0.3f));
    demoSequence.Join(Engine::Tweens::Move(tiles[11], barLiftPositions[2], 0.3f));
    demoSequence.AppendInterval(1.0f).AppendCallback([self] {
        if (!self) return;
        for (int k = 0; k < 3; ++k) self->tiles[9 + k]->SetPosition(self->barTrans[k]->position());
    });
    demoSequence.SetLoops(-1).SetTarget(this);
}

// Pulls tiles 9, 10 and 8 into a row below the start positions of tiles 9, 10 and 11, bursts them
// and hides them. The steps add up to 0.05 + 0.3 + 0.1 + 0.01 + 0.8 + 0.5 = 1.76 s a loop.
void BoosterGuideUI::PlayMagnet() {
    const float d = (source == "guide" ? 0.5f : 0.4f) * Unit();
    const Engine::Vector3 p1 = Lowered(tileStartPositions[9], d), p2 = Lowered(tileStartPositions[10], d),
                          p3 = Lowered(tileStartPositions[11], d);
    Engine::Ref<BoosterGuideUI> self(this);
    demoSequence.Kill();
    demoSequence = Engine::Sequence::Create();
    demoSequence.AppendInterval(0.05f).AppendCallback([self] {
        if (!self) return;
        if (self->magnetAnim) self->magnetAnim->SetActive(true);
        for (int i : {8, 6, 7, 5}) self->SetMask(i, false);
    });
    demoSequence.Append(Engine::Tweens::Move(tiles[8], p3, 0.3f));
    demoSequence.Join(Engine::Tweens::Move(tiles[9], p1, 0.3f));
    demoSequence.Join(Engine::Tweens::Move(tiles[10], p2, 0.3f));
    // The targets are captured by value because the callback runs long after this method has
    // returned.
    demoSequence.AppendInterval(0.1f).AppendCallback([self, p1, p2, p3] {
        if (!self) return;
        const Engine::Vector3 at[3] = {p1, p2, p3};
        for (size_t i = 0; i < self->baokaiEffect.size(); ++i) {
            if (i < 3) self->baokaiEffect[i]->transform()->SetPosition(at[i]);
            self->baokaiEffect[i]->SetActive(true);
        }
    });
    demoSequence.AppendInterval(0.01f).AppendCallback([self] {
        if (!self) return;
        for (int i : {9, 10, 8}) SetShown(self->tiles[i], false);
        if (self->magnetAnim) self->magnetAnim->SetActive(false);
    });
    demoSequence.AppendInterval(0.8f).AppendCallback([self] {
        if (!self) return;
        self->tiles[9]->SetPosition(self->tileStartPositions[9]);
        self->tiles[10]->SetPosition(self->tileStartPositions[10]);
        self->tiles[8]->SetPosition(self->tileStartPositions[11]);
        for (int i : {9, 10, 8}) SetShown(self->tiles[i], true);
        for (int i : {8, 6, 7, 5}) self->SetMask(i, true);
        for (Engine::GameObject* burst : self->baokaiEffect) burst->SetActive(false);
    });
    demoSequence.AppendInterval(0.5f);
    demoSequence.SetLoops(-1).SetTarget(this);
}

// Moves the tile along a circle and turns it by the same angle, so it keeps facing the centre the
// same way. Positive degrees go counterclockwise: a tile at (0, 1) from the centre goes to (-1, 0)
// after 90.
void BoosterGuideUI::RotateAroundCentre(Engine::Transform* t, float degrees) {
    const Engine::Vector3 c = boardCenter ? boardCenter->position() : transform()->position();
    const Engine::Vector3 p = t->position();
    const float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    const float dx = p.x - c.x, dy = p.y - c.y;
    t->SetPosition({c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs, p.z});
    Engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, e.z + degrees});
}

Engine::Coroutine BoosterGuideUI::PlayFan() {
    // Tile j goes to start position S[j]: tile 0 to place 10, tile 1 to place 3. It must stay a
    // permutation of 0 to 11, or two tiles would share a place.
    static constexpr int S[kTiles] = {10, 3, 7, 2, 6, 0, 5, 11, 9, 4, 8, 1};
    // The inverse of S read from place 11 down: tile 7 is at 11, tile 0 at 10, and tile 5 at 0.
    // Change it together with S.
    static constexpr int Front[kTiles] = {7, 0, 8, 10, 2, 4, 6, 9, 1, 3, 11, 5};
    const Engine::Vector3 c = boardCenter ? boardCenter->position() : transform()->position();
    while (true) {
        if (fanEffect) fanEffect->SetActive(true);
        co_await Engine::WaitForSeconds(0.5f);
        for (int i = 0; i < kTiles; ++i) {
            tiles[i]->SetPosition({c.x, c.y + 0.4f * Unit(), c.z});
            // Integer division spreads the tiles unevenly round the ring: tile 1 gets 180 degrees,
            // tile 2 gets 120, and tile 6 gets 51.
            RotateAroundCentre(tiles[i], static_cast<float>(360 / (i + 1)));
            SetMask(i, false);
        }
        // Counted in frames, not seconds: 30 steps of 60 degrees make five full turns, which take
        // half a second at 60 frames per second.
        for (int f = 0; f < 30; ++f) {
            co_await Engine::EndOfFrame();
            for (Engine::Transform* t : tiles) RotateAroundCentre(t, 60.0f);
        }
        if (fanEffect) fanEffect->SetActive(false);
        for (int j = 0; j < kTiles; ++j) {
            tiles[j]->SetLocalEulerAngles({0, 0, 0});
            tiles[j]->SetPosition(tileStartPositions[S[j]]);
            // The mask belongs to the place, not the tile: places 0 to 8 are covered, so tile 0 at
            // place 10 is bare.
            SetMask(j, S[j] < 9);
        }
        // Each call puts its tile ahead of the earlier ones, so the tile at place 0 ends up first
        // and sibling order follows the places again.
        for (int i : Front) tiles[i]->SetAsFirstSibling();
        co_await Engine::WaitForSeconds(1.0f);
        // Counting down leaves tile 0 as the first sibling and tile 11 behind the others in the
        // list, the order the next round starts from.
        for (int i = kTiles - 1; i >= 0; --i) {
            tiles[i]->SetAsFirstSibling();
            tiles[i]->SetPosition(tileStartPositions[i]);
            SetMask(i, i < 9);
        }
        co_await Engine::WaitForSeconds(0.1f);
    }
}

// Does nothing before Init, when there are no recorded positions to restore and no player has run.
void BoosterGuideUI::Reset() {
    if (!initialized) return;
    // The sequence and the fan loop have to stop before the tiles are placed, or they would move
    // them again.
    demoSequence.Kill();
    if (m_HasFan) StopCoroutine(m_Fan);
    m_HasFan = false;
    for (Engine::GameObject* burst : baokaiEffect) burst->SetActive(false);
    for (int i = static_cast<int>(tiles.size()) - 1; i >= 0; --i) {
        if (!tiles[i]) continue;
        SetShown(tiles[i], true);
        tiles[i]->SetAsFirstSibling();
        if (i < static_cast<int>(tileStartPositions.size())) tiles[i]->SetPosition(tileStartPositions[i]);
        tiles[i]->SetLocalEulerAngles({0, 0, 0});
        SetMask(i, i < 9);
    }
    if (gloveAnim) gloveAnim->gameObject()->SetActive(false);
    if (magnetAnim) magnetAnim->SetActive(false);
    if (fanEffect) fanEffect->SetActive(false);
}

}  // namespace DrelkGame
