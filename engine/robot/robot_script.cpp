/*
 * Runs a text script against a robot, line by line. run() cuts comments, splits the line into
 * words and looks the first word up in a map of actions, which the constructor fills and define()
 * can extend. Actions report trouble by throwing; run() catches that, puts the line number and
 * action name in front and ends the run. Output goes to the caller's stream, errors to the Result.
 */
#include "engine/robot/robot_script.h"

#include <charconv>
#include <sstream>

#include "engine/display/text_field.h"

namespace engine {

namespace {

// Splits at whitespace with no quoting, so a path or file name holding a space becomes two
// arguments.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double number(const std::string& text, const char* what) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12px"
    // reads as 12 but is refused for the "px" left over.
    if (ec != std::errc() || end != text.data() + text.size())
        throw RobotError(std::string(what) + " is not a number: '" + text + "'");
    return v;
}

// The count includes the action word itself: "press PATH" needs n = 2.
void expectArgs(const std::vector<std::string>& args, std::size_t n, const char* usage) {
    if (args.size() != n) throw RobotError(std::string("expected: ") + usage);
}

}  // namespace

RobotScript::RobotScript(Robot& robot) : robot_(robot) {
    define("tap", [this](const auto& a, std::ostream&) {
        // The number of words picks the form: three mean a point, two a path, even if that one
        // word looks like a number.
        if (a.size() == 3)
            robot_.tapAt({number(a[1], "x"), number(a[2], "y")});
        else if (a.size() == 2)
            robot_.tap(a[1]);
        else
            throw RobotError("expected: tap PATH, or tap X Y");
    });
    define("press", [this](const auto& a, std::ostream&) {
        expectArgs(a, 2, "press PATH");
        robot_.press(a[1]);
    });
    define("release", [this](const auto& a, std::ostream&) {
        expectArgs(a, 2, "release PATH");
        robot_.release(a[1]);
    });
    define("drag", [this](const auto& a, std::ostream&) {
        expectArgs(a, 3, "drag PATH PATH");
        robot_.drag(a[1], a[2]);
    });
    define("wait", [this](const auto& a, std::ostream&) {
        expectArgs(a, 2, "wait MS");
        const double ms = number(a[1], "the time");
        // Written so that "nan" fails too (it would not fit a whole number of milliseconds).
        if (!(ms >= 0 && ms <= kMaxWaitMs))
            throw RobotError("from 0 to " + std::to_string(kMaxWaitMs) + " ms");
        // The cast drops any fraction, so "wait 1.9" advances 1 ms.
        robot_.advance(static_cast<std::int64_t>(ms));
    });
    define("snapshot", [this](const auto& a, std::ostream&) {
        expectArgs(a, 2, "snapshot FILE");
        robot_.snapshot(a[1]);
    });
    define("print", [this](const auto& a, std::ostream& out) {
        expectArgs(a, 2, "print PATH");
        out << a[1] << ": " << describe(robot_.get(a[1])) << "\n";
    });
}

void RobotScript::define(std::string name, Action action) {
    // Assignment through the index replaces an action of the same name, so a host can override a
    // built-in one.
    actions_[std::move(name)] = std::move(action);
}

RobotScript::Result RobotScript::run(std::string_view script, std::ostream& out) {
    Result result;
    std::size_t start = 0;
    // With <= an empty script still counts as one line, and text ending in a newline counts one
    // empty line more. On the last line end equals the size, so start moves past it and the loop
    // ends.
    while (start <= script.size()) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++result.lines;
        // A # cuts the line wherever it stands, also inside a word; without one, find gives npos
        // and substr keeps the whole line.
        const auto args = words(line.substr(0, line.find('#')));
        if (args.empty()) continue;
        const std::string prefix = "line " + std::to_string(result.lines) + ": " + args[0] + ": ";
        auto it = actions_.find(args[0]);
        if (it == actions_.end()) {
            result = {
                false, result.lines,
                "line " + std::to_string(result.lines) + ": unknown action '" + args[0] + "'"};
            return result;
        }
        try {
            // args[0] is the action's name, and its arguments start at index 1.
            it->second(args, out);
        } catch (const std::exception& e) {
            result = {false, result.lines, prefix + e.what()};
            return result;
        }
    }
    return result;
}

std::string RobotScript::describe(const DisplayObject& o) {
    std::ostringstream s;
    if (const Clip* c = o.asClip())
        s << "frame " << c->currentFrame() << " of " << c->totalFrames() << ", label \""
          << c->currentLabel() << "\", " << (c->isPlaying() ? "playing" : "stopped") << ", ";
    // A text field is not told apart by asClip(), so its type is tested directly.
    if (const auto* t = dynamic_cast<const TextField*>(&o)) s << "text \"" << t->text() << "\", ";
    s << (o.visible() ? "shown" : "hidden") << " at (" << o.x() << ", " << o.y() << ")";
    // Alpha is written only when it differs from 1, which keeps the usual line short.
    if (o.alpha() != 1) s << ", alpha " << o.alpha();
    return s.str();
}

}  // namespace engine
