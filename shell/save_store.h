#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace bc {

// Saved progress: a flat map of Boolean, 32-bit int and 64-bit number values, shared by every
// handle opened under the same name. A missing key reads false / 0.
using StoreValue = std::variant<bool, int32_t, double>;

class SaveStore {
public:
    // Every handle opened under one name sees the same data.
    static std::shared_ptr<SaveStore> open(const std::string& appId);
    // Where store files live (set once at start; tests point it at a temporary directory).
    static void setDirectory(const std::string& dir);
    static const std::string& directory();
    // Runs after every change that reached the directory (a flush, a damaged file set aside): where
    // files alone do not last, the platform copies them on from here.
    static void setOnWritten(std::function<void()> fn);
    static void closeAll();  // forget open stores (tests, the runner)

    std::optional<StoreValue> get(const std::string& key) const;
    bool getBool(const std::string& key) const;     // missing: false
    int32_t getInt(const std::string& key) const;   // missing: 0
    double getNumber(const std::string& key) const; // missing: 0
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int32_t v);
    void setNumber(const std::string& key, double v);
    // Persists the whole map atomically; a failure leaves the in-memory values in place.
    bool flush();

    const std::map<std::string, StoreValue>& values() const { return *values_; }

    struct Data;
private:
    std::shared_ptr<Data> data_;
    std::map<std::string, StoreValue>* values_ = nullptr;
    friend struct StoreAccess;
};

// The application identifier every user opens the store under.
extern const char* const kAppId;

} // namespace bc
