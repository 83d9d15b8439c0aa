#pragma once
#include <memory>

#include "host/host.h"

namespace bc {

// The desktop's network transport: libcurl on one worker thread of its own (TLS verification on,
// short timeouts), a request per watch at a time. Dropping a watch gives up its request in flight at
// once; destroying the transport stops the worker.
class CurlTransport : public NetTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    std::unique_ptr<Watch> watch(const std::string& url, int pollMs, int timeoutMs,
                                 std::function<void(bool up)> report) override;

    class Worker;

private:
    std::shared_ptr<Worker> worker_;
};

} // namespace bc
