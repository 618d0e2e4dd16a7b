/*
 * Adjusts a title's highlight and two light spots to the current language, using tables stored
 * with the object. Reflect reads the child paths and the three tables, and Start applies them once
 * through ApplyLanguageLayout. A language without a row, an empty path or a child that is not
 * found leaves that element as it was placed.
 */
#include "settings/localization/TrailerTitle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

namespace {

// [{"language": 28, "vector": [x, y, z]}, ...]; malformed entries are skipped.
std::vector<TrailerTitle::SetData> ReadTable(const nlohmann::json& j) {
    std::vector<TrailerTitle::SetData> out;
    if (!j.is_array()) return out;
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("language") || !e["language"].is_number_integer()) continue;
        const int language = e["language"].get<int>();
        // Checked before the cast to one byte, where 256 would turn into 0 and pass for another
        // language.
        if (language < 0 || language >= Framework::LanguageCount) continue;
        TrailerTitle::SetData d;
        d.language = static_cast<uint8_t>(language);
        // A row needs exactly three numbers; a shorter or longer vector drops the whole row.
        if (e.contains("vector") && e["vector"].is_array() && e["vector"].size() == 3 &&
            e["vector"][0].is_number() && e["vector"][1].is_number() && e["vector"][2].is_number())
            d.vector = {e["vector"][0].get<float>(), e["vector"][1].get<float>(),
                        e["vector"][2].get<float>()};
        else
            continue;
        out.push_back(d);
    }
    return out;
}

// The first row of a language wins. The pointer leads into the table itself, so it holds only
// while the table is not changed.
const TrailerTitle::SetData* First(const std::vector<TrailerTitle::SetData>& table, uint8_t language) {
    for (const auto& d : table)
        if (d.language == language) return &d;
    return nullptr;
}

}  // namespace

void TrailerTitle::Reflect(Engine::FieldVisitor& v) {
    v.Field("HighLightFx", HighLightFx);
    v.Field("LeftLightSpot", LeftLightSpot);
    v.Field("RightLightSpot", RightLightSpot);
    v.Field("tables", m_Tables);
    // A table missing from the object reads as null and comes out empty. If the field is not an
    // object at all, the three tables keep what they had.
    if (v.reading() && m_Tables.is_object()) {
        HighLightScaleWithLanguage =
            ReadTable(m_Tables.value("HighLightScaleWithLanguage", nlohmann::json()));
        LeftLightSpotPosWithLanguage =
            ReadTable(m_Tables.value("LeftLightSpotPosWithLanguage", nlohmann::json()));
        RightLightSpotPosWithLanguage =
            ReadTable(m_Tables.value("RightLightSpotPosWithLanguage", nlohmann::json()));
    }
}

void TrailerTitle::Start() {
    ApplyLanguageLayout();
}

void TrailerTitle::ApplyLanguageLayout() {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization) return;
    const auto language = static_cast<uint8_t>(localization->GetLanguage());
    // The highlight takes all three numbers as its local scale.
    if (const SetData* d = First(HighLightScaleWithLanguage, language))
        if (Engine::Transform* t = HighLightFx.empty() ? nullptr : transform()->Find(HighLightFx))
            t->SetLocalScale(d->vector);
    // Both spots go through the same steps, each with its own path and table. The cast passes a
    // null child through as null, and a child without a RectTransform is skipped too. Only x and y
    // are used: a row [12, -5, 0] puts the spot at 12, -5.
    for (auto [path, table] : {std::pair{&LeftLightSpot, &LeftLightSpotPosWithLanguage},
                               std::pair{&RightLightSpot, &RightLightSpotPosWithLanguage}})
        if (const SetData* d = First(*table, language))
            if (auto* rect =
                    dynamic_cast<Engine::RectTransform*>(path->empty() ? nullptr : transform()->Find(*path)))
                rect->SetAnchoredPosition({d->vector.x, d->vector.y});
}

}  // namespace DrelkGame
