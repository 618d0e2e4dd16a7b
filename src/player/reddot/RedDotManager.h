#pragma once
// A red dot (or a "new" badge) on a UI element: shown when the first of its conditions that holds
// is found, re-decided on every RefreshRedDot event and whenever the element is enabled. The
// conditions read the wardrobe's state and the story directory's preference.
//
// Template fields: `mReddot` and `mRedNew` are paths below this object to the dot's and the
// badge's objects; the rest are values.
#include <string>
#include <vector>

#include "foundations/singleton/MonoSingleton.h"
#include "player/reddot/RedDotType.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class RedDotManager : public MonoSingleton<RedDotManager> {
  public:
    static constexpr const char* kStoriesRedPoint = "storiesRedPoint";

    // design names
    std::string mReddot = "RedDot";
    std::string mRedNew;
    // Show the badge instead of the dot.
    bool newWord = false;
    std::vector<int> mRedDotTypeList;
    int wardrobePart = 0;
    int characterId = 0;
    std::vector<int> wardrobePartList;
    // Not read.
    std::string skinIdStr;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Recomputes the conditions and shows or hides the image.
    void OnRefreshRedDot(const EventArgs& args = {});
    void ShowRedDot(bool show);
    // Whether the first condition that holds exists (what OnRefreshRedDot shows).
    bool AnyConditionHolds() const;

  private:
    bool Holds(RedDotType type) const;
    Engine::GameObject* Image() const;
    Engine::GameObject* Resolve(const std::string& path) const;
    EventDelegate Handler();
};

}  // namespace DrelkGame
