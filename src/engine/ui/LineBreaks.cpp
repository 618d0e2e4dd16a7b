#include "engine/ui/LineBreaks.h"

#include <harfbuzz/hb.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <mutex>

#include "engine/log/Log.h"

namespace Engine::LineBreaks {

namespace {

// One breaker for the process: it holds the dictionary, and a breaker serves one caller at a time.
struct ThaiBreaker {
    std::mutex lock;
    ThBrk* brk = nullptr;
    bool tried = false;
    ~ThaiBreaker() {
        if (brk) th_brk_delete(brk);
    }
    ThBrk* Get() {
        if (!tried) {
            tried = true;
            brk = th_brk_new(nullptr);
            if (!brk)
                Log::Warning("libthai: no word break dictionary; Thai lines break between clusters only");
        }
        return brk;
    }
};

ThaiBreaker& Breaker() {
    static ThaiBreaker breaker;
    return breaker;
}

}  // namespace

bool IsThai(uint32_t cp) {
    return cp >= 0x0E01 && cp <= 0x0E7F;
}

bool IsRegionalIndicator(uint32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

std::vector<int> ThaiWordStarts(std::u32string_view run) {
    std::vector<int> out;
    if (run.size() < 2) return out;
    std::vector<thwchar_t> wide(run.begin(), run.end());
    wide.push_back(0);
    std::vector<int> pos(run.size());
    int found = 0;
    {
        ThaiBreaker& b = Breaker();
        std::lock_guard<std::mutex> hold(b.lock);
        ThBrk* brk = b.Get();
        if (!brk) return out;
        found = th_brk_wc_find_breaks(brk, wide.data(), pos.data(), pos.size());
    }
    for (int k = 0; k < found; ++k)
        if (pos[size_t(k)] > 0 && pos[size_t(k)] < int(run.size()) &&
            (out.empty() || pos[size_t(k)] > out.back()))
            out.push_back(pos[size_t(k)]);
    return out;
}

bool ContinuesCluster(uint32_t previous, uint32_t cp, int regionalBefore) {
    // Joiners, and whatever a zero width joiner joins on (emoji sequences).
    if (cp == 0x200C || cp == 0x200D || previous == 0x200D) return true;
    // Skin tone modifiers, variation selectors, the tag characters of subdivision flags.
    if ((cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xFE00 && cp <= 0xFE0F) ||
        (cp >= 0xE0020 && cp <= 0xE007F) || (cp >= 0xE0100 && cp <= 0xE01EF))
        return true;
    // Flags: regional indicators pair up from the first of a row.
    if (IsRegionalIndicator(cp)) return IsRegionalIndicator(previous) && regionalBefore % 2 == 1;
    // Thai and Lao sara am: a letter, but it spaces as a mark on the consonant before it.
    if (cp == 0x0E33 || cp == 0x0EB3) return true;
    if (cp < 0x300) return false;
    hb_unicode_general_category_t c = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return c == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           c == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

}  // namespace Engine::LineBreaks
