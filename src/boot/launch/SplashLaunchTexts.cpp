/*
 * Turns a compact table, one row per language, into the map that callers search by key and then by
 * language. The position in a row is the only link between a text and its key, so the key list and
 * all the rows must keep the same order. The launch page searches the map in ApplyText, and
 * DownloadBundleUI takes its loading word from it while the dictionary has no progress line.
 */
#include "boot/launch/SplashLaunchTexts.h"

#include <array>

namespace DrelkGame {

namespace {

using Framework::Language;

// One language's texts, in key order: the five policy pieces, loading, play, feedback, the two
// sign-in buttons and the statement line. The leading
// and trailing blanks belong to the pieces, which stand side by side.
struct LanguageTexts {
    // Becomes the inner key of the built map; if two rows named the same language, the later one
    // would overwrite the earlier.
    Language language;
    // texts[k] belongs to kKeys[k]; texts[5], for example, is the "loadingText" of this language.
    // A row with too few texts still compiles but leaves null pointers at its end, which Build
    // must not assign to a string, so each row needs all eleven.
    std::array<const char*, 11> texts;
};

// A new key needs a larger size here and in LanguageTexts, and a text at the same position in
// every row. A key moved on its own would silently give its neighbours' texts to the wrong
// controls.
constexpr std::array<const char*, 11> kKeys = {
    "policyText_1", "policyText_2", "policyText_3", "policyText_4",  "policyText_5", "loadingText",
    "playText",     "feedback",     "socialSignIn", "accountSignIn", "statement"};

// The pieces are split to suit each language's word order: Japanese and Korean start with a lone
// blank and put the condition into the fifth piece, after both links. The fifth piece also quotes
// the row's own play text, as "Click TAP TO START " does for "TAP TO START", so change the two
// together. Keep the English row: DownloadBundleUI falls back to it without checking that it
// exists.
const LanguageTexts kTexts[] = {
    {Language::English,
     {" If you agree with", " Privacy Policy ", " and", " EULA ", "Click TAP TO START ", "Loading...",
      "TAP TO START", "Feedback", "Social Sign-In", "Account Sign-In",
      "This game is for entertainment only. Progress is saved on this device."}},
    {Language::German,
     {" Wenn du einverstanden bist mit", " Datenschutzerklärung ", " und", " EULA ",
      "tippe auf ZUM STARTEN TIPPEN ", "Wird geladen...", "ZUM STARTEN TIPPEN", "Feedback", "Social-Login",
      "Konto-Login",
      "Dieses Spiel dient nur der Unterhaltung. Der Fortschritt wird auf diesem Gerät gespeichert."}},
    {Language::Spanish,
     {" Si aceptas la", " Política de privacidad ", " y el", " EULA ", "pulsa TOCA PARA EMPEZAR ",
      "Cargando...", "TOCA PARA EMPEZAR", "Comentarios", "Iniciar sesión social", "Iniciar sesión con cuenta",
      "Este juego es solo para entretenimiento. El progreso se guarda en este dispositivo."}},
    {Language::French,
     {" Si vous acceptez la", " Politique de confidentialité ", " et le", " EULA ",
      "appuyez sur TOUCHER POUR COMMENCER ", "Chargement...", "TOUCHER POUR COMMENCER", "Commentaires",
      "Connexion sociale", "Connexion au compte",
      "Ce jeu est uniquement destiné au divertissement. La progression est enregistrée sur cet appareil."}},
    {Language::Indonesian,
     {" Jika kamu menyetujui", " Kebijakan Privasi ", " dan", " EULA ", "klik KETUK UNTUK MULAI ",
      "Memuat...", "KETUK UNTUK MULAI", "Masukan", "Masuk Sosial", "Masuk Akun",
      "Game ini hanya untuk hiburan. Progres disimpan di perangkat ini."}},
    {Language::Japanese,
     {" ", " プライバシーポリシー ", "と", " EULA ", "に同意の上、「タップしてスタート」を押してください ",
      "読み込み中...", "タップしてスタート", "フィードバック", "SNSでログイン", "アカウントでログイン",
      "このゲームは娯楽専用です。進行状況はこの端末に保存されます。"}},
    {Language::Korean,
     {" ", " 개인정보 처리방침 ", "및", " EULA ", "에 동의하시면 '탭하여 시작'을 누르세요 ", "로딩 중...",
      "탭하여 시작", "피드백", "소셜 로그인", "계정 로그인",
      "이 게임은 오락 목적으로만 제공됩니다. 진행 상황은 이 기기에 저장됩니다."}},
    {Language::PortuguesePortugal,
     {" Se concordas com a", " Política de Privacidade ", " e o", " EULA ", "toca em TOCA PARA COMEÇAR ",
      "A carregar...", "TOCA PARA COMEÇAR", "Feedback", "Iniciar sessão social", "Iniciar sessão na conta",
      "Este jogo destina-se apenas a entretenimento. O progresso é guardado neste dispositivo."}},
    {Language::Russian,
     {" Если вы согласны с", " Политикой конфиденциальности ", " и", " EULA ",
      "нажмите «НАЖМИТЕ ДЛЯ СТАРТА» ", "Загрузка...", "НАЖМИТЕ ДЛЯ СТАРТА", "Обратная связь",
      "Вход через соцсеть", "Вход в аккаунт",
      "Эта игра предназначена только для развлечения. Прогресс сохраняется на этом устройстве."}},
    {Language::Thai,
     {" หากคุณยอมรับ", " นโยบายความเป็นส่วนตัว ", " และ", " EULA ", "แตะ «แตะเพื่อเริ่ม» ", "กำลังโหลด...", "แตะเพื่อเริ่ม",
      "ความคิดเห็น", "เข้าสู่ระบบด้วยโซเชียล", "เข้าสู่ระบบด้วยบัญชี",
      "เกมนี้มีไว้เพื่อความบันเทิงเท่านั้น ความคืบหน้าจะถูกบันทึกไว้ในอุปกรณ์นี้"}},
    {Language::Turkish,
     {" Kabul ediyorsan:", " Gizlilik Politikası ", " ve", " EULA ", "BAŞLAMAK İÇİN DOKUN'a tıkla ",
      "Yükleniyor...", "BAŞLAMAK İÇİN DOKUN", "Geri Bildirim", "Sosyal Giriş", "Hesapla Giriş",
      "Bu oyun yalnızca eğlence amaçlıdır. İlerleme bu cihaza kaydedilir."}},
    {Language::Vietnamese,
     {" Nếu bạn đồng ý với", " Chính sách quyền riêng tư ", " và", " EULA ", "hãy nhấn CHẠM ĐỂ BẮT ĐẦU ",
      "Đang tải...", "CHẠM ĐỂ BẮT ĐẦU", "Phản hồi", "Đăng nhập mạng xã hội", "Đăng nhập tài khoản",
      "Trò chơi này chỉ nhằm mục đích giải trí. Tiến trình được lưu trên thiết bị này."}},
    {Language::Italian,
     {" Se accetti l'", " Informativa sulla privacy ", " e l'", " EULA ", "premi TOCCA PER INIZIARE ",
      "Caricamento...", "TOCCA PER INIZIARE", "Feedback", "Accesso social", "Accesso all'account",
      "Questo gioco è solo a scopo di intrattenimento. I progressi vengono salvati su questo dispositivo."}},
    {Language::ChineseTraditional,
     {" 如果您同意", " 隱私政策 ", " 和", " 使用者授權協議 ", "請點擊「點擊開始」 ", "載入中...", "點擊開始",
      "意見回饋", "社群帳號登入", "帳號登入", "本遊戲僅供娛樂。進度會儲存在此裝置上。"}},
    {Language::ChineseSimplified,
     {" 如果您同意", " 隐私政策 ", " 和", " 用户许可协议 ", "请点击“点击开始” ", "加载中...", "点击开始",
      "意见反馈", "社交账号登录", "账号登录", "本游戏仅供娱乐。进度保存在此设备上。"}},
};

}  // namespace

// Each call builds a new map of 165 strings, eleven keys in fifteen languages, so callers keep the
// result instead of asking again for each text.
LocationStrsMap SplashLaunchTexts::Build() {
    LocationStrsMap map;
    // For the German row and k = 6 this stores map["playText"][German] = "ZUM STARTEN TIPPEN". The
    // operator[] creates a key's inner map when the first row reaches it, and later rows add to
    // it.
    for (const LanguageTexts& entry : kTexts)
        for (size_t k = 0; k < kKeys.size(); ++k) map[kKeys[k]][entry.language] = entry.texts[k];
    return map;
}

}  // namespace DrelkGame
