/*
 * Turns the active cameras and world renderers into draw commands for a frame. Collect is the
 * registered entry point: it first renders the cameras that have a target texture, then adds the
 * screen cameras to the frame's list. Both paths go through DrawCamera, which takes the order from
 * SortedRenderers, lets each renderer emit its commands and merges neighbours. Cameras with image
 * hooks are rendered to a texture and passed through the hooks, and for screen cameras that result
 * is kept and reused while nothing it depends on has changed.
 */
#include "engine/world/WorldCameras.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/FrameChangeCheck.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraImageHook.h"
#include "engine/world/WorldRenderer.h"

namespace Engine::WorldCameras {

namespace {
// Merged commands are drawn with one state, so all of it must match. Commands with a stencil
// operation stay separate even when they are equal.
bool SameBatch(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.material == b.material && a.clip == b.clip &&
           a.stencil == StencilOp::None && b.stencil == StencilOp::None && a.stencilLevel == b.stencilLevel &&
           a.stencilInvert == b.stencilInvert && a.alpha == b.alpha;
}

// Appends `cmds` to `out`, folding each into the previous command when they batch.
void AppendMerged(DrawList& out, size_t firstOwn, std::vector<DrawCommand>&& cmds) {
    // Only the last command is a candidate, so merging never changes the draw order. `firstOwn`
    // stops a camera from adding to commands that were in the list before its own.
    for (auto& c : cmds) {
        if (out.commands.size() > firstOwn && SameBatch(out.commands.back(), c)) {
            DrawCommand& prev = out.commands.back();
            // Read before the insert: with 4 vertices already there, incoming indices 0, 1, 2
            // become 4, 5, 6.
            auto base = static_cast<uint32_t>(prev.vertices.size());
            prev.vertices.insert(prev.vertices.end(), c.vertices.begin(), c.vertices.end());
            for (uint32_t i : c.indices) prev.indices.push_back(base + i);
        } else {
            out.commands.push_back(std::move(c));
        }
    }
}

Renderer& SharedRenderer() {
    static Renderer r;
    return r;
}

// What a screen camera with image hooks put out last, and what it was made from.
struct HookedOutput {
    std::shared_ptr<RenderTexture> result;
    FrameChangeCheck picture;
    // Each hook with its version, in run order, so adding, removing or reordering hooks also
    // forces a new run.
    std::vector<std::pair<const void*, uint64_t>> hooks;
};
std::map<const Camera*, HookedOutput>& HookedOutputs() {
    static std::map<const Camera*, HookedOutput> outputs;
    return outputs;
}

// Collects the enabled hooks in component order, which is the order they run in.
std::vector<ICameraImageHook*> ImageHooks(const Camera& cam) {
    std::vector<ICameraImageHook*> hooks;
    if (GameObject* go = cam.gameObject())
        for (auto& c : go->components())
            if (c->IsAlive() && c->isActiveAndEnabled())
                if (auto* h = dynamic_cast<ICameraImageHook*>(c.get())) hooks.push_back(h);
    return hooks;
}

// Runs the hooks from `source` into `dest`, each one's output the next one's input.
void RunHooks(const std::vector<ICameraImageHook*>& hooks, std::shared_ptr<RenderTexture> source,
              RenderTexture& dest) {
    // Takes over `source` and hands it back to the pool, so callers must not use it afterwards.
    // With three hooks the picture goes source, temporary, temporary, `dest`. The list must not be
    // empty, or `dest` is never written.
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (i + 1 == hooks.size()) {
            hooks[i]->OnRenderImage(*source, dest);
            break;
        }
        auto next = RenderTexturePool::GetTemporary(dest.width(), dest.height());
        hooks[i]->OnRenderImage(*source, *next);
        // The hook has finished reading this texture, so the next round may get it back as its
        // temporary.
        RenderTexturePool::ReleaseTemporary(source);
        source = next;
    }
    RenderTexturePool::ReleaseTemporary(source);
}
}  // namespace

// Orthographic cameras map the world to their target's pixels affinely: the images of the origin
// and the unit axes give the matrix. Perspective ones have no affine form and draw no canvases.
bool OrthographicProjection(Camera* cam, Matrix4x4& m) {
    if (!cam || !cam->orthographic()) return false;
    Vector3 o = cam->WorldToScreenPoint({0, 0, 0});
    Vector3 ax[3] = {cam->WorldToScreenPoint({1, 0, 0}) - o, cam->WorldToScreenPoint({0, 1, 0}) - o,
                     cam->WorldToScreenPoint({0, 0, 1}) - o};
    m = Matrix4x4::identity();
    for (int c = 0; c < 3; ++c) {
        // The first index is the column. If the origin lands at x = 400 and a world unit along x
        // spans 50 pixels, m[0][0] is 50 and m[3][0] is 400, so x = 2 maps to 500.
        m.m[c][0] = ax[c].x, m.m[c][1] = ax[c].y, m.m[c][2] = ax[c].z, m.m[c][3] = 0;
    }
    m.m[3][0] = o.x, m.m[3][1] = o.y, m.m[3][2] = o.z, m.m[3][3] = 1;
    return true;
}

void EnsureRegistered() {
    // Both checks make repeated calls harmless, and a canvas projection that is already set is
    // kept.
    if (!RenderSources::Has("world.cameras")) RenderSources::Register("world.cameras", 0, &Collect);
    if (!Canvas::HasCameraProjection()) Canvas::SetCameraProjection(&OrthographicProjection);
}

std::vector<WorldRenderer*> SortedRenderers(const Camera& cam, Vector2 size) {
    struct Item {
        WorldRenderer* r;
        SortKey key;
        float depth;
    };
    std::vector<Item> items;
    Rect view = cam.PixelRectFor(size);
    const Camera::Projection proj(cam, size);
    for (WorldRenderer* r : WorldRenderer::ActiveRenderers()) {
        if (!r->isActiveAndEnabled() || cam.Culls(r->gameObject())) continue;
        Bounds b = r->bounds();
        // Culled when every corner projects outside the viewport on one side (or behind the eye).
        Vector3 lo = b.min(), hi = b.max();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        bool inFront = false;
        for (int i = 0; i < 4; ++i) {
            // Four corners at the middle depth stand for the whole box.
            Vector3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, b.center.z};
            Vector3 s = proj.ToScreen(p);
            if (cam.orthographic() || s.z > 0) inFront = true;
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        if (!inFront) continue;
        // Only orthographic cameras cull by viewport. A perspective camera drops a renderer only
        // when all four corners are behind the eye, since a corner there has no useful screen
        // position. Bounds that just touch the viewport are kept.
        if (cam.orthographic() &&
            (x1 < view.xMin() || x0 > view.xMax() || y1 < view.yMin() || y0 > view.yMax()))
            continue;
        items.push_back({r, r->sortKey(), proj.Depth(b.center)});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Sort key first, then the farther one, so nearer renderers paint over it. The sequence
        // settles what is left, because std::sort does not keep the order of equal items.
        if (!(a.key == b.key)) return a.key < b.key;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.r->sequence() < b.r->sequence();
    });
    std::vector<WorldRenderer*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.r);
    return out;
}

void DrawCamera(const Camera& cam, Vector2 size, DrawList& out, bool withClear) {
    Rect pr = cam.PixelRectFor(size);
    if (pr.width <= 0 || pr.height <= 0) return;
    WorldDrawContext ctx;
    ctx.camera = &cam;
    ctx.worldToScreen = [proj = Camera::Projection(cam, size)](Vector3 p) { return proj.ToScreen(p); };
    // A viewport over the whole target needs no clip; any other limits its commands to its own
    // rectangle.
    bool fullView = pr.x <= 0 && pr.y <= 0 && pr.xMax() >= size.x && pr.yMax() >= size.y;
    if (!fullView)
        ctx.clip = RectInt{Mathf::RoundToInt(pr.x), Mathf::RoundToInt(pr.y), Mathf::RoundToInt(pr.width),
                           Mathf::RoundToInt(pr.height)};
    size_t firstOwn = out.commands.size();
    // The clear is a quad over the viewport only, so other cameras' areas keep their picture.
    // Skybox is treated as a plain colour, and the remaining flags leave earlier drawing visible.
    if (withClear &&
        (cam.clearFlags() == CameraClearFlags::SolidColor || cam.clearFlags() == CameraClearFlags::Skybox)) {
        DrawCommand bg;
        Color32 c = cam.backgroundColor();
        c.a = 255;  // the frame behind the world is opaque
        Vector3 corners[4] = {{pr.xMin(), pr.yMin(), 0},
                              {pr.xMin(), pr.yMax(), 0},
                              {pr.xMax(), pr.yMax(), 0},
                              {pr.xMax(), pr.yMin(), 0}};
        for (auto& p : corners) {
            UIVertex v;
            v.position = p;
            v.color = c;
            bg.vertices.push_back(v);
        }
        bg.indices = {0, 1, 2, 2, 3, 0};
        bg.clip = ctx.clip;
        out.commands.push_back(std::move(bg));
        firstOwn = out.commands.size();  // the clear never merges with sprites
    }
    for (WorldRenderer* r : SortedRenderers(cam, size)) {
        DrawList one;
        r->Emit(ctx, one);
        // Only ever set to true here; Collect resets it, so one camera that draws the renderer is
        // enough.
        if (!one.commands.empty()) r->SetVisibleInternal(true);
        AppendMerged(out, firstOwn, std::move(one.commands));
    }
}

void RenderToTarget(Camera& cam) {
    auto target = cam.targetTexture();
    if (!target) {
        Log::Debug(Str("camera '", cam.name(), "' has no render texture to draw into"));
        return;
    }
    Vector2 size{float(target->width()), float(target->height())};
    DrawList list;
    // No clear quad: below, the target is either cleared with the background colour or drawn over.
    DrawCamera(cam, size, list, false);
    Renderer& renderer = SharedRenderer();
    if (auto hooks = ImageHooks(cam); !hooks.empty()) {
        // Hooks read from a pooled copy, so the target can be their destination without also being
        // their source.
        auto image = RenderTexturePool::GetTemporary(target->width(), target->height());
        bool clears =
            cam.clearFlags() == CameraClearFlags::SolidColor || cam.clearFlags() == CameraClearFlags::Skybox;
        if (clears) {
            renderer.RenderToTexture(list, *image, cam.backgroundColor());
        } else {
            // A camera that does not clear draws over a copy of the target's pixels, so the hooks
            // see the old content and the new together.
            OffscreenTarget scratch(target->width(), target->height());
            scratch.pixels() = target->pixels();
            renderer.Draw(list, scratch);
            scratch.CopyTo(*image);
        }
        RunHooks(hooks, image, *target);
        target->Apply();
        return;
    }
    if (cam.clearFlags() == CameraClearFlags::SolidColor || cam.clearFlags() == CameraClearFlags::Skybox) {
        renderer.RenderToTexture(list, *target, cam.backgroundColor());
        return;
    }
    // Depth-only and no-clear cameras draw over what the texture already holds.
    OffscreenTarget scratch(target->width(), target->height());
    scratch.pixels() = target->pixels();
    renderer.Draw(list, scratch);
    scratch.CopyTo(*target);
}

void Collect(DrawList& out, int w, int h) {
    // Must come before any camera draws, texture cameras included, or their marks would be lost.
    for (WorldRenderer* r : WorldRenderer::ActiveRenderers()) r->SetVisibleInternal(false);
    auto cams = Camera::allCameras();
    // The map is keyed by camera address, so entries of cameras no longer listed are dropped
    // before any lookup.
    for (auto it = HookedOutputs().begin(); it != HookedOutputs().end();)
        it = std::find(cams.begin(), cams.end(), it->first) == cams.end() ? HookedOutputs().erase(it)
                                                                          : std::next(it);
    // Texture cameras go first, so screen cameras that show those textures get this frame's
    // picture.
    for (Camera* c : cams)
        if (c->targetTexture()) RenderToTarget(*c);
    for (Camera* c : cams) {
        if (c->targetTexture()) continue;
        auto hooks = ImageHooks(*c);
        if (hooks.empty() || w <= 0 || h <= 0) {
            DrawCamera(*c, {float(w), float(h)}, out);
            continue;
        }
        // A hooked camera's picture is made whole first; the frame then shows what the hooks
        // made of it.
        DrawList own;
        DrawCamera(*c, {float(w), float(h)}, own);
        HookedOutput& last = HookedOutputs()[c];
        std::vector<std::pair<const void*, uint64_t>> keys;
        bool reusable = last.result && last.result->width() == w && last.result->height() == h;
        for (ICameraImageHook* hook : hooks) {
            keys.emplace_back(hook, hook->ImageHookVersion());
            // Version 0 means the output cannot be reused, so one such hook makes the whole chain
            // run every time.
            reusable = reusable && keys.back().second != 0;
        }
        // Stored before the test below, where a short-circuited || could skip the call.
        const bool pictureChanged = last.picture.Changed(own, w, h, {0, 0, 0, 0});
        if (!reusable || pictureChanged || keys != last.hooks) {
            if (!last.result || last.result->width() != w || last.result->height() != h)
                last.result = std::make_shared<RenderTexture>(w, h);
            // Set on each new run, since the texture may just have been created.
            last.result->SetFilterMode(FilterMode::Point);  // drawn pixel for pixel
            auto image = RenderTexturePool::GetTemporary(w, h);
            SharedRenderer().RenderToTexture(own, *image);
            RunHooks(hooks, image, *last.result);
            last.result->Apply();
            // Recorded only after the hooks have run, so the keys describe what `result` holds.
            last.hooks = std::move(keys);
        }
        std::shared_ptr<RenderTexture> result = last.result;
        DrawCommand quad;
        // Covers the whole frame, not just the camera's viewport, because the texture is
        // frame-sized: at 800x600, corner (800,600) samples (1,1).
        const Vector3 corners[4] = {{0, 0, 0}, {0, float(h), 0}, {float(w), float(h), 0}, {float(w), 0, 0}};
        const Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            UIVertex v;
            v.position = corners[i];
            v.uv0 = uvs[i];
            quad.vertices.push_back(v);
        }
        quad.indices = {0, 1, 2, 2, 3, 0};
        quad.texture = result;
        out.commands.push_back(std::move(quad));
    }
}

}  // namespace Engine::WorldCameras
