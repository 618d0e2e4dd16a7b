#pragma once
// Sizes, read-back and file paths of the hero pictures.
#include <string>
#include <utility>

namespace Engine {
class Texture2D;
class RenderTexture;
}  // namespace Engine

namespace DrelkGame {

class HeroPictureTextureUtil {
  public:
    // Width and height with the screen's aspect and `maxSize` as the long side (rounded to the
    // nearest integer, a half to even). A screen without a size counts as square.
    static std::pair<int, int> GetScreenAspectSize(int maxSize);
    // Copies all of `renderTarget` into `texture` at (0, 0); the texture takes the target's size
    // first when it differs (a picture read from an earlier run's file can have another size).
    static void ReadRenderTexture(Engine::Texture2D& texture, Engine::RenderTexture& renderTarget);
    // <persistent folder>/<folder>/<fileName>.png
    static std::string GetPicturePath(const std::string& folder, const std::string& fileName);
};

}  // namespace DrelkGame
