/*
 * Sends reports through TaigaAPI to a scripted HTTP server on this machine and checks the request
 * that arrives, the result handed back and the texts that are attached. ReportsTest points the
 * report host at its own server; Await() steps the engine until the future is ready, and
 * SentAttachments() parses and decodes the body the server received. Refused connections go to a
 * port from ClosedPort(). The tests for system information and the log file build those texts
 * directly, without a request.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/document.h"
#include "engine/platform/clock.h"
#include "frame/log_manager.h"
#include "frame/preference_keys.h"
#include "services/online/taiga_api.h"
#include "services/service_settings.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace emberlore {
namespace {

using testing_support::HttpServer;
using testing_support::ScriptedAnswer;

// Decodes independently of Base64Encode(), so the two can check each other. Six bits are added per
// letter and a byte is taken whenever eight are there: for "Zg==", Z is 25 and g is 32, giving
// 1632 in 12 bits; shifted right by 4 that is 102, the letter f. The 4 bits left over are padding
// and are dropped.
std::string Base64Decode(std::string_view text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        const size_t value = alphabet.find(c);
        if (value == std::string::npos) throw std::invalid_argument("not Base64");
        // The group is never cleared. Bytes already taken move up and out of the unsigned value,
        // and at most the low 12 bits are still needed.
        group = group << 6 | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

// A port of this machine that nobody listens on.
int ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    // The chosen port can only be asked for while the socket is open; closing it afterwards leaves
    // the port without a listener, so a connection there is refused.
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    close(s);
    return ntohs(address.sin_port);
}

// One file of a report, with its content already decoded from Base64.
struct Attachment {
    std::string name;
    std::string content;
};

class ReportsTest : public testing_support::GameTest {
protected:
    // server_ is declared further down but is constructed before this body runs, so its port is
    // known here.
    ReportsTest() { UseServer(server_.port()); }
    static void UseServer(int port) { TaigaAPI::UseReportHost("127.0.0.1:" + std::to_string(port)); }

    // Throws on an absent member, so a test ends with the member's name instead of reading an
    // empty value.
    static engine::json::Value Member(const engine::json::Value& object, std::string_view name) {
        const auto found = object.Find(name);
        if (!found) throw std::runtime_error("no member " + std::string(name));
        return *found;
    }
    // The array must not be empty, as its first element is read without a check.
    static engine::json::Value First(const engine::json::Value& array) { return *array.begin(); }

    // Frames until the condition holds, for at most ten seconds of real time: the answers come from a real
    // socket, however fast the engine's frames go.
    bool StepUntilInRealTime(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is asked before the deadline, so one that already holds takes no frame and
        // one that comes true late still counts.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Gives the socket's side real time to work; without the pause the loop would only
            // burn through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    template <class T>
    T Await(const engine::Future<T>& future) {
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. Get() then returns the result or throws the error the report ended with, which
        // the tests for failures rely on.
        EXPECT_TRUE(StepUntilInRealTime([&] { return future.IsReady(); }));
        return future.Get();
    }
    // The attachments of the only request the server got.
    std::vector<Attachment> SentAttachments() {
        const auto requests = server_.Requests();
        // A wrong count is reported but does not stop the function, so the empty case is handled
        // separately before the first request is read.
        EXPECT_EQ(requests.size(), 1u);
        std::vector<Attachment> sent;
        if (requests.empty()) return sent;
        const engine::json::Document document(requests[0].body);
        for (const engine::json::Value item : Member(document.root(), "attachments"))
            sent.push_back({std::string(Member(item, "name").AsText()),
                            Base64Decode(Member(item, "contentBase64").AsText())});
        return sent;
    }

    HttpServer server_;
};

TEST_F(ReportsTest, SendsThePayloadCompactWithItsMembersInOrder) {
    server_.Script({.status = 201});
    // The attachment is chosen for its encoding: "lo?" ends in a slash and the single byte 0xFF
    // becomes "/w==", so the body shows both the last letter of the alphabet and the padding. The
    // empty description still gets the line with the creator's name.
    const auto sent = TaigaAPI::Instance().SendReport("Crash", "", "Ann", {"mock", "userinfo"},
                                                      {{"a.txt", Base64Encode("hello?\xff")}}, {});
    EXPECT_TRUE(Await(sent));
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/reportEmberlore");
    EXPECT_EQ(requests[0].contentType, "application/json; charset=utf-8");
    // Compared as one text, since a parsed document would hide a changed member order or added
    // spaces.
    EXPECT_EQ(
        requests[0].body,
        "{\"subject\":\"Crash\",\"description\":\"\\n\\n Created by: Ann\",\"tags\":[\"mock\",\"userinfo\"],"
        "\"attachments\":[{\"name\":\"a.txt\",\"contentBase64\":\"aGVsbG8//w==\"}]}");
}

TEST(Base64, MatchesTheStandardAlphabetAndPaddingAndRoundTrips) {
    // One, two and three bytes need two, one and no padding signs; the last pair reaches the plus
    // and slash at the end of the alphabet.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text) << bytes;
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // Each byte value once, including zero and those above 127. 256 bytes are 85 groups of three
    // and one more, so padding is part of the round trip too.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST_F(ReportsTest, AnswersTrueOnlyOnCreated) {
    // Even 200 counts as a failure: only 201 says that the report was created.
    for (const int status : {201, 200, 400, 500}) {
        server_.Script({.status = status});
        EXPECT_EQ(Await(TaigaAPI::Instance().SendReport("t", "d", "n", {}, {}, {})), status == 201) << status;
    }
}

TEST_F(ReportsTest, EndsWithTheErrorOnARefusedConnectionOrACancel) {
    std::stop_source cancelled;
    // Stopped before the report is sent, so the outcome does not depend on how fast an answer
    // comes.
    cancelled.request_stop();
    EXPECT_THROW(Await(TaigaAPI::Instance().SendReport("t", "d", "n", {}, {}, cancelled.get_token())),
                 ReportCancelled);
    UseServer(ClosedPort());
    const auto refused = TaigaAPI::Instance().SendReport("t", "d", "n", {}, {}, {});
    // Written out instead of EXPECT_THROW, which would also accept a ReportCancelled derived from
    // std::runtime_error. Catching the cancel first keeps the two outcomes apart.
    try {
        Await(refused);
        ADD_FAILURE() << "a refused connection was taken for an answer";
    } catch (const ReportCancelled&) {
        ADD_FAILURE() << "a refused connection was taken for a cancel";
    } catch (const std::runtime_error&) {
    }
}

TEST_F(ReportsTest, CarriesTheAreasSaveFilesWithTheirSideCopies) {
    // The level selects the area's files: 3 becomes the "_03" in the quest and map names.
    prefs::kActualLevel.Set(3);
    WriteDataFile("JSON/Items/inventory.json", "{\"items\":[]}");
    // An empty file keeps its plain name in the report, but its content is replaced by a note.
    WriteDataFile("JSON/Items/inventory.json_backup", "");
    WriteDataFile("JSON/Quests/quests_03_save.json", "quests");
    // A directory in the place of the save file exists but cannot be read as a file, which brings
    // about the reading exception expected below.
    std::filesystem::create_directories(DataPath("JSON/Tilemaps/map_03_save.json"));
    server_.Script({.status = 201});
    EXPECT_TRUE(Await(TaigaAPI::Instance().UploadGameFiles("t", "d", "n", {}, {}, true)));

    const std::vector<Attachment> sent = SentAttachments();
    // Five files, each followed by its backup and its temporary copy. A copy that is absent still
    // gets an entry, with a suffix on the name, so the list keeps its length whatever is on disk.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"inventory.json", "{\"items\":[]}"},
        {"inventory.json_backup", "File is empty!"},
        {"inventory.json_tmp_file_not_existing", "File does not exist!"},
        {"skillSpec.json_file_not_existing", "File does not exist!"},
        {"skillSpec.json_backup_file_not_existing", "File does not exist!"},
        {"skillSpec.json_tmp_file_not_existing", "File does not exist!"},
        {"quests_03_save.json", "quests"},
        {"quests_03_save.json_backup_file_not_existing", "File does not exist!"},
        {"quests_03_save.json_tmp_file_not_existing", "File does not exist!"},
        {"map_03_save.json_reading_exception", "Exception when reading the file!"},
        {"map_03_save.json_backup_file_not_existing", "File does not exist!"},
        {"map_03_save.json_tmp_file_not_existing", "File does not exist!"},
        {"map_03_progress.json_file_not_existing", "File does not exist!"},
        {"map_03_progress.json_backup_file_not_existing", "File does not exist!"},
        {"map_03_progress.json_tmp_file_not_existing", "File does not exist!"}};
    // The 15 entries above come after the system information and the log, which explains the
    // offset of 2 in the loop. An assertion, as the loop would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(sent.size(), 17u);
    EXPECT_EQ(sent[0].name, "systemInfo.json");
    EXPECT_EQ(sent[1].name, "logs.txt");
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i + 2].name, expected[i].first);
        EXPECT_EQ(sent[i + 2].content, expected[i].second) << expected[i].first;
    }
}

TEST_F(ReportsTest, SystemInformationIsIndentedWithItsMembersInOrder) {
    prefs::kPlayerLevel.Set(42);
    // 12.5 has an exact binary form, so it can pass from float through text to double and still
    // compare as equal.
    prefs::kTotalSpentTime.Set(12.5f);
    const std::string info = TaigaAPI::BuildSystemInfo();
    EXPECT_NE(info.find("\n  \"deviceModel\": \"Desktop "), std::string::npos) << info;
    const engine::json::Document document(info);
    std::vector<std::string> members;
    // Collected in document order, so the comparison covers the order as well as the names.
    for (const engine::json::Value member : document.root()) members.emplace_back(member.key());
    EXPECT_EQ(members, (std::vector<std::string>{
                           "deviceModel", "graphicsDeviceType", "operatingSystemFamily", "version",
                           "operatingSystem", "playerLevel", "totalSpentTime", "isPositionFree", "xPos",
                           "yPos", "actualLevel", "playerSkillpoints", "difficulty", "isAnalyticsEnabled",
                           "openPanels", "time", "boni", "equippedSkin", "credits"}));
    EXPECT_EQ(Member(document.root(), "playerLevel").AsInteger(), 42);
    EXPECT_DOUBLE_EQ(Member(document.root(), "totalSpentTime").AsReal(), 12.5);
    // gethostname() need not end a shortened name with a zero; the cleared array and the size of
    // one less make sure there is one.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // The name of the machine, which often contains its owner's, must not go out with the device
    // model.
    EXPECT_EQ(std::string(Member(document.root(), "deviceModel").AsText()).find(host), std::string::npos);
}

TEST_F(ReportsTest, LogAttachmentShowsAQuestionMarkPerLetterOutsideAscii) {
    LogManager::Setup();
    // The letters take two, three and four bytes in UTF-8, yet each must give a single question
    // mark: the replacement goes by letter, not by byte.
    engine::Log::Info("Player J\xc3\xbcrgen \xe2\x82\xac\xf0\x9f\x98\x80 joined");
    Step();
    const std::string log = TaigaAPI::BuildLogFile();
    EXPECT_NE(log.find("Player J?rgen ?? joined"), std::string::npos) << log;
    EXPECT_EQ(TaigaAPI::StringToByteArray("a\xc3\xa9z"), "a?z");
}

TEST_F(ReportsTest, LogAttachmentKeepsTheNewestLinesThatFit) {
    const std::string line(99, 'x');
    std::string older;
    // Every line is 100 bytes with its newline, so each of the two files holds about 3,000,000
    // bytes.
    for (int i = 0; i < 30000; ++i) older += line + "\n";
    const engine::DateTime today = engine::Clock::Current().Today();
    WriteDataFile("logs/" + LogManager::GetLogFileName(today - std::chrono::days(3)), older);
    WriteDataFile("logs/" + LogManager::GetLogFileName(today), older + "newest\n");
    const std::string log = TaigaAPI::BuildLogFile();
    EXPECT_LE(log.size(), TaigaAPI::kMaxLogBytes);
    // The size may stay below the limit by 100 bytes at most, the length of one line: the log is
    // filled as far as whole lines allow.
    EXPECT_GT(log.size(), TaigaAPI::kMaxLogBytes - 101);
    // Starting with a complete line shows that the cut falls between lines.
    EXPECT_EQ(log.substr(0, line.size() + 1), line + "\n");
    EXPECT_TRUE(log.ends_with("newest\n"));
}

TEST_F(ReportsTest, WithoutAHostNothingIsSentAndThatIsSaidOnce) {
    TaigaAPI::UseReportHost("");
    EXPECT_FALSE(Await(TaigaAPI::Instance().UploadGameFiles("t", "d", "n", {}, {}, true)));
    EXPECT_FALSE(Await(TaigaAPI::Instance().SubmitBug("t", "d", "n")));
    // Returns nothing to wait for, so a few frames are stepped to give a request the chance to
    // show up.
    TaigaAPI::ReportCheating("Level 110");
    Step(5);
    EXPECT_TRUE(server_.Requests().empty());
    // One message for all three attempts together, not one for each.
    EXPECT_EQ(logs_.Count(engine::LogType::Log, "Reports are off: no report host is set."), 1);
}

TEST_F(ReportsTest, RefusesAHostThatIsMoreThanAHostAndPort) {
    for (const std::string host : {"https://reports.example", "reports.example/x", "me@reports.example",
                                   "reports.example?a", "reports.example#a", "reports example"}) {
        TaigaAPI::UseReportHost(host);
        // A refused host also clears the one set before, here the test server's, so reports do not
        // go on to an earlier address.
        EXPECT_EQ(ServiceSettings::Current().reportHost, "") << host;
        EXPECT_EQ(TaigaAPI::Instance().REPORT_URL(), "") << host;
        EXPECT_EQ(logs_.Count(engine::LogType::Error, "report host"), 1) << host;
        // Cleared in each round, so that the count of 1 holds for this host alone.
        logs_.Clear();
    }
    TaigaAPI::UseReportHost("reports.example:8443");
    // The scheme is picked by the host: an ordinary name gets https, localhost gets plain http.
    EXPECT_EQ(TaigaAPI::Instance().REPORT_URL(), "https://reports.example:8443/reportEmberlore");
    TaigaAPI::UseReportHost("localhost:81");
    EXPECT_EQ(TaigaAPI::Instance().REPORT_URL(), "http://localhost:81/reportEmberlore");
}

TEST_F(ReportsTest, ACheatReportIsTaggedAndAFailingOneIsOnlyLogged) {
    server_.Script({.status = 201});
    TaigaAPI::ReportCheating("Level 110");
    ASSERT_TRUE(StepUntilInRealTime([&] { return !server_.Requests().empty(); }));
    const engine::json::Document document(server_.Requests()[0].body);
    EXPECT_EQ(Member(document.root(), "subject").AsText(), "Player might be cheating on Level 110");
    EXPECT_EQ(First(Member(document.root(), "tags")).AsText(), "cheating");
    // Only two attachments, so a cheat report goes without the save files. Asked before the next
    // report because the helper expects exactly one request.
    EXPECT_EQ(SentAttachments().size(), 2u);

    UseServer(ClosedPort());
    TaigaAPI::ReportCheating("Level 111");
    // The caller gets neither a result nor an exception, so the warning is the only sign of the
    // failure.
    EXPECT_TRUE(StepUntilInRealTime(
        [&] { return logs_.Count(engine::LogType::Warning, "cheat report failed") == 1; }));
}

}  // namespace
}  // namespace emberlore
