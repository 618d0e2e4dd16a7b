#pragma once
// The rich-text labels over a small data folder: an emoji atlas table, the picture templates and a
// tag table, a canvas to put labels on, and a fresh emoji table for every test.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "support/AssetTestFixture.h"
#include "ui/emoji/EmojiAtlasInfo.h"
#include "ui/richtext/EmojiText.h"
#include "ui/richtext/RichTextComponents.h"

// 😀 one cell, 🇺🇸 a four-unit key, 👍 and its two-unit prefix under a longer key, ♥ a one-unit key.
inline constexpr const char* kAtlasInfo =
    "1f600 0 0 0.25 0.25\n"
    "1f1fa-1f1f8 0.5 0.25 0.0625 0.0625\n"
    "1f44d 0.25 0 0.25 0.25\n"
    "1f44d-1f3fb 0.75 0 0.25 0.25\n"
    "2665 0 0.5 0.25 0.25\n";

inline constexpr const char* kRawImageTemplate = R"({"version": 1, "root": {"name": "RawImage",
  "transform": {"type": "RectTransform", "sizeDelta": [10, 10]},
  "components": [{"type": "RawImage", "texture": "EmojiInfo/atlas.png"}]}})";

inline constexpr const char* kEmbeddedImageTemplate = R"({"version": 1, "root": {"name": "Image",
  "transform": {"type": "RectTransform", "sizeDelta": [10, 10]}, "components": [{"type": "Image"}]}})";

inline constexpr const char* kTagTable =
    "id\ttag\tname\tx\ty\tsize\n"
    "1\t[ok]\tok\t0\t0\t0.5\n"
    "\n"
    "2\t[hi]\thi\t0.5\t0\t0.5\n";

class RichTextTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterRichTextComponents();
        Write("EmojiInfo/info.txt", kAtlasInfo);
        Write("EmojiInfo/RawImage.json", kRawImageTemplate);
        Write("EmbeddedImg/Image.json", kEmbeddedImageTemplate);
        Write("Material/Emoji/emoji.txt", kTagTable);
        BuildFramework();
        DrelkGame::EmojiAtlasInfo::Instance().ResetForTests();
        DrelkGame::EmojiText::ResetTableForTests();
        canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->rectTransform()->SetSizeDelta({400, 300});
    }
    void TearDown() override {
        DrelkGame::EmojiAtlasInfo::Instance().ResetForTests();
        DrelkGame::EmojiText::ResetTableForTests();
        DrelkGame::CoroutineHelper::DestoryInstance();
        AssetTest::TearDown();
    }

    // A label of `size` under the canvas, carrying `T` beside its text (or being it).
    template <class T>
    T* Label(Engine::Vector2 size = {300, 60}, int fontSize = 20) {
        Engine::GameObject* go = Engine::GameObject::CreateUI("Label", canvas->transform());
        go->rectTransform()->SetSizeDelta(size);
        T* added = nullptr;
        if constexpr (std::is_base_of_v<Engine::Text, T>) {
            added = go->AddComponent<T>();
        } else {
            go->AddComponent<Engine::Text>();
            added = go->AddComponent<T>();
        }
        go->GetComponent<Engine::Text>()->SetFontSize(fontSize);
        return added;
    }
    static std::u16string U(const char16_t* s) { return s; }

    Engine::GameObject* canvas = nullptr;
};
