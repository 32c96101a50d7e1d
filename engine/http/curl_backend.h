#pragma once
// The HTTP back end that really fetches: libcurl on one worker thread that
// runs every request at once (a curl multi handle) and hands each result to
// the callback from that thread.
//
// Safe defaults: http and https only (redirects too), certificates checked,
// at most 5 redirects, 5 s to connect and 15 s in all, no signals, and at
// most 64 KiB of a body read: a longer one is cut there, the response still
// a success (`truncated` says so), and the rest is never downloaded.

#include <cstddef>
#include <memory>

#include "engine/http/http_client.h"

namespace stage {

struct CurlHttpOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 64 * 1024;
    long maxRedirects = 5;
};

std::unique_ptr<HttpBackend> makeCurlHttpBackend(CurlHttpOptions options = {});

}  // namespace stage
