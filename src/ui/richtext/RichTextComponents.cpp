/*
 * Enters the rich-text components in the engine's component registry, each under a string key.
 */
#include "ui/richtext/RichTextComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/richtext/DrelkGameHyperlinkText.h"
#include "ui/richtext/EmojiText.h"
#include "ui/richtext/HyperlinkText.h"
#include "ui/richtext/LinkText.h"
#include "ui/richtext/ShowOffEmoji.h"
#include "ui/richtext/TextEmbeddedImg.h"

namespace DrelkGame {

void RegisterRichTextComponents() {
    Engine::ComponentRegistry::Register<ShowOffEmoji>("ShowOffEmoji");
    Engine::ComponentRegistry::Register<TextEmbeddedImg>("TextEmbeddedImg");
    Engine::ComponentRegistry::Register<TextEmbeddedImgSample>("TextEmbeddedImgSample");
    Engine::ComponentRegistry::Register<EmojiText>("EmojiText");
    // Two different classes share the short name HyperlinkText. The one in RichText takes the
    // plain key and the other the key with the namespace prefix; swapping the keys would give
    // templates the wrong class.
    Engine::ComponentRegistry::Register<RichText::HyperlinkText>("HyperlinkText");
    Engine::ComponentRegistry::Register<HyperlinkText>("DrelkGame.HyperlinkText");
    Engine::ComponentRegistry::Register<LinkText>("LinkText");
}

}  // namespace DrelkGame
