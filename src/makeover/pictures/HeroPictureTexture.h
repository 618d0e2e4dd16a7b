#pragma once
// One wardrobe character's picture: a CPU-readable RGBA texture named by its file path, captured
// from the picture camera or read from the PNG an earlier run stored.
#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Texture2D;
class RenderTexture;
}  // namespace Engine

namespace DrelkGame {

class HeroPictureTexture {
  public:
    // Stores path and size and makes a blank texture of that size; reads no file.
    void Init(std::pair<int, int> size, const std::string& path);
    // Copies the target into the texture and stores it as PNG; uploads at once when `bApply`.
    void CaptureFrom(Engine::RenderTexture& renderTarget, bool bApply);
    // True when the texture holds a picture (captured this run, or read from the file now).
    bool TryPrepareTexture();
    // Writes the texture's PNG through a temporary file and a rename; a failure is logged.
    void SaveTexture2D();
    // False (texture untouched) when the file is missing, empty, unreadable or does not decode.
    bool ReadTexture2D();
    void EnsureDirectory();
    void Dispose();

    // design names
    std::pair<int, int> mSize{0, 0};
    std::string mPersistPath;
    std::shared_ptr<Engine::Texture2D> mTexture;
    bool mRendered = false;
    bool mApplied = false;
};

}  // namespace DrelkGame
