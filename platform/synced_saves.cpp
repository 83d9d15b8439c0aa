/*
 * Passes saves on to a file backend and, once the lasting copy has opened, numbers every
 * successful one, writes it to the optional journal and asks for a sync. At opening, the journal's
 * number is compared with the stored one and its files are restored when it is ahead. Requests,
 * starts and answers of syncs form a loop over shared state: pending_ and all_ say what to copy,
 * busy_ and again_ say when. A save made before the copy has opened reaches the files alone.
 */
#include "platform/synced_saves.h"

#include <cstdio>
#include <cstdlib>

namespace bc {

namespace {

constexpr const char* kJournalHead = "boxcats-journal 1\n";

// FNV-1a, relying on unsigned wraparound at 32 bits. Bytes are read as unsigned char, since a
// negative char would flip the high bits too and change the sum.
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Takes lower-case digits only, as hex() writes them: "4a" gives 4 * 16 + 10 = 74. An empty string
// is valid and gives no bytes, so an empty file survives the journal.
bool unhex(const std::string& s, std::string& out) {
    if (s.size() % 2) return false;
    auto v = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    out.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        int a = v(s[i]), b = v(s[i + 1]);
        if (a < 0 || b < 0) return false;
        out += char(a * 16 + b);
    }
    return true;
}

bool parseNumber(const std::string& s, uint64_t& n) {
    // Nineteen digits at most: 9999999999999999999 still fits in 64 bits, so the loop can't
    // overflow.
    if (s.empty() || s.size() > 19) return false;
    n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + uint64_t(c - '0');
    }
    return true;
}

} // namespace

// The sum covers everything before its own line. Names must hold no space or newline, because
// parseJournal() ends a name at the first space and an entry at the newline.
std::string SyncedSaves::journalText(uint64_t seq, const std::map<std::string, std::string>& files) {
    std::string t = kJournalHead;
    t += "seq " + std::to_string(seq) + "\n";
    for (auto& [name, bytes] : files) t += "file " + name + " " + hex(bytes) + "\n";
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", unsigned(fnv1a(t)));
    return t + "sum " + sum + "\n";
}

// On failure seq and files may be left partly filled, so callers pass temporaries.
bool SyncedSaves::parseJournal(const std::string& text, uint64_t& seq, std::map<std::string, std::string>& files) {
    files.clear();
    size_t at = text.rfind("sum ");
    if (text.compare(0, std::string(kJournalHead).size(), kJournalHead) != 0 || at == std::string::npos ||
        at == 0 || text[at - 1] != '\n')
        return false;
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", unsigned(fnv1a(text.substr(0, at))));
    // Compared through to the end of the text, so a cut-off sum or anything after it fails as
    // well.
    if (text.substr(at) != std::string("sum ") + sum + "\n") return false;
    bool haveSeq = false;
    size_t pos = std::string(kJournalHead).size();
    while (pos < at) {
        // Always finds a newline: the character just before the sum line was checked to be one.
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.compare(0, 4, "seq ") == 0) {
            if (!parseNumber(line.substr(4), seq)) return false;
            haveSeq = true;
        } else if (line.compare(0, 5, "file ") == 0) {
            size_t sp = line.find(' ', 5);
            if (sp == std::string::npos || sp == 5) return false;
            std::string bytes;
            if (!unhex(line.substr(sp + 1), bytes)) return false;
            files[line.substr(5, sp - 5)] = bytes;
        } else {
            return false;
        }
    }
    return haveSeq;
}

SyncedSaves::SyncedSaves(SaveBackend& files, LastingCopy& copy, Journal* journal)
    : files_(files), copy_(copy), journal_(journal) {}

void SyncedSaves::open(std::function<void()> ready) {
    copy_.open([this, ready](LastingCopy::Opened how, const std::string& why) {
        if (how == LastingCopy::Opened::Ready) {
            // Set before reconcile(), whose requestSync() does nothing in any other state.
            state_ = State::Lasting;
            reconcile();
        } else {
            state_ = State::ThisVisitOnly;
            if (how == LastingCopy::Opened::Unavailable)
                std::fprintf(stderr,
                             "boxcats: no lasting storage for the saved progress (%s); it is kept for this visit\n",
                             why.c_str());
            else
                std::fprintf(stderr,
                             "boxcats: the saved progress could not be read from the browser's storage (%s); playing "
                             "on with what could be read, progress will not be kept\n",
                             why.c_str());
            notKept();
        }
        if (ready) ready();
    });
}

// The copy's number against the journal's: the higher one holds the last change.
void SyncedSaves::reconcile() {
    Loaded kept = files_.load(kSequenceFile);
    // A failed parse can leave digits behind ("12x" leaves 12), hence the reset to 0, which lets
    // any journal numbered 1 or more win.
    if (kept.status != Loaded::Read || !parseNumber(kept.bytes.substr(0, kept.bytes.find('\n')), seq_)) seq_ = 0;
    if (!journal_) return;
    Loaded j = journal_->read();
    if (j.status == Loaded::Missing) return;
    uint64_t seq = 0;
    std::map<std::string, std::string> files;
    if (j.status != Loaded::Read || !parseJournal(j.bytes, seq, files)) {
        std::fprintf(stderr, "boxcats: the journal of the saved progress could not be read; using the browser's "
                             "storage\n");
        return;
    }
    if (seq <= seq_) return;
    std::string why;
    for (auto& [name, bytes] : files) {
        if (!files_.save(name, bytes, why)) {
            std::fprintf(stderr, "boxcats: could not bring back %s from the journal (%s)\n", name.c_str(), why.c_str());
            return;
        }
        pending_.insert(name);
    }
    seq_ = seq;
    files_.save(kSequenceFile, std::to_string(seq_) + "\n", why);
    pending_.insert(kSequenceFile);
    // Each journal write replaces the whole text, so the restored files must stay in the set or
    // the next save would drop them from it.
    changed_ = files;
    std::fprintf(stderr, "boxcats: the last changes to the saved progress came back from the journal\n");
    requestSync();
}

bool SyncedSaves::save(const std::string& name, const std::string& bytes, std::string& why) {
    if (!files_.save(name, bytes, why)) return false;
    if (state_ != State::Lasting) return true;
    ++seq_;
    changed_[name] = bytes;
    // Written before the sync is requested, as the sync answers later and the page may be gone by
    // then.
    if (journal_) {
        std::string jwhy;
        journal_->write(journalText(seq_, changed_), jwhy);  // a journal that cannot be written: IndexedDB alone
    }
    std::string swhy;
    files_.save(kSequenceFile, std::to_string(seq_) + "\n", swhy);
    pending_.insert(name);
    pending_.insert(kSequenceFile);
    requestSync();
    return true;
}

bool SyncedSaves::setAside(const std::string& name, std::string& aside, std::string& why) {
    if (!files_.setAside(name, aside, why)) return false;
    // An empty name list makes the sync copy every file, which covers the move without naming
    // either file.
    all_ = true;
    requestSync();
    return true;
}

void SyncedSaves::requestSync() {
    if (state_ != State::Lasting) return;
    if (busy_ > 0) {
        again_ = true;
        return;
    }
    startSync();
}

void SyncedSaves::startSync() {
    std::vector<std::string> names;
    if (!all_) names.assign(pending_.begin(), pending_.end());
    // Cleared before the copy starts, so changes made while it runs collect for the next pass.
    pending_.clear();
    all_ = false;
    again_ = false;
    ++busy_;
    copy_.sync(names, [this](const std::string& why) { synced(why); });
}

// The one place that starts a sync beside a running one, taking busy_ to 2. startSync() clears
// again_, so the answers don't repeat the pass.
void SyncedSaves::flushNow() {
    if (state_ == State::Lasting && again_) startSync();
}

void SyncedSaves::synced(const std::string& why) {
    if (!why.empty() && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "boxcats: could not keep the saved progress in the browser's storage (%s)\n", why.c_str());
        notKept();
    }
    // No retry starts here by itself: it waits for the next change, unless again_ is already set.
    if (!why.empty()) all_ = true;  // the next pass copies everything
    --busy_;
    if (again_ && busy_ == 0) requestSync();
}

void SyncedSaves::notKept() {
    if (toldNotKept_) return;
    // Marked even when no callback is set, so onNotKept() has to be called before open().
    toldNotKept_ = true;
    if (notKept_) notKept_();
}

} // namespace bc
