/*
 * Turns SVG text into an ArtImage through librsvg and a cairo surface. RenderFile reads the whole
 * file and hands its text to Render, which checks the size and the content before it parses, draws
 * and copies out the pixels. An empty image is the sign of failure at both levels, with the reason
 * put in the caller's string if one was given. Nothing is kept between calls.
 */
#include "app/tools/art/SvgSource.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>

namespace DrelkGame::Art {

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const {
        if (p) Free(p);
    }
};
// Takes void* so that one pointer type can own the stream, the file and the handle; each is cast
// back where it is used.
void UnrefObject(void* p) {
    g_object_unref(p);
}
using ObjectPtr = std::unique_ptr<void, Deleter<void, UnrefObject>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;

// Frees the error it is given, so call it once per failure; null gives "unknown error".
std::string TakeError(GError* error) {
    std::string what = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return what;
}

// A <text> element (or <tspan>, <textPath> inside it) anywhere in the file.
bool HasText(const std::string& svg) {
    for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 5)) {
        const char next = at + 5 < svg.size() ? svg[at + 5] : '>';
        // The next character tells the element from longer names: "<text>", "<text x=" and
        // "<textPath" match, "<texture" does not. A "<text" cut off by the end of the string
        // counts as a match.
        if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next)) || next == 'P')
            return true;
    }
    return false;
}

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

ArtImage FromSurface(cairo_surface_t* surface, int width, int height) {
    // Cairo may hold pending drawing, so flush before reading the pixels directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    ArtImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed width * 4, so each row is found from it.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo's ARGB32 is premultiplied like ours, one native-endian word a pixel.
            const uint32_t p = row[x];
            // For example 0x80402000 gives alpha 128/255, red 64/255, green 32/255 and blue 0.
            image.at(x, y) = {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
                              (p >> 24) / 255.0f};
        }
    }
    return image;
}

}  // namespace

ArtImage SvgSource::RenderFile(const std::string& path, int width, int height, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, path + ": can not read the SVG file");
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail(error, path + ": can not read the SVG file");
        return {};
    }
    std::string problem;
    // The path goes along as the base file, so relative references resolve beside the SVG.
    ArtImage image = Render(text, width, height, &problem, path);
    if (image.empty()) Fail(error, path + ": " + problem);
    return image;
}

ArtImage SvgSource::Render(const std::string& svgText, int width, int height, std::string* error,
                           const std::string& baseFile) {
    // The upper bound also holds the surface to 4096 * 4096 * 4 bytes, 64 MiB.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        Fail(error, "the size " + std::to_string(width) + " x " + std::to_string(height) + " is not 1 to " +
                        std::to_string(MaxSide) + " pixels a side");
        return {};
    }
    if (svgText.empty()) {
        Fail(error, "the SVG is empty");
        return {};
    }
    if (HasText(svgText)) {
        Fail(error, "the SVG holds text, which would draw with the machine's fonts; use paths");
        return {};
    }
    // The stream does not copy the bytes; svgText must outlive it, which the caller's reference
    // ensures.
    ObjectPtr stream(
        g_memory_input_stream_new_from_data(svgText.data(), static_cast<gssize>(svgText.size()), nullptr));
    ObjectPtr base(baseFile.empty() ? nullptr : g_file_new_for_path(baseFile.c_str()));
    GError* gerror = nullptr;
    ObjectPtr handle(rsvg_handle_new_from_stream_sync(static_cast<GInputStream*>(stream.get()),
                                                      static_cast<GFile*>(base.get()), RSVG_HANDLE_FLAGS_NONE,
                                                      nullptr, &gerror));
    if (!handle) {
        Fail(error, "not a readable SVG: " + TakeError(gerror));
        return {};
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo returns an error surface rather than null, so the status has to be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Fail(error, "can not make a picture of that size");
        return {};
    }
    CairoPtr cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // gerror is still null here, as GLib requires, because a failed load has already returned.
    if (!rsvg_handle_render_document(static_cast<RsvgHandle*>(handle.get()), cr.get(), &viewport, &gerror)) {
        Fail(error, "can not draw the SVG: " + TakeError(gerror));
        return {};
    }
    return FromSurface(surface.get(), width, height);
}

}  // namespace DrelkGame::Art
