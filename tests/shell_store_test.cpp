/*
 * Checks that saved progress keeps its kinds and values through files on disk, files in memory,
 * and the browser's journal and lasting copy, and that damage or a failed write loses as little as
 * possible. The disk tests share a fixture that gives each test its own folder: they set values,
 * flush, and open a second store on the same folder to see what a new start would find. The
 * browser tests put a store on top of synced saves whose lasting copy is held by the test, so each
 * open and each sync ends exactly when the test answers it. Messages on stderr are part of the
 * contract, so they are captured and their lines counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/file_saves.h"
#include "platform/memory_saves.h"
#include "platform/synced_saves.h"
#include "shell/save_store.h"

using namespace bc;
namespace fs = std::filesystem;

namespace {

// The process id and the test's name make up the folder name, so test processes running side by
// side do not share files. The saves object is built last in SetUp, once the folder it works in
// exists.
struct StoreTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bc_store_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed earlier run with the same process id could have left files here, and a leftover
        // store would change what the test reads.
        fs::remove_all(dir);
        fs::create_directories(dir);
        saves = std::make_unique<FileSaves>(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    std::unique_ptr<FileSaves> saves;
    fs::path file() const { return dir / "boxcats.store"; }
    // Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
    // string, so an existence check has to be made separately.
    std::string read(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const fs::path& p, const std::string& s) const {
        std::ofstream out(p, std::ios::binary);
        out << s;
    }
    // The store as a start reads it from the folder.
    std::unique_ptr<SaveStore> reopen() { return std::make_unique<SaveStore>(*saves, kAppId); }
    // Matches the marker anywhere in the name, so the tests do not depend on what follows it.
    // Directory order is unspecified, which is why callers use the count, or the first entry once
    // the count is known to be one.
    std::vector<fs::path> damagedCopies() const {
        std::vector<fs::path> r;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) r.push_back(e.path());
        return r;
    }
};

} // namespace

TEST_F(StoreTest, KindsSurviveAFlushAndMissingKeysReadFalseOrZero) {
    auto s = reopen();
    s->setBool("ft", true);
    s->setBool("reb", false);
    s->setInt("st3hint", 2);
    // The two ends of the int32 range would show a reader or writer that goes through a narrower
    // type or loses the sign.
    s->setInt("lo", std::numeric_limits<int32_t>::min());
    s->setInt("hi", std::numeric_limits<int32_t>::max());
    s->setNumber("startTime", 1712345678901.0);
    s->setNumber("frac", -0.1);
    // A key with a space, a percent sign, a line break and non-ASCII bytes would break a
    // line-based file if it were written as is; the empty key below is the other extreme.
    s->setNumber("odd key %\n\xc3\xa9", 3.5);
    s->setNumber("", 1);
    ASSERT_TRUE(s->flush());

    auto r = reopen();
    EXPECT_EQ(r->values().size(), 9u);
    // Comparing with a StoreValue checks the kind as well as the value, because variants holding
    // different alternatives are unequal. An integer 2 that came back as the number 2.0 would fail
    // here, while getInt would hide it.
    EXPECT_EQ(r->get("ft"), StoreValue{true});
    EXPECT_EQ(r->get("reb"), StoreValue{false});
    EXPECT_EQ(r->get("st3hint"), StoreValue{int32_t(2)});
    EXPECT_EQ(r->getInt("lo"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r->getInt("hi"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(r->get("startTime"), StoreValue{1712345678901.0});  // exact, not rounded
    EXPECT_EQ(r->getNumber("frac"), -0.1);
    EXPECT_EQ(r->getNumber("odd key %\n\xc3\xa9"), 3.5);
    EXPECT_EQ(r->getNumber(""), 1);

    // get can tell a missing key from a stored false or zero; the typed readers below cannot.
    EXPECT_FALSE(r->get("stc2").has_value());
    EXPECT_FALSE(r->getBool("stc2"));
    EXPECT_EQ(r->getInt("fcat1"), 0);
    EXPECT_EQ(r->getNumber("startTime1"), 0);
    EXPECT_TRUE(damagedCopies().empty());
}

TEST_F(StoreTest, SetAloneWritesNothing) {
    auto s = reopen();
    s->setInt("fcat4", 1);
    EXPECT_EQ(s->getInt("fcat4"), 1);
    EXPECT_FALSE(fs::exists(file()));  // written only by a flush
}

TEST_F(StoreTest, ReadersConvertOtherKinds) {
    auto s = reopen();
    // Each row gives the stored value and what the three readers must make of it. Reading as an
    // integer cuts toward zero and clamps: 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647.
    // Any nonzero value reads as true, negative ones included.
    struct Case {
        StoreValue v;
        bool b;
        int32_t i;
        double d;
    } cases[] = {
        {true, true, 1, 1},
        {false, false, 0, 0},
        {int32_t(2), true, 2, 2},
        {int32_t(-1), true, -1, -1},
        {int32_t(0), false, 0, 0},
        {2.9, true, 2, 2.9},
        {-2.9, true, -2, -2.9},
        {0.0, false, 0, 0},
        {1e12, true, std::numeric_limits<int32_t>::max(), 1e12},
        {-1e12, true, std::numeric_limits<int32_t>::min(), -1e12},
    };
    // The same key is set again for each row, so a setter must also replace a value of another
    // kind.
    for (auto& c : cases) {
        if (auto p = std::get_if<bool>(&c.v)) s->setBool("k", *p);
        else if (auto q = std::get_if<int32_t>(&c.v)) s->setInt("k", *q);
        else s->setNumber("k", std::get<double>(c.v));
        SCOPED_TRACE(testing::Message() << "value index " << c.v.index() << " i " << c.i);
        EXPECT_EQ(s->getBool("k"), c.b);
        EXPECT_EQ(s->getInt("k"), c.i);
        EXPECT_EQ(s->getNumber("k"), c.d);
    }
    // NaN stands outside the table because it equals nothing, itself included, so the table's
    // getNumber comparison could not pass.
    s->setNumber("k", std::nan(""));
    EXPECT_FALSE(s->getBool("k"));
    EXPECT_EQ(s->getInt("k"), 0);
}

TEST_F(StoreTest, FlushReplacesTheWholeFileAndLeavesNoTemporary) {
    auto s = reopen();
    s->setBool("ft", true);
    ASSERT_TRUE(s->flush());
    std::string first = read(file());
    s->setBool("stc2", true);
    ASSERT_TRUE(s->flush());
    // The second flush must really change the file; otherwise the folder check below could pass
    // without any replacement having happened.
    EXPECT_NE(read(file()), first);
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "boxcats.store");
    EXPECT_TRUE(reopen()->getBool("stc2"));
}

TEST_F(StoreTest, FailedFlushKeepsTheOldFileAndTheRunsValuesAndSaysSoOnce) {
    auto s = reopen();
    s->setInt("st1hint", 1);
    ASSERT_TRUE(s->flush());
    std::string before = read(file());
    // A directory under the temporary's name cannot be opened as a file for writing, which makes
    // the flush fail without touching permissions.
    fs::create_directories(dir / "boxcats.store.tmp");  // the temporary cannot be written
    s->setInt("st1hint", 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s->flush());
    EXPECT_FALSE(s->flush());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(read(file()), before);
    EXPECT_EQ(s->getInt("st1hint"), 2);
    fs::remove_all(dir / "boxcats.store.tmp");
    // No value is set between the failure and this flush, so the store must still regard its
    // change as unwritten and write the 2 now.
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(reopen()->getInt("st1hint"), 2);
}

TEST_F(StoreTest, LeftoverTemporaryFromACrashIsIgnored) {
    auto s = reopen();
    s->setBool("ft", true);
    ASSERT_TRUE(s->flush());
    // The temporary says ft is 0 while the real file says 1, so the value read below shows which
    // of the two was used.
    write(dir / "boxcats.store.tmp", "boxcats-store 1\nb ft 0\nb stc");  // cut off mid-write
    testing::internal::CaptureStderr();
    auto r = reopen();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(r->getBool("ft"));
    EXPECT_FALSE(r->get("stc2"));
}

TEST_F(StoreTest, DamagedFileIsSetAsideReadableEntriesUsedAndReportedOnce) {
    auto s = reopen();
    s->setBool("ft", true);
    s->setBool("stc2", true);
    s->setInt("fcat3", 2);
    s->setNumber("startTime1", 1700000000000.0);
    ASSERT_TRUE(s->flush());
    // The cases below are cut from this text, so they depend on its line forms, such as "b ft 1",
    // "i fcat3" and the closing "sum ". A change of format has to be followed here.
    std::string good = read(file());

    // readable is how many of the four entries must survive. The cut in mid-line leaves "d
    // startT", so that entry is lost and the two whole ones before it count. The changed value
    // keeps all four entries well formed, so just the checksum can give it away. The string with
    // zero bytes gets an explicit length because a plain literal would end at the first zero.
    struct Case {
        const char* what;
        std::string text;
        size_t readable;
    } cases[] = {
        {"cut before the checksum", good.substr(0, good.find("sum ")), 4},
        {"cut mid-line", good.substr(0, good.find("d startTime1") + 8), 2},
        {"a value changed", [&] { auto t = good; t[t.find("b ft 1") + 5] = '0'; return t; }(), 4},
        {"junk line", [&] { auto t = good; t.insert(t.find("i fcat3"), "??\x01 garbage\n"); return t; }(), 4},
        {"not a store at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 0},
        {"empty", "", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies from the previous case would upset the count of one below.
        for (auto& d : damagedCopies()) fs::remove(d);
        write(file(), c.text);
        testing::internal::CaptureStderr();
        auto r = reopen();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        EXPECT_EQ(r->values().size(), c.readable);
        if (c.readable == 4) {
            EXPECT_EQ(r->getNumber("startTime1"), 1700000000000.0);
        }
        auto copies = damagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(read(copies[0]), c.text);  // the damaged file is kept as it was
        // The file was moved aside and not merely copied, so a later flush has nothing damaged to
        // write over.
        EXPECT_FALSE(fs::exists(file()));
        // The next flush writes a sound file; the damaged copy stays.
        r->setBool("reb", true);
        ASSERT_TRUE(r->flush());
        testing::internal::CaptureStderr();
        // The file just flushed must open without a message and without adding a second copy.
        auto again = reopen();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(again->getBool("reb"));
        EXPECT_EQ(damagedCopies().size(), 1u);
    }
}

TEST_F(StoreTest, UnreadableStoreIsSetAsideToo) {
    // Opening this path as a file and reading it fails, which is a different road to the same
    // treatment as bad contents. The flush below succeeds only if the directory has really left
    // the name free.
    fs::create_directories(file());  // a directory where the file should be
    testing::internal::CaptureStderr();
    auto s = reopen();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos);
    EXPECT_TRUE(s->values().empty());
    s->setBool("ft", true);
    EXPECT_TRUE(s->flush());
    EXPECT_TRUE(reopen()->getBool("ft"));
}

TEST_F(StoreTest, AStoreOfNothingKeepsValuesInMemoryOnly) {
    // A store built without a backend reports a successful flush, so callers need no special case
    // for it. The fixture's folder stays empty as proof that nothing reached the disk.
    SaveStore s;
    EXPECT_TRUE(s.values().empty());
    s.setBool("ft", true);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(s.getBool("ft"));
    EXPECT_TRUE(fs::is_empty(dir));
}

// ---- the browser's saves: files in memory, copied on to a lasting copy (IndexedDB) ----

namespace {

// IndexedDB as the tests drive it: each open and each sync waits until the test answers it.
struct HeldCopy : LastingCopy {
    std::function<void(Opened, const std::string&)> opening;
    // Waiting syncs in the order they were asked for. More than one can wait, since a forced flush
    // may start a second beside the first.
    std::vector<std::function<void(const std::string&)>> syncing;
    std::vector<std::vector<std::string>> asked;  // the names each sync was given (empty: all)
    int syncs = 0;
    void open(std::function<void(Opened, const std::string&)> done) override { opening = std::move(done); }
    void sync(const std::vector<std::string>& names, std::function<void(const std::string&)> done) override {
        ++syncs;
        asked.push_back(names);
        syncing.push_back(std::move(done));
    }
    // Answers the oldest waiting sync; at least one must be waiting, as front on an empty vector
    // is undefined. An empty text means success, any other text is the reason for failure.
    void finish(const std::string& why = "") {
        // The callback is taken out of the list before it runs, because it may start the next
        // sync, which appends to the same list. Called in place, it could be moved in memory while
        // running.
        auto done = std::move(syncing.front());
        syncing.erase(syncing.begin());
        done(why);
    }
};

// The order of the members matters: saves is built from files, idb and journal, so they are
// declared before it and destroyed after it.
struct BrowserSaves {
    MemorySaves files;
    HeldCopy idb;
    MemoryJournal journal;
    SyncedSaves saves{files, idb, &journal};
    bool ready = false;
    std::string said;  // stderr while it opened
    // Runs the opening in two halves: saves.open leaves its callback in idb.opening, and calling
    // that callback with the chosen result completes it. Stores should be built on saves after
    // this returns.
    void open(LastingCopy::Opened how, const std::string& why = "") {
        saves.open([this] { ready = true; });
        EXPECT_FALSE(ready);  // the game waits for the copy
        testing::internal::CaptureStderr();
        idb.opening(how, why);
        said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ready);
    }
};

} // namespace

TEST(BrowserSaves, WithoutLastingStorageTheGamePlaysOnAndNothingIsCopied) {
    struct Case {
        LastingCopy::Opened how;
        const char* why;
        const char* says;
    } cases[] = {
        {LastingCopy::Opened::Unavailable, "no IndexedDB", "no lasting storage for the saved progress (no IndexedDB); it is kept for this visit"},
        {LastingCopy::Opened::Unreadable, "UnknownError", "could not be read from the browser's storage (UnknownError); playing on"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        BrowserSaves b;
        b.files.files["boxcats.store"] = "boxcats-store 1\n";  // what the page could read: damaged
        b.open(c.how, c.why);
        EXPECT_NE(b.said.find(c.says), std::string::npos) << b.said;
        EXPECT_EQ(std::count(b.said.begin(), b.said.end(), '\n'), 1);
        testing::internal::CaptureStderr();
        SaveStore s(b.saves, kAppId);  // sets the damaged file aside: in the files only
        testing::internal::GetCapturedStderr();
        s.setBool("ft", true);
        EXPECT_TRUE(s.flush());  // the files take it, for this visit
        // This store reads b.files directly, past the synced saves, so it shows that the change
        // reached the files themselves.
        EXPECT_TRUE(SaveStore(b.files, kAppId).getBool("ft"));
        EXPECT_FALSE(b.saves.lasting());
        EXPECT_EQ(b.idb.syncs, 0);  // what could not be read is never written over
        EXPECT_EQ(b.journal.writes, 0);
    }
}

// Of the values 1 to 4, the first sync is asked for at 1. The changes to 2, 3 and 4 come while it
// runs and together cause one further sync, so four flushes end in two syncs.
TEST(BrowserSaves, OneSyncAtATimeAndChangesDuringItGetOneMore) {
    BrowserSaves b;
    b.open(LastingCopy::Opened::Ready);
    EXPECT_TRUE(b.said.empty());
    SaveStore s(b.saves, kAppId);
    s.setInt("st1hint", 1);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(b.idb.syncs, 1);
    EXPECT_TRUE(b.saves.syncing());
    for (int n = 2; n <= 4; ++n) {  // three changes while it runs
        s.setInt("st1hint", n);
        ASSERT_TRUE(s.flush());
    }
    EXPECT_EQ(b.idb.syncs, 1);
    // The second sync is started from inside this callback, so the count has already risen when
    // finish returns.
    b.idb.finish();
    EXPECT_EQ(b.idb.syncs, 2);  // one more pass carries all three
    EXPECT_EQ(SaveStore(b.files, kAppId).getInt("st1hint"), 4);
    b.idb.finish();
    EXPECT_FALSE(b.saves.syncing());
    EXPECT_EQ(b.idb.syncs, 2);
}

TEST(BrowserSaves, AFailedSyncIsSaidOnceAndTheNextChangeTriesAgain) {
    BrowserSaves b;
    b.open(LastingCopy::Opened::Ready);
    SaveStore s(b.saves, kAppId);
    testing::internal::CaptureStderr();
    for (int n = 1; n <= 3; ++n) {
        s.setInt("fcat1", n);
        ASSERT_TRUE(s.flush());  // the game plays on: the files have it
        // Each round answers its own sync before the next change, so the three failures are
        // separate attempts and the single message is not just the result of merged syncs.
        b.idb.finish("QuotaExceededError");
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("could not keep the saved progress in the browser's storage (QuotaExceededError)"),
              std::string::npos);
    EXPECT_EQ(b.idb.syncs, 3);
    s.setInt("fcat1", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(b.idb.syncs, 4);
    b.idb.finish();
    EXPECT_FALSE(b.saves.syncing());
}

TEST(BrowserSaves, ADamagedFileSetAsideIsCopiedOnAndAFailedWriteIsNot) {
    BrowserSaves b;
    b.files.files["boxcats.store"] = "not a store";
    b.open(LastingCopy::Opened::Ready);
    testing::internal::CaptureStderr();
    SaveStore s(b.saves, kAppId);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("memory:boxcats.store was damaged; kept it as memory:boxcats.store.damaged"), std::string::npos)
        << err;
    EXPECT_EQ(b.idb.syncs, 1);  // the set-aside reached the lasting copy too
    // The running sync must end first. A change made during it would only wait, and the count of
    // one below would hold even if the failed write were copied on.
    b.idb.finish();
    b.files.failSaves = true;
    s.setBool("ft", true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.idb.syncs, 1);  // nothing changed to copy
}

// The journal against IndexedDB at the next start, as a page closed or killed right after a change
// leaves them: the higher sequence number holds the last change.
TEST(BrowserSaves, TheJournalAndTheLastingCopyAreReconciledByTheirNumbers) {
    const std::string older = "older store", newer = "newer store";
    // The copy's number is 5, so a journal at 7 wins and one at 4 loses. The next change follows
    // the winner: 8 after the journal, 6 after the copy, and 1 on a first visit.
    struct Case {
        const char* what;
        bool idb;           // IndexedDB holds a store and its number 5
        const char* journal;  // "newer", "older", "damaged", "unreadable" or "" (none)
        const char* store;    // what the game reads after the start ("" none)
        uint64_t seq;         // the number the next change follows
        bool broughtBack;     // the journal's files were copied on to IndexedDB
        const char* says;
    } cases[] = {
        {"journal newer: the sync had not finished", true, "newer", "newer store", 7, true, "came back from the journal"},
        {"IndexedDB newer: the journal is stale", true, "older", "older store", 5, false, ""},
        {"journal damaged", true, "damaged", "older store", 5, false, "journal of the saved progress could not be read"},
        {"journal unreadable", true, "unreadable", "older store", 5, false, "could not be read; using the browser's"},
        {"only the journal: the first sync never landed", false, "newer", "newer store", 7, true, "came back"},
        {"both missing: a first visit", false, "", "", 0, false, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        BrowserSaves b;
        // The in-memory files are filled before the open, in place of what a real lasting copy
        // would have brought in.
        if (c.idb) {
            b.files.files["boxcats.store"] = older;
            b.files.files[SyncedSaves::kSequenceFile] = "5\n";
        }
        std::string j = c.journal;
        if (j == "newer") b.journal.text = SyncedSaves::journalText(7, {{"boxcats.store", newer}});
        if (j == "older") b.journal.text = SyncedSaves::journalText(4, {{"boxcats.store", "oldest store"}});
        // The damaged journal carries 9, which would beat 5 if it were accepted, so reading the
        // older store proves that it was refused.
        if (j == "damaged") {
            b.journal.text = SyncedSaves::journalText(9, {{"boxcats.store", newer}});
            b.journal.text[b.journal.text.find("file ") + 20] ^= 1;
        }
        b.journal.present = !j.empty();
        b.journal.unreadable = j == "unreadable";
        b.open(LastingCopy::Opened::Ready);
        if (*c.says) EXPECT_NE(b.said.find(c.says), std::string::npos) << b.said;
        else EXPECT_TRUE(b.said.empty()) << b.said;
        // A store that could not be read counts as empty text here, which is how the first visit
        // is expressed in the table.
        auto got = b.files.load("boxcats.store");
        EXPECT_EQ(got.status == SaveBackend::Loaded::Read ? got.bytes : "", c.store);
        EXPECT_EQ(b.saves.sequence(), c.seq);
        // A fatal check, because asked[0] below exists only if a sync was asked for.
        ASSERT_EQ(b.idb.syncs, c.broughtBack ? 1 : 0);
        if (c.broughtBack) {
            EXPECT_EQ(b.idb.asked[0], (std::vector<std::string>{"boxcats.seq", "boxcats.store"}));
            EXPECT_EQ(b.files.files[SyncedSaves::kSequenceFile], "7\n");
            // With this sync still waiting, the save below would not start its own at once, and
            // asked.back() would still show this earlier list with the same two names.
            b.idb.finish();
        }
        // the next change numbers itself after both, and goes to the journal and to IndexedDB
        std::string why;
        // Goes straight to the synced saves, since the contents here are plain words and not text
        // a SaveStore could read.
        ASSERT_TRUE(b.saves.save("boxcats.store", "next store", why));
        uint64_t seq = 0;
        std::map<std::string, std::string> files;
        ASSERT_TRUE(SyncedSaves::parseJournal(b.journal.text, seq, files));
        EXPECT_EQ(seq, c.seq + 1);
        // The number travels beside the files in the journal, so the sequence file is not listed
        // among them.
        EXPECT_EQ(files, (std::map<std::string, std::string>{{"boxcats.store", "next store"}}));
        EXPECT_EQ(b.files.files[SyncedSaves::kSequenceFile], std::to_string(c.seq + 1) + "\n");
        EXPECT_EQ(b.idb.asked.back(), (std::vector<std::string>{"boxcats.seq", "boxcats.store"}));
    }
}

TEST(BrowserSaves, TheJournalSurvivesAnyBytesAndRefusesAnyDamage) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    // All 256 byte values include zero and line breaks, so the contents cannot be found by
    // searching for a terminator. The empty second file must still come back as an entry.
    std::string t = SyncedSaves::journalText(42, {{"boxcats.store", bytes}, {"other", ""}});
    uint64_t seq = 0;
    std::map<std::string, std::string> files;
    ASSERT_TRUE(SyncedSaves::parseJournal(t, seq, files));
    EXPECT_EQ(seq, 42u);
    EXPECT_EQ(files["boxcats.store"], bytes);
    EXPECT_EQ(files.count("other"), 1u);
    // The cuts run from an empty text to one that lacks just its last byte.
    for (size_t cut : {size_t(0), size_t(10), t.size() / 2, t.size() - 1})
        EXPECT_FALSE(SyncedSaves::parseJournal(t.substr(0, cut), seq, files)) << cut;
    // Flips one bit in every seventh byte, starting with the first, so the sample falls on the
    // journal's own framing as well as on file contents.
    for (size_t at = 0; at < t.size(); at += 7) {
        std::string bad = t;
        bad[at] ^= 4;
        EXPECT_FALSE(SyncedSaves::parseJournal(bad, seq, files)) << at;
    }
}

TEST(BrowserSaves, AJournalThatCannotBeWrittenLeavesIndexedDbToCarryTheChange) {
    BrowserSaves b;
    b.journal.failWrites = true;
    b.open(LastingCopy::Opened::Ready);
    SaveStore s(b.saves, kAppId);
    s.setBool("ft", true);
    // The flush still succeeds, as the files took the change; the journal is a second carrier and
    // not a condition.
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(b.idb.syncs, 1);
    EXPECT_FALSE(b.journal.present);
}

TEST(BrowserSaves, HidingThePageCopiesWhatWaitsAtOnceAndTheProgressNotKeptIsToldOnce) {
    BrowserSaves b;
    int told = 0;
    b.saves.onNotKept([&] { ++told; });
    b.open(LastingCopy::Opened::Ready);
    SaveStore s(b.saves, kAppId);
    s.setInt("fcat1", 1);
    ASSERT_TRUE(s.flush());
    s.setInt("fcat1", 2);
    ASSERT_TRUE(s.flush());  // waits for the running sync
    EXPECT_EQ(b.idb.syncs, 1);
    b.saves.flushNow();
    EXPECT_EQ(b.idb.syncs, 2);  // at once, beside the running one
    b.saves.flushNow();
    EXPECT_EQ(b.idb.syncs, 2);  // nothing more waits
    testing::internal::CaptureStderr();
    // Two syncs are waiting by now, and each needs its own answer. Both fail, yet the listener is
    // called once.
    b.idb.finish("QuotaExceededError");
    b.idb.finish("QuotaExceededError");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(b.saves.syncing());
    s.setInt("fcat1", 3);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(b.idb.asked.back().empty());  // after a failure the next pass copies everything

    // With no lasting storage at all, the listener is called during the open, before any change
    // has been made.
    BrowserSaves none;
    int noneTold = 0;
    none.saves.onNotKept([&] { ++noneTold; });
    none.open(LastingCopy::Opened::Unavailable, "no IndexedDB");
    EXPECT_EQ(noneTold, 1);
}

TEST(StoreModel, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    MemorySaves m;
    // The entry itself is whole, so one entry is readable although the file as a whole counts as
    // damaged.
    m.files["boxcats.store"] = "boxcats-store 1\nb ft 1\n";  // no checksum
    m.failSetAside = true;
    testing::internal::CaptureStderr();
    SaveStore s(m, kAppId);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is damaged and could not be set aside (read-only file system); playing on with 1 readable "
                       "entries, progress will not be saved"),
              std::string::npos)
        << err;
    EXPECT_TRUE(s.getBool("ft"));
    s.setBool("stc2", true);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(m.files["boxcats.store"], "boxcats-store 1\nb ft 1\n");
    // Unchanged contents alone would also fit a rewrite of the same bytes; the count shows that no
    // save took place.
    EXPECT_EQ(m.saves, 0);
}
