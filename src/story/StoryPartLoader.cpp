/*
 * Turns the JSON text of a story file into a StoryPart whose objects point straight at each other.
 * Parse bounds and parses the text, hands it to a fresh Reader, and turns exceptions thrown on the
 * way into a null result and a message. The Reader goes over the lists twice: Declare first
 * creates an unfilled object for each entry and indexes it by id, then the Read functions fill
 * these objects, with Ref turning ids into pointers. The finished part passes
 * StoryPartChecks::Check last, because that check follows the pointers through filled scenes and
 * talks.
 */
#include "story/StoryPartLoader.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "framework/resource/AssetPathRules.h"
#include "story/StoryPartChecks.h"
#include "story/StoryPartObj.h"
#include "story/phone/StoryPhoneDataReader.h"

namespace DrelkGame {

namespace {

using nlohmann::json;
using namespace StoryFile;

// A list of skin replacements, the characters' or the scenes': each an origin and its replacement.
template <class Replacement>
void ReplaceSkins(Obj& o, const char* key, std::vector<Replacement>& out) {
    // Works for both replacement types because each has the text fields originSkin and
    // replaceSkin. Entries are appended in file order and duplicates are kept; without a list,
    // `out` stays as it was.
    if (const json* list = o.List(key))
        for (const json& r : *list) {
            Obj ro(r, o.where() + " skin replacement");
            Replacement rs;
            ro.Str("originSkin", rs.originSkin);
            ro.Str("replaceSkin", rs.replaceSkin);
            ro.Done();
            out.push_back(rs);
        }
}

// Serves a single Read: the id indexes are never cleared, so reading a second file with the same
// Reader would report ids of the first as duplicates. Problems leave it as exceptions, which Parse
// catches.
class Reader {
  public:
    Reader(std::string source) : m_Source(std::move(source)) {}

    // Returns a complete, checked part or throws; on a throw the shared pointer frees the
    // half-filled part. Example: talk 'a' names 'b' as its next talk and 'b' stands later in the
    // list. Both exist after Declare, so 'a' gets the final address of 'b', whose fields are
    // filled a step later.
    std::shared_ptr<StoryPart> Read(const json& root) {
        auto part = std::make_shared<StoryPart>();
        part->source = m_Source;
        m_Part = part.get();
        Obj top(root, m_Source + ":");
        int format = 0;
        top.Num("format", format);
        // Tested before the lists are touched, so a file of another format is refused for its
        // format and not for some entry that looks odd to this reader.
        if (format != StoryPartLoader::kFormat)
            top.Fail("has format " + std::to_string(format) + ", not " +
                     std::to_string(StoryPartLoader::kFormat));
        // Declare every object first, so references may point forward.
        const json* characters = top.List("characters");
        // Each list is fetched once and walked by both passes. A null list is skipped by both, so
        // a missing kind only matters once something refers to it.
        const json* pendants = top.List("pendants");
        const json* prefabData = top.List("prefabData");
        const json* talks = top.List("talks");
        const json* scenes = top.List("scenes", Limits::kMaxScenes);
        Declare(characters, "character", m_Characters, part->ownedCharacters);
        Declare(pendants, "pendant", m_Pendants, part->ownedPendants, NewPendant);
        Declare(prefabData, "prefab data", m_PrefabData, part->ownedPrefabData, NewPrefabData);
        Declare(talks, "talk", m_Talks, part->ownedTalks);
        Declare(scenes, "scene", m_Scenes, part->ownedScenes);
        // Neither IdOf nor at() can fail in these loops, since Declare has checked and indexed
        // each id of the same lists. Characters must be filled before talks: Foreground asks a
        // character for a named status, and an unfilled character would have none to find.
        if (characters)
            for (const json& j : *characters) ReadCharacter(j, *m_Characters.at(IdOf(j)));
        if (pendants)
            for (const json& j : *pendants) ReadPendant(j, *m_Pendants.at(IdOf(j)));
        if (prefabData)
            for (const json& j : *prefabData) ReadPrefabData(j, *m_PrefabData.at(IdOf(j)));
        if (talks)
            for (const json& j : *talks) ReadTalk(j, *m_Talks.at(IdOf(j)));
        if (scenes)
            for (const json& j : *scenes) ReadScene(j, *m_Scenes.at(IdOf(j)));

        // The lists above only define objects; this one required object says which of them are
        // played and in what order.
        const json* p = top.Find("part");
        if (!p) top.Fail("has no 'part'");
        Obj po(*p, m_Source + ": the part");
        // The order here is the play order, and null entries keep their place because play ends
        // there. With the list C, null, A the part plays C and stops, and A is reached only by a
        // jump to one of its talks. Dropping the null would let C run on into A.
        if (const json* list = po.List("scenes", Limits::kMaxScenes))
            for (const json& e : *list)
                part->scenes.push_back(e.is_null() ? nullptr : Ref(m_Scenes, e, po, "scene"));
        // Null is not accepted here, unlike in the scene list: Ref refuses an entry that is not
        // text.
        if (const json* list = po.List("undertakeCharacterList"))
            for (const json& e : *list)
                part->undertakeCharacterList.push_back(Ref(m_Characters, e, po, "character"));
        if (const json* list = po.List("skipAreaList"))
            for (const json& e : *list) {
                Obj area(e, po.where() + " skip area");
                StorySkipArea a;
                // Each side is optional, and a missing one keeps the default of StorySkipArea.
                if (const json* s = area.Find("start")) a.start = Pair(*s, area);
                if (const json* s = area.Find("end")) a.end = Pair(*s, area);
                area.Done();
                part->skipAreaList.push_back(a);
            }
        if (const json* t = po.Find("undertakeTestBgData")) part->undertakeTestBgData = TestData(*t, po);
        if (const json* list = po.List("undertakeTestData"))
            for (const json& e : *list) part->undertakeTestData.push_back(TestData(e, po));
        if (const json* f = po.Find("foldoutMap")) ReadFoldout(*f, po, part->foldoutMap);
        po.Done();
        top.Done();
        // Has to follow the reading of talks, scenes and the play order, since all three decide
        // where a talk leads. Example: if 'a' goes on to 'b', 'b' goes back to 'a', neither has
        // choices and play can reach them, the part is refused. A talk that nothing could end is
        // refused even when no scene lists it.
        if (std::string why = StoryPartChecks::Check(*part); !why.empty())
            throw LoadError(m_Source + ": " + why);
        return part;
    }

  private:
    // Holds plain pointers into the part's deques and owns nothing. Each kind has its own index,
    // so a talk and a scene may share an id.
    template <class T>
    using Index = std::unordered_map<std::string, T*>;

    // Does no checking of its own and throws a library exception on a missing or non-text id, so
    // call it only for entries that Declare has accepted.
    std::string IdOf(const json& j) const { return j.at("id").get<std::string>(); }

    // Declares every object of a list; `make` creates the object of an entry's own kind.
    template <class T, class Owned, class Make>
    void Declare(const json* list, const char* kind, Index<T>& index, std::deque<Owned>& owned, Make make) {
        if (!list) return;
        // Until the id is known to be good, messages name an entry by its position counted from 1:
        // index 0 is "talk number 1".
        for (size_t i = 0; i < list->size(); ++i) {
            const json& j = (*list)[i];
            std::string where = m_Source + ": " + kind + " number " + std::to_string(i + 1);
            if (!j.is_object()) throw LoadError(where + " is not an object");
            auto it = j.find("id");
            // The order of these tests matters: reading the value as text would throw if it were
            // missing or of another type. The length is counted in bytes, so a character that
            // takes three bytes in UTF-8 counts as three.
            if (it == j.end() || !it->is_string() || it->get<std::string>().empty() ||
                it->get_ref<const std::string&>().size() > Limits::kMaxIdBytes)
                throw LoadError(where + " has no text 'id' of 1 to " + std::to_string(Limits::kMaxIdBytes) +
                                " bytes");
            std::string id = it->get<std::string>();
            // Without this test the index would keep only the second object, and the second pass
            // would read both entries into it, appending their lists one after the other, while
            // the first object stayed unfilled.
            if (index.count(id))
                throw LoadError(m_Source + ": two objects of kind " + kind + " have the id '" + id + "'");
            T* obj = nullptr;
            // Where the deque holds the objects themselves, one is built in place and `make` is
            // not used. Where it holds unique pointers, `make` picks the class from the entry. The
            // choice must be made at compile time, because neither branch compiles for the other
            // kind of deque.
            if constexpr (std::is_same_v<Owned, T>) {
                obj = &owned.emplace_back();
            } else {
                owned.push_back(make(j, m_Source + ": " + kind + " '" + Clip(id) + "'"));
                // The object is written to just below, so `make` has to return one and never null.
                obj = owned.back().get();
            }
            // Set before the second pass, whose messages name the object by this id, as do those
            // of StoryPartChecks.
            obj->objectId = id;
            index[id] = obj;
        }
    }
    template <class T>
    void Declare(const json* list, const char* kind, Index<T>& index, std::deque<T>& owned) {
        // For kinds stored by value. The lambda only fills the parameter and is never called.
        Declare(list, kind, index, owned, [](const json&, const std::string&) { return nullptr; });
    }
    // The object returned may still be unfilled, so callers should store the pointer and not read
    // through it, unless its kind is read earlier, as characters are before talks. The search
    // covers one kind only: a scene's id does not satisfy a talk reference.
    template <class T>
    const T* Ref(const Index<T>& index, const json& e, const Obj& from, const char* kind) const {
        // Both Fail calls must not return: the code after them reads the entry as text and uses
        // the iterator that was found.
        if (!e.is_string())
            from.Fail(std::string("refers to a ") + kind + " by " + Describe(e) + ", not by its id");
        auto it = index.find(e.get<std::string>());
        if (it == index.end())
            from.Fail(std::string("refers to the ") + kind + " '" + Clip(e.get_ref<const std::string&>()) +
                      "', which the file does not define");
        return it->second;
    }
    // Only a missing reference gives null; one that names an unknown id still fails. For a next
    // talk, null has a meaning of its own: play goes on to the following entry of the scene.
    template <class T>
    const T* OptRef(Obj& o, const char* key, const Index<T>& index, const char* kind) {
        const json* v = o.Find(key);
        return v ? Ref(index, *v, o, kind) : nullptr;
    }
    // Either side may be null, since both references are optional.
    StorySceneAndTalk Pair(const json& j, const Obj& from) {
        Obj o(j, from.where() + " pair");
        StorySceneAndTalk pair;
        pair.scene = OptRef(o, "scene", m_Scenes, "scene");
        pair.talk = OptRef(o, "talk", m_Talks, "talk");
        o.Done();
        return pair;
    }
    UndertakeTestData TestData(const json& j, const Obj& from) {
        Obj o(j, from.where() + " undertake test data");
        UndertakeTestData d;
        d.character = OptRef(o, "character", m_Characters, "character");
        if (const json* m = o.Find("characterModel")) {
            // Caught here so that the message names the test data it concerns; the general handler
            // in Parse could name only the file.
            try {
                d.characterModel = std::make_shared<CharacterModel>(m->get<CharacterModel>());
            } catch (const std::exception& e) {
                o.Fail(std::string("has an unreadable 'characterModel': ") + e.what());
            }
        }
        o.Str("defaultSkin", d.defaultSkin);
        o.Done();
        return d;
    }
    // The keys are data and not a fixed set, so the object is walked entry by entry. Used for the
    // part and for characters alike.
    void ReadFoldout(const json& j, const Obj& from, std::map<std::string, bool>& out) {
        if (!j.is_object()) from.Fail("has a 'foldoutMap' that is not an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it->is_boolean() || it.key().size() > Limits::kMaxIdBytes)
                from.Fail("has a 'foldoutMap' entry that is not a short key and true or false");
            out[it.key()] = it->get<bool>();
        }
    }

    void ReadCharacter(const json& j, StoryCharacter& c) {
        Obj o(j, m_Source + ": character '" + c.objectId + "'");
        // Declare has already stored the id, so the value found here is dropped.
        o.Find("id");
        o.Num("characterID", c.characterID);
        o.Str("characterName", c.characterName);
        o.Num("characterNameLocalizationId", c.characterNameLocalizationId);
        if (const json* list = o.List("statusList"))
            for (const json& e : *list) {
                Obj so(e, o.where() + " status");
                StoryCharacter::Status s;
                so.Str("statusName", s.statusName);
                so.Str("statusSprite", s.statusSprite);
                so.Str("undertakeBaseSkin", s.undertakeBaseSkin);
                ReplaceSkins(so, "undertakeReplaceSkins", s.undertakeReplaceSkins);
                so.StrList("undertakeAdditionalSkins", s.undertakeAdditionalSkins);
                so.Done();
                c.statusList.push_back(std::move(s));
            }
        o.Str("undertakePrefab", c.undertakePrefab);
        o.Num("undertakeScale", c.undertakeScale);
        // This key is spelled 'undertale', unlike the 'undertake' of its neighbours. It is matched
        // against the text of the files, so changing it here alone would stop it from matching
        // them.
        o.Vec3("undertalePrefabOffset", c.undertalePrefabOffset);
        if (const json* f = o.Find("foldoutMap")) ReadFoldout(*f, o, c.foldoutMap);
        o.Done();
    }
    void ReadPendant(const json& j, StoryPendant& p) {
        Obj o(j, m_Source + ": pendant '" + p.objectId + "'");
        o.Find("id");
        // The StoryFile prefix is needed: without it the name would find this member function,
        // which hides the one in the namespace and takes other arguments.
        StoryFile::ReadPendant(o, p);
        o.Done();
    }
    void ReadPrefabData(const json& j, StoryPrefabData& d) {
        Obj o(j, m_Source + ": prefab data '" + d.objectId + "'");
        o.Find("id");
        // The lambda lends the reader a way to resolve talk ids without handing it the index. The
        // talks it yields are not filled yet, as ReadTalk runs later, so they may be stored but
        // not examined.
        StoryFile::ReadPrefabData(
            o, d, [this](const json& e, const Obj& from) { return Ref(m_Talks, e, from, "talk"); });
        o.Done();
    }
    // Fills the talk in place and never replaces it, because prefab data and other talks may
    // already point to it.
    void ReadTalk(const json& j, StoryTalk& t) {
        Obj o(j, m_Source + ": talk '" + t.objectId + "'");
        o.Find("id");
        using TP = StoryTalk::TalkPosition;
        using BP = StoryTalk::TalkBackgroundPosition;
        // Stays unset when the key is missing, which StoryPartChecks::WhyStuck tells apart from a
        // foreground with default values.
        if (const json* f = o.Find("foreground")) t.foreground = Foreground(*f, o);
        o.Enum("position", t.position, {{"Left", TP::Left}, {"Right", TP::Right}});
        if (const json* d = o.Find("dialog")) t.dialog = Dialog(*d, o);
        if (const json* list = o.List("pendantList"))
            for (const json& e : *list) t.pendantList.push_back(Ref(m_Pendants, e, o, "pendant"));
        // The flag and the list are read independently, and the part check sees a choice only when
        // both are there. With the flag true and an empty list, the talk leads on like an ordinary
        // one.
        o.Bool("hasSelection", t.hasSelection);
        if (const json* list = o.List("selections"))
            for (const json& e : *list) t.selections.push_back(Selection(e, o));
        o.Num("selectionsOffsetY", t.selectionsOffsetY);
        if (const json* r = o.Find("regionalLook")) {
            Obj ro(*r, o.where() + " regional look");
            using M = StoryRegionalLook::RegionalLookMotion;
            StoryRegionalLook look;
            ro.Bool("showRegionalLook", look.showRegionalLook);
            ro.Enum("enterType", look.enterType,
                    {{"AlwaysExist", M::AlwaysExist}, {"ExpandShrink", M::ExpandShrink}});
            ro.Num("height", look.height);
            ro.Num("verticalOffset", look.verticalOffset);
            ro.Enum("exitType", look.exitType,
                    {{"AlwaysExist", M::AlwaysExist}, {"ExpandShrink", M::ExpandShrink}});
            ro.Done();
            t.regionalLook = look;
        }
        o.Enum("backgroundPosition", t.backgroundPosition,
               {{"Follow", BP::Follow}, {"Left", BP::Left}, {"Right", BP::Right}, {"Middle", BP::Middle}});
        o.Num("backgroundOffsetRatio", t.backgroundOffsetRatio);
        o.Num("backgroundScale", t.backgroundScale);
        o.Vec2("backgroundPivot", t.backgroundPivot);
        o.Bool("hasCustomBackgroundMoveDuration", t.hasCustomBackgroundMoveDuration);
        o.Seconds("backgroundMoveDuration", t.backgroundMoveDuration);
        o.Seconds("backgroundMoveDelay", t.backgroundMoveDelay);
        // A button counts as a way to end the talk only if `show` is true. One that is present but
        // hidden leaves the talk in need of a timer or another end.
        if (const json* b = o.Find("button")) {
            Obj bo(*b, o.where() + " button");
            StoryButton button;
            bo.Bool("show", button.show);
            bo.Str("buttonText", button.buttonText);
            bo.Num("btnTextLocalizationId", button.btnTextLocalizationId);
            bo.Num("buttonWidth", button.buttonWidth);
            bo.Num("buttonTextSize", button.buttonTextSize);
            bo.Num("buttonOffsetY", button.buttonOffsetY);
            bo.Seconds("showDelay", button.showDelay);
            bo.Done();
            t.button = button;
        }
        o.Num("voice", t.voice);
        o.Seconds("voiceDelayTime", t.voiceDelayTime);
        o.Bool("isAutoEnd", t.isAutoEnd);
        o.Seconds("autoEndTime", t.autoEndTime);
        t.nextTalk = OptRef(o, "nextTalk", m_Talks, "talk");
        // In the part check, reaching such a talk moves on to the next scene, while a scene with
        // the same flag ends the part. With talks a, p, b and p flagged, a leads to the next
        // scene, and b is reached only by a jump.
        o.Bool("isPreviewForNewStory", t.isPreviewForNewStory);
        // These keys are read as booleans and their values dropped; nothing in the talk depends on
        // them.
        for (const char* key :
             {"foldoutForeground", "foldoutDialog", "foldoutButton", "foldoutPendant", "foldoutBackground",
              "foldoutAutoEnd", "foldoutVoice", "foldoutNextTalk", "foldoutRegionalLook"}) {
            bool ignored = false;
            o.Bool(key, ignored);
        }
        o.Done();
    }
    // Reads all fields first and compares them afterwards, since the rules at the end join several
    // fields and must not depend on the order of keys in the file.
    StoryForeground Foreground(const json& j, const Obj& from) {
        Obj o(j, from.where() + " foreground");
        using FT = StoryForeground::StoryForegroundType;
        using CE = StoryForeground::CloseUpEnterType;
        using CS = StoryForeground::CharacterSizeType;
        StoryForeground f;
        o.Enum("type", f.type,
               {{"Character", FT::Character},
                {"Prefab", FT::Prefab},
                {"CloseUp", FT::CloseUp},
                {"Video", FT::Video}});
        f.character = OptRef(o, "character", m_Characters, "character");
        o.Enum("characterSizeType", f.characterSizeType,
               {{"NormalSize", CS::NormalSize}, {"PhoneCallSize", CS::PhoneCallSize}});
        o.Bool("needUndertake", f.needUndertake);
        o.Num("undertakeChapterId", f.undertakeChapterId);
        if (const json* list = o.List("backupUndertakeChapterIdList"))
            for (const json& e : *list) {
                f.backupUndertakeChapterIdList.push_back(
                    o.Number<int32_t>(e, "backupUndertakeChapterIdList"));
            }
        o.Bool("useDefaultSkin", f.useDefaultSkin);
        o.Bool("changeUndertakeBackground", f.changeUndertakeBackground);
        o.Str("undertakeBackground", f.undertakeBackground);
        o.Str("status", f.status);
        TemplatePath(o, "prefab", f.prefab);
        ReadScreenKind(o, f);
        o.Bool("hasDialogue", f.hasDialogue);
        o.Str("closeUp", f.closeUp);
        o.Num("closeUpWidth", f.closeUpWidth);
        o.Vec2("closeUpOffset", f.closeUpOffset);
        o.Enum("closeUpEnterType", f.closeUpEnterType,
               {{"FadeIn", CE::FadeIn}, {"MoveIn", CE::MoveIn}, {"ScaleIn", CE::ScaleIn}});
        o.Vec2("closeUpStartOffset", f.closeUpStartOffset);
        o.Num("closeUpStartScale", f.closeUpStartScale);
        o.Bool("hasCustomEnterTime", f.hasCustomEnterTime);
        o.Seconds("closeUpEnterDelay", f.closeUpEnterDelay);
        o.Seconds("customCloseUpEnterTime", f.customCloseUpEnterTime);
        o.Bool("closeUpExitAnim", f.closeUpExitAnim);
        o.Num("closeUpLiveTime", f.closeUpLiveTime);
        o.Num("closeUpOrder", f.closeUpOrder);
        f.prefabData = OptRef(o, "prefabData", m_PrefabData, "prefab data");
        o.Str("videoClipPath", f.videoClipPath);
        o.Seconds("delay", f.delay);
        o.Vec2("undertakeMaskHorizontal", f.undertakeMaskHorizontal);
        o.Vec2("undertakeMaskVertical", f.undertakeMaskVertical);
        o.Done();
        CheckScreenData(o, f);
        if (f.type == FT::Video && f.videoClipPath.empty()) o.Fail("is a video without a 'videoClipPath'");
        std::string why;
        // Tested for each foreground that has a path, not just for videos, so a character
        // foreground with a refused path fails as well.
        if (!f.videoClipPath.empty() && !Framework::IsSafeRelativePath(f.videoClipPath, &why))
            o.Fail("has the video path " + Describe(json(f.videoClipPath)) + ", which is refused: " + why);
        // Only a Character foreground is refused for an unknown status; another type may carry
        // one, and an empty status is not looked up. The null test on the character has to come
        // before the lookup.
        if (f.character && !f.status.empty() && !f.character->GetStatus(f.status) && f.type == FT::Character)
            o.Fail("names the status '" + f.status + "', which the character '" + f.character->objectId +
                   "' does not have");
        return f;
    }
    StoryDialog Dialog(const json& j, const Obj& from) {
        Obj o(j, from.where() + " dialog");
        using DT = StoryDialog::StoryDialogType;
        using TT = StoryDialog::TapToContinueTipsType;
        StoryDialog d;
        o.Str("text", d.text);
        o.Num("textLocalizationId", d.textLocalizationId);
        o.Str("dialogNameBgSprite", d.dialogNameBgSprite);
        o.Bool("changeDialogBackground", d.changeDialogBackground);
        o.Str("dialogBackgroundSprite", d.dialogBackgroundSprite);
        o.Seconds("delay", d.delay);
        // The type also affects whether the talk can end: a close-up whose dialog is of type None
        // needs a timer or a shown button, or the part check refuses it.
        o.Enum("type", d.type,
               {{"Speaking", DT::Speaking},
                {"Thinking", DT::Thinking},
                {"Narrator", DT::Narrator},
                {"None", DT::None},
                {"PhoneCall", DT::PhoneCall}});
        o.Num("positionVerticalOffset", d.positionVerticalOffset);
        o.Enum("tapToContinueTipsType", d.tapToContinueTipsType,
               {{"TapToContinueTipsTypeIcon", TT::TapToContinueTipsTypeIcon},
                {"TapToContinueTipsTypeText", TT::TapToContinueTipsTypeText}});
        o.Done();
        return d;
    }
    StorySelection Selection(const json& j, const Obj& from) {
        Obj o(j, from.where() + " choice");
        StorySelection s;
        o.Num("id", s.id);
        o.Str("text", s.text);
        using A = Engine::TextAnchor;
        o.Enum("textAnchor", s.textAnchor,
               {{"UpperLeft", A::UpperLeft},
                {"UpperCenter", A::UpperCenter},
                {"UpperRight", A::UpperRight},
                {"MiddleLeft", A::MiddleLeft},
                {"MiddleCenter", A::MiddleCenter},
                {"MiddleRight", A::MiddleRight},
                {"LowerLeft", A::LowerLeft},
                {"LowerCenter", A::LowerCenter},
                {"LowerRight", A::LowerRight}});
        o.Num("textLocalizationId", s.textLocalizationId);
        o.Num("coinCost", s.coinCost);
        o.Num("diamondCost", s.diamondCost);
        o.Str("selectionResultContent", s.selectionResultContent);
        o.Num("selectionResultContentLocalizationId", s.selectionResultContentLocalizationId);
        o.Num("width", s.width);
        // A choice without a next talk leads where the talk itself would go: to the talk's own
        // next talk, or else to the following entry of the scene.
        s.nextTalk = OptRef(o, "nextTalk", m_Talks, "talk");
        o.Done();
        // Both ends of the range are allowed: 0 and kMaxPrice pass, while -1 and kMaxPrice + 1 are
        // refused. One bad price rejects the whole file.
        for (int32_t price : {s.coinCost, s.diamondCost})
            if (price < 0 || price > Limits::kMaxPrice)
                o.Fail("has the price " + std::to_string(price) + ", not 0 to " +
                       std::to_string(Limits::kMaxPrice));
        return s;
    }
    void ReadScene(const json& j, StoryScene& s) {
        Obj o(j, m_Source + ": scene '" + s.objectId + "'");
        o.Find("id");
        using TT = StoryScene::StorySceneTransitionType;
        using BP = StoryScene::StoryBackgroundPosition;
        using UB = StoryScene::UndertakeBgType;
        o.Str("background", s.background);
        o.Colour("backgroundColor", s.backgroundColor);
        o.Num("bgm", s.bgm);
        o.Enum("transition", s.transition,
               {{"None", TT::None}, {"BlackFade", TT::BlackFade}, {"WhiteFade", TT::WhiteFade}});
        // The order is the order of play, and a null entry keeps its place because play that
        // reaches it ends the part. Skipping it would let the talk before it run on into the one
        // after.
        if (const json* list = o.List("talks"))
            for (const json& e : *list) s.talks.push_back(e.is_null() ? nullptr : Ref(m_Talks, e, o, "talk"));
        o.Bool("hasCustomFirstTalkDelay", s.hasCustomFirstTalkDelay);
        o.Seconds("customFirstTalkDelay", s.customFirstTalkDelay);
        o.Bool("needUndertakeBackground", s.needUndertakeBackground);
        o.Enum("undertakeBgType", s.undertakeBgType, {{"Ugui", UB::Ugui}, {"Object2D", UB::Object2D}});
        o.Str("undertakeBgPrefab", s.undertakeBgPrefab);
        o.Enum("backgroundPosition", s.backgroundPosition,
               {{"Left", BP::Left}, {"Right", BP::Right}, {"Middle", BP::Middle}});
        o.Num("backgroundOffsetRatio", s.backgroundOffsetRatio);
        o.Num("backgroundScale", s.backgroundScale);
        o.Vec2("backgroundCoordinatePosition", s.backgroundCoordinatePosition);
        o.Vec2("backgroundPivot", s.backgroundPivot);
        o.Bool("isPreviewForNewStory", s.isPreviewForNewStory);
        ReplaceSkins(o, "undertakeBgReplaceSkins", s.undertakeBgReplaceSkins);
        o.StrList("undertakeBgAdditionalSkins", s.undertakeBgAdditionalSkins);
        o.Bool("blurBackground", s.blurBackground);
        o.Done();
        // Tests the field and not the key, so it holds for whatever value the scene ends up with,
        // read or default.
        if (s.backgroundScale == 0) o.Fail("has a 'backgroundScale' of 0");
    }

    std::string m_Source;
    StoryPart* m_Part = nullptr;
    // Filled by Declare and only looked up afterwards. The pointers are not const because the
    // second pass writes through them; Ref hands them out as const.
    Index<StoryCharacter> m_Characters;
    Index<StoryPendant> m_Pendants;
    Index<StoryPrefabData> m_PrefabData;
    Index<StoryTalk> m_Talks;
    Index<StoryScene> m_Scenes;
};

}  // namespace

// Returns null on failure and puts the reason in `error`, which may be null if the caller does not
// want it. On success `error` is left untouched, so judge the outcome by the returned pointer and
// not by the text.
std::shared_ptr<StoryPart> StoryPartLoader::Parse(const std::string& text, const std::string& source,
                                                  std::string* error) {
    // The nesting bound keeps the copies and messages of a value from recursing past the stack; the
    // size bound already caps how many values a file holds.
    static const Engine::JsonBounds kBounds{kMaxFileBytes, kMaxDepth, std::numeric_limits<size_t>::max()};
    std::string why;
    json root = kBounds.Parse(text, &why);
    // A failed parse comes back as a discarded value and not as an exception, so it must be caught
    // here before the Reader sees it.
    if (root.is_discarded()) {
        if (error) *error = source + ": " + why;
        return nullptr;
    }
    try {
        return Reader(source).Read(root);
    } catch (const LoadError& e) {
        // The LoadErrors built in this code already begin with the source, so it is not added
        // again. The handler below adds it, because exceptions of the JSON library know nothing of
        // the file.
        if (error) *error = e.what();
    } catch (const std::exception& e) {
        if (error) *error = source + ": " + e.what();
    }
    return nullptr;
}

}  // namespace DrelkGame
