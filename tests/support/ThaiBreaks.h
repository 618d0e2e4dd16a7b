#pragma once
// What a wrapped line of text may start at, asked of libthai directly: the text's start, after a
// line feed, after a space, and where libthai starts a word inside a run of Thai letters. With it,
// the narrowest width at which every piece between two such places fits whole.
#include <thai/thwbrk.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf16.h"

namespace TestSupport {

inline bool ThaiLetter(char16_t c) {
    return c >= 0x0E01 && c <= 0x0E7F;
}

// UTF-16 unit indices (the layout's character indices) where a line may start.
inline std::set<int> AllowedLineStarts(const std::u16string& text) {
    std::set<int> out{0};
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] == u'\n' || text[i - 1] == u' ') out.insert(int(i));
    ThBrk* brk = th_brk_new(nullptr);
    for (size_t i = 0; i < text.size();) {
        if (!ThaiLetter(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        std::vector<thwchar_t> run;
        while (end < text.size() && ThaiLetter(text[end])) run.push_back(thwchar_t(text[end++]));
        run.push_back(0);
        std::vector<int> pos(run.size());
        int found = brk ? th_brk_wc_find_breaks(brk, run.data(), pos.data(), pos.size()) : 0;
        for (int k = 0; k < found; ++k) out.insert(int(i) + pos[size_t(k)]);
        i = end;
    }
    if (brk) th_brk_delete(brk);
    out.erase(int(text.size()));
    return out;
}

// The widest piece between two allowed line starts (its trailing spaces and line feed aside).
inline float WidestPiece(const std::u16string& text, const Engine::TextGenerationSettings& s) {
    std::set<int> starts = AllowedLineStarts(text);
    starts.insert(int(text.size()));
    Engine::TextGenerator gen;
    float widest = 0;
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it) {
        std::u16string piece = text.substr(size_t(*it), size_t(*std::next(it) - *it));
        while (!piece.empty() && (piece.back() == u' ' || piece.back() == u'\n')) piece.pop_back();
        widest = std::max(widest, gen.GetPreferredWidth(Engine::Utf16ToUtf8(piece), s));
    }
    return widest;
}

}  // namespace TestSupport
