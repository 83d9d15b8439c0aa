// The framework under stage/ names no particular stage: what one stage does differently is in its
// own declaration (StageDef) and file under stages/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// What naming a stage looks like: "stage 8" or Stage9Overlay, the labels and keys st3, stc25,
// st19hint and "t1", the tutorial, and a stage number compared with a literal. Frame counts,
// sizes and other numbers do not match.
const std::regex kNamesAStage(
    R"(\bstages?\s*\d|\bstc?\d+(hint)?\b|"t1"|\btutorial|\b(number|stage_?)\s*(==|!=|<=|>=|<|>)\s*\d|\d\s*(==|!=)\s*(\w+\.)?(number|stage_?)\b|switch\s*\(\s*(\w+\.)?(number|stage_?)\s*\))",
    std::regex::icase);

bool namesAStage(const std::string& line) { return std::regex_search(line, kNamesAStage); }

TEST(StageFramework, TheCheckTellsAStageFromOrdinaryNumbers) {
    for (const char* l : {"if (def_.number == 8) x();", "case 5: return false;  // stage 5", "class Stage9Overlay;",
                          "return \"stc\" \"25\"; // stc25", "key = \"st19hint\";", "label == \"t1\"",
                          "// the tutorial's own pair", "switch (stage_) {", "if (19 == stage) {", "goto st3"})
        EXPECT_TRUE(namesAStage(l)) << l;
    for (const char* l : {"stopsOn(1, 25);", "picture(\"a.svg\", {40, 150, 640, 1010}, 2, 2);", "int frames = 30;",
                          "label = \"st\" + no;", "name = \"Stage\" + no;", "if (number > kCats) return 0;",
                          "std::string first1;", "for (int f = 2; f <= 25; ++f)", "// stage N's album cat N",
                          "place(2, 2, d.scene, \"bg\");"})
        EXPECT_FALSE(namesAStage(l)) << l;
}

TEST(StageFramework, NamesNoStage) {
    std::vector<std::string> found;
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(BOXCATS_SOURCE_DIR "/stage")) {
        std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::ifstream in(e.path());
        std::string line;
        for (int no = 1; std::getline(in, line); ++no)
            if (namesAStage(line)) found.push_back("stage/" + e.path().filename().string() + ":" + std::to_string(no) + ": " + line);
    }
    EXPECT_GT(files, 10);
    for (auto& f : found) ADD_FAILURE() << f << "\n(put what one stage does differently into its StageDef or its file)";
}

} // namespace
