"""The shell's words: the twenty languages, their own names and the translation table.

make_library.py writes CAPTIONS into library.json as the table `captions`; a caption symbol
shows one row of it, one frame per language.
"""

# The column order is the language numbering: continue buttons jump to frame N for language N.
LANGUAGES = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese",
             "korean", "malay", "polish", "portuguese", "russian", "spanish", "swedish",
             "turkish", "vietnamese", "Chinesesimplified", "Chinesetraditional", "dutch"]

# Each language's own name, on its button in the language panel.
ENDONYMS = ["English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά", "Italiano", "日本語",
            "한국어", "Bahasa Melayu", "Polski", "Português", "Русский", "Español", "Svenska",
            "Türkçe", "Tiếng Việt", "简体中文", "繁體中文", "Nederlands"]

# Every word the shell's screens show. One row per caption, one text per language, in the
# order of LANGUAGES.
CAPTIONS = {
    "tap_to_start": [
        "Tap to start", "انقر للبدء", "Tryk for at starte", "Touchez pour commencer",
        "Zum Starten tippen", "Πατήστε για έναρξη", "Tocca per iniziare", "タップしてスタート",
        "터치하여 시작", "Ketik untuk mula", "Dotknij, aby zacząć", "Toque para começar",
        "Нажмите, чтобы начать", "Toca para empezar", "Tryck för att starta",
        "Başlamak için dokun", "Chạm để bắt đầu", "点击开始", "點擊開始", "Tik om te beginnen"],
    "select_language": [
        "Select language", "اختر اللغة", "Vælg sprog", "Choisissez la langue", "Sprache wählen",
        "Επιλογή γλώσσας", "Scegli la lingua", "言語を選択", "언어 선택", "Pilih bahasa",
        "Wybierz język", "Escolha o idioma", "Выберите язык", "Elige el idioma", "Välj språk",
        "Dil seçin", "Chọn ngôn ngữ", "选择语言", "選擇語言", "Kies een taal"],
    "continue": [
        "Continue", "متابعة", "Fortsæt", "Continuer", "Weiter", "Συνέχεια", "Continua",
        "つづける", "계속하기", "Teruskan", "Kontynuuj", "Continuar", "Продолжить", "Continuar",
        "Fortsätt", "Devam et", "Tiếp tục", "继续", "繼續", "Doorgaan"],
    "game_paused": [
        "Game paused", "اللعبة متوقفة مؤقتًا", "Spillet er sat på pause", "Jeu en pause",
        "Spiel pausiert", "Παύση παιχνιδιού", "Gioco in pausa", "一時停止中", "일시 정지",
        "Permainan dijeda", "Gra wstrzymana", "Jogo pausado", "Игра на паузе", "Juego en pausa",
        "Spelet är pausat", "Oyun duraklatıldı", "Trò chơi tạm dừng", "游戏已暂停", "遊戲已暫停",
        "Spel gepauzeerd"],
    "please_wait": [
        "Please wait…", "يرجى الانتظار…", "Vent venligst…", "Veuillez patienter…",
        "Bitte warten…", "Παρακαλώ περιμένετε…", "Attendere prego…", "お待ちください…",
        "잠시만 기다려 주세요…", "Sila tunggu…", "Proszę czekać…", "Aguarde…", "Подождите…",
        "Espera un momento…", "Vänta…", "Lütfen bekleyin…", "Vui lòng chờ…", "请稍候…",
        "請稍候…", "Even geduld…"],
    "select_level": [
        "Select level", "اختر المرحلة", "Vælg bane", "Choisissez un niveau", "Level wählen",
        "Επιλογή επιπέδου", "Scegli il livello", "ステージを選択", "레벨 선택", "Pilih tahap",
        "Wybierz poziom", "Escolha o nível", "Выберите уровень", "Elige un nivel", "Välj nivå",
        "Bölüm seçin", "Chọn màn chơi", "选择关卡", "選擇關卡", "Kies een level"],
    "loading": [
        "Loading…", "جارٍ التحميل…", "Indlæser…", "Chargement…", "Wird geladen…", "Φόρτωση…",
        "Caricamento…", "読み込み中…", "로딩 중…", "Memuatkan…", "Wczytywanie…", "Carregando…",
        "Загрузка…", "Cargando…", "Laddar…", "Yükleniyor…", "Đang tải…", "加载中…", "載入中…",
        "Laden…"],
    "load_error": [
        "The level could not be loaded. Check your connection and try again.",
        "تعذّر تحميل المرحلة. تحقّق من اتصالك وحاول مرة أخرى.",
        "Banen kunne ikke indlæses. Tjek din forbindelse, og prøv igen.",
        "Impossible de charger le niveau. Vérifiez votre connexion et réessayez.",
        "Das Level konnte nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.",
        "Δεν ήταν δυνατή η φόρτωση του επιπέδου. Ελέγξτε τη σύνδεσή σας και δοκιμάστε ξανά.",
        "Impossibile caricare il livello. Controlla la connessione e riprova.",
        "ステージを読み込めませんでした。接続を確認して、もう一度お試しください。",
        "레벨을 불러오지 못했습니다. 연결을 확인한 후 다시 시도하세요.",
        "Tahap tidak dapat dimuatkan. Semak sambungan anda dan cuba lagi.",
        "Nie udało się wczytać poziomu. Sprawdź połączenie i spróbuj ponownie.",
        "Não foi possível carregar o nível. Verifique sua conexão e tente novamente.",
        "Не удалось загрузить уровень. Проверьте подключение и попробуйте снова.",
        "No se pudo cargar el nivel. Comprueba tu conexión e inténtalo de nuevo.",
        "Nivån kunde inte laddas. Kontrollera din anslutning och försök igen.",
        "Bölüm yüklenemedi. Bağlantınızı kontrol edip tekrar deneyin.",
        "Không thể tải màn chơi. Hãy kiểm tra kết nối và thử lại.",
        "无法加载关卡。请检查网络连接后重试。",
        "無法載入關卡。請檢查網路連線後再試一次。",
        "Het level kon niet worden geladen. Controleer je verbinding en probeer het opnieuw."],

    # The earn-coins panel, its two popups and the update notice.
    "earn_coins": [
        "Earn coins", "اربح العملات", "Tjen mønter", "Gagnez des pièces", "Münzen verdienen",
        "Κερδίστε νομίσματα", "Guadagna monete", "コインを獲得", "코인 받기", "Dapatkan syiling",
        "Zdobądź monety", "Ganhe moedas", "Заработать монеты", "Consigue monedas", "Tjäna mynt",
        "Altın kazan", "Kiếm xu", "赚取金币", "賺取金幣", "Munten verdienen"],
    "gift_not_ready": [
        "Your next gift is not ready yet. Come back later!",
        "هديتك التالية ليست جاهزة بعد. عُد لاحقًا!",
        "Din næste gave er ikke klar endnu. Kom tilbage senere!",
        "Votre prochain cadeau n'est pas encore prêt. Revenez plus tard !",
        "Dein nächstes Geschenk ist noch nicht bereit. Schau später wieder vorbei!",
        "Το επόμενο δώρο σας δεν είναι ακόμη έτοιμο. Επιστρέψτε αργότερα!",
        "Il tuo prossimo regalo non è ancora pronto. Torna più tardi!",
        "次のプレゼントはまだ準備中です。また後で来てね！",
        "다음 선물은 아직 준비되지 않았어요. 나중에 다시 오세요!",
        "Hadiah seterusnya belum sedia. Sila kembali kemudian!",
        "Twój następny prezent nie jest jeszcze gotowy. Wróć później!",
        "Seu próximo presente ainda não está pronto. Volte mais tarde!",
        "Следующий подарок ещё не готов. Загляните позже!",
        "Tu próximo regalo aún no está listo. ¡Vuelve más tarde!",
        "Din nästa gåva är inte klar än. Kom tillbaka senare!",
        "Sonraki hediyen henüz hazır değil. Daha sonra tekrar gel!",
        "Món quà tiếp theo chưa sẵn sàng. Hãy quay lại sau nhé!",
        "下一份礼物还没准备好，请稍后再来！",
        "下一份禮物還沒準備好，請稍後再來！",
        "Je volgende cadeau is nog niet klaar. Kom later terug!"],
    "no_connection": [
        "No connection", "لا يوجد اتصال", "Ingen forbindelse", "Pas de connexion",
        "Keine Verbindung", "Δεν υπάρχει σύνδεση", "Nessuna connessione", "接続できません",
        "연결 없음", "Tiada sambungan", "Brak połączenia", "Sem conexão", "Нет соединения",
        "Sin conexión", "Ingen anslutning", "Bağlantı yok", "Không có kết nối", "无网络连接",
        "無網路連線", "Geen verbinding"],
    "server_unreachable": [
        "The server could not be reached. Check your connection and try again.",
        "تعذّر الوصول إلى الخادم. تحقّق من اتصالك وحاول مرة أخرى.",
        "Serveren kunne ikke nås. Tjek din forbindelse, og prøv igen.",
        "Impossible de joindre le serveur. Vérifiez votre connexion et réessayez.",
        "Der Server ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.",
        "Δεν ήταν δυνατή η σύνδεση με τον διακομιστή. Ελέγξτε τη σύνδεσή σας και δοκιμάστε ξανά.",
        "Impossibile raggiungere il server. Controlla la connessione e riprova.",
        "サーバーに接続できませんでした。接続を確認して、もう一度お試しください。",
        "서버에 연결할 수 없습니다. 연결을 확인한 후 다시 시도하세요.",
        "Pelayan tidak dapat dihubungi. Semak sambungan anda dan cuba lagi.",
        "Nie można połączyć się z serwerem. Sprawdź połączenie i spróbuj ponownie.",
        "Não foi possível acessar o servidor. Verifique sua conexão e tente novamente.",
        "Не удалось связаться с сервером. Проверьте подключение и попробуйте снова.",
        "No se pudo conectar con el servidor. Comprueba tu conexión e inténtalo de nuevo.",
        "Servern kunde inte nås. Kontrollera din anslutning och försök igen.",
        "Sunucuya ulaşılamadı. Bağlantınızı kontrol edip tekrar deneyin.",
        "Không thể kết nối với máy chủ. Hãy kiểm tra kết nối và thử lại.",
        "无法连接服务器。请检查网络连接后重试。",
        "無法連線到伺服器。請檢查網路連線後再試一次。",
        "De server is niet bereikbaar. Controleer je verbinding en probeer het opnieuw."],
    "reconnect": [
        "Reconnect", "إعادة الاتصال", "Forbind igen", "Se reconnecter", "Neu verbinden",
        "Επανασύνδεση", "Riconnetti", "再接続", "다시 연결", "Sambung semula",
        "Połącz ponownie", "Reconectar", "Повторить", "Reconectar", "Anslut igen",
        "Yeniden bağlan", "Kết nối lại", "重新连接", "重新連線", "Opnieuw verbinden"],
    "update_available": [
        "A new version is available!", "يتوفر إصدار جديد!", "En ny version er tilgængelig!",
        "Une nouvelle version est disponible !", "Eine neue Version ist verfügbar!",
        "Μια νέα έκδοση είναι διαθέσιμη!", "È disponibile una nuova versione!",
        "新しいバージョンがあります！", "새 버전이 나왔습니다!", "Versi baharu kini tersedia!",
        "Dostępna jest nowa wersja!", "Uma nova versão está disponível!",
        "Доступна новая версия!", "¡Hay una nueva versión disponible!",
        "En ny version finns tillgänglig!", "Yeni bir sürüm mevcut!", "Đã có phiên bản mới!",
        "有新版本可用！", "有新版本可用！", "Er is een nieuwe versie beschikbaar!"],
    "update_from_store": [
        "Get the update from the store.", "احصل على التحديث من المتجر.",
        "Hent opdateringen i butikken.", "Téléchargez la mise à jour depuis la boutique.",
        "Hol dir das Update im Store.", "Κατεβάστε την ενημέρωση από το κατάστημα.",
        "Scarica l'aggiornamento dallo store.", "ストアからアップデートしてください。",
        "스토어에서 업데이트하세요.", "Dapatkan kemas kini di gedung aplikasi.",
        "Pobierz aktualizację ze sklepu.", "Baixe a atualização na loja.",
        "Загрузите обновление из магазина.", "Descarga la actualización en la tienda.",
        "Hämta uppdateringen i butiken.", "Güncellemeyi mağazadan indir.",
        "Hãy tải bản cập nhật từ cửa hàng.", "请前往商店下载更新。", "請前往商店下載更新。",
        "Download de update in de store."],
}
