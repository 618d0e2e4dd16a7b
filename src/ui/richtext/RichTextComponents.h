#pragma once
// Registers the rich-text label components by the type names templates use.
namespace DrelkGame {

void RegisterRichTextComponents();

}  // namespace DrelkGame
