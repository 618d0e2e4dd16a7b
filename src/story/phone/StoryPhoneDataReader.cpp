/*
 * Builds the phone screens' data and the overlays from JSON in two steps. NewPrefabData and
 * NewPendant create an empty object of the class that `kind` names, and ReadPrefabData and
 * ReadPendant later fill it, choosing the fields by the object's dynamic type. For a foreground,
 * ReadScreenKind turns the screen's kind into a template path, and CheckScreenData afterwards
 * tests that the linked data suits that screen. Input that breaks a rule ends in a LoadError or in
 * Obj's Fail, with a text that says where it stands.
 */
#include "story/phone/StoryPhoneDataReader.h"

#include <algorithm>

#include "framework/resource/AssetPathRules.h"
#include "story/StoryForeground.h"
#include "story/phone/StoryMessage.h"
#include "story/phone/StoryPendants.h"
#include "story/phone/StoryPhoneData.h"

namespace DrelkGame::StoryFile {

namespace {

// The pointer leads into the string held by `j`, so it is valid only while that value lives
// unchanged.
const char* KindOf(const json& j, const std::string& where) {
    auto it = j.find("kind");
    if (it == j.end() || !it->is_string()) throw LoadError(where + " has no text 'kind'");
    return it->get_ref<const std::string&>().c_str();
}

// "image:PATH" or "ATLAS:SPRITE": the path part stays below data/.
void Sprite(Obj& o, const char* key, std::string& out) {
    o.Str(key, out);
    if (out.empty()) return;
    // "image:ui/a.png" gives "ui/a.png", as the prefix is six characters long, and "icons:phone"
    // gives "icons". A key without a colon is checked whole, because find then returns npos. An
    // empty key means no sprite and has already passed.
    std::string path = out.rfind("image:", 0) == 0 ? out.substr(6) : out.substr(0, out.find(':'));
    std::string why;
    if (!Framework::IsSafeRelativePath(path, &why))
        o.Fail(std::string("field '") + key + "' is the sprite " + Describe(json(out)) +
               ", which is refused: " + why);
}

// Targets come first, then the two keys in the same order. Both keys are plain strings, so
// swapping them would still compile.
void Localized(Obj& o, std::string& text, int32_t& id, const char* textKey, const char* idKey) {
    o.Str(textKey, text);
    o.Num(idKey, id);
}

// Reads one message, used for the highlighted one and for each entry of talkList. Within this
// namespace the name hides the class MessageTalk of the enclosing one.
StoryMessageTalk MessageTalk(const json& j, const Obj& from) {
    Obj o(j, from.where() + " message");
    StoryMessageTalk t;
    Localized(o, t.name, t.nameLocalizationId, "name", "nameLocalizationId");
    Sprite(o, "avatar", t.avatar);
    o.Bool("isSelf", t.isSelf);
    Localized(o, t.content, t.contentLocalizationId, "content", "contentLocalizationId");
    Localized(o, t.account, t.accountLocalizationId, "account", "accountLocalizationId");
    Localized(o, t.targetName, t.targetNameLocalizationId, "targetName", "targetNameLocalizationId");
    Sprite(o, "image", t.image);
    o.Bool("readHeightandWidth", t.readHeightandWidth);
    o.Num("contentHeight", t.contentHeight);
    o.Num("contentWidth", t.contentWidth);
    o.Num("scrollOffset", t.scrollOffset);
    o.Seconds("interval", t.interval);
    using S = MessageTalkStatus;
    o.Enum("status", t.status,
           {{"None", S::None},
            {"Read", S::Read},
            {"SendFailed", S::SendFailed},
            {"NotDelivered", S::NotDelivered}});
    if (const json* list = o.List("talkContent"))
        for (const json& e : *list) {
            Obj co(e, o.where() + " reply");
            StoryMessageTalkContent c;
            co.Num("id", c.id);
            co.Num("score", c.score);
            Localized(co, c.content, c.contentLocalizationId, "content", "contentLocalizationId");
            co.Done();
            // Both ends are allowed: 0 and kMaxPrice pass, -1 and kMaxPrice + 1 fail. The field is
            // called score, but the error text speaks of a price.
            if (c.score < 0 || c.score > StoryPartLoader::kMaxPrice)
                co.Fail("has the price " + std::to_string(c.score) + ", not 0 to " +
                        std::to_string(StoryPartLoader::kMaxPrice));
            t.talkContent.push_back(std::move(c));
        }
    o.Done();
    return t;
}

void ReadMessage(Obj& o, StoryMessage& m) {
    Localized(o, m.date, m.dateLocalizationId, "date", "dateLocalizationId");
    o.Str("time", m.time);
    Sprite(o, "phoneHoldImg", m.phoneHoldImg);
    Sprite(o, "phoneShellImg", m.phoneShellImg);
    Sprite(o, "phoneBackgroundImg", m.phoneBackgroundImg);
    if (const json* h = o.Find("highlightTalk")) m.highlightTalk = MessageTalk(*h, o);
    Localized(o, m.receiveMessageButtonText, m.receiveMsgBtnTextLocalizationId, "receiveMessageButtonText",
              "receiveMsgBtnTextLocalizationId");
    o.Bool("showReceiveMsgButton", m.showReceiveMsgButton);
    o.Bool("shakePhone", m.shakePhone);
    o.Bool("skipReceiveMsgPart", m.skipReceiveMsgPart);
    if (const json* list = o.List("talkList"))
        for (const json& e : *list) m.talkList.push_back(MessageTalk(e, o));
    o.Num("defaultShownMsgNum", m.defaultShownMsgNum);
    // The chat offers a message with replies after a played one as a choice of two (paid, free);
    // one reply would leave the choice without its free side and take the next message's
    // variants for a choice.
    const int32_t count = static_cast<int32_t>(m.talkList.size());
    // Needs talkList and defaultShownMsgNum, both read above. The loop looks at the message after
    // `i`, so with 0 shown the first one tested is index 1, and a negative number counts as 0.
    for (int32_t i = std::max<int32_t>(m.defaultShownMsgNum, 0); i + 1 < count; ++i)
        if (!m.talkList[static_cast<size_t>(i) + 1].talkContent.empty()) {
            // Only a single reply is refused; more than two pass. The number in the error counts
            // from zero.
            if (m.talkList[static_cast<size_t>(i) + 1].talkContent.size() < 2)
                o.Fail("message " + std::to_string(i + 1) +
                       " is a choice with one reply; a choice needs two");
            // With i = 1 and replies on message 2, this makes i 2 and the loop's own step makes it
            // 3, so message 4 is tested next and message 3 is passed over.
            ++i;  // the reply shown, the loop goes on after it
        }
    o.Bool("showButton", m.showButton);
    Localized(o, m.buttonText, m.buttonTextLocalizationId, "buttonText", "buttonTextLocalizationId");
}

void ReadSelections(Obj& o, StoryImageSelections& s, const TalkRef& talkRef) {
    Sprite(o, "DefaultSprite", s.DefaultSprite);
    if (const json* list = o.List("Selections"))
        for (const json& e : *list) {
            Obj so(e, o.where() + " option");
            StoryImageSelection option;
            Sprite(so, "Image", option.Image);
            Sprite(so, "Icon", option.Icon);
            Localized(so, option.Desc, option.DescLocalizationId, "Desc", "DescLocalizationId");
            // An option without this field keeps a null nextTalk. The resolver gets the option's
            // own Obj, so it can report a bad reference at that option.
            if (const json* n = so.Find("nextTalk")) option.nextTalk = talkRef(*n, so);
            so.Done();
            s.Selections.push_back(std::move(option));
        }
}

}  // namespace

std::unique_ptr<StoryPrefabData> NewPrefabData(const json& j, const std::string& where) {
    // Copied into a std::string so that the comparisons below look at the characters; on the raw
    // pointers, == would compare addresses.
    std::string kind = KindOf(j, where);
    if (kind == "Message") return std::make_unique<StoryMessage>();
    if (kind == "Narrator") return std::make_unique<StoryNarattor>();
    if (kind == "ImageSelections") return std::make_unique<StoryImageSelections>();
    throw LoadError(where + " has the unknown kind " + Describe(json(kind)));
}

std::unique_ptr<StoryPendant> NewPendant(const json& j, const std::string& where) {
    std::string kind = KindOf(j, where);
    // The plain base class is a valid overlay too. ReadPendant then reads just the shared fields,
    // since neither of its casts matches.
    if (kind == "Pendant") return std::make_unique<StoryPendant>();
    if (kind == "LiveStreaming") return std::make_unique<StoryLiveStreaming>();
    if (kind == "PhoneCall") return std::make_unique<StoryPhoneCall>();
    throw LoadError(where + " has the unknown kind " + Describe(json(kind)));
}

void ReadPrefabData(Obj& o, StoryPrefabData& d, const TalkRef& talkRef) {
    // The class was already chosen by this field; asking for it again lets it count as known. Done
    // is not called here, so closing the entry is up to the caller that holds the Obj.
    o.Find("kind");
    if (auto* m = dynamic_cast<StoryMessage*>(&d)) {
        ReadMessage(o, *m);
    } else if (auto* n = dynamic_cast<StoryNarattor*>(&d)) {
        Localized(o, n->content, n->contentLocalizationId, "content", "contentLocalizationId");
    } else if (auto* s = dynamic_cast<StoryImageSelections*>(&d)) {
        ReadSelections(o, *s, talkRef);
    }
}

// Unlike Sprite, this checks the whole string, with no prefix cut off. An empty path is accepted
// as no template.
void TemplatePath(Obj& o, const char* key, std::string& out) {
    o.Str(key, out);
    std::string why;
    if (!out.empty() && !Framework::IsSafeRelativePath(out, &why))
        o.Fail(std::string("field '") + key + "' is the template " + Describe(json(out)) +
               ", which is refused: " + why);
}

void ReadPendant(Obj& o, StoryPendant& p) {
    o.Find("kind");
    TemplatePath(o, "obj", p.obj);
    o.Vec2("pos", p.pos);
    o.Seconds("delay", p.delay);
    o.Num("showTalkCount", p.showTalkCount);
    if (auto* live = dynamic_cast<StoryLiveStreaming*>(&p)) {
        Localized(o, live->anchorName, live->anchorNameLocalizationId, "anchorName",
                  "anchorNameLocalizationId");
        Sprite(o, "anchorImg", live->anchorImg);
        Localized(o, live->liveWatchNum, live->liveWatchNumLocalizationId, "liveWatchNum",
                  "liveWatchNumLocalizationId");
        if (const json* lists = o.List("totalBullets"))
            for (const json& l : *lists) {
                // Each level gets its own Obj with a longer `where`, so an error inside a comment
                // also names the list around it.
                Obj lo(l, o.where() + " comment list");
                StoryBullectScreenList list;
                if (const json* bullets = lo.List("bulletList"))
                    for (const json& b : *bullets) {
                        Obj bo(b, lo.where() + " comment");
                        StoryBulletScreen bullet;
                        bo.Str("sender", bullet.sender);
                        Localized(bo, bullet.content, bullet.contentLocalizationId, "content",
                                  "contentLocalizationId");
                        bo.Done();
                        list.bulletList.push_back(std::move(bullet));
                    }
                lo.Done();
                live->totalBullets.push_back(std::move(list));
            }
    } else if (auto* call = dynamic_cast<StoryPhoneCall*>(&p)) {
        Localized(o, call->characterName, call->characterNameLocalizationId, "characterName",
                  "characterNameLocalizationId");
        Sprite(o, "characterAvatar", call->characterAvatar);
        Sprite(o, "phoneBg", call->phoneBg);
        o.Enum("phoneCallType", call->phoneCallType,
               {{"ReceiveCall", PhoneCallType::ReceiveCall}, {"GiveCall", PhoneCallType::GiveCall}});
        o.Num("talkNum", call->talkNum);
        o.Bool("firstTalkClickable", call->firstTalkClickable);
    }
}

// Without a kind the foreground stays as it was. "Narrator" sets the prefab to
// "templates/story/Narrator.json"; the name comes from the fixed list, so no free text from the
// story file gets into the path.
void ReadScreenKind(Obj& o, StoryForeground& f) {
    std::string kind;
    o.Str("kind", kind);
    if (kind.empty()) return;
    for (const char* known :
         {"Message", "SocialChat", "TimedMessage", "ImageSelection", "Narrator", "PhoneShake"})
        if (kind == known) {
            // The prefab field has to be read before this call, or a clash between the two would
            // go unnoticed.
            if (!f.prefab.empty()) o.Fail("names both a screen 'kind' and a 'prefab'");
            f.screenKind = kind;
            f.prefab = "templates/story/" + kind + ".json";
            return;
        }
    o.Fail("has the unknown screen kind " + Describe(json(kind)));
}

// Call this once the type and prefabData are set and ReadScreenKind has run; a foreground without
// a screen kind passes untested.
void CheckScreenData(const Obj& o, const StoryForeground& f) {
    if (f.screenKind.empty()) return;
    if (f.type != StoryForeground::StoryForegroundType::Prefab)
        o.Fail("names the screen '" + f.screenKind + "' but is not of the type 'Prefab'");
    const StoryPrefabData* d = f.prefabData;
    bool fits;
    // Casting a null pointer gives null, so missing data fails for these screens without a test of
    // its own. "Narrator" with no data is refused, while "PhoneShake" passes only with none.
    if (f.screenKind == "Message" || f.screenKind == "SocialChat")
        fits = dynamic_cast<const StoryMessage*>(d) != nullptr;
    else if (f.screenKind == "ImageSelection")
        fits = dynamic_cast<const StoryImageSelections*>(d) != nullptr;
    else if (f.screenKind == "Narrator")
        fits = dynamic_cast<const StoryNarattor*>(d) != nullptr;
    else
        fits = d == nullptr;  // the timed exchange and the shaking phone are their templates' content
    if (!fits)
        o.Fail("shows the screen '" + f.screenKind + "' with " +
               (d ? "the prefab data '" + d->objectId + "', which does not fit it"
                  : std::string("no prefab data")));
}

}  // namespace DrelkGame::StoryFile
