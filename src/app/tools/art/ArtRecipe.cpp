/*
 * Turns the JSON text of a recipe into drawn sprites and, unless separate pictures are asked for,
 * packs them into one atlas with its JSON. ArtRecipe::Build drives it: Expand spreads the entries
 * out into one sprite each, a single SpritePainter draws their layers from the bottom up, Trim
 * optionally cuts the result, and AtlasPacker places them. The helpers report a bad recipe by
 * throwing through Fail; Build catches that and returns false with a message that says where it
 * happened.
 */
#include "app/tools/art/ArtRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/tools/art/SvgSource.h"

namespace DrelkGame::Art {

namespace {

using Json = nlohmann::json;

// Not derived from std::exception, so a handler has to name this type, as the one in Build does.
struct RecipeError {
    std::string what;
};

[[noreturn]] void Fail(const std::string& what) {
    throw RecipeError{what};
}

// A missing key gives the fallback, but a value of the wrong type is an error, so a mistyped
// setting doesn't pass unnoticed. The `contains` test has to come first, since operator[] on a
// const Json must not be given a missing key.
float Number(const Json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(std::string("\"") + key + "\" is not a number");
    return j[key].get<float>();
}

// The fallback is returned as it is, without a check against `count`. Build relies on this for
// "size": it passes an empty list and takes an empty answer to mean that the key is missing.
std::vector<float> Numbers(const Json& j, const char* key, size_t count, std::vector<float> fallback) {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (!v.is_array() || v.size() != count)
        Fail(std::string("\"") + key + "\" needs " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const Json& n : v) {
        if (!n.is_number()) Fail(std::string("\"") + key + "\" needs numbers");
        out.push_back(n.get<float>());
    }
    return out;
}

// `what` is used just for the message, to name the key the colour came from.
Rgba Colour(const Json& v, const char* what) {
    Rgba c;
    if (!v.is_string() || !ParseColor(v.get<std::string>(), c))
        Fail(std::string("\"") + what + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
    return c;
}

ShapeStyle Style(const Json& layer) {
    ShapeStyle style;
    if (!layer.contains("fill")) Fail("a shape needs a \"fill\"");
    const Json& fill = layer["fill"];
    if (fill.is_array()) {
        if (fill.size() != 2) Fail("\"fill\" takes one colour or two (top, bottom)");
        style.top = Colour(fill[0], "fill");
        style.bottom = Colour(fill[1], "fill");
    } else {
        // A single colour fills both ends, which makes the gradient flat.
        style.top = style.bottom = Colour(fill, "fill");
    }
    if (layer.contains("outline")) {
        const Json& o = layer["outline"];
        if (!o.is_array() || o.size() != 2 || !o[0].is_number()) Fail("\"outline\" is [width, colour]");
        style.outlineWidth = o[0].get<float>();
        style.outline = Colour(o[1], "outline");
    }
    return style;
}

// A recipe's file name as a path under the recipe's folder; absolute names are refused so that
// the sources stay movable together.
std::filesystem::path SourcePath(const std::string& folder, const Json& name, const char* key) {
    if (!name.is_string() || name.get<std::string>().empty())
        Fail(std::string("\"") + key + "\" is not a file name");
    const std::filesystem::path path(name.get<std::string>());
    // Joining with "/" would drop the folder altogether if the second path were absolute.
    if (path.is_absolute()) Fail(std::string("\"") + key + "\" is an absolute path; name it from the recipe");
    return std::filesystem::path(folder) / path;
}

// Draws the sprites of one recipe. It keeps a reference to the emoji source, which has to outlive
// it, and remembers rendered glyphs, so one painter should serve all the sprites that may share
// them.
class SpritePainter {
  public:
    SpritePainter(EmojiSource& emoji, std::string folder) : m_Emoji(emoji), m_Folder(std::move(folder)) {}

    ArtImage Paint(const Json& sprite, int width, int height) {
        ArtImage canvas(width, height);
        Json layers;
        // A sprite with "svg" and no "layers" is short for one svg layer over the whole canvas. If
        // both are there, "layers" wins.
        if (!sprite.contains("layers") && sprite.contains("svg"))
            layers = Json::array({{{"type", "svg"}, {"file", sprite["svg"]}}});
        else if (sprite.contains("layers") && sprite["layers"].is_array())
            layers = sprite["layers"];
        else
            Fail("\"layers\" is missing");
        for (const Json& layer : layers) {
            if (!layer.is_object()) Fail("a layer is not an object");
            // Each layer gets a clear canvas of its own, the size of the sprite. That way opacity
            // and shadow apply to the finished layer and not to each shape's overlaps with what
            // lies below.
            ArtImage drawn = Layer(layer, width, height);
            const float opacity = Number(layer, "opacity", 1.0f);
            if (layer.contains("shadow")) {
                const Json& s = layer["shadow"];
                const auto offset = Numbers(s, "offset", 2, {0, 3});
                // Black at 40 percent; premultiplied, black is zero in every colour channel.
                Rgba colour{0, 0, 0, 0.4f};
                if (s.contains("color")) colour = Colour(s["color"], "shadow color");
                // The shadow goes down before its layer so that it lies beneath it, but above the
                // earlier layers. The layer's opacity fades both. Rows count from the top, so the
                // default offset of {0, 3} drops it three pixels.
                canvas.Composite(drawn.ShadowOf(colour, Number(s, "blur", 2.0f)),
                                 static_cast<int>(std::lround(offset[0])),
                                 static_cast<int>(std::lround(offset[1])), opacity);
            }
            canvas.Composite(drawn, 0, 0, opacity);
        }
        return canvas;
    }

  private:
    ArtImage Layer(const Json& layer, int width, int height) {
        ArtImage out(width, height);
        const std::string type = layer.value("type", "");
        // [x, y, width, height], the whole canvas by default. It is read for every type, so a
        // malformed "rect" fails even on a glow or an emoji, which place themselves by "centre"
        // and "box".
        const auto rect =
            Numbers(layer, "rect", 4, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        if (type == "roundrect") {
            DrawRoundRect(out, rect[0], rect[1], rect[2], rect[3], Number(layer, "radius", 0), Style(layer));
        } else if (type == "ellipse") {
            // The ellipse is the one that fits the rect: its centre is the rect's middle and its
            // radii are half the sides.
            DrawEllipse(out, rect[0] + rect[2] / 2, rect[1] + rect[3] / 2, rect[2] / 2, rect[3] / 2,
                        Style(layer));
        } else if (type == "glow") {
            const auto centre = Numbers(layer, "centre", 2, {width / 2.0f, height / 2.0f});
            if (!layer.contains("color")) Fail("a glow needs a \"color\"");
            DrawGlow(out, centre[0], centre[1], Number(layer, "radius", std::min(width, height) / 2.0f),
                     Colour(layer["color"], "color"));
        } else if (type == "emoji") {
            Emoji(layer, out, width, height);
        } else if (type == "svg") {
            Svg(layer, out, rect);
        } else {
            Fail("unknown layer type \"" + type + "\" (roundrect, ellipse, glow, emoji, svg)");
        }
        return out;
    }

    void Svg(const Json& layer, ArtImage& out, const std::vector<float>& rect) {
        if (!layer.contains("file")) Fail("an svg layer needs a \"file\"");
        const std::string path = SourcePath(m_Folder, layer["file"], "file").string();
        const int w = static_cast<int>(std::lround(rect[2])), h = static_cast<int>(std::lround(rect[3]));
        std::string error;
        // With "content" the rect is a box to fit into and not the size to render at, so this has
        // to branch off before the plain drawing.
        if (layer.value("content", false)) return SvgContent(layer, out, rect);
        const ArtImage drawn = SvgSource::RenderFile(path, w, h, &error);
        // An empty picture is how a failed rendering shows; the message comes back through
        // `error`.
        if (drawn.empty()) Fail(error);
        out.Composite(drawn, static_cast<int>(std::lround(rect[0])), static_cast<int>(std::lround(rect[1])));
    }

    // "content": true draws "file" (and the files of "with", stacked over it) at the "canvas" size,
    // cuts the result to what it draws and fits that into the rect, centred: an icon of one part
    // of a layered figure.
    void SvgContent(const Json& layer, ArtImage& out, const std::vector<float>& rect) {
        const auto canvasSize = Numbers(layer, "canvas", 2, {512, 512});
        const int cw = static_cast<int>(std::lround(canvasSize[0])),
                  ch = static_cast<int>(std::lround(canvasSize[1]));
        // "file" comes first and so lies at the bottom, with the files of "with" stacked over it
        // in their order.
        std::vector<Json> files{layer["file"]};
        if (layer.contains("with"))
            for (const Json& f : layer["with"]) files.push_back(f);
        // All parts are rendered at this one size and laid at (0, 0), so they keep their places
        // relative to each other. Cutting comes after stacking for the same reason.
        ArtImage whole(cw, ch);
        for (const Json& f : files) {
            std::string error;
            // "file" has already passed SourcePath in Svg, so a bad name found here comes from
            // "with", and the message names that key.
            const ArtImage part =
                SvgSource::RenderFile(SourcePath(m_Folder, f, "with").string(), cw, ch, &error);
            if (part.empty()) Fail(error);
            whole.Composite(part, 0, 0);
        }
        int x = 0, y = 0, w = 0, h = 0;
        whole.OpaqueBounds(x, y, w, h);
        // Also keeps the divisions by w and h below from being by zero.
        if (w <= 0 || h <= 0) Fail("\"content\": the drawing draws nothing");
        const ArtImage cut = whole.Cropped(x, y, w, h);
        // The smaller ratio fits both sides and keeps the proportions. A cut of 200 x 100 in a 64
        // x 64 rect gives min(0.32, 0.64) = 0.32, so it becomes 64 x 32 and sits 16 pixels down.
        const float scale = std::min(rect[2] / w, rect[3] / h);
        // At least one pixel, as a very thin drawing could round to 0 and vanish.
        const int fw = std::max(1, static_cast<int>(std::lround(w * scale)));
        const int fh = std::max(1, static_cast<int>(std::lround(h * scale)));
        out.Composite(cut.Resized(fw, fh), static_cast<int>(std::lround(rect[0] + (rect[2] - fw) / 2)),
                      static_cast<int>(std::lround(rect[1] + (rect[3] - fh) / 2)));
    }

    void Emoji(const Json& layer, ArtImage& out, int width, int height) {
        std::string text;
        // "text" is taken before "code" when a layer has both.
        if (layer.contains("text") && layer["text"].is_string()) {
            text = layer["text"].get<std::string>();
        } else if (layer.contains("code") && layer["code"].is_string()) {
            text = CodePointsToUtf8(layer["code"].get<std::string>());
            if (text.empty()) Fail("\"code\" is not hex code points");
        } else {
            Fail("an emoji layer needs \"text\" or \"code\"");
        }
        // Glyphs are kept by their text at the size the source renders them. Scaling and
        // recolouring work on a copy below, so the same emoji can appear again in another size or
        // tint without a new rendering.
        auto found = m_Glyphs.find(text);
        if (found == m_Glyphs.end()) {
            std::string error;
            ArtImage glyph = m_Emoji.Render(text, &error);
            if (glyph.empty()) Fail(error);
            found = m_Glyphs.emplace(text, std::move(glyph)).first;
        }
        const ArtImage& glyph = found->second;
        const auto box =
            Numbers(layer, "box", 4, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        // Fitted like the svg content: the smaller ratio wins, and the leftover space is split
        // evenly on both sides.
        const float scale = std::min(box[2] / glyph.width(), box[3] / glyph.height());
        const int w = std::max(1, static_cast<int>(std::lround(glyph.width() * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(glyph.height() * scale)));
        ArtImage fitted = glyph.Resized(w, h);
        Rgba tint{1, 1, 1, 1};
        if (layer.contains("tint")) tint = Colour(layer["tint"], "tint");
        const float hue = Number(layer, "hue", 0), saturation = Number(layer, "saturation", 1),
                    brightness = Number(layer, "brightness", 1);
        // Skipped when nothing would change, which spares the pixels a round trip through straight
        // colour.
        if (hue != 0 || saturation != 1 || brightness != 1 || layer.contains("tint"))
            fitted.Adjust(hue, saturation, brightness, tint);
        out.Composite(fitted, static_cast<int>(std::lround(box[0] + (box[2] - w) / 2)),
                      static_cast<int>(std::lround(box[1] + (box[3] - h) / 2)));
    }

    EmojiSource& m_Emoji;
    std::string m_Folder;
    std::map<std::string, ArtImage> m_Glyphs;
};

void ReplaceAll(Json& j, const std::string& item) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The search goes on behind the inserted text, so an item that itself holds "{each}" is
        // not replaced again and can't loop for ever. The 6 is the length of "{each}".
        for (size_t at = s.find("{each}"); at != std::string::npos; at = s.find("{each}", at + item.size()))
            s.replace(at, 6, item);
        j = s;
    } else if (j.is_array() || j.is_object()) {
        // Goes through the values at any depth; the keys of an object are left alone.
        for (auto& child : j) ReplaceAll(child, item);
    }
}

bool PlainName(const std::string& name) {
    // Refusing a leading dot also rules out "." and "..", and the loop below lets no path
    // separator through. The cast is needed because isalnum is undefined for negative char values.
    if (name.empty() || name[0] == '.') return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '@')
            return false;
    return true;
}

// A "folder" entry as an "each" over its SVG files' names, each sprite drawing its own file.
Json FolderEntry(const Json& entry, const std::string& folder) {
    // SourcePath also proves that "folder" is a string, which the get further down counts on.
    const std::filesystem::path dir = SourcePath(folder, entry["folder"], "folder");
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) Fail(dir.string() + " is not a folder");
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dir, ec))
        if (file.is_regular_file() && file.path().extension() == ".svg")
            names.push_back(file.path().stem().string());
    // A folder that can't be opened gives an empty loop, so this has to come before the test for
    // no names, or the message would give the wrong reason.
    if (ec) Fail(dir.string() + ": " + ec.message());
    if (names.empty()) Fail(dir.string() + " holds no .svg file");
    // Directory order is unspecified; sorting gives the sprites the same order on each run.
    std::sort(names.begin(), names.end());
    Json copy = entry;
    copy.erase("folder");
    copy["each"] = names;
    // A name from the recipe is kept, so "icon_{each}" can add a prefix.
    if (!copy.contains("name")) copy["name"] = "{each}";
    // Written from the recipe's folder and not from `dir`, because SourcePath puts that folder in
    // front when the layer is drawn.
    copy["svg"] = (std::filesystem::path(entry["folder"].get<std::string>()) / "{each}.svg").string();
    return copy;
}

// Each entry as it is drawn: "folder" and "each" spread out into one sprite an item.
std::vector<Json> Expand(const Json& sprites, const std::string& folder) {
    std::vector<Json> out;
    for (const Json& entry : sprites) {
        if (!entry.is_object()) Fail("a sprite is not an object");
        // "folder" is turned into "each" first, so both go through the same code below.
        const Json s = entry.contains("folder") ? FolderEntry(entry, folder) : entry;
        if (!s.contains("each")) {
            out.push_back(s);
            continue;
        }
        if (!s["each"].is_array()) Fail("\"each\" is not a list");
        for (const Json& item : s["each"]) {
            if (!item.is_string()) Fail("\"each\" lists texts");
            Json copy = s;
            // The list goes before the replacement, as the copy is now a single sprite. An "each"
            // of "a" and "b" with the name "btn_{each}" gives btn_a and btn_b; an empty list gives
            // no sprite.
            copy.erase("each");
            ReplaceAll(copy, item.get<std::string>());
            out.push_back(std::move(copy));
        }
    }
    return out;
}

// Cuts the sprite to what it draws, its pivot kept on the same point of the full picture (the
// pivot counts from the lower left, so it may leave 0..1).
void Trim(PackedSprite& sprite) {
    // Taken before the crop replaces the image, since the pivot sum needs the full size.
    const int fullW = sprite.image.width(), fullH = sprite.image.height();
    int x = 0, y = 0, w = 0, h = 0;
    sprite.image.OpaqueBounds(x, y, w, h);
    if (w <= 0 || h <= 0) x = y = 0, w = h = 1;  // draws nothing: one clear pixel
    sprite.image = sprite.image.Cropped(x, y, w, h);
    // In pixels from the lower left, less the cut's own corner, over its new size. For a 100 x 100
    // sprite with pivot 0.5, 0.5 cut to x 10, y 20, 40 x 40: (50 - 10) / 40 = 1 across, and with
    // 40 rows below the cut, (50 - 40) / 40 = 0.25 up.
    sprite.pivot = {(sprite.pivot[0] * fullW - x) / w, (sprite.pivot[1] * fullH - (fullH - y - h)) / h};
    sprite.trimmed = {x, y, w, h};
}

}  // namespace

// `error` may be null. `out` is filled step by step, so after a false return it can hold part of
// the result.
bool ArtRecipe::Build(const std::string& recipeText, EmojiSource& emoji, BuiltAtlas& out, std::string* error,
                      const std::string& sourceFolder) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const Json recipe = Json::parse(recipeText, nullptr, false);
    if (recipe.is_discarded() || !recipe.is_object()) {
        if (error) *error = "the recipe is not a JSON object";
        return false;
    }
    // Names the part being worked on and is put in front of the error. Expand runs once before the
    // first sprite, so its errors still read "recipe".
    std::string current = "recipe";
    try {
        if (!recipe.contains("output") || !recipe["output"].is_string()) Fail("\"output\" is missing");
        out.output = recipe["output"].get<std::string>();
        if (!recipe.contains("sprites") || !recipe["sprites"].is_array()) Fail("\"sprites\" is missing");
        const int padding = static_cast<int>(Number(recipe, "padding", 2));
        const int ppu = static_cast<int>(Number(recipe, "pixelsPerUnit", 100));
        // One painter for the whole recipe, so sprites share its glyphs.
        SpritePainter painter(emoji, sourceFolder);
        out.sprites.clear();
        for (const Json& s : Expand(recipe["sprites"], sourceFolder)) {
            current = "sprite " + s.value("name", std::string("?"));
            if (!s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
                Fail("a sprite needs a \"name\"");
            const auto size = Numbers(s, "size", 2, {});
            // Checked before anything is drawn, as it bounds the canvas. Fractions are cut off
            // later, so 64.9 becomes 64, and the lower limit of 1 still leaves at least one pixel.
            if (size.empty() || size[0] < 1 || size[1] < 1 || size[0] > 2048 || size[1] > 2048)
                Fail("\"size\" is [width, height] of 1 to 2048 pixels");
            PackedSprite sprite;
            sprite.name = s["name"].get<std::string>();
            const auto pivot = Numbers(s, "pivot", 2, {0.5f, 0.5f});
            sprite.pivot = {pivot[0], pivot[1]};
            const auto border = Numbers(s, "border", 4, {0, 0, 0, 0});
            for (int i = 0; i < 4; ++i) sprite.border[i] = static_cast<int>(border[i]);
            sprite.image = painter.Paint(s, static_cast<int>(size[0]), static_cast<int>(size[1]));
            if (s.value("trim", false)) Trim(sprite);
            out.sprites.push_back(std::move(sprite));
        }
        current = "atlas";
        out.pictures = recipe.value("pictures", false);
        if (out.pictures) {
            std::set<std::string> names;
            // As pictures of their own, the sprites need names that work as file names and don't
            // repeat; insert reports a repeat through `second`. This way returns before packing,
            // so `image` and `json` are not written.
            for (const PackedSprite& s : out.sprites)
                if (!PlainName(s.name) || !names.insert(s.name).second)
                    Fail("picture \"" + s.name +
                         "\" needs a file name of its own (letters, digits, _ - . @)");
            return true;
        }
        std::string packError;
        if (!AtlasPacker::Pack(out.sprites, padding, out.image, &packError)) Fail(packError);
        // The JSON names the picture without its folders: an output of "ui/icons" gives
        // "icons.png".
        const std::string file = std::filesystem::path(out.output).filename().string() + ".png";
        out.json = AtlasPacker::AtlasJson(out.sprites, file, ppu);
    } catch (const RecipeError& e) {
        if (error) *error = current + ": " + e.what;
        return false;
    } catch (const Json::exception& e) {
        // The library's own errors land here, such as a "trim" that is a text where `value`
        // expects true or false.
        if (error) *error = current + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace DrelkGame::Art
