/*
 * Keeps one process-wide Services set, empty until install() replaces it whole.
 */
#include "services/services.h"

namespace bc {

Services& Services::get() {
    static Services s;
    return s;
}

void Services::install(Services s) { get() = std::move(s); }

} // namespace bc
