#pragma once
// The live stream overlay: the streamer's picture, name and watcher count, and a column of
// comments. Each talk it lives through has its own comment list; the first talk opens with a
// burst of five, then one more slides in every 2 s. It goes after the talk of its last list.
// The comment column is drawn over the talk's characters (under its dialog box), and shows only
// whole comments: the oldest that no longer fit are hidden until they leave the queue.
#include <deque>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryPendantUI.h"
#include "story/phone/StoryPendants.h"

namespace Engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

namespace DrelkGame {

class ShowOffEmoji;

// One comment: the sender in cyan, then the comment with its emoji.
class StoryBulletUI : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    std::string text = "Text";  // design names
    std::string outerRT;

    void Reflect(Engine::FieldVisitor& v) override;
    void UpdateUI(const StoryBulletScreen& bulletData);
    float GetPreferHeight();
    const std::string& fullText() const { return m_FullText; }  // design name

  private:
    Engine::Text* Label();
    std::string m_FullText;
};

class StoryLiveStreamUI : public StoryPendantUI {
  public:
    static constexpr float BulletInterval = 2.0f;  // design names
    static constexpr int FirstBulletCount = 5;
    static constexpr size_t kMaxBullets = 10;

    std::string mainRT;  // design names
    std::string anchorImg = "Anchor/Avatar";
    std::string anchorName = "Anchor/Name";
    std::string watchNum = "Anchor/Watch";
    std::string bulletParentRT = "Bullets/List";
    std::string bulletUIPrefab = "Bullets/Template";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnInit(const StoryPendant* pendant, StoryTalkUI* talkUI) override;
    void OnEnterTalk(const StoryTalk* talk) override;
    void OnLeaveTalk(const StoryTalk* talk) override;
    void AddBullet(bool anim);
    // The column's visible comments, after the oldest that do not fit are hidden.
    void HideBulletsThatDoNotFit();

    const std::deque<Engine::GameObject*>& bulletQueue() const { return m_Queue; }  // design name

  private:
    Engine::Coroutine BulletRoutine();

    Engine::RectTransform* m_BulletParent = nullptr;
    // The masked column around the list, moved into the talk's stage; it goes with the stream.
    Engine::Ref<Engine::GameObject> m_MovedColumn;
    Engine::GameObject* m_BulletTemplate = nullptr;
    const StoryLiveStreaming* m_Data = nullptr;
    const std::vector<StoryBulletScreen>* m_CurBullets = nullptr;
    int m_TalkIndex = -1;
    int m_BulletIndex = 0;
    bool m_BulletStarted = false;
    std::deque<Engine::GameObject*> m_Queue;
    Engine::Sequence m_Slide;
};

}  // namespace DrelkGame
