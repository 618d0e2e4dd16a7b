#include "boot/launch/SplashLaunchTexts.h"

#include <array>

namespace DrelkGame {

namespace {

using Framework::Language;

// One language's texts, in key order: the five policy pieces, loading, play, feedback. The leading
// and trailing blanks belong to the pieces, which stand side by side.
struct LanguageTexts {
    Language language;
    std::array<const char*, 8> texts;
};

constexpr std::array<const char*, 8> kKeys = {"policyText_1", "policyText_2", "policyText_3", "policyText_4",
                                              "policyText_5", "loadingText",  "playText",     "feedback"};

const LanguageTexts kTexts[] = {
    {Language::English,
     {" If you agree with", " Privacy Policy ", " and", " EULA ", "Click TAP TO START ", "Loading...",
      "TAP TO START", "Feedback"}},
    {Language::German,
     {" Wenn du einverstanden bist mit", " Datenschutzerklärung ", " und", " EULA ",
      "tippe auf ZUM STARTEN TIPPEN ", "Wird geladen...", "ZUM STARTEN TIPPEN", "Feedback"}},
    {Language::Spanish,
     {" Si aceptas la", " Política de privacidad ", " y el", " EULA ", "pulsa TOCA PARA EMPEZAR ",
      "Cargando...", "TOCA PARA EMPEZAR", "Comentarios"}},
    {Language::French,
     {" Si vous acceptez la", " Politique de confidentialité ", " et le", " EULA ",
      "appuyez sur TOUCHER POUR COMMENCER ", "Chargement...", "TOUCHER POUR COMMENCER", "Commentaires"}},
    {Language::Indonesian,
     {" Jika kamu menyetujui", " Kebijakan Privasi ", " dan", " EULA ", "klik KETUK UNTUK MULAI ",
      "Memuat...", "KETUK UNTUK MULAI", "Masukan"}},
    {Language::Japanese,
     {" ", " プライバシーポリシー ", "と", " EULA ", "に同意の上、「タップしてスタート」を押してください ",
      "読み込み中...", "タップしてスタート", "フィードバック"}},
    {Language::Korean,
     {" ", " 개인정보 처리방침 ", "및", " EULA ", "에 동의하시면 '탭하여 시작'을 누르세요 ", "로딩 중...",
      "탭하여 시작", "피드백"}},
    {Language::PortuguesePortugal,
     {" Se concordas com a", " Política de Privacidade ", " e o", " EULA ", "toca em TOCA PARA COMEÇAR ",
      "A carregar...", "TOCA PARA COMEÇAR", "Feedback"}},
    {Language::Russian,
     {" Если вы согласны с", " Политикой конфиденциальности ", " и", " EULA ",
      "нажмите «НАЖМИТЕ ДЛЯ СТАРТА» ", "Загрузка...", "НАЖМИТЕ ДЛЯ СТАРТА", "Обратная связь"}},
    {Language::Thai,
     {" หากคุณยอมรับ", " นโยบายความเป็นส่วนตัว ", " และ", " EULA ", "แตะ «แตะเพื่อเริ่ม» ", "กำลังโหลด...", "แตะเพื่อเริ่ม",
      "ความคิดเห็น"}},
    {Language::Turkish,
     {" Kabul ediyorsan:", " Gizlilik Politikası ", " ve", " EULA ", "BAŞLAMAK İÇİN DOKUN'a tıkla ",
      "Yükleniyor...", "BAŞLAMAK İÇİN DOKUN", "Geri Bildirim"}},
    {Language::Vietnamese,
     {" Nếu bạn đồng ý với", " Chính sách quyền riêng tư ", " và", " EULA ", "hãy nhấn CHẠM ĐỂ BẮT ĐẦU ",
      "Đang tải...", "CHẠM ĐỂ BẮT ĐẦU", "Phản hồi"}},
    {Language::Italian,
     {" Se accetti l'", " Informativa sulla privacy ", " e l'", " EULA ", "premi TOCCA PER INIZIARE ",
      "Caricamento...", "TOCCA PER INIZIARE", "Feedback"}},
    {Language::ChineseTraditional,
     {" 如果您同意", " 隱私政策 ", " 和", " 使用者授權協議 ", "請點擊「點擊開始」 ", "載入中...", "點擊開始",
      "意見回饋"}},
    {Language::ChineseSimplified,
     {" 如果您同意", " 隐私政策 ", " 和", " 用户许可协议 ", "请点击“点击开始” ", "加载中...", "点击开始",
      "意见反馈"}},
};

}  // namespace

LocationStrsMap SplashLaunchTexts::Build() {
    LocationStrsMap map;
    for (const LanguageTexts& entry : kTexts)
        for (size_t k = 0; k < kKeys.size(); ++k) map[kKeys[k]][entry.language] = entry.texts[k];
    return map;
}

}  // namespace DrelkGame
