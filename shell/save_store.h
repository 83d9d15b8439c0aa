#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace bc {

class SaveBackend;

// Saved progress: a flat map of Boolean, 32-bit int and 64-bit number values, kept in one file of the
// host's saves. A missing key reads false / 0.
using StoreValue = std::variant<bool, int32_t, double>;

class SaveStore {
public:
    // Reads the store `name` from `backend`, which must outlive it. A damaged file is set aside (said
    // once on stderr) and what could be read of it is used; a damaged file that cannot be set aside is
    // never written over.
    SaveStore(SaveBackend& backend, const std::string& name);
    // A store of nothing: it reads empty and keeps its values in memory only.
    SaveStore() = default;
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    std::optional<StoreValue> get(const std::string& key) const;
    bool getBool(const std::string& key) const;     // missing: false
    int32_t getInt(const std::string& key) const;   // missing: 0
    double getNumber(const std::string& key) const; // missing: 0
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int32_t v);
    void setNumber(const std::string& key, double v);
    // Persists the whole map atomically; a failure leaves the in-memory values in place.
    bool flush();

    const std::map<std::string, StoreValue>& values() const { return values_; }

    // The file a store of this name is kept in ("boxcats.store").
    static std::string fileName(const std::string& name);

private:
    void load();

    SaveBackend* backend_ = nullptr;  // null: memory only
    std::string file_;
    std::map<std::string, StoreValue> values_;
    bool keepOff_ = false;      // a damaged file could not be set aside: never overwrite it
    bool warnedFlush_ = false;  // say once that saving fails
};

// The application identifier every game opens its store under.
extern const char* const kAppId;

} // namespace bc
