/*
 * Runs HTTP GET requests through a libcurl that is opened at run time. Get checks the URL and the
 * time-out, sets up an easy handle, adds it to the one multi handle and files its Transfer under
 * that handle. Poll drives the multi handle and passes each finished transfer to Finish, which
 * takes it out of the map and writes the outcome into the HttpRequest the caller shares. A started
 * transfer is completed only from Poll, so callers keep polling until IsDone. On shutdown the
 * transfers go first, then the multi handle, then the library.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/platform/SharedLibrary.h"

namespace Engine::Http {

namespace {

// libcurl's functions, looked up when the first request is made.
struct CurlApi {
    // The pointers already hold null when this body runs. No single lookup is checked here; Ok
    // reads the library's error after all of them.
    explicit CurlApi(const std::string& name) : library(name) {
        library.Resolve(url, "curl_url");
        library.Resolve(urlCleanup, "curl_url_cleanup");
        library.Resolve(urlSet, "curl_url_set");
        library.Resolve(urlGet, "curl_url_get");
        library.Resolve(free, "curl_free");
        library.Resolve(easyInit, "curl_easy_init");
        library.Resolve(easyCleanup, "curl_easy_cleanup");
        library.Resolve(easySetopt, "curl_easy_setopt");
        library.Resolve(easyGetinfo, "curl_easy_getinfo");
        library.Resolve(easyStrerror, "curl_easy_strerror");
        library.Resolve(multiInit, "curl_multi_init");
        library.Resolve(multiCleanup, "curl_multi_cleanup");
        library.Resolve(multiAddHandle, "curl_multi_add_handle");
        library.Resolve(multiRemoveHandle, "curl_multi_remove_handle");
        library.Resolve(multiPerform, "curl_multi_perform");
        library.Resolve(multiInfoRead, "curl_multi_info_read");
    }
    bool Ok() const { return library.IsOpen() && library.Error().empty(); }

    SharedLibrary library;
    // decltype takes each signature from curl.h without linking to the function, so the pointer
    // types follow the header.
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
};

// The deleters carry the function table because the cleanup functions are known only at run time.
// The CurlApi must therefore outlive every handle; it sits in Impl, which never moves.
struct UrlDeleter {
    const CurlApi* curl;
    void operator()(CURLU* url) const { curl->urlCleanup(url); }
};
struct EasyDeleter {
    const CurlApi* curl;
    void operator()(CURL* easy) const { curl->easyCleanup(easy); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;

// libcurl allocates the text, so it is copied and given back through curl_free, not the C++
// runtime's own free. A part the URL lacks comes back as an empty string.
std::string UrlPart(const CurlApi& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl.urlGet(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl.free(text);
    return out;
}

bool IsDecimalByte(std::string_view piece) {
    if (piece.empty() || piece.size() > 3) return false;
    int value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return ec == std::errc() && ptr == piece.data() + piece.size() && value <= 255;
}

}  // namespace

struct HttpClient::Impl {
    struct Transfer {
        // Shared with the caller, so Finish has a valid reply to write to even if the caller has
        // dropped the request.
        std::shared_ptr<HttpRequest> request;
        UrlPtr url;  // read by the easy handle, so it goes after it
        EasyPtr easy;
        std::string body;
        std::size_t cap = 0;
        bool tooLarge = false;
    };

    Impl(Log& log, HttpOptions options) : log(log), options(std::move(options)) {}
    ~Impl() {
        if (!multi) return;
        // An easy handle must leave the multi handle before it is cleaned up, and clearing the map
        // does that cleanup. Without a multi handle no transfer was ever added.
        for (auto& [easy, transfer] : transfers) curl->multiRemoveHandle(multi, easy);
        transfers.clear();
        curl->multiCleanup(multi);
    }

    // libcurl and the transfer set, made by the first request; null (the reason in `loadError`,
    // logged once) when the library cannot be loaded.
    const CurlApi* Curl() {
        // A set `multi` means success and a filled `loadError` means failure, so the load is tried
        // once and later calls answer from these two.
        if (multi) return &*curl;
        if (!loadError.empty()) return nullptr;
        curl.emplace(options.library);
        if (curl->Ok()) multi = curl->multiInit();
        if (multi) return &*curl;
        // The reason is copied before the reset below destroys the library object that holds it.
        loadError = curl->Ok() ? "libcurl cannot make a transfer set" : curl->library.Error();
        log.Error("HTTP: " + loadError + "; no request can be made");
        curl.reset();
        return nullptr;
    }

    // Called by libcurl during Poll for each piece of the body. With a cap of 10 and 8 bytes held,
    // a piece of 2 is kept (exactly 10), while a piece of 3 would make 11 and stops the transfer.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (transfer->body.size() + bytes > transfer->cap) {
            transfer->tooLarge = true;
            return 0;  // ends the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    void Finish(CURL* easy, CURLcode code) {
        auto it = transfers.find(easy);
        if (it == transfers.end()) return;
        // Taken out of the map first, so this function owns the transfer and its handles are freed
        // on return, after the removal from the multi handle.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers.erase(it);
        curl->multiRemoveHandle(multi, easy);
        HttpReply& reply = transfer->request->_reply;
        curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
        // Tested before the other codes: when Write stops a transfer, libcurl reports a write
        // error, which would otherwise pass for a network error.
        if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            reply.outcome = HttpOutcome::TooLarge;
            reply.error = "reply larger than " + std::to_string(options.maxReplyBytes) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            reply.outcome = HttpOutcome::TimedOut;
            reply.error = "timed out";
        } else if (code != CURLE_OK) {
            reply.outcome = HttpOutcome::NetworkError;
            reply.error = curl->easyStrerror(code);
        } else if (reply.status < 200 || reply.status > 299) {
            // Redirects are not followed, so a 302 ends here too.
            reply.outcome = HttpOutcome::HttpError;
            reply.error = "HTTP status " + std::to_string(reply.status);
        } else {
            reply.outcome = HttpOutcome::Success;
            // The body is handed over in this branch alone; in the others it is dropped with the
            // transfer.
            reply.body = std::move(transfer->body);
        }
    }

    Log& log;
    HttpOptions options;
    std::optional<CurlApi> curl;
    std::string loadError;
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
};

HttpClient::HttpClient(Log& log, HttpOptions options) : _impl(std::make_unique<Impl>(log, std::move(options))) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
HttpClient::~HttpClient() = default;

bool HttpClient::IsHostName(std::string_view host) {
    const std::size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    // 253 characters is the longest a DNS name can be in text form.
    if (name.empty() || name.size() > 253) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    if (colon == std::string_view::npos) return true;
    // Splitting at the first colon makes "a:80" the name "a" and port "80". A second colon falls
    // into the port and fails the digit test, and "a:" fails as an empty port.
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool HttpClient::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.a.b.c, each part a decimal byte.
    if (host.substr(0, 4) != "127.") return false;
    std::string_view rest = host.substr(4);
    for (int part = 0; part < 3; ++part) {
        const std::size_t dot = rest.find('.');
        const std::string_view piece = part < 2 ? rest.substr(0, dot) : rest;
        if (!IsDecimalByte(piece)) return false;
        if (part < 2) {
            if (dot == std::string_view::npos) return false;
            rest = rest.substr(dot + 1);
        }
    }
    return true;
}

std::string HttpClient::EscapeSegment(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes above 127 give valid hex indexes. A slash, 0x2F, has the halves 2
    // and 15 and becomes "%2F".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string_view url, double timeoutSeconds) {
    auto request = std::make_shared<HttpRequest>();
    auto refuse = [&](const std::string& why) {
        request->_reply.outcome = HttpOutcome::Refused;
        request->_reply.error = why;
        _impl->log.Warning("HTTP GET refused: " + why);
        return request;
    };
    // libcurl also parses the URL, so it is loaded before any check; without it even a malformed
    // address ends as a network error.
    const CurlApi* curl = _impl->Curl();
    if (!curl) {
        request->_reply.outcome = HttpOutcome::NetworkError;
        request->_reply.error = _impl->loadError;
        return request;
    }
    UrlPtr parsed(curl->url(), UrlDeleter{curl});
    const std::string text(url);
    if (!parsed || curl->urlSet(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return refuse("not a URL");
    const std::string scheme = UrlPart(*curl, parsed.get(), CURLUPART_SCHEME);
    const std::string host = UrlPart(*curl, parsed.get(), CURLUPART_HOST);
    const bool loopback = IsLoopbackHost(host);
    if (scheme != "https" && !(scheme == "http" && loopback))
        return refuse(scheme + "://" + host + ": only https is allowed (plain http only to this machine)");
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(timeoutSeconds > 0)) return refuse("a time-out is needed");

    EasyPtr easy(curl->easyInit(), EasyDeleter{curl});
    if (!easy) return refuse("no transfer could be made");
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = request;
    transfer->cap = _impl->options.maxReplyBytes;
    // Capped at one hour and rounded to the nearest millisecond: 2.5 seconds gives 2500.
    const long timeoutMs = static_cast<long>(std::min(timeoutSeconds, 3600.0) * 1000.0 + 0.5);
    CURL* e = easy.get();
    // The transfer uses the very handle whose scheme and host were checked, so the text is not
    // parsed a second time.
    curl->easySetopt(e, CURLOPT_CURLU, parsed.get());
    curl->easySetopt(e, CURLOPT_PROTOCOLS_STR, scheme == "https" ? "https" : "http");
    // curl_easy_setopt is variadic, so each number must have the exact type libcurl reads: long
    // here, curl_off_t for the size limit.
    curl->easySetopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl->easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    // At least 1, because libcurl takes 0 as no time-out; 0.0001 seconds would otherwise round to
    // 0.
    curl->easySetopt(e, CURLOPT_TIMEOUT_MS, std::max(timeoutMs, 1L));
    // Turns down a reply whose announced length is over the cap; Write counts the bytes of one
    // that announces none.
    curl->easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->cap));
    curl->easySetopt(e, CURLOPT_WRITEFUNCTION, &Impl::Write);
    // The Transfer stays at this address when its unique_ptr moves into the map.
    curl->easySetopt(e, CURLOPT_WRITEDATA, transfer.get());
    // Keeps a proxy set in the environment from taking requests meant for this machine.
    if (loopback) curl->easySetopt(e, CURLOPT_NOPROXY, "*");
    transfer->url = std::move(parsed);
    transfer->easy = std::move(easy);
    // On failure the local `transfer` still owns both handles and frees them on return.
    if (curl->multiAddHandle(_impl->multi, e) != CURLM_OK) return refuse("the transfer could not start");
    _impl->transfers.emplace(e, std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    if (!_impl->multi) return;  // nothing was ever asked for
    int running = 0;
    _impl->curl->multiPerform(_impl->multi, &running);
    int left = 0;
    // The code is passed by value because removing the handle in Finish ends the message's life.
    while (CURLMsg* message = _impl->curl->multiInfoRead(_impl->multi, &left))
        if (message->msg == CURLMSG_DONE) _impl->Finish(message->easy_handle, message->data.result);
}

std::size_t HttpClient::PendingCount() const { return _impl->transfers.size(); }

}  // namespace Engine::Http
