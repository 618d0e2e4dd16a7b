#pragma once
// Sprites cut from one image by a JSON file of ours beside it:
//   { "image": "common.png",            // relative to the JSON file's folder
//     "pixelsPerUnit": 100,             // optional
//     "origin": "bottom-left",          // or "top-left": which corner rect y counts from
//     "sprites": { "btn_ok": { "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t] } } }
// A missing atlas or sprite gives a placeholder sprite (a flat colour from the sprite's name) and
// one log line per name, never null.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class SpriteAtlas {
  public:
    // By name under the data folder: "ui/common" reads <data>/ui/common.json. Cached.
    static std::shared_ptr<SpriteAtlas> Get(const std::string& name);
    static std::shared_ptr<Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);
    // Parses atlas JSON over an already loaded image; null with `error` set when the JSON is unusable.
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& name, const std::string& json,
                                              std::shared_ptr<Texture2D> texture,
                                              std::string* error = nullptr);
    static void ClearCache();

    const std::string& name() const { return m_Name; }
    // True for the stand-in given when the atlas file was missing or unreadable.
    bool missing() const { return m_Missing; }
    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    bool HasSprite(const std::string& spriteName) const { return m_Sprites.count(spriteName) > 0; }
    size_t spriteCount() const { return m_Sprites.size(); }
    std::vector<std::string> spriteNames() const;

  private:
    static std::shared_ptr<SpriteAtlas> Load(const std::string& name);
    std::string m_Name;
    bool m_Missing = false;
    std::shared_ptr<Texture2D> m_Texture;
    std::map<std::string, std::shared_ptr<Sprite>> m_Sprites;
    mutable std::map<std::string, std::shared_ptr<Sprite>> m_Placeholders;
};

// A placeholder sprite for `name`: 64 x 64 pixels of its placeholder colour.
std::shared_ptr<Sprite> MakePlaceholderSprite(const std::string& name);

}  // namespace Engine
