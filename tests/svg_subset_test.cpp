// Every committed picture must stay within what SDL_image's nanosvg draws; anything else
// silently vanishes or draws wrong in the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One opening or self-closing tag as the scanner read it. Closing tags never become an Element;
// they only pop the stack of open names.
struct Element {
    std::string name;
    // Values are the raw text between the quotes, with entities left undecoded. An attribute given
    // twice keeps its last value.
    std::map<std::string, std::string> attrs;
    // Counted from 1, at the tag's '<', so problems in a tag spread over several lines are
    // reported where it starts.
    int line;
};

// Changes bytes one for one, so an offset found in the result is valid in the original too; the
// url() check relies on that. The cast is needed because tolower is undefined for negative char
// values.
std::string lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Scans tags, checks they nest, and lists the problems nanosvg would have with the file.
std::vector<std::string> svgProblems(const std::string& src) {
    // Works in two passes: the loop below turns the text into els while matching tags through
    // open, then the rules run over els. An unterminated tag or a badly quoted value returns at
    // once, so the second pass is skipped and only the problems found so far come back.
    std::vector<std::string> out;
    std::vector<Element> els;
    std::vector<std::string> open;
    auto lineAt = [&](size_t pos) { return 1 + int(std::count(src.begin(), src.begin() + pos, '\n')); };
    auto fail = [&](int line, const std::string& what) { out.push_back("line " + std::to_string(line) + ": " + what); };

    size_t i = 0;
    while ((i = src.find('<', i)) != std::string::npos) {
        // Comments go first and are skipped whole, since tags inside them must not count. This
        // test and the CDATA one must precede the "<!" test, which would match both and stop at
        // the first '>'.
        if (src.compare(i, 4, "<!--") == 0) {
            size_t e = src.find("-->", i);
            if (e == std::string::npos) { fail(lineAt(i), "unclosed comment"); break; }
            i = e + 3;
            continue;
        }
        if (src.compare(i, 9, "<![CDATA[") == 0) { fail(lineAt(i), "CDATA section"); break; }
        if (src.compare(i, 2, "<?") == 0 || src.compare(i, 2, "<!") == 0) {
            size_t e = src.find('>', i);
            if (e == std::string::npos) break;
            i = e + 1;
            continue;
        }
        int line = lineAt(i);
        bool closing = src.compare(i, 2, "</") == 0;
        size_t p = i + (closing ? 2 : 1);
        size_t n = p;
        while (n < src.size() && (std::isalnum(static_cast<unsigned char>(src[n])) || src[n] == ':' || src[n] == '_' ||
                                  src[n] == '-'))
            ++n;
        std::string name = src.substr(p, n - p);
        // Resuming at n, which is past the '<', keeps the scan moving forward.
        if (name.empty()) { fail(line, "stray '<'"); i = n; continue; }
        Element el{name, {}, line};
        bool selfClosing = false;
        size_t q = n;
        for (;;) {
            while (q < src.size() && std::isspace(static_cast<unsigned char>(src[q]))) ++q;
            if (q >= src.size()) { fail(line, "unterminated tag <" + name + ">"); return out; }
            if (src[q] == '>') { ++q; break; }
            if (src.compare(q, 2, "/>") == 0) { selfClosing = true; q += 2; break; }
            size_t a = q;
            while (q < src.size() && !std::isspace(static_cast<unsigned char>(src[q])) && src[q] != '=' &&
                   src[q] != '>' && src[q] != '/')
                ++q;
            std::string an = src.substr(a, q - a);
            // Happens on a character that can't start a name, such as a lone '/' or '='. Stepping
            // over it is what keeps this loop from spinning in place.
            if (an.empty()) { fail(line, "bad attribute in <" + name + ">"); ++q; continue; }
            while (q < src.size() && std::isspace(static_cast<unsigned char>(src[q]))) ++q;
            std::string val;
            if (q < src.size() && src[q] == '=') {
                ++q;
                while (q < src.size() && std::isspace(static_cast<unsigned char>(src[q]))) ++q;
                // At the end of the text quote becomes 0, which fails the next test like any other
                // missing quote.
                char quote = q < src.size() ? src[q] : 0;
                if (quote != '"' && quote != '\'') { fail(line, "unquoted attribute " + an); return out; }
                // Jumping to the matching quote lets a value hold '>' or '/' without ending the
                // tag.
                size_t e = src.find(quote, q + 1);
                if (e == std::string::npos) { fail(line, "unterminated attribute " + an); return out; }
                val = src.substr(q + 1, e - q - 1);
                q = e + 1;
            }
            el.attrs[an] = val;
        }
        if (closing) {
            // A mismatch leaves the stack as it is, so one stray closer gives one problem: in
            // <g></rect></g> the </rect> is reported and </g> still matches.
            if (open.empty() || open.back() != name)
                fail(line, "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
            else
                open.pop_back();
        } else {
            if (els.empty() && name != "svg") fail(line, "root element is <" + name + ">, not <svg>");
            // A self-closing tag has no closer to wait for, but it is still recorded below so that
            // the rules see it.
            if (!selfClosing) open.push_back(name);
            els.push_back(std::move(el));
        }
        i = q;
    }
    for (auto& o : open) fail(0, "<" + o + "> never closed");
    if (els.empty()) fail(0, "no elements");

    static const std::set<std::string> banned = {"text",  "tspan", "clipPath", "mask",          "filter", "use",
                                                 "pattern", "image", "style",   "foreignObject", "symbol"};
    static const std::set<std::string> gradientCoords = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    // Gathered before any reference is checked, so a fill may name a gradient that is defined
    // further down.
    std::set<std::string> gradients;
    for (auto& e : els)
        if ((e.name == "linearGradient" || e.name == "radialGradient") && e.attrs.count("id"))
            gradients.insert(e.attrs.at("id"));

    for (auto& e : els) {
        if (banned.count(e.name)) fail(e.line, "<" + e.name + "> is not drawn");
        bool gradient = e.name == "linearGradient" || e.name == "radialGradient";
        bool userSpace = gradient && e.attrs.count("gradientUnits") && e.attrs.at("gradientUnits") == "userSpaceOnUse";
        for (auto& [an, v] : e.attrs) {
            // Lowercased so that currentColor or RGBA( is caught in any spelling. Messages still
            // quote the value as written.
            std::string lv = lower(v);
            for (const char* bad : {"rgba(", "hsl(", "hsla(", "currentcolor"})
                if (lv.find(bad) != std::string::npos)
                    fail(e.line, "<" + e.name + " " + an + "=\"" + v + "\">: " + bad + " is not understood");
            // A value may hold several references, so each is checked; 4 is the length of "url(".
            for (size_t u = lv.find("url("); u != std::string::npos; u = lv.find("url(", u + 4)) {
                size_t hash = v.find('#', u);
                size_t close = v.find(')', u);
                // In url(#g) the '#' is at 4 and the ')' at 6, giving the id "g". The hash < close
                // test stops url(a) from borrowing the '#' of a later reference; with no '#' of
                // its own the id stays empty.
                std::string id = hash != std::string::npos && close != std::string::npos && hash < close
                                     ? v.substr(hash + 1, close - hash - 1)
                                     : std::string();
                if (!gradients.count(id))
                    fail(e.line, "<" + e.name + " " + an + "=\"" + v + "\">: url() must name a gradient in the file");
            }
            // Under the default units even a plain "0" is reported, while "0%" passes. Coordinates
            // left out are not checked.
            if (gradient && !userSpace && gradientCoords.count(an) && (v.empty() || v.back() != '%'))
                fail(e.line, "<" + e.name + " " + an + "=\"" + v +
                                 "\">: gradient coordinates must be percentages unless gradientUnits=\"userSpaceOnUse\"");
        }
    }
    return out;
}

// An unreadable file comes back as an empty string, which svgProblems then reports as having no
// elements.
std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// True if at least one pixel is not fully transparent. A failed conversion counts as drawing
// nothing. The caller keeps ownership of s; only the converted copy is freed here.
bool drawsSomething(SDL_Surface* s) {
    // RGBA32 fixes the byte order in memory on either endianness, so alpha is byte 3 of each
    // pixel.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return false;
    bool any = false;
    for (int y = 0; y < c->h && !any; ++y) {
        // Rows are stepped by pitch, since they may be padded beyond w * 4 bytes.
        auto* row = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
        for (int x = 0; x < c->w; ++x)
            if (row[x * 4 + 3] != 0) { any = true; break; }
    }
    SDL_FreeSurface(c);
    return any;
}

} // namespace

TEST(SvgSubset, CheckerFlagsWhatNanosvgCannotDraw) {
    const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
    struct Case {
        const char* body;
        const char* expect;  // part of the problem text; "" = no problem
    } cases[] = {
        {"<rect width=\"5\" height=\"5\" fill=\"#4a3428\"/>", ""},
        {"<g transform=\"translate(1 1)\"><circle r=\"2\" fill=\"#fff4e0\"/></g>", ""},
        {"<text x=\"1\">hi</text>", "<text>"},
        {"<defs><clipPath id=\"c\"><rect width=\"1\" height=\"1\"/></clipPath></defs>", "<clipPath>"},
        {"<use href=\"#a\"/>", "<use>"},
        {"<style>rect{fill:red}</style>", "<style>"},
        {"<rect width=\"5\" height=\"5\" fill=\"rgba(0,0,0,0.5)\"/>", "rgba("},
        {"<rect width=\"5\" height=\"5\" style=\"fill:hsl(10,50%,50%)\"/>", "hsl("},
        {"<rect width=\"5\" height=\"5\" fill=\"currentColor\"/>", "currentcolor"},
        {"<rect width=\"5\" height=\"5\" fill=\"url(#nope)\"/>", "url()"},
        {"<defs><linearGradient id=\"g\" x1=\"0\" x2=\"1\"><stop offset=\"0\"/></linearGradient></defs>"
         "<rect width=\"5\" height=\"5\" fill=\"url(#g)\"/>",
         "percentages"},
        {"<defs><linearGradient id=\"g\" x1=\"0%\" x2=\"100%\"><stop offset=\"0\"/></linearGradient></defs>"
         "<rect width=\"5\" height=\"5\" fill=\"url(#g)\"/>",
         ""},
        {"<defs><radialGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" cx=\"5\" cy=\"5\" r=\"4\"><stop "
         "offset=\"0\"/></radialGradient></defs><rect width=\"5\" height=\"5\" fill=\"url(#g)\"/>",
         ""},
        {"<g><rect width=\"5\" height=\"5\"/>", "never closed"},
        {"<g></rect></g>", "closes"},
    };
    for (auto& c : cases) {
        // The bodies sit inside a valid root. An unclosed <g> therefore yields several problems:
        // </svg> closes the wrong element, then both svg and g are never closed.
        auto probs = svgProblems(head + c.body + "</svg>");
        std::string all;
        for (auto& p : probs) all += p + "\n";
        // A flagged case needs its text somewhere in the joined problems, so extra ones don't fail
        // it; a good case allows none.
        if (!*c.expect) EXPECT_TRUE(probs.empty()) << c.body << "\n" << all;
        else EXPECT_NE(all.find(c.expect), std::string::npos) << c.body << "\n" << all;
    }
}

TEST(SvgSubset, EveryCommittedPictureIsDrawable) {
    // No subsystem is needed, as pictures are only loaded into memory surfaces.
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    fs::path root = fs::path(BOXCATS_SOURCE_DIR) / "assets";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    int files = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || lower(entry.path().extension().string()) != ".svg") continue;
        ++files;
        std::string rel = fs::relative(entry.path(), fs::path(BOXCATS_SOURCE_DIR)).string();
        // These failures don't stop the test, so one run lists the problems of every picture, and
        // each is still loaded and drawn below.
        for (auto& p : svgProblems(readFile(entry.path()))) ADD_FAILURE() << rel << ": " << p;
        SDL_Surface* s = IMG_Load(entry.path().string().c_str());
        if (!s) {
            ADD_FAILURE() << rel << ": SDL_image cannot load it: " << IMG_GetError();
            continue;
        }
        if (s->w <= 0 || s->h <= 0) ADD_FAILURE() << rel << ": loads as an empty image";
        else if (!drawsSomething(s)) ADD_FAILURE() << rel << ": draws nothing";
        SDL_FreeSurface(s);
    }
    // Without this, a folder holding no pictures would pass.
    EXPECT_GT(files, 0);
    SDL_Quit();
}
