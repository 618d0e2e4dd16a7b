#include "story/StoryPartChecks.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

namespace DrelkGame {

namespace {

using FT = StoryForeground::StoryForegroundType;

// The places a part can be at: one per talk entry of a scene's list, and the end. The moves
// between them follow the players exactly (the part, scene and talk screens): a talk goes on to
// its own next talk or the next entry of its scene, a choice to the talk it names, a jump to the
// first entry of the talk in the scene that holds it last; preview scenes and talks, missing
// scenes and talks, and jumps out of the part end it.
class PlaceGraph {
  public:
    static constexpr int kEnd = 0;

    explicit PlaceGraph(const StoryPart& part) : m_Part(part) {
        const auto& scenes = part.scenes;
        m_First.resize(scenes.size());
        for (size_t s = 0; s < scenes.size(); ++s) {
            m_FirstPlace.push_back(static_cast<int>(m_Talks.size()) + 1);
            if (!scenes[s]) continue;
            if (!m_SceneIndex.count(scenes[s])) m_SceneIndex[scenes[s]] = static_cast<int>(s);
            const auto& talks = scenes[s]->talks;
            for (size_t i = 0; i < talks.size(); ++i) {
                m_Talks.push_back({static_cast<int>(s), static_cast<int>(i), talks[i]});
                if (talks[i]) {
                    m_First[s].emplace(talks[i], static_cast<int>(i));
                    m_Holder[talks[i]] = scenes[s];  // the last scene that lists it, as the player sets it
                }
            }
        }
    }

    int Places() const { return static_cast<int>(m_Talks.size()) + 1; }
    const StoryTalk* TalkAt(int place) const { return place == kEnd ? nullptr : m_Talks[place - 1].talk; }

    // The place the player shows when it enters scene s at entry i.
    int Enter(int s, int i) const {
        const auto& scenes = m_Part.scenes;
        while (s >= 0 && s < static_cast<int>(scenes.size())) {
            const StoryScene* scene = scenes[static_cast<size_t>(s)];
            if (!scene || scene->isPreviewForNewStory) return kEnd;
            if (i < static_cast<int>(scene->talks.size())) {
                const StoryTalk* talk = scene->talks[static_cast<size_t>(i)];
                if (!talk) return kEnd;
                if (!talk->isPreviewForNewStory) return m_FirstPlace[static_cast<size_t>(s)] + i;
            }
            ++s;
            i = 0;
        }
        return kEnd;
    }

    // Where ending the talk at `place` toward `next` leads (no next: the following entry).
    int Toward(int place, const StoryTalk* next) const {
        const Entry& e = m_Talks[static_cast<size_t>(place - 1)];
        if (!next) return Enter(e.scene, e.index + 1);
        auto holder = m_Holder.find(next);
        const StoryScene* current = m_Part.scenes[static_cast<size_t>(e.scene)];
        int s = e.scene;
        if (holder == m_Holder.end() || holder->second != current) {
            auto at = holder == m_Holder.end() ? m_SceneIndex.end() : m_SceneIndex.find(holder->second);
            if (at == m_SceneIndex.end()) return kEnd;
            s = at->second;
        }
        const auto& first = m_First[static_cast<size_t>(s)];
        auto it = first.find(next);
        int count = static_cast<int>(m_Part.scenes[static_cast<size_t>(s)]->talks.size());
        return Enter(s, it == first.end() ? count : it->second);
    }

    void Moves(int place, std::vector<int>& out) const {
        out.clear();
        if (place == kEnd) return;
        const Entry& e = m_Talks[static_cast<size_t>(place - 1)];
        const StoryTalk& talk = *e.talk;
        const auto& list = m_Part.scenes[static_cast<size_t>(e.scene)]->talks;
        const StoryTalk* following =
            e.index + 1 < static_cast<int>(list.size()) ? list[static_cast<size_t>(e.index + 1)] : nullptr;
        if (following && following->isPreviewForNewStory) following = nullptr;
        const StoryTalk* own = talk.nextTalk ? talk.nextTalk : following;
        const int ownPlace = Toward(place, own);
        if (!talk.hasSelection || talk.selections.empty()) {
            out.push_back(ownPlace);
            return;
        }
        for (const StorySelection& s : talk.selections)
            out.push_back(s.nextTalk ? Toward(place, s.nextTalk) : ownPlace);
    }

  private:
    struct Entry {
        int scene = 0, index = 0;
        const StoryTalk* talk = nullptr;
    };
    const StoryPart& m_Part;
    std::vector<Entry> m_Talks;
    std::vector<int> m_FirstPlace;
    std::vector<std::unordered_map<const StoryTalk*, int>> m_First;
    std::unordered_map<const StoryTalk*, const StoryScene*> m_Holder;
    std::unordered_map<const StoryScene*, int> m_SceneIndex;
};

// The first place reachable from the start that can never reach the end, or -1.
int FirstTrap(const PlaceGraph& graph) {
    const int n = graph.Places();
    std::vector<std::vector<int>> into(static_cast<size_t>(n));
    std::vector<int> moves;
    for (int p = 1; p < n; ++p) {
        if (!graph.TalkAt(p)) continue;
        graph.Moves(p, moves);
        for (int m : moves) into[static_cast<size_t>(m)].push_back(p);
    }
    std::vector<char> ends(static_cast<size_t>(n), 0);
    std::deque<int> queue{PlaceGraph::kEnd};
    ends[PlaceGraph::kEnd] = 1;
    while (!queue.empty()) {
        int p = queue.front();
        queue.pop_front();
        for (int from : into[static_cast<size_t>(p)])
            if (!ends[static_cast<size_t>(from)]) ends[static_cast<size_t>(from)] = 1, queue.push_back(from);
    }
    std::vector<char> seen(static_cast<size_t>(n), 0);
    const int start = graph.Enter(0, 0);
    queue.assign(1, start);
    seen[static_cast<size_t>(start)] = 1;
    while (!queue.empty()) {
        int p = queue.front();
        queue.pop_front();
        if (!ends[static_cast<size_t>(p)]) return p;
        graph.Moves(p, moves);
        for (int m : moves)
            if (!seen[static_cast<size_t>(m)]) seen[static_cast<size_t>(m)] = 1, queue.push_back(m);
    }
    return -1;
}

}  // namespace

std::string StoryPartChecks::WhyStuck(const StoryTalk& talk) {
    if (talk.isPreviewForNewStory || talk.isAutoEnd || (talk.button && talk.button->show)) return {};
    if (!talk.foreground) return "has no foreground, no timer and no button, so nothing could end it";
    const StoryForeground& f = *talk.foreground;
    switch (f.type) {
        case FT::Character:
            if (!talk.dialog) return "shows a character without a dialog, a timer or a button";
            break;
        case FT::CloseUp:
            if (!talk.dialog || talk.dialog->type == StoryDialog::StoryDialogType::None)
                return "shows a close-up without a dialog, a timer or a button";
            break;
        case FT::Video:
            return "shows a video without a timer or a button";
        case FT::Prefab:
            break;  // the phone screen ends it
    }
    return {};
}

std::string StoryPartChecks::Check(const StoryPart& part) {
    for (const StoryTalk& talk : part.ownedTalks)
        if (std::string why = WhyStuck(talk); !why.empty()) return "talk '" + talk.objectId + "' " + why;
    PlaceGraph graph(part);
    int trap = FirstTrap(graph);
    if (trap > 0)
        return "talk '" + graph.TalkAt(trap)->objectId +
               "' leads into a loop of talks that no choice leaves, so the part could never end";
    return {};
}

}  // namespace DrelkGame
