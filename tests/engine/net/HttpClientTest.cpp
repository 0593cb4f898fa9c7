/*
 * Runs the HTTP client against a real local HTTPS server, in two ways: HttpClient::Fetch returns
 * its response straight to the caller, while HttpClient::Get works through the runtime's workers
 * and main queue and needs an engine step to complete. The fixture owns a fresh server, a headless
 * engine and options that accept the server's certificate. The parameterised suites build on it
 * for failures and redirects, and the server's request log shows what actually went over the wire.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/net/HttpsServer.h"
#include "support/Quiet.h"

namespace Engine {
namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        std::ofstream(server.Root() / "a.txt", std::ios::binary) << body;
        // The certificate is self-signed, so without this file the connection is refused, as the
        // UntrustedCertificate case shows.
        options.caFile = server.CaFile();
    }

    // Through the runtime's workers, as the game asks: done by the frame after the request.
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& with) {
        Runtime& runtime = engine.GetRuntime();
        auto request = HttpClient::Get(url, with, runtime.GetWorkers(), runtime.GetMainQueue());
        // Completion reaches the request through the main queue, so it is not visible before the
        // engine steps.
        EXPECT_FALSE(request->IsDone());
        engine.Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    // Members are destroyed in reverse order: the engine goes before the server, whose process is
    // stopped after it.
    EngineTest::HttpsServer server;
    HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
    // The distinct tail shows that the last bytes arrived too, not just the right number of them.
    const std::string body = std::string(200000, 'z') + "end";
    HttpOptions options;
};

TEST_F(HttpClientTest, GetsTheBodyWithProgressUpToOne) {
    ASSERT_TRUE(server.Ok());
    std::vector<float> seen;
    const HttpResponse direct = HttpClient::Fetch(
        server.Url("/a.txt"), options, [&](float p) { seen.push_back(p); }, nullptr);
    ASSERT_EQ(direct.error, HttpError::None) << direct.errorText;
    EXPECT_EQ(direct.status, 200);
    EXPECT_EQ(std::string(direct.bytes.begin(), direct.bytes.end()), body);
    ASSERT_FALSE(seen.empty());
    // Progress may repeat a value but must not fall back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);

    const auto request = Get(server.Url("/a.txt"), options);
    EXPECT_TRUE(request->ErrorText().empty()) << request->ErrorText();
    EXPECT_EQ(request->bytes.size(), body.size());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
}

TEST_F(HttpClientTest, QueryValuesArePercentEncodedOnTheWire) {
    ASSERT_TRUE(server.Ok());
    const auto request = Get(server.Url("/a.txt?2026/12/26 20:17:47 100%"), options);
    EXPECT_TRUE(request->ErrorText().empty()) << request->ErrorText();
    // The log holds the raw path, before any decoding. Comparing the whole list also shows that
    // exactly one request was made.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/a.txt?2026%2F12%2F26%2020%3A17%3A47%20100%25"});
    // Just the part after the question mark changes: the space in the path stays, and = and & stay
    // as separators. The accented letter becomes its two UTF-8 bytes.
    EXPECT_EQ(HttpClient::EscapeQuery("https://h/p a?k=v w&x=é"), "https://h/p a?k=v%20w&x=%C3%A9");
    EXPECT_EQ(HttpClient::EscapeQuery("https://h/p"), "https://h/p");
}

struct FailureCase {
    const char* name;
    HttpError error;
    long status;
    // A function and not a string, because the port is known only once the server of the running
    // test has started.
    std::function<std::string(const EngineTest::HttpsServer&)> url;
    std::function<void(HttpOptions&)> change;
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

// Every failure completes the request with its error text and its kind; none passes for a body.
TEST_P(HttpFailureTest, EndsInItsKindOfError) {
    ASSERT_TRUE(server.Ok());
    const FailureCase& c = GetParam();
    HttpOptions with = options;
    // An empty function means that the case runs with the fixture's options; calling it would
    // throw. Changes go to a copy.
    if (c.change) c.change(with);
    const std::string url = c.url(server);
    // The URL is built before this and the request made after it, so the request goes to a port
    // that has just been closed.
    if (std::string(c.name) == "ServerDown") server.Stop();
    const auto request = Get(url, with);
    EXPECT_FALSE(request->ErrorText().empty());
    EXPECT_EQ(request->error, c.error) << request->ErrorText();
    EXPECT_EQ(request->status, c.status);
    EXPECT_TRUE(request->bytes.empty());
}

// A status of 0 means that no HTTP answer was received. BodyOverTheLimit still reports 200,
// because the answer had begun before its 200003 bytes broke the limit of 1000.
// NameNotInCertificate reaches the same server by its address, which the certificate does not
// list. The last argument turns each name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    ::testing::Values(
        FailureCase{"Missing", HttpError::Http, 404, [](auto& s) { return s.Url("/none.txt"); }, nullptr},
        FailureCase{"ServerDown", HttpError::Network, 0, [](auto& s) { return s.Url("/a.txt"); }, nullptr},
        FailureCase{"UntrustedCertificate", HttpError::Network, 0, [](auto& s) { return s.Url("/a.txt"); },
                    [](HttpOptions& o) { o.caFile.clear(); }},
        FailureCase{"NameNotInCertificate", HttpError::Network, 0,
                    [](auto& s) { return "https://127.0.0.1:" + std::to_string(s.Port()) + "/a.txt"; },
                    nullptr},
        FailureCase{"PlainHttp", HttpError::Network, 0,
                    [](auto& s) { return "http://localhost:" + std::to_string(s.Port()) + "/a.txt"; },
                    nullptr},
        FailureCase{"BodyOverTheLimit", HttpError::Network, 200, [](auto& s) { return s.Url("/a.txt"); },
                    [](HttpOptions& o) { o.maxBytes = 1000; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedirectCase {
    const char* name;
    std::function<std::string(const EngineTest::HttpsServer&)> location;
    bool followed;
};

class RedirectTest : public HttpClientTest, public ::testing::WithParamInterface<RedirectCase> {};

// A redirect is followed on the host and port asked, and refused with a warning anywhere else, even on
// a name the certificate covers.
TEST_P(RedirectTest, IsFollowedOnlyOnTheSameHost) {
    ASSERT_TRUE(server.Ok());
    std::vector<std::string> warnings;
    // Subscribed before the fetch, so that a warning raised during it is caught.
    engine.GetRuntime().GetLog().Subscribe([&](const LogEntry& e) {
        if (e.type == LogType::Warning) warnings.push_back(e.text);
    });
    // The server looks for this file when a request arrives and answers with a redirect to its
    // content; moved.txt itself need not exist.
    std::ofstream(server.Root() / "moved.txt.redirect") << GetParam().location(server);
    const HttpResponse response = HttpClient::Fetch(server.Url("/moved.txt"), options, nullptr, nullptr);
    if (GetParam().followed) {
        EXPECT_EQ(response.error, HttpError::None) << response.errorText;
        EXPECT_EQ(response.bytes.size(), body.size());
        EXPECT_TRUE(warnings.empty());
        return;
    }
    EXPECT_EQ(response.error, HttpError::Network);
    EXPECT_TRUE(response.bytes.empty());
    const std::string refused = server.Url("/moved.txt") + ": refused the redirect to " +
                                GetParam().location(server) + ", which leaves the host";
    EXPECT_EQ(response.errorText, refused);
    EXPECT_EQ(warnings, std::vector<std::string>{refused});
    // OtherHost leads to the same server under a second certified name, so following it would add
    // a line to this log. A single entry shows that the target was not asked for.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/moved.txt"});
}

// Host names are compared without regard to case, so LOCALHOST counts as the same host, while a
// different port on localhost counts as leaving it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedirectTest,
    ::testing::Values(
        RedirectCase{"RelativePath", [](auto&) { return std::string("/a.txt"); }, true},
        RedirectCase{"SameHostAndPort", [](auto& s) { return s.Url("/a.txt"); }, true},
        RedirectCase{"SameHostInCapitals",
                     [](auto& s) { return "https://LOCALHOST:" + std::to_string(s.Port()) + "/a.txt"; },
                     true},
        RedirectCase{
            "OtherHost",
            [](auto& s) { return "https://zeph-resources.localhost:" + std::to_string(s.Port()) + "/a.txt"; },
            false},
        RedirectCase{"OtherPort", [](auto&) { return std::string("https://localhost:1/a.txt"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ADroppedRequestCancelsItsTransferAndHearsNothing) {
    ASSERT_TRUE(server.Ok());
    Runtime& runtime = engine.GetRuntime();
    auto request =
        HttpClient::Get(server.Url("/a.txt"), options, runtime.GetWorkers(), runtime.GetMainQueue());
    // Taken before the request is dropped, since the flag has to outlive it for the transfer to
    // see the cancellation.
    const auto cancel = request->CancelFlag();
    request.reset();
    EXPECT_TRUE(cancel->load());
    engine.Step();  // the transfer ends at once and posts to nobody
    // The flag is set before the fetch begins, so the call must end in an error although the
    // server is up and the file exists.
    std::atomic<bool> cancelled{true};
    EXPECT_EQ(HttpClient::Fetch(server.Url("/a.txt"), options, nullptr, &cancelled).error,
              HttpError::Network);
}

}  // namespace
}  // namespace Engine
