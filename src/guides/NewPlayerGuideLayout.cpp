/*
 * Answers questions about one guide step from its line and status: how the overlay looks, what to
 * report when the step closes, and where its hole falls. The layouts come from a table built on
 * first use and not changed afterwards; nothing else is kept between calls. The overlay fetches
 * the layout first and passes its scale on to the hole's arithmetic, while the close report is
 * looked up separately once a step completes.
 */
#include "guides/NewPlayerGuideLayout.h"

#include <array>

namespace DrelkGame {
namespace {

struct Row {
    int32_t dimen, status;
    GuideStepLayout layout;
};

constexpr GuideHead V = GuideHead::Veza, W = GuideHead::Wiley, B = GuideHead::Bryan;

// tip key, head, scale, circle, angle, dx, dx per w, dy, dy per h, tip dy, dark
const std::array<Row, 26>& Rows() {
    // The array size must equal the number of rows: a larger one would add blank rows keyed 0, 0.
    // The two offset parts add up, so dy 120 with -1 per height moves the arrow by 120 - 200 = -80
    // for a holder 200 high.
    static const std::array<Row, 26> rows{{
        {1, 0, {"10000", V, 2.0f, false, 180, 0, 0, 80, 0, 170, true}},
        {1, 1, {"10001", V, 2.3f, false, 0, 0, 0, 0, -1, -135, true}},
        {1, 2, {"10002", V, 2.0f, false, 180, 0, 0, 80, 0, 170, true}},
        {1, 3, {"", V, 2.3f, false, 0, 0, 0, 0, -1, 0, true}},
        {1, 4, {"10003", V, 2.0f, false, 180, 0, 0, 80, 0, 170, true}},
        {1, 5, {"10004", V, 2.3f, false, 0, 0, 0, 0, -1, -135, true}},
        {1, 7, {"10005", W, 2.0f, false, 180, 0, 0, 80, 0, 170, true}},
        {1, 8, {"10006", W, 2.3f, false, 0, 0, 0, 0, -1, -135, true}},
        {100, 100, {"10007", V, 2.3f, false, 0, 0, 0, 0, -1, -135, true}},
        {1000, 0, {"30610", V, 2.2f, false, 0, 0, 0, 0, -1, -135, true}},
        {1000, 1000, {"30611", V, 2.2f, false, 180, 0, 0, 0, 1, 135, false}},
        {1000, 2000, {"30612", V, 2.2f, false, 180, 0, 0, 0, 1, 135, false}},
        {10000, 0, {"", V, 2.3f, false, 0, 0, 0, 0, -1, 0, true}},
        // The season steps have keys of their own: the new-player gift had 30263-30265 first.
        {10000, 10000, {"30981", V, 2.2f, false, 90, 130, 0, 0, 0, 150, true}},
        {10000, 20000, {"30982", V, 2.2f, false, 0, 0, 0, -100, 0, -180, true}},
        {10000, 30000, {"30983", V, 2.2f, false, -90, -130, 0, 0, 0, 150, true}},
        {100000, 0, {"30298", V, 2.3f, false, 90, 0, 1, 0, 0, 155, true}},
        {1000000, 0, {"20145", V, 2.2f, false, 90, 130, 0, 0, 0, 150, true}},
        {1000000, 1000000, {"", V, 2.0f, false, 0, -17, 0, -70, 0, 0, true}},
        {1000000, 2000000, {"20146", V, 2.3f, false, 90, 0, 1, 0, 0, 155, true}},
        {10000000, 0, {"20163", B, 2.0f, false, 180, 0, 0, 120, -1, -250, true}},
        {10000000, 10000000, {"20164", B, 2.3f, false, 180, 0, 0, 120, -1, 150, false}},
        {10000000, 20000000, {"20165", V, 2.3f, false, 180, 0, 0, 300, -1, -310, false}},
        {10000000, 30000000, {"20167", B, 2.3f, false, 180, -40, 0, 120, -1, 150, false}},
        {10000000, 40000000, {"20168", B, 2.0f, false, 180, 0, 0, 300, -1, -410, false}},
        {100000000, 100000000, {"30592", V, 2.2f, false, 270, -130, 0, 0, 0, 150, true}},
    }};
    return rows;
}

}  // namespace

GuideStepLayout NewPlayerGuideLayout::For(int32_t currentDimen, int32_t status) {
    for (const Row& row : Rows())
        if (row.dimen == currentDimen && row.status == status) return row.layout;
    return {};
}

std::optional<GuideTrackReport> NewPlayerGuideLayout::CloseReport(int32_t currentDimen, int32_t status) {
    using K = GuideTrackReport::Kind;
    if (currentDimen == 1) {
        static const char* const steps[] = {"guidance_todo_entrance_1", "guidance_todo_list",
                                            "guidance_match_entrance",  "guidance_match_play",
                                            "guidance_todo_entrance_2", "guidance_todo_list"};
        // The range test keeps the index inside the six names. Status 3 gives guidance_match_play
        // with order 4, while 7 and 8 have a layout but no report.
        if (status >= 0 && status <= 5) return GuideTrackReport{K::GuideStep, steps[status], status + 1};
        return std::nullopt;
    }
    if (currentDimen == 100 && status == 100)
        return GuideTrackReport{K::GuideStep, "guidance_outside_booster", 7};
    if (currentDimen == 1000 && status == 0) return GuideTrackReport{K::GuideStep, "guidance_match_play", 4};
    if (currentDimen == 10000 && status == 0) return GuideTrackReport{K::SeasonPassStart, "", 1};
    // The orders carry on from the start report's 1: status 10000 gives 2, 20000 gives 3 and 30000
    // gives 4.
    if (currentDimen == 10000 && (status == 10000 || status == 20000 || status == 30000))
        return GuideTrackReport{K::SeasonPass, "", status / 10000 + 1};
    return std::nullopt;
}

Engine::Rect NewPlayerGuideLayout::Hole(Engine::Rect bounds, Engine::Vector2 size, float scale,
                                        bool shiftRight) {
    const Engine::Vector2 centre = bounds.center();
    // Half sizes, so a scale of 2 makes the hole exactly as large as the object. An object 200
    // wide centred at x 100, in an overlay 1000 wide, gives ex 100, a left edge of (100 - 100) /
    // 1000 + 0.5 = 0.5 and a width of 0.2.
    const float ex = bounds.width * 0.5f, ey = bounds.height * 0.5f;
    float x = (centre.x - scale * ex * 0.5f) / size.x + 0.5f;
    const float y = (centre.y - scale * ey * 0.5f) / size.y + 0.5f;
    // The width is computed apart from x, so this moves the whole hole and does not widen it.
    if (shiftRight) x += 0.02f;
    return {x, y, scale * ex / size.x, scale * ey / size.y};
}

}  // namespace DrelkGame
