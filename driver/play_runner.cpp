/*
 * Turns a play script into a list of Cmd records and runs them one by one against a World whose
 * clock moves only with the script's ticks. Text passes through tokenize, parseLine and parseExpr;
 * Runner then executes each record and asks Evaluator about expressions, which looks clips up
 * afresh by dotted path every time. Failures travel as text, where an empty string means success,
 * and Runner turns them into return codes. Features outside the world, such as the store or
 * screenshots, come through PlayHooks and fail the line when their hook is unset. Scripts must
 * load before they step.
 */
#include "driver/play_runner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/text_lines.h"

// Commands (one per line; `#` starts a comment outside quotes):
//   wait N | wait-ms N | wait-until EXPR N | goto LABEL | store KEY VALUE
//   tap PATH | drag PATH PATH2 | press PATH [F] | move PATH [F] | release [F] | cancel [F]
//   swipe left|right | key back | app deactivate|activate | network up|down
//   expect EXPR | screenshot FILE | dump [PATH]
//   enter LABEL   (the way into a stage, see enterSteps)
// EXPR (each with == or !=):
//   screen == LABEL | PATH.PROP == V | exists PATH | missing PATH | store.KEY == V|missing
//   inventory == a,b|none | played NAME == N | called Service.op == N | volume == V
//   music == playing|paused | quit == true|false
// PROP is frame, visible, alpha, x, y, a named field of the clip, or label / playing.
// The whole script is parsed before the first line runs, so a typo fails at once.

namespace bc {
namespace {

// The start, middle and end of a swipe share this height, so the gesture is purely horizontal.
constexpr float kSwipeY = 640.f;

struct Seg {
    std::string name;
    bool deep = false;  // preceded by `..`
};

// The quoted flag outlives the quotes themselves, because "true" in quotes is text while a bare
// true is a boolean.
struct Tok {
    std::string s;
    bool quoted = false;
};

// Splits a dotted path into segments, where a double dot marks the next name as found at any
// depth. For example a..b.x gives a, then b with deep set, then x. An empty name fails, so an
// empty path, a trailing dot and three dots in a row are all refused.
bool parsePath(const std::string& s, std::vector<Seg>& out, std::string& err) {
    out.clear();
    size_t i = 0;
    bool deep = false;
    if (s.compare(0, 2, "..") == 0) {
        deep = true;
        i = 2;
    }
    for (;;) {
        size_t j = s.find('.', i);
        std::string name = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
        if (name.empty()) {
            err = "bad path \"" + s + "\"";
            return false;
        }
        out.push_back({name, deep});
        if (j == std::string::npos) return true;
        deep = false;
        i = j + 1;
        // A second dot right after the separator belongs to the next segment and must be skipped,
        // or that segment's name would come out empty.
        if (i < s.size() && s[i] == '.') {
            deep = true;
            ++i;
        }
    }
}

// Looks at direct children only. The first pass covers instance names of all children before any
// class name counts, so a named child wins even over an earlier sibling whose class has that name.
Clip* childNamed(Clip* c, const std::string& n) {
    for (auto& k : c->children())
        if (k->name == n) return k.get();
    for (auto& k : c->children())
        if (k->className() == n) return k.get();
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match in an
// early branch wins over a shallow one later. The starting clip itself is not tested.
Clip* deepFind(Clip* c, const std::string& n, bool byClass) {
    for (auto& k : c->children()) {
        if (byClass ? k->className() == n : k->name == n) return k.get();
        if (Clip* f = deepFind(k.get(), n, byClass)) return f;
    }
    return nullptr;
}

std::string label(const Clip* c) {
    if (!c->parent()) return "the root";
    return pathOf(c);
}

// Follows the first `count` segments; on failure says which step found nothing.
Clip* resolve(Clip* root, const std::vector<Seg>& segs, size_t count, std::string& err) {
    if (!root) {
        err = "no root clip";
        return nullptr;
    }
    // With a count of zero the root itself is the result, which is how a property with no clip
    // before it, as in x == 0, comes to mean the root's.
    Clip* cur = root;
    for (size_t i = 0; i < count; ++i) {
        const Seg& s = segs[i];
        Clip* next = nullptr;
        if (s.deep) {
            // Names are tried through the whole subtree before classes, so a far clip with the
            // right name wins over a near one with the right class.
            next = deepFind(cur, s.name, false);
            if (!next) next = deepFind(cur, s.name, true);
        } else {
            next = childNamed(cur, s.name);
        }
        if (!next) {
            err = std::string("no \"") + s.name + "\" " + (s.deep ? "anywhere under " : "under ") + label(cur);
            return nullptr;
        }
        cur = next;
    }
    return cur;
}

// Six significant digits keep float noise out of messages; 1234567 prints as 1.23457e+06.
std::string fmtNum(double v) {
    std::ostringstream o;
    o.precision(6);
    o << v;
    return o.str();
}

// Text is shown in quotes so that a message tells the text "2" from the number 2.
std::string fmtValue(const FieldValue& v) {
    if (auto s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    if (auto d = std::get_if<double>(&v)) return fmtNum(*d);
    return fieldToString(v);
}

// A literal on the right of == / !=.
struct Lit {
    std::string text;
    bool quoted = false;
    // Both stay empty for a quoted literal, which therefore compares with numbers and booleans as
    // unequal.
    std::optional<double> num;
    std::optional<bool> boolean;
};

// The whole string must be one finite number. The first-character test turns away words such as
// nan and inf, which strtod would accept; the check at the end catches trailing text like 12px,
// and isfinite catches -inf and overflow such as 1e400.
std::optional<double> parseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char c = s[0];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Digits only, so counts are never negative, and at most nine of them, so the largest value
// 999999999 fits an int and atoi cannot overflow.
std::optional<int> parseInt(const std::string& s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::atoi(s.c_str());
}

Lit makeLit(const Tok& t) {
    Lit l;
    l.text = t.s;
    l.quoted = t.quoted;
    if (!t.quoted) {
        l.num = parseNumber(t.s);
        if (t.s == "true") l.boolean = true;
        if (t.s == "false") l.boolean = false;
    }
    return l;
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// The type of the value picks the rule and the literal adapts to it, so visible == 1 and visible
// == true mean the same.
bool equalsLit(const FieldValue& v, const Lit& r) {
    if (auto b = std::get_if<bool>(&v)) {
        if (r.boolean) return *b == *r.boolean;
        if (r.num) return near(*b ? 1 : 0, *r.num);
        return false;
    }
    if (auto s = std::get_if<std::string>(&v)) {
        if (r.quoted) return *s == r.text;
        if (*s == r.text) return true;
        // A bare literal may also match text by its number: a field holding "2.0" equals 2, but
        // not the quoted "2".
        auto n = parseNumber(*s);
        return n && r.num && near(*n, *r.num);
    }
    // Only int and double are expected here; std::get throws for anything else, so a new kind of
    // FieldValue needs its own branch above.
    double d = std::holds_alternative<int>(v) ? std::get<int>(v) : std::get<double>(v);
    if (r.num) return near(d, *r.num);
    // True stands for exactly one here, not for any non-zero number: frame == true fails on frame
    // 2.
    if (r.boolean) return near(d, *r.boolean ? 1 : 0);
    return false;
}

enum class EK { Screen, Prop, Exists, Missing, Store, Inventory, Played, Called, Volume, Music, Quit };

// One parsed comparison. Which members are filled depends on kind: path for clips, key for the
// store and the counters, list for the inventory, rhs for those that compare with a single value.
struct Expr {
    EK kind = EK::Screen;
    std::string text;  // as written, for messages
    bool neg = false;  // !=
    std::vector<Seg> path;
    std::string pathText;
    std::string key;  // store key, sound or service name
    Lit rhs;
    std::vector<std::string> list;  // inventory
};

enum class Op {
    Wait, WaitMs, WaitUntil, Goto, Store, Tap, Drag, Press, Move, Release, Cancel, Swipe, KeyBack, App, Network, Expect,
    Screenshot, Dump
};

// One executable step, fully decoded so that running it needs no more parsing. The texts t1 and t2
// hold labels, keys and file names, or a path as written for use in messages.
struct Cmd {
    int line = 0;
    std::string src;
    Op op = Op::Wait;
    int n = 0;  // ticks, ms or finger
    bool flag = false;  // swipe right, app activate, network up
    std::vector<Seg> p1, p2;
    std::string t1, t2;
    FieldValue value;
    Expr expr;
    // Tells a dump of one clip from a dump of the whole tree, where p1 stays empty.
    bool hasPath = false;
};

// The first thing wrong with a script line (or an expression). Parsing stops there: each step that
// fails returns sx.fail(...), which stands for an empty result, and its caller returns too.
struct Syntax {
    // Empty means no error, so each message passed to fail must have some text.
    std::string err;
    bool bad() const { return !err.empty(); }
    // Converts to an empty value of whatever type the caller returns: false, 0, an empty list or a
    // default Cmd. This lets every parsing function leave with the same return statement.
    struct Fail {
        template <class T>
        operator T() const { return T{}; }
    };
    Fail fail(std::string msg) {
        // The first message is kept, since later ones may only follow from the empty results of
        // the first failure.
        if (err.empty()) err = std::move(msg);
        return {};
    }
};

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// What a message may echo of a script's text: printable characters only (the rest as '?'), and at
// most `max` of them, so that no control byte reaches the terminal and a huge line prints little.
std::string shown(const std::string& s, size_t max) {
    std::string out;
    for (size_t i = 0; i < s.size() && i < max; ++i) {
        unsigned char c = (unsigned char)s[i];
        // Works byte by byte, so a character stored as two UTF-8 bytes shows as two question
        // marks.
        out += c >= 0x20 && c < 0x7f ? char(c) : '?';
    }
    return s.size() > max ? out + "..." : out;
}
constexpr size_t kShownLine = 120, kShownError = 1000;

// Splits a line at blanks. A quote or # has its special meaning only where a token begins: a#b is
// one token, while a #b is the token a and a comment. Quoted text may be empty and has no escapes.
std::vector<Tok> tokenize(const std::string& line, Syntax& sx) {
    std::vector<Tok> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            size_t j = line.find('"', i + 1);
            if (j == std::string::npos) return sx.fail("unterminated \"");
            out.push_back({line.substr(i + 1, j - i - 1), true});
            i = j + 1;
            continue;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        // A bare token runs to the next blank, taking in any quote or # on the way.
        out.push_back({line.substr(i, j - i), false});
        i = j;
    }
    return out;
}

// Rebuilds the tokens from..to-1 with single blanks and their quotes put back, so that messages
// show an expression in one regular form.
std::string joinToks(const std::vector<Tok>& t, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += t[i].quoted ? "\"" + t[i].s + "\"" : t[i].s;
    }
    return s;
}

// A quoted token is refused before parsing, which leaves err empty; hence the fallback message.
std::vector<Seg> needPath(const Tok& t, Syntax& sx) {
    std::vector<Seg> segs;
    std::string err;
    if (t.quoted || !parsePath(t.s, segs, err)) return sx.fail(err.empty() ? "bad path \"" + t.s + "\"" : err);
    return segs;
}

int needCount(const Tok& t, const char* what, Syntax& sx) {
    auto n = parseInt(t.s);
    if (!n || t.quoted) return sx.fail(std::string("expected ") + what + ", found \"" + t.s + "\"");
    return *n;
}

// The bool only carries success; the chosen operator ends up in e.neg, which the evaluator applies
// to the result.
bool needOp(const Tok& t, Expr& e, Syntax& sx) {
    if (t.quoted || (t.s != "==" && t.s != "!=")) return sx.fail("expected == or !=, found \"" + t.s + "\"");
    e.neg = t.s == "!=";
    return true;
}

// Reads the tokens from..to-1, which lets wait-until keep its last token for itself: in wait-until
// screen == "home" 900 the range is 1 to 4 and the 900 stays outside. The result counts only while
// sx has no error.
Expr parseExpr(const std::vector<Tok>& t, size_t from, size_t to, Syntax& sx) {
    Expr e;
    size_t n = to - from;
    if (n == 0) return sx.fail("missing expression");
    e.text = joinToks(t, from, to);
    const Tok& head = t[from];
    // A quoted first token becomes an empty word, so it cannot pass for a keyword and is refused
    // further down.
    std::string h = head.quoted ? "" : head.s;
    if (h == "exists" || h == "missing") {
        if (n != 2) return sx.fail(h + " takes one PATH");
        e.kind = h == "exists" ? EK::Exists : EK::Missing;
        e.path = needPath(t[from + 1], sx);
        e.pathText = t[from + 1].s;
        return e;
    }
    if (h == "played" || h == "called") {
        if (n != 4) return sx.fail("expected: " + h + " NAME == N");
        e.kind = h == "played" ? EK::Played : EK::Called;
        e.key = t[from + 1].s;
        needOp(t[from + 2], e, sx);
        // Called for its check alone: a signed, fractional or quoted count is an error. The value
        // itself is read again by makeLit in the form that comparisons use.
        needCount(t[from + 3], "a count", sx);
        e.rhs = makeLit(t[from + 3]);
        return e;
    }
    if (n < 2) return sx.fail("expected == or != after \"" + head.s + "\"");
    needOp(t[from + 1], e, sx);
    if (n < 3) return sx.fail("missing value after " + t[from + 1].s);
    if (h == "inventory") {
        e.kind = EK::Inventory;
        std::string all;
        // The remaining tokens are glued together before being split at commas, so a, b and a,b
        // give the same list.
        for (size_t i = from + 2; i < to; ++i) all += t[i].s;
        std::stringstream ss(all);
        std::string item;
        while (std::getline(ss, item, ','))
            if (!trim(item).empty()) e.list.push_back(trim(item));
        // The word none becomes the empty list, which then equals an empty inventory with no
        // special case in the evaluator.
        if (e.list.size() == 1 && e.list[0] == "none") e.list.clear();
        for (auto& i : e.list)
            if (i == "none") return sx.fail("\"none\" stands alone: inventory == none");
        return e;
    }
    // From here on each form has exactly a left side, an operator and one value.
    if (n != 3) return sx.fail("one value after " + t[from + 1].s + " (quote text that has spaces)");
    e.rhs = makeLit(t[from + 2]);
    if (head.quoted) return sx.fail("the left side is not a string");
    if (h == "screen") {
        e.kind = EK::Screen;
    } else if (h == "volume") {
        e.kind = EK::Volume;
        if (!e.rhs.num) return sx.fail("volume compares with a number");
    } else if (h == "music") {
        e.kind = EK::Music;
        // The word stopped is accepted too; the evaluator only asks whether music is playing, so
        // it means the same as paused.
        if (e.rhs.text != "playing" && e.rhs.text != "paused" && e.rhs.text != "stopped")
            return sx.fail("music is playing or paused");
    } else if (h == "quit") {
        e.kind = EK::Quit;
        if (!e.rhs.boolean) return sx.fail("quit is true or false");
    } else if (h.compare(0, 6, "store.") == 0) {
        e.kind = EK::Store;
        // Everything after the prefix is the key, further dots included: store.a.b asks for the
        // key a.b.
        e.key = h.substr(6);
        if (e.key.empty()) return sx.fail("store.KEY needs a key");
    } else {
        e.kind = EK::Prop;
        e.path = needPath(head, sx);
        e.pathText = head.s;
        // A failed path is empty, and calling back() on an empty vector is undefined, so this
        // return must stay ahead of the next check.
        if (sx.bad()) return e;
        // A double dot before the last name searches for a clip, as in a..b, and a clip has no
        // value to compare. ..b.x is fine, because x is a plain last segment.
        if (e.path.back().deep) return sx.fail("\"" + head.s + "\" names a clip; compare one of its properties");
    }
    return e;
}

// The spelling decides the stored type: 5 becomes an int, 5.0 and 1e3 become doubles, and "5" in
// quotes becomes text.
FieldValue parseStoreValue(const Tok& t, Syntax& sx) {
    if (t.quoted) return t.s;
    if (t.s == "true") return true;
    if (t.s == "false") return false;
    auto d = parseNumber(t.s);
    if (!d) {
        sx.fail("store takes true, false, a number or a quoted text; found \"" + t.s + "\"");
        return FieldValue{};
    }
    // The limit lies below the largest 32-bit int, so the cast cannot overflow; 3000000000 is kept
    // as a double.
    bool integral = t.s.find_first_of(".eE") == std::string::npos && std::fabs(*d) < 2e9;
    if (integral) return static_cast<int>(*d);
    return *d;
}

// Needs at least one token, since the first is read at once; load skips empty lines before
// calling. Errors are left in sx, and the returned Cmd must not be used when there is one.
Cmd parseLine(const std::vector<Tok>& t, Syntax& sx) {
    Cmd c;
    const std::string& w = t[0].s;
    size_t n = t.size();
    // The bounds count arguments without the command word, hence n - 1.
    auto arity = [&](size_t lo, size_t hi, const char* usage) -> bool {
        if (n - 1 >= lo && n - 1 <= hi) return true;
        return sx.fail(std::string("usage: ") + usage);
    };
    // Without a number the finger is 0, the same one that tap, drag and swipe use, so a plain
    // press keeps those from running until its release.
    auto finger = [&](size_t i) { return i < n ? needCount(t[i], "a finger number", sx) : 0; };
    if (t[0].quoted) return sx.fail("unknown command \"" + w + "\"");
    if (w == "wait") {
        if (!arity(1, 1, "wait N")) return c;
        c.op = Op::Wait;
        c.n = needCount(t[1], "a tick count", sx);
    } else if (w == "wait-ms") {
        if (!arity(1, 1, "wait-ms N")) return c;
        c.op = Op::WaitMs;
        c.n = needCount(t[1], "milliseconds", sx);
    } else if (w == "wait-until") {
        if (n < 3) return sx.fail("usage: wait-until EXPR N");
        c.op = Op::WaitUntil;
        // The limit is always the last token, so the expression before it can have any number of
        // tokens, as an inventory list may.
        c.n = needCount(t[n - 1], "a tick limit after the expression", sx);
        c.expr = parseExpr(t, 1, n - 1, sx);
    } else if (w == "goto") {
        if (!arity(1, 1, "goto LABEL")) return c;
        c.op = Op::Goto;
        c.t1 = t[1].s;
    } else if (w == "store") {
        if (!arity(2, 2, "store KEY VALUE")) return c;
        c.op = Op::Store;
        c.t1 = t[1].s;
        c.value = parseStoreValue(t[2], sx);
    } else if (w == "tap") {
        if (!arity(1, 1, "tap PATH")) return c;
        c.op = Op::Tap;
        c.p1 = needPath(t[1], sx);
        c.t1 = t[1].s;
    } else if (w == "drag") {
        if (!arity(2, 2, "drag PATH PATH2")) return c;
        c.op = Op::Drag;
        c.p1 = needPath(t[1], sx);
        c.t1 = t[1].s;
        c.p2 = needPath(t[2], sx);
        c.t2 = t[2].s;
    } else if (w == "press" || w == "move") {
        if (!arity(1, 2, w == "press" ? "press PATH [F]" : "move PATH [F]")) return c;
        c.op = w == "press" ? Op::Press : Op::Move;
        c.p1 = needPath(t[1], sx);
        c.t1 = t[1].s;
        c.n = finger(2);
    } else if (w == "release" || w == "cancel") {
        if (!arity(0, 1, w == "release" ? "release [F]" : "cancel [F]")) return c;
        c.op = w == "release" ? Op::Release : Op::Cancel;
        c.n = finger(1);
    } else if (w == "swipe") {
        if (!arity(1, 1, "swipe left|right")) return c;
        if (t[1].s != "left" && t[1].s != "right") return sx.fail("usage: swipe left|right");
        c.op = Op::Swipe;
        c.flag = t[1].s == "right";
    } else if (w == "key") {
        if (!arity(1, 1, "key back")) return c;
        if (t[1].s != "back") return sx.fail("usage: key back");
        c.op = Op::KeyBack;
    } else if (w == "app") {
        if (!arity(1, 1, "app deactivate|activate")) return c;
        if (t[1].s != "activate" && t[1].s != "deactivate") return sx.fail("usage: app deactivate|activate");
        c.op = Op::App;
        c.flag = t[1].s == "activate";
    } else if (w == "network") {
        if (!arity(1, 1, "network up|down")) return c;
        if (t[1].s != "up" && t[1].s != "down") return sx.fail("usage: network up|down");
        c.op = Op::Network;
        c.flag = t[1].s == "up";
    } else if (w == "expect") {
        c.op = Op::Expect;
        c.expr = parseExpr(t, 1, n, sx);
    } else if (w == "screenshot") {
        if (!arity(1, 1, "screenshot FILE")) return c;
        c.op = Op::Screenshot;
        c.t1 = t[1].s;
    } else if (w == "dump") {
        if (!arity(0, 1, "dump [PATH]")) return c;
        c.op = Op::Dump;
        if (n == 2) {
            c.p1 = needPath(t[1], sx);
            c.t1 = t[1].s;
            c.hasPath = true;
        }
    } else {
        return sx.fail("unknown command \"" + w + "\"");
    }
    return c;
}

// The order settles name clashes: a clip's own field called label or playing hides the built-in
// one, while a field called x or frame can never be reached. An empty result means the clip has no
// such value.
std::optional<FieldValue> propOf(const Clip* c, const std::string& p) {
    if (p == "frame") return c->currentFrame();
    if (p == "visible") return c->visible;
    if (p == "alpha") return static_cast<double>(c->alpha);
    if (p == "x") return static_cast<double>(c->x);
    if (p == "y") return static_cast<double>(c->y);
    if (auto f = c->getField(p)) return f;
    if (p == "label") return c->currentLabel();
    if (p == "playing") return c->isPlaying();
    return std::nullopt;
}

// The found text is filled on success as well, but is used only in the message of a failed line.
struct Outcome {
    bool ok = false;
    std::string found;
};

// The part of `b` inside the scene (empty when none).
Rect onScene(const Rect& b) {
    // Clips the rectangle to the scene's edges: x = -50 with width 100 becomes x = 0 with width
    // 50. A rectangle that only touches an edge has no area left and counts as empty.
    float l = std::max(b.x, 0.f), t = std::max(b.y, 0.f);
    float r = std::min(b.x + b.w, kSceneW), btm = std::min(b.y + b.h, kSceneH);
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

// EXPR against the world as it is now. `played` and `called` count from the bases.
struct Evaluator {
    Evaluator(World& w, PlayHooks& hooks) : w(w), hooks(hooks) {}
    World& w;
    PlayHooks& hooks;
    // Plays counted before the script began, by sound name. A name that is not in the map counts
    // from zero.
    std::map<std::string, int> playBase;
    size_t callBase = 0;

    Outcome compare(const FieldValue& v, const Expr& e) {
        // Unequal flags mean the expression holds: a match with == gives true != false, and a
        // mismatch with != gives false != true.
        bool eq = equalsLit(v, e.rhs);
        return {eq != e.neg, fmtValue(v)};
    }

    // Keeps no clip between calls, because clips may come and go from one tick to the next.
    Outcome eval(const Expr& e) {
        std::string err;
        switch (e.kind) {
            case EK::Screen: {
                // A value that cannot be read at all fails the line for == and != alike, so the
                // operator is ignored here and where a hook is unset.
                if (!w.root()) return {false, "no root clip"};
                return compare(w.root()->currentLabel(), e);
            }
            case EK::Prop: return evalProp(e);
            case EK::Exists:
            case EK::Missing: {
                // A failed lookup is a normal answer here: it satisfies missing, even when there
                // is no root, and its reason becomes the found text for exists.
                Clip* c = resolve(w.root(), e.path, e.path.size(), err);
                bool want = e.kind == EK::Exists;
                if (c) return {want, pathOf(c) + " (" + c->className() + ")"};
                return {!want, err};
            }
            case EK::Store: {
                if (!hooks.storeGet) return {false, "no save store in this run"};
                auto v = hooks.storeGet(e.key);
                // The bare word missing asks whether the key is absent, while the quoted one
                // compares with stored text.
                if (!e.rhs.quoted && e.rhs.text == "missing") return {!v != e.neg, v ? fmtValue(*v) : "missing"};
                // An absent key equals nothing, so store.k == 3 fails and store.k != 3 holds.
                if (!v) return {e.neg, "missing"};
                return compare(*v, e);
            }
            case EK::Inventory: {
                if (!hooks.inventory) return {false, "no inventory in this run"};
                auto held = hooks.inventory();
                std::string found;
                for (auto& h : held) found += (found.empty() ? "" : ",") + h;
                // Compares the lists element by element, so order and repeats matter: a,b does not
                // match b,a.
                return {(held == e.list) != e.neg, found.empty() ? "none" : found};
            }
            case EK::Played: {
                auto it = playBase.find(e.key);
                int base = it == playBase.end() ? 0 : it->second;
                return compare(w.plays(e.key) - base, e);
            }
            case EK::Called: {
                int n = 0;
                auto& log = w.callLog();
                // Recounts the log from the base on each evaluation, so calls made before the
                // script loaded are left out.
                for (size_t i = callBase; i < log.size(); ++i)
                    if (log[i] == e.key) ++n;
                return compare(n, e);
            }
            case EK::Volume: return compare(static_cast<double>(w.volume()), e);
            case EK::Music: {
                bool playing = w.musicState() == MusicState::Playing;
                bool eq = playing == (e.rhs.text == "playing");
                return {eq != e.neg, playing ? "playing" : "paused"};
            }
            case EK::Quit: return compare(w.quitRequested(), e);
        }
        return {false, "?"};
    }

    // PATH.PROP: a property or field of the clip the rest names wins over a child of that name,
    // since only values compare.
    Outcome evalProp(const Expr& e) {
        Clip* root = w.root();
        const std::string& last = e.path.back().name;
        std::string restErr;
        // Resolves all but the last segment, which is then tried as a property of that clip.
        Clip* owner = resolve(root, e.path, e.path.size() - 1, restErr);
        if (owner)
            if (auto v = propOf(owner, last)) return compare(*v, e);
        std::string fullErr;
        // The last name is no value here, so it may name a child; that gets a message of its own,
        // since the script most likely lacks a property at the end.
        if (Clip* c = resolve(root, e.path, e.path.size(), fullErr))
            return {false, pathOf(c) + ", a clip (compare one of its properties: .frame .visible .alpha .x .y or a field)"};
        if (!owner) return {false, restErr};
        std::string names;
        for (auto& f : owner->fieldNames()) names += (names.empty() ? "" : " ") + f;
        return {false, label(owner) + " has no child, property or field \"" + last + "\"" +
                           (names.empty() ? std::string(" (it has no fields)") : " (its fields: " + names + ")")};
    }

};

// `enter LABEL` stands for the way into a stage that most scripts start with: the tutorial done,
// past the start-up waits to home, to the stage's label, through its intro to the scene's first
// tick. Each step runs, and fails, as its own line would.
std::vector<std::string> enterSteps(const std::string& label) {
    // The limits are in ticks, at 30 to the second: up to 30 seconds to reach home, 2 seconds for
    // the intro, and two ticks for the scene.
    return {"store ft true", "wait-until screen == \"home\" 900", "goto " + label, "wait-until game.frame == 2 60",
            "wait-until game.bg.frame == 2 2"};
}

// Holds the script and the state that lasts between its lines: the next command, the fingers still
// down and the tick count. It keeps references to the world, clock, hooks and stream, so they must
// outlive it.
class Runner {
public:
    Runner(World& w, ManualClock& clock, PlayHooks& hooks, std::ostream& out, std::string name)
        : w_(w), clock_(clock), hooks_(hooks), out_(out), name_(std::move(name)), ev_(w, hooks) {}

    // Parses the whole script; 2 (message written) when a line does not parse.
    int load(const std::string& text) {
        cmds_.clear();
        next_ = 0;
        int no = 0;
        for (const std::string& line : splitLines(text)) {
            // Counts blank and comment lines as well, so that messages name the line an editor
            // shows.
            ++no;
            Syntax sx;
            auto toks = tokenize(line, sx);
            if (!sx.bad() && toks.empty()) continue;
            std::vector<Cmd> cmds;
            // Handled apart from parseLine, which returns a single command, because enter unfolds
            // into several.
            if (!sx.bad() && !toks[0].quoted && toks[0].s == "enter") {
                if (toks.size() != 2 || toks[1].quoted) sx.fail("usage: enter LABEL");
                // The empty list after a usage error keeps toks[1] from being read when the label
                // is absent.
                for (const std::string& step : sx.bad() ? std::vector<std::string>{} : enterSteps(toks[1].s)) {
                    auto stepToks = tokenize(step, sx);
                    if (sx.bad() || stepToks.empty()) break;
                    Cmd c = parseLine(stepToks, sx);
                    // The source shows the line as written and the step it stands for, as in enter
                    // st14: goto st14, so a failure tells which step it was.
                    c.src = shown(trim(line), kShownLine) + ": " + step;
                    cmds.push_back(std::move(c));
                }
            } else if (!sx.bad()) {
                cmds.push_back(parseLine(toks, sx));
                cmds.back().src = shown(trim(line), kShownLine);
            }
            // One bad line discards everything parsed so far, so nothing of a faulty script can
            // run and done() is true afterwards.
            if (sx.bad()) {
                cmds_.clear();
                out_ << name_ << ":" << no << ": " << shown(trim(line), kShownLine) << "\n"
                     << "syntax error: " << shown(sx.err, kShownError) << "\n";
                return 2;
            }
            for (Cmd& c : cmds) {
                // All steps of one enter carry the number of the line they came from.
                c.line = no;
                cmds_.push_back(std::move(c));
            }
        }
        // Counters start from what the world had already done before the script.
        for (auto& c : cmds_)
            if ((c.op == Op::Expect || c.op == Op::WaitUntil) && c.expr.kind == EK::Played)
                ev_.playBase.emplace(c.expr.key, w_.plays(c.expr.key));
        ev_.callBase = w_.callLog().size();
        return 0;
    }

    bool done() const { return next_ >= cmds_.size(); }
    size_t size() const { return cmds_.size(); }
    // The pointer stays good while the script runs, since stepping does not change the list;
    // loading again invalidates it.
    const Cmd* peek() const { return done() ? nullptr : &cmds_[next_]; }

    // Runs the next line: 0 it held, 1 it failed (message written).
    int step() {
        // Must not be called when done() is true. The position moves on before the command runs,
        // so a failed line is not repeated if the caller goes on stepping.
        const Cmd& c = cmds_[next_++];
        // Lets warn name the current line, so warnings may only be given from within a step.
        cur_ = &c;
        std::string err;
        // A fault in the game's own code that throws fails the line, with what it threw.
        try {
            err = exec(c);
            // Asked only after a line that passed, so the line's own failure is reported first;
            // text from the hook fails the line.
            if (err.empty() && hooks_.missingFile) err = hooks_.missingFile();
        } catch (const std::exception& e) {
            err = std::string("error: ") + e.what();
        } catch (...) {
            err = "error: unknown exception";
        }
        if (err.empty()) return 0;
        out_ << name_ << ":" << c.line << ": " << c.src << "\n" << shown(err, kShownError) << "\n";
        return 1;
    }

    // Stops at the first failing line and hands back its code: 2 for a script that does not parse,
    // 1 for a line that fails, 0 when all passed. The printed count is of commands, so one enter
    // adds five.
    int run(const std::string& text) {
        if (int rc = load(text)) return rc;
        while (!done())
            if (int rc = step()) return rc;
        out_ << "play: " << cmds_.size() << " lines passed\n";
        return 0;
    }

private:
    void tick() {
        // 1000/30 ms per tick, carrying the fraction: 30 ticks are exactly one second.
        int64_t a = ticks_ * 1000 / World::kTickRate, b = (ticks_ + 1) * 1000 / World::kTickRate;
        // Takes the difference of two rounded totals, not a rounded step: the first three ticks
        // advance 33, 33 and 34 ms, which makes exactly 100. The clock moves before the world
        // ticks, so the tick already sees the new time.
        clock_.now += b - a;
        ++ticks_;
        w_.tick();
        if (hooks_.afterTick) hooks_.afterTick();
    }

    void warn(const std::string& msg) { out_ << name_ << ":" << cur_->line << ": warning: " << msg << "\n"; }

    // Centre of the clip's on-screen part. `strict` (what a finger goes down on) also wants it visible,
    // and warns when the touch would land on something else.
    std::string point(const std::vector<Seg>& segs, const std::string& text, bool strict, Vec2& p) {
        // Returns the reason for failure, or an empty string with p set; p is left alone on
        // failure.
        std::string err;
        Clip* c = resolve(w_.root(), segs, segs.size(), err);
        if (!c) return "cannot find " + text + ": " + err;
        if (strict && !c->effectivelyVisible()) return text + " is not visible";
        Rect b = c->bounds();
        // Kept apart from the off-screen case below, so the message tells a clip with no area from
        // one that is merely out of view.
        if (b.empty()) return text + " has nothing drawn to touch";
        Rect on = onScene(b);
        if (on.empty())
            return text + " lies wholly off screen (at " + fmtNum(b.x) + "," + fmtNum(b.y) + " size " + fmtNum(b.w) +
                   "x" + fmtNum(b.h) + ")";
        // The middle of the visible part, not of the whole clip, so a clip hanging over the edge
        // can still be touched inside the scene.
        p = {on.x + on.w / 2, on.y + on.h / 2};
        if (strict) {
            // A touch that would land elsewhere only warns and the line goes on. The two messages
            // separate a parent that takes the touch in the clip's place from an unrelated clip
            // lying over it.
            Clip* h = w_.hitTest(p);
            if (!h)
                warn("nothing takes touches at the centre of " + text + " (" + fmtNum(p.x) + "," + fmtNum(p.y) + ")");
            else if (!c->contains(h))  // landing on one of its own parts is fine
                warn(h->contains(c) ? text + " takes no touches; the touch lands on " + pathOf(h)
                                    : "another object lies on top: " + pathOf(h));
        }
        return "";
    }

    std::string fingerDown(int f) { return "finger " + std::to_string(f) + " is already down (release it first)"; }

    // Carries out one command and returns an empty string, or the text that step prints under the
    // line.
    std::string exec(const Cmd& c) {
        switch (c.op) {
            case Op::Wait:
                for (int i = 0; i < c.n; ++i) tick();
                return "";
            case Op::WaitMs: {
                // Waits in whole ticks, so the time is rounded up: from a fresh start, wait-ms 50
                // runs two ticks and passes 66 ms.
                int64_t start = clock_.now;
                while (clock_.now - start < c.n) tick();
                return "";
            }
            case Op::WaitUntil: {
                // Evaluated once before any tick, so a condition that already holds costs no time,
                // and a limit of 0 only checks the present state.
                Outcome o = ev_.eval(c.expr);
                for (int i = 0; i < c.n && !o.ok; ++i) {
                    tick();
                    o = ev_.eval(c.expr);
                }
                if (o.ok) return "";
                return "expected " + c.expr.text + " within " + std::to_string(c.n) + " ticks, found " + o.found;
            }
            case Op::Expect: {
                Outcome o = ev_.eval(c.expr);
                if (o.ok) return "";
                if (c.expr.kind == EK::Exists) return "expected " + c.expr.pathText + " to exist, found " + o.found;
                if (c.expr.kind == EK::Missing)
                    return "expected " + c.expr.pathText + " to be missing, found " + o.found;
                return "expected " + c.expr.text + ", found " + o.found;
            }
            case Op::Goto: {
                Clip* r = w_.root();
                if (!r) return "no root clip";
                // Checked before the jump, so a mistyped label fails the line by name.
                if (!r->labelFrame(c.t1)) return "the root has no frame label \"" + c.t1 + "\"";
                r->gotoAndStop(c.t1);
                return "";
            }
            case Op::Store:
                if (!hooks_.storeSet) return "no save store in this run";
                if (std::string err = hooks_.storeSet(c.t1, c.value); !err.empty()) return "error: " + err;
                return "";
            case Op::Tap: {
                // Refuses when either side has the finger: the world may hold a touch from
                // elsewhere, and the script may still hold one that the world has dropped.
                if (w_.touchActive(0) || fingers_.count(0)) return fingerDown(0);
                Vec2 p;
                if (auto err = point(c.p1, c.t1, true, p); !err.empty()) return err;
                // Down and up come at the same point with no tick between them; a script that
                // needs the world to react must wait afterwards.
                w_.touchDown(0, p);
                w_.touchUp(0, p);
                return "";
            }
            case Op::Drag: {
                if (w_.touchActive(0) || fingers_.count(0)) return fingerDown(0);
                Vec2 a, b;
                if (auto err = point(c.p1, c.t1, true, a); !err.empty()) return err;
                // Both points are worked out before the finger goes down, so a missing target
                // leaves no touch behind. The target is not strict: it may be invisible.
                if (auto err = point(c.p2, c.t2, false, b); !err.empty()) return err;
                w_.touchDown(0, a);
                w_.touchMove(0, b);
                // One tick passes with the finger over the target, so that whatever tests its
                // targets on each tick can notice it before the lift.
                tick();
                w_.touchUp(0, b);
                return "";
            }
            case Op::Press: {
                if (w_.touchActive(c.n) || fingers_.count(c.n)) return fingerDown(c.n);
                Vec2 p;
                if (auto err = point(c.p1, c.t1, true, p); !err.empty()) return err;
                // Remembered because release takes no path, yet the lift needs a position.
                fingers_[c.n] = p;
                w_.touchDown(c.n, p);
                return "";
            }
            case Op::Move: {
                auto it = fingers_.find(c.n);
                if (it == fingers_.end()) return "finger " + std::to_string(c.n) + " is not down (press first)";
                Vec2 p;
                if (auto err = point(c.p1, c.t1, false, p); !err.empty()) return err;
                // Keeps the stored position current, so a later release lifts the finger where it
                // last moved to.
                it->second = p;
                w_.touchMove(c.n, p);
                return "";
            }
            case Op::Release:
            case Op::Cancel: {
                auto it = fingers_.find(c.n);
                if (it == fingers_.end()) return "finger " + std::to_string(c.n) + " is not down";
                // Copied out first, because erasing the entry makes the iterator invalid.
                Vec2 p = it->second;
                fingers_.erase(it);
                if (c.op == Op::Cancel) w_.touchCancel(c.n);  // the system takes it: no lift
                else w_.touchUp(c.n, p);
                return "";
            }
            case Op::Swipe: {
                if (w_.touchActive(0) || fingers_.count(0)) return fingerDown(0);
                // To the right means from 160 to 560, to the left the reverse; either way the
                // middle point is 360. All three events are sent within one tick.
                float from = c.flag ? 160.f : 560.f, to = c.flag ? 560.f : 160.f;
                w_.touchDown(0, {from, kSwipeY});
                w_.touchMove(0, {(from + to) / 2, kSwipeY});
                w_.touchUp(0, {to, kSwipeY});
                return "";
            }
            case Op::KeyBack: w_.keyDown(Key::Back); return "";
            case Op::App:
                if (c.flag) w_.activate();
                else w_.deactivate();
                return "";
            case Op::Network:
                if (!hooks_.setNetwork) return "no network probe in this run";
                hooks_.setNetwork(c.flag);
                return "";
            case Op::Screenshot:
                if (!hooks_.screenshot) return "no renderer in this run to take a screenshot";
                if (!hooks_.screenshot(c.t1)) return "could not write the screenshot " + c.t1;
                return "";
            case Op::Dump: {
                // Without a path the dump starts at the root.
                Clip* target = w_.root();
                if (!target) return "no root clip";
                if (c.hasPath) {
                    std::string err;
                    target = resolve(w_.root(), c.p1, c.p1.size(), err);
                    if (!target) return "cannot find " + c.t1 + ": " + err;
                }
                out_ << dumpTree(target);
                return "";
            }
        }
        return "unknown command";
    }

    World& w_;
    ManualClock& clock_;
    PlayHooks& hooks_;
    std::ostream& out_;
    std::string name_;
    std::vector<Cmd> cmds_;
    size_t next_ = 0;
    const Cmd* cur_ = nullptr;
    // Ticks run by this object. Loading another script does not reset it, so the rounding of tick
    // lengths carries on unbroken.
    int64_t ticks_ = 0;
    // Fingers put down by press, with their last position. Tap, drag and swipe lift theirs within
    // the same line and are not entered here.
    std::map<int, Vec2> fingers_;
    Evaluator ev_;
};

// Writes one line per clip, indented by two blanks for each level, and then its children. Scale,
// rotation and alpha appear only when they differ from their usual values, which keeps a large
// tree readable.
void dumpInto(const Clip* c, int depth, std::ostringstream& o) {
    o << std::string(depth * 2, ' ');
    if (!c->name.empty()) o << c->name << ":";
    o << c->className() << "  frame " << c->currentFrame() << "/" << c->totalFrames();
    std::string l = c->currentLabel();
    if (!l.empty()) o << " \"" << l << "\"";
    if (c->totalFrames() > 1) o << (c->isPlaying() ? " playing" : " stopped");
    o << "  at " << fmtNum(c->x) << "," << fmtNum(c->y);
    if (c->scaleX != 1 || c->scaleY != 1) o << "  scale " << fmtNum(c->scaleX) << "," << fmtNum(c->scaleY);
    if (c->rotation != 0) o << "  rotation " << fmtNum(c->rotation);
    if (c->alpha != 1) o << "  alpha " << fmtNum(c->alpha);
    o << (c->visible ? "  visible" : "  hidden");
    if (!c->inputEnabled) o << "  no-input";
    Rect b = c->bounds();
    if (!b.empty())
        o << "  bounds " << fmtNum(b.x) << "," << fmtNum(b.y) << " " << fmtNum(b.w) << "x" << fmtNum(b.h);
    auto names = c->fieldNames();
    // Each listed name is looked up and dereferenced unchecked, so fieldNames must give only names
    // that getField can answer.
    if (!names.empty()) {
        o << "  {";
        for (size_t i = 0; i < names.size(); ++i)
            o << (i ? " " : "") << names[i] << "=" << fmtValue(*c->getField(names[i]));
        o << "}";
    }
    o << "\n";
    for (auto& k : c->children()) dumpInto(k.get(), depth + 1, o);
}

} // namespace

// Returns null both for a malformed path and for one that leads nowhere; the reason is dropped.
Clip* findPath(Clip* root, const std::string& path) {
    std::vector<Seg> segs;
    std::string err;
    if (!parsePath(path, segs, err)) return nullptr;
    return resolve(root, segs, segs.size(), err);
}

// Builds the path from the root down, with the class standing in for a clip that has no name.
// Since lookups take the first match, the path of one of several like-named siblings may lead back
// to another of them. Null gives an empty string.
std::string pathOf(const Clip* c) {
    if (!c) return "";
    std::vector<const Clip*> chain;
    // Stops at the clip without a parent, so the root is not part of the path and is reported as
    // (root) when it is asked for itself.
    for (; c && c->parent(); c = c->parent()) chain.push_back(c);
    std::string s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!s.empty()) s += '.';
        s += (*it)->name.empty() ? (*it)->className() : (*it)->name;
    }
    return s.empty() ? "(root)" : s;
}

std::string dumpTree(const Clip* c) {
    std::ostringstream o;
    if (c) dumpInto(c, 0, o);
    return o.str();
}

// Evaluates one expression outside a script. The answer is the text true or false, or a message
// starting with error when it does not parse, so callers should compare with "true". Its evaluator
// has no bases, so played and called count from the beginning of the world's own records.
std::string evalPlayExpr(World& world, PlayHooks& hooks, const std::string& expr) {
    Syntax sx;
    auto toks = tokenize(expr, sx);
    Expr e = sx.bad() ? Expr{} : parseExpr(toks, 0, toks.size(), sx);
    if (sx.bad()) return "error: " + sx.err;
    Evaluator ev(world, hooks);
    return ev.eval(e).ok ? "true" : "false";
}

// Applies the same conditions as a strict touch point, without the warnings: empty when the clip
// is not found, not visible, has no area or lies outside the scene. The rectangle is in scene
// coordinates, which a caller must convert before using it in a window.
std::optional<Rect> onScreenPart(World& world, const std::string& path) {
    Clip* c = findPath(world.root(), path);
    if (!c || !c->effectivelyVisible()) return std::nullopt;
    Rect b = c->bounds();
    if (b.empty()) return std::nullopt;
    Rect on = onScene(b);
    if (on.empty()) return std::nullopt;
    return on;
}

int runPlayText(World& world, ManualClock& clock, const std::string& text, const std::string& name, PlayHooks& hooks,
                std::ostream& out) {
    Runner r(world, clock, hooks, out, name);
    return r.run(text);
}

// Wraps Runner, which is local to this file, so that the class can hold one without its header
// knowing the type.
struct PlayStepper::Impl {
    Runner runner;
};

// The world, clock, hooks and stream are kept by reference and must outlive the stepper; the name
// is used in front of each message.
PlayStepper::PlayStepper(World& world, ManualClock& clock, PlayHooks& hooks, std::ostream& out, std::string name)
    : impl_(std::make_unique<Impl>(Impl{Runner(world, clock, hooks, out, std::move(name))})) {}

// Defined here because unique_ptr needs the complete Impl in order to delete it.
PlayStepper::~PlayStepper() = default;

int PlayStepper::load(const std::string& text) {
    return impl_->runner.load(text);
}

bool PlayStepper::done() const { return impl_->runner.done(); }

// Call only while done() is false; returns 0 when the line held and 1 when it failed.
int PlayStepper::step() { return impl_->runner.step(); }

// Script lines are numbered from 1, so 0 means that nothing is left to run.
int PlayStepper::nextLine() const {
    auto* c = impl_->runner.peek();
    return c ? c->line : 0;
}

std::string PlayStepper::nextSource() const {
    auto* c = impl_->runner.peek();
    return c ? c->src : "";
}

int runPlayScript(World& world, ManualClock& clock, const std::string& path, PlayHooks& hooks, std::ostream& out) {
    // Only a plain file of a script's size: a folder, a device or a pipe is no script, and reading
    // one would pass with nothing run, hang or fill the memory.
    auto cannot = [&] {
        out << "cannot read the play script " << shown(path, kShownError) << "\n";
        // The same code as for a syntax error: in both cases no line has run.
        return 2;
    };
    std::error_code ec;
    auto st = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(st)) return cannot();
    auto size = std::filesystem::file_size(path, ec);
    // The size is checked before anything is read, so an oversized file costs no memory.
    if (ec || size > kMaxPlayBytes) return cannot();
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannot();
    std::string text;
    char buf[16384];
    // The last read usually comes up short and fails, yet still delivers bytes; without the gcount
    // test the tail of the script would be lost.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, size_t(in.gcount()));
        if (text.size() > kMaxPlayBytes) return cannot();  // it grew since
    }
    // The loop ends alike at the end of the file and on a read error; only bad() tells them apart,
    // and half a script must not run.
    if (in.bad()) return cannot();
    return runPlayText(world, clock, text, path, hooks, out);
}

} // namespace bc
