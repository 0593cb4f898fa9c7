/*
 * Performs HTTPS GETs through libcurl. Fetch configures one handle and blocks while curl calls
 * Header, Receive and Report on the same thread; the three share a Transfer, whose contents Fetch
 * then turns into a response or an error text. Get escapes the query, runs Fetch on a worker and
 * posts progress and the result to the main thread. The worker holds the request weakly, so
 * dropping it sets the cancel flag that Report polls.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct CurlCloser {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct UrlCloser {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

void InitCurlOnce() {
    // Workers may arrive here together; call_once makes the others wait until curl's global setup
    // has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The ranges are spelled out so that the locale has no say, as it would with isalnum.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Lives on Fetch's stack and refers to Fetch's arguments, which is enough because the callbacks
// run inside curl_easy_perform.
struct Transfer {
    CURL* handle;
    const HttpOptions& options;
    const HttpClient::Progress& progress;
    const std::atomic<bool>* cancel;
    std::vector<uint8_t> bytes;
    bool overLimit = false;
    bool redirecting = false;  // the response whose headers arrive is a 3xx
    std::string refusedRedirect;
};

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return text;
}

std::optional<std::string> Part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    // CURLU_DEFAULT_PORT fills in the scheme's port when the URL names none, so an https URL
    // without a port matches one that says 443.
    if (curl_url_get(url, which, &text, which == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK)
        return std::nullopt;
    std::string value(text);
    // curl allocated the text, so it goes back through curl_free once copied.
    curl_free(text);
    // Host names ignore case, so they are lowered before being compared.
    return which == CURLUPART_HOST ? Lower(std::move(value)) : value;
}

// Whether the location a response to `from` names, relative ones resolved against it, lies on the same
// host and port.
bool SameHost(const char* from, const std::string& location) {
    std::unique_ptr<CURLU, UrlCloser> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, from, 0) != CURLUE_OK) return false;
    // Both parts must be read now, because setting the location below overwrites the URL in the
    // same handle.
    const auto host = Part(url.get(), CURLUPART_HOST), port = Part(url.get(), CURLUPART_PORT);
    if (curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK) return false;
    // Testing host and port first matters: two missing parts would otherwise compare equal.
    return host && port && host == Part(url.get(), CURLUPART_HOST) && port == Part(url.get(), CURLUPART_PORT);
}

// Watches the status line and the location of each response, so a redirect elsewhere ends the transfer
// before it is followed.
size_t Header(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    std::string_view line(data, length);
    // Each response in a redirect chain starts with its own status line, so the flag is set anew
    // each time. "HTTP/1.1 302 Found" parses to 302; an unreadable status stays 0 and counts as no
    // redirect.
    if (line.starts_with("HTTP/")) {
        const size_t space = line.find(' ');
        int status = 0;
        if (space != std::string_view::npos)
            std::from_chars(line.data() + space + 1, line.data() + line.size(), status);
        transfer.redirecting = status >= 300 && status < 400;
        return length;
    }
    constexpr std::string_view kLocation = "location:";
    // Location has a meaning outside redirects too, such as in a 201, so it is ignored there.
    // Header names ignore case.
    if (!transfer.redirecting || line.size() < kLocation.size() ||
        Lower(std::string(line.substr(0, kLocation.size()))) != kLocation)
        return length;
    line.remove_prefix(kLocation.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.remove_suffix(1);
    const std::string location(line);
    char* from = nullptr;
    // The effective URL is that of the hop now answering, which relative locations resolve
    // against. The string belongs to curl and is not freed here.
    curl_easy_getinfo(transfer.handle, CURLINFO_EFFECTIVE_URL, &from);
    if (from && SameHost(from, location)) return length;
    transfer.refusedRedirect = location;
    return 0;  // anything short of `length` aborts the transfer
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    // Checked before copying, which also covers a body whose length was not announced: with a
    // limit of 100 and 90 bytes held, a block of 20 ends the transfer.
    if (transfer.bytes.size() + length > transfer.options.maxBytes) {
        transfer.overLimit = true;
        return 0;  // anything short of `length` aborts the transfer
    }
    transfer.bytes.insert(transfer.bytes.end(), data, data + length);
    return length;
}

int Report(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // A nonzero return makes curl abort, which Fetch reports as a network error.
    if (transfer.cancel && transfer.cancel->load()) return 1;
    // The total is 0 while the size is unknown; skipping that case also avoids a division by zero.
    if (transfer.progress && total > 0)
        transfer.progress(now >= total ? 1.0f : static_cast<float>(static_cast<double>(now) / total));
    return 0;
}

}  // namespace

std::string HttpClient::EscapeQuery(std::string_view url) {
    // The first '?' starts the query; a later one is data and becomes %3F. A '%' becomes %25, so
    // values must arrive unescaped.
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string escaped(url.substr(0, query + 1));
    // Unsigned matters: a negative char would widen to an int that prints as more than two hex
    // digits.
    for (const unsigned char c : url.substr(query + 1)) {
        if (Unreserved(c) || c == '=' || c == '&') {
            escaped += static_cast<char>(c);
            continue;
        }
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", c);
        escaped += code;
    }
    return escaped;
}

HttpResponse HttpClient::Fetch(const std::string& url, const HttpOptions& options, const Progress& progress,
                               const std::atomic<bool>* cancel) {
    InitCurlOnce();
    HttpResponse response;
    std::unique_ptr<CURL, CurlCloser> handle(curl_easy_init());
    if (!handle) {
        response.error = HttpError::Network;
        response.errorText = "cannot start a transfer for " + url;
        return response;
    }
    CURL* h = handle.get();
    Transfer transfer{h, options, progress, cancel, {}, false, false, {}};
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    // curl_easy_setopt is variadic and reads these options as long, so the option fields must keep
    // that type.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, options.totalSeconds);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    // Signals cannot time out a resolve on a worker thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Report);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // curl leaves the progress callback off by default; without this line neither progress nor
    // cancelling would work.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(h);
    // Read before the error check, so a transfer that breaks off after the headers still reports
    // its status.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = HttpError::Network;
        // Tested first because curl's own message would just mention a failed write, not the
        // refused redirect.
        if (!transfer.refusedRedirect.empty()) {
            response.errorText =
                url + ": refused the redirect to " + transfer.refusedRedirect + ", which leaves the host";
            Log::Warning(response.errorText);
            return response;
        }
        const bool overLimit = transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED;
        response.errorText =
            url + ": " +
            (overLimit   ? "the body is longer than " + std::to_string(options.maxBytes) + " bytes"
             : detail[0] ? std::string(detail)
                         : std::string(curl_easy_strerror(code)));
        return response;
    }
    if (response.status < 200 || response.status > 299) {
        response.error = HttpError::Http;
        response.errorText = url + ": HTTP " + std::to_string(response.status);
        return response;
    }
    response.bytes = std::move(transfer.bytes);
    return response;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, const HttpOptions& options,
                                             WorkerPool& workers, MainThreadQueue& mainQueue) {
    auto request = std::make_shared<HttpRequest>(EscapeQuery(url));
    // A strong reference in the worker would keep the request alive, and dropping the last handle
    // would no longer cancel.
    std::weak_ptr<HttpRequest> weak = request;
    // The URL and options are copied since the job outlives this call; the queue is held by
    // reference and must outlive the job.
    workers.Submit([weak, url = request->url, options, cancel = request->CancelFlag(), &mainQueue] {
        // Progress reaches the main thread in steps of a percent, not once per received block.
        float posted = 0.0f;
        const Progress progress = [&](float fraction) {
            // After 0.50 is posted, 0.505 is skipped and 0.52 goes through; 1 passes once however
            // small the step.
            if (fraction < 1.0f ? fraction < posted + 0.01f : posted >= 1.0f) return;
            posted = fraction;
            mainQueue.Post([weak, fraction] {
                if (auto live = weak.lock(); live && !live->IsDone()) live->SetProgress(fraction);
            });
        };
        HttpResponse response = Fetch(url, options, progress, cancel.get());
        mainQueue.Post([weak, response = std::move(response)]() mutable {
            auto live = weak.lock();
            if (!live) return;
            // The results are stored before Finish, so whoever is told of completion can read
            // them.
            live->status = response.status;
            live->error = response.error;
            live->bytes = std::move(response.bytes);
            if (response.error == HttpError::None) live->SetProgress(1.0f);
            live->Finish(std::move(response.errorText));
        });
    });
    return request;
}

}  // namespace Engine
