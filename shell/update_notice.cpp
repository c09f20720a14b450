#include "shell/update_notice.h"

#include <charconv>
#include <cmath>

#include "engine/core/trace.h"
#include "engine/display/events.h"
#include "engine/net/xml_attribute.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

bool plainDecimal(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    int digits = 0, points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

}  // namespace

std::optional<double> decimalNumberIn(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0.0;
    if (!plainDecimal(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool newerVersionNamed(std::string_view ourVersion, std::string_view fileId) {
    const std::optional<double> ours = decimalNumberIn(ourVersion);
    const std::optional<double> latest = decimalNumberIn(fileId);
    return ours && latest && *ours < *latest;
}

Symbol14copy2_19::Symbol14copy2_19(ShellContext& context) : context_(context) {
    addFrameScript(1, [this] { setUp(); });
}

void Symbol14copy2_19::setUp() {
    stop();
    setVisible(false);
    version = context_.appVersion;
    load_newgamefun();
    engine::onClick(child("closeBtn"), "closeBtnFun", [this] { closeBtnFun(); });
}

void Symbol14copy2_19::load_newgamefun() {
    if (!context_.web) return;
    // Only the time since start goes in the query, so that no cache answers for the file.
    const std::string url = context_.settings.cloudHost + std::string(kVersionFilePath) + "?" +
                            std::to_string(context_.clock.sinceStartMs());
    engine::TextHandlers handlers;
    handlers.done = [this](const std::string& body) { processXML(body); };
    // A failed request leaves the notice hidden, and says nothing.
    handlers.failed = [](const engine::RequestError&) {};
    // The reader takes no more than this: a longer answer is cut off while it comes.
    engine::RequestOptions options;
    options.maxBytes = engine::kMaxXmlBytes;
    context_.web->fetchText(url, token_, std::move(handlers), options);
}

void Symbol14copy2_19::processXML(const std::string& body) {
    // Taken off the title screen meanwhile: the answer has nobody left to show.
    if (!onStage()) return;
    xml = body;
    const engine::XmlAttributeResult latest = engine::readChildAttribute(body, "New", "id");
    if (!latest.value) {
        engine::trace("version file: " + latest.error);
        return;
    }
    // Without a version of our own (the platform gave none) no file can be newer.
    if (version.empty() || !newerVersionNamed(version, *latest.value)) return;
    setVisible(true);
    const ShellMc* shellMc = ShellMc::of(*this);
    const std::string language = shellMc ? shellMc->languge : std::string("english");
    selectLanguage("txt1", language);
    selectLanguage("txt2", language);
    engine::onClick(child("goStoreBtn"), "Func", [this] { Func(); });
}

void Symbol14copy2_19::selectLanguage(std::string_view caption, const std::string& language) {
    if (engine::Clip* clip = dynamic_cast<engine::Clip*>(child(caption)))
        clip->gotoAndStop(language);
}

void Symbol14copy2_19::Func() {
    if (ShellMc* shellMc = ShellMc::of(*this)) shellMc->openPage(shellMc->_urlStr);
}

void Symbol14copy2_19::closeBtnFun() {
    setVisible(false);
}

}  // namespace shell
