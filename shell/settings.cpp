/*
 * Turns the settings' JSON text into a checked Settings value, or into one error line that names
 * the first bad key. loadSettingsFile reads the file within a size limit and hands the text to
 * parseSettings, which takes one Reader through the keys in a fixed order, partly in readPages and
 * readIdentifiers. Once the Reader has recorded a fault, its later reads give empty texts and
 * leave the error as it is. The code can therefore read straight on and ask for failure once at
 * the end, and a half-filled Settings is not handed out.
 */
#include "shell/settings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "engine/core/json.h"
#include "engine/core/value.h"
#include "engine/services/browser.h"
#include "engine/storage/file_system.h"

namespace shell {

using namespace engine;

namespace {

// 1048576 bytes, used both for reading the file and as the parser's own limit.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// The length must match exactly: eleven digits fail when count is 12. The cast to unsigned char is
// needed here and below, because the character tests are undefined for negative values.
bool allDigits(std::string_view s, std::size_t count) {
    return s.size() == count && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

// 32 hexadecimal digits and 4 hyphens make 36. The groups of 8, 4, 4, 4 and 12 put the hyphens at
// indexes 8, 13, 18 and 23.
bool isUuid(std::string_view s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        // Fails both ways: a hyphen in a digit's place and a digit in a hyphen's place.
        if (hyphenPlace != (s[i] == '-')) return false;
        if (!hyphenPlace && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

constexpr std::string_view kAdvertPrefix = "ca-app-pub-";

// "ca-app-pub-" + 16-digit publisher + "/" + 10-digit unit.
bool isAdvertUnit(std::string_view s) {
    // 27 is 16 digits, the slash and 10 digits; with the 11-character prefix a unit has 38
    // characters. The length is tested first, so the fixed positions after it are in range.
    return s.size() == kAdvertPrefix.size() + 27 &&
           s.substr(0, kAdvertPrefix.size()) == kAdvertPrefix &&
           allDigits(s.substr(kAdvertPrefix.size(), 16), 16) &&
           s[kAdvertPrefix.size() + 16] == '/' &&
           allDigits(s.substr(kAdvertPrefix.size() + 17), 10);
}

// Call it only with a unit that passed isAdvertUnit: substr throws if the text is shorter than the
// prefix. The result is a view into the unit and must not outlive it.
std::string_view publisherOf(std::string_view unit) {
    return unit.substr(kAdvertPrefix.size(), 16);
}

// A place that paths and queries are added to: no query or fragment of its own, which would
// swallow what is added (user information is refused with the host's own characters).
bool isHost(std::string_view s) {
    return isOpenableWebAddress(s) && s.back() == '/' &&
           s.find_first_of("?#") == std::string_view::npos;
}

bool isPackageEnding(std::string_view s) {
    // A dot and 1 to 15 letters or digits: ".qpk" passes, "." is too short, and ".tar.gz" fails on
    // its second dot.
    return s.size() >= 2 && s.size() <= 16 && s[0] == '.' &&
           std::all_of(s.begin() + 1, s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A reverse-domain application name: at least two dot-separated words of letters, digits, '_'.
bool isStoreId(std::string_view s) {
    if (s.empty() || s.size() > 200 || s.find('.') == std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes s.size() so that a trailing dot is caught. For "a." the first round takes
    // "a" and sets start to 2, which equals the size; the second round finds an empty word and
    // refuses it. Without a trailing dot, start ends at size + 1 and the loop stops.
    while (start <= s.size()) {
        const std::size_t end = std::min(s.find('.', start), s.size());
        const std::string_view word = s.substr(start, end - start);
        // The first character must be a letter, so "com.2048" is refused. The test for an empty
        // word has to come before word[0].
        if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) return false;
        for (const char c : word)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        start = end + 1;
    }
    return true;
}

// A relative path of plain names under the cloud host, ending in .png.
bool isPicturePath(std::string_view s) {
    // Five characters is a one-letter name with ".png". The length test must precede substr, since
    // s.size() - 4 would wrap around for a shorter text.
    if (s.empty() || s.front() == '/' || s.size() < 5 || s.substr(s.size() - 4) != ".png")
        return false;
    // Dots and slashes are allowed one at a time by the check below, so the pairs need a check of
    // their own. It is strict: "a..b.png" is refused as well.
    if (s.find("..") != std::string_view::npos || s.find("//") != std::string_view::npos)
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' ||
               c == '_';
    });
}

// Reads keys one by one and keeps the first fault, named by its key.
class Reader {
public:
    // Keeps a view, not a copy: the source name must live as long as the Reader.
    explicit Reader(std::string_view source) : source_(source) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // The first fault wins and later ones are dropped, so the error stays a single line, such as
    // "settings test.json: timeHost is missing (...)".
    void fail(const std::string& key, const std::string& what) {
        if (!failed()) error_ = "settings " + std::string(source_) + ": " + key + " " + what;
    }

    std::string text(const Value& from, const std::string& key, const std::string& label,
                     bool (*valid)(std::string_view), const char* form) {
        // The key is a dotted path for the error message, while the lookup needs its last part:
        // "followUsPages.twitter" looks up "twitter". Without a dot, rfind gives npos, and npos +
        // 1 wraps to 0, which keeps the whole key.
        const Value& v = from.get(key.substr(key.rfind('.') + 1));
        return check(v, key, label, valid, form);
    }

    std::string check(const Value& v, const std::string& key, const std::string& label,
                      bool (*valid)(std::string_view), const char* form) {
        // After a fault nothing more is examined, so values read from a wrong parent cannot
        // replace the first error.
        if (failed()) return {};
        // An absent key and a JSON null get the same message. The order of the tests matters:
        // asString is reached only for a text.
        if (v.isNull()) {
            fail(key, "is missing (" + label + ")");
        } else if (!v.isString()) {
            fail(key, "must be a text (" + label + ")");
        } else if (!valid(v.asString())) {
            fail(key, "must be " + std::string(form) + ", not \"" + v.asString() + "\"");
        }
        return failed() ? std::string() : v.asString();
    }

    std::vector<std::string> list(const Value& from, const std::string& key, std::size_t count,
                                  const std::string& label) {
        const Value& v = from.get(key);
        if (failed()) return {};
        // The count must be exact, neither fewer nor more, because the pages are later picked by
        // position.
        if (!v.isList() || v.size() != count) {
            fail(key,
                 "must be a list of " + std::to_string(count) + " page addresses (" + label + ")");
            return {};
        }
        std::vector<std::string> pages;
        // Entries are named by their place in the JSON list, from 0: "walkthroughPages[6]" is the
        // page of level 7.
        for (std::size_t i = 0; i < count; ++i)
            pages.push_back(check(v.at(i), key + "[" + std::to_string(i) + "]", label,
                                  isOpenableWebAddress, "an http or https address"));
        return pages;
    }

    // Returns the value even if it is no object; the fault is recorded by then, so reads from it
    // yield empty texts.
    Value object(const Value& from, const std::string& key) {
        const Value& v = from.get(key);
        if (!failed() && !v.isObject()) fail(key, "must be an object");
        return v;
    }

private:
    std::string_view source_;
    std::string error_;
};

constexpr const char* kWebAddress = "an http or https address";

// Must accept just the words that parseSettings maps: any other word let in here would silently
// become StandIn.
bool isChoice(std::string_view s) {
    return s == "stand-in" || s == "unsupported";
}

void readPages(Reader& r, const Value& root, Settings& s) {
    s.storePage =
        r.text(root, "storePage", "the store's page address", isOpenableWebAddress, kWebAddress);
    s.storeId = r.text(root, "storeId", "the store identifier", isStoreId,
                       "a store identifier such as \"com.example.game\"");
    // Both parts passed alone, but the game opens them joined, so the joined text is checked as
    // well.
    if (!r.failed() && !isOpenableWebAddress(s.ownStorePage()))
        r.fail("storePage", "followed by storeId must make an http or https address");
    s.promotionPage =
        r.text(root, "promotionPage", "the promotion page", isOpenableWebAddress, kWebAddress);
    const Value follow = r.object(root, "followUsPages");
    s.followUsFacebook = r.text(follow, "followUsPages.facebook", "follow-us page",
                                isOpenableWebAddress, kWebAddress);
    s.followUsGoogle =
        r.text(follow, "followUsPages.google", "follow-us page", isOpenableWebAddress, kWebAddress);
    s.followUsTwitter = r.text(follow, "followUsPages.twitter", "follow-us page",
                               isOpenableWebAddress, kWebAddress);
    s.crossPromotionPages = r.list(root, "crossPromotionPages", Settings::kCrossPromotionPages,
                                   "store pages of our other games");
    const Value links = r.object(root, "levelLinkPages");
    s.photoPage = r.text(links, "levelLinkPages.photoPage", "level link page", isOpenableWebAddress,
                         kWebAddress);
    s.blogPage = r.text(links, "levelLinkPages.blogPage", "level link page", isOpenableWebAddress,
                        kWebAddress);
    s.socialPage = r.text(links, "levelLinkPages.socialPage", "level link page",
                          isOpenableWebAddress, kWebAddress);
    s.moreGamesPage = r.text(links, "levelLinkPages.moreGamesPage", "the store's search page",
                             isOpenableWebAddress, kWebAddress);
    s.walkthroughPages = r.list(root, "walkthroughPages", Settings::kWalkthroughPages,
                                "one walkthrough page per level, 1 to 89");
    // The file lists levels 1 to 89 from index 0. The filler goes in after the count was checked
    // and shifts them, so walkthroughPages[n] belongs to level n.
    s.walkthroughPages.insert(s.walkthroughPages.begin(), std::string());
}

void readIdentifiers(Reader& r, const Value& root, Settings& s) {
    constexpr const char* kUnitForm =
        "an advert unit \"ca-app-pub-\" + 16 digits + \"/\" + 10 digits";
    const Value units = r.object(root, "advertUnits");
    s.bannerUnit = r.text(units, "advertUnits.banner", "advert unit", isAdvertUnit, kUnitForm);
    s.interstitialUnit =
        r.text(units, "advertUnits.interstitial", "advert unit", isAdvertUnit, kUnitForm);
    s.rewardedVideoUnit =
        r.text(units, "advertUnits.rewardedVideo", "advert unit", isAdvertUnit, kUnitForm);
    // The failed() test is a guard as well: after a fault units may be empty, and publisherOf
    // would throw on them.
    if (!r.failed() && (publisherOf(s.interstitialUnit) != publisherOf(s.bannerUnit) ||
                        publisherOf(s.rewardedVideoUnit) != publisherOf(s.bannerUnit)))
        r.fail("advertUnits", "must all share the banner's publisher number");
    s.pushApplicationId = r.text(root, "pushApplicationId", "push application identifier", isUuid,
                                 "a UUID (8-4-4-4-12 hexadecimal digits)");
    // Reader takes a plain function pointer, which a lambda without captures converts to; that is
    // why the digit count is written inside it.
    s.pushSenderNumber = r.text(
        root, "pushSenderNumber", "push sender number",
        [](std::string_view v) { return allDigits(v, 12); }, "12 decimal digits");
    // Kept as text, so leading zeros survive; a bare JSON number is refused as not being a text.
    s.socialApplicationId = r.text(
        root, "socialApplicationId", "social application identifier",
        [](std::string_view v) { return allDigits(v, 16); }, "16 decimal digits");
}

}  // namespace

// sourceName serves only to label errors. Text that does not parse, or whose root is no object, is
// refused at once, before any key is read.
SettingsResult parseSettings(std::string_view json, std::string_view sourceName) {
    Reader r(sourceName);
    const JsonResult parsed = parseJson(json, JsonLimits{kMaxSettingsBytes, 16});
    if (!parsed.value)
        return {std::nullopt, "settings " + std::string(sourceName) + ": " + parsed.error};
    const Value& root = *parsed.value;
    if (!root.isObject())
        return {std::nullopt, "settings " + std::string(sourceName) + ": not an object"};

    Settings s;
    const std::string choice = r.text(root, "deviceServices", "which device services to use",
                                      isChoice, "\"stand-in\" or \"unsupported\"");
    // A failed read gives an empty choice, which lands on StandIn here; the recorded fault
    // discards the whole result further down.
    s.deviceServices =
        choice == "unsupported" ? DeviceServicesChoice::Unsupported : DeviceServicesChoice::StandIn;
    s.timeHost = r.text(root, "timeHost", "the time service's host", isHost,
                        "an http or https address ending in '/'");
    s.cloudHost = r.text(root, "cloudHost", "the cloud storage host", isHost,
                         "an http or https address ending in '/'");
    s.packageEnding = r.text(root, "packageEnding", "the ending of level package files",
                             isPackageEnding, "a dot and letters or digits, such as \".qpk\"");
    s.sharePicturePath = r.text(root, "sharePicturePath", "the shared post's picture",
                                isPicturePath, "a relative path to a .png file");
    readPages(r, root, s);
    readIdentifiers(r, root, s);
    // The single point where the reads are judged. Before it, fields of s may be empty; past it,
    // each setting read has passed its check.
    if (r.failed()) return {std::nullopt, r.error()};
    return {std::move(s), {}};
}

SettingsResult loadSettingsFile(const std::string& path) {
    // Read with a size limit and without waiting: a FIFO or a huge file is refused, not read.
    std::string text;
    // A negative result is either kNotARegularFile or a negated errno, which is why strerror gets
    // -result.
    const int result = engine::realFileSystem().readFile(path, kMaxSettingsBytes, text);
    if (result < 0)
        return {std::nullopt, "settings " + path + ": cannot be opened (" +
                                  (result == engine::FileSystem::kNotARegularFile
                                       ? std::string("not a plain file")
                                       : std::string(std::strerror(-result))) +
                                  ")"};
    // Exactly 1048576 bytes are accepted. One byte more is refused here with its own message,
    // instead of being parsed.
    if (text.size() > kMaxSettingsBytes)
        return {std::nullopt, "settings " + path + ": larger than " +
                                  std::to_string(kMaxSettingsBytes) + " bytes"};
    return parseSettings(text, path);
}

}  // namespace shell
