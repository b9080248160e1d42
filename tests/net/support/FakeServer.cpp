/*
 * Gives tests their hold on the fake servers, which run as another process and share one state
 * folder with it. The servers' ports and their logs of requests and uploads are read from that
 * folder, while offered themes, pictures and markers are written into it for the servers to find.
 * Nothing is cached: each call opens its file anew, so a test makes its transfer first and reads
 * the log afterwards. CQuickTransfers works on the client side instead, swapping the process-wide
 * transfer policy while it lives.
 */
#include "support/FakeServer.h"

#include <nlohmann/json.hpp>
#include <wx/base64.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
const std::string STATE = VELLUMO_FAKE_SERVER_STATE;

// An empty field between two separators is kept, but one after the last separator is not: "a\tb\t"
// gives two fields, and an empty line gives none.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, separator))
        fields.push_back(field);
    return fields;
}
} // namespace

int FakeServer::Port(const std::string& server)
{
    std::ifstream ports(STATE + "/ports");
    std::string line;
    while (std::getline(ports, line))
    {
        // The "=" belongs to the match, or a search for "http" would also take the line of
        // "https", and "proxy" that of "proxy_auth".
        if (line.rfind(server + "=", 0) == 0)
            return std::stoi(line.substr(server.size() + 1));
    }
    throw std::runtime_error("the fake server is not running: start the fixture net_fake_server");
}

std::string FakeServer::Address(const std::string& server, const std::string& path)
{
    // Only the start of the name counts: "https_wrong_name" gets "https", while "proxy_auth" gets
    // "http".
    const std::string scheme = server.rfind("https", 0) == 0 ? "https" : "http";
    return scheme + "://127.0.0.1:" + std::to_string(Port(server)) + path;
}

std::string FakeServer::CaFile()
{
    return STATE + "/ca.pem";
}

std::vector<FakeServer::CRequest> FakeServer::Requests(const std::string& marker)
{
    std::vector<CRequest> requests;
    std::ifstream log(STATE + "/requests.log");
    std::string line;
    while (std::getline(log, line))
    {
        std::vector<std::string> fields = Split(line, '\t');
        // Split drops an empty last field, so a line without headers comes back short. Padding to
        // seven keeps the fixed indexes below in range and leaves missing fields empty.
        fields.resize(7);
        if (fields[1].find(marker) == std::string::npos)
            continue;
        CRequest request{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], {}};
        // The headers are a JSON list of pairs, not an object, so repeated names and their order
        // survive.
        if (!fields[6].empty())
            request.headers = nlohmann::json::parse(fields[6]).get<std::vector<std::pair<std::string, std::string>>>();
        requests.push_back(request);
    }
    return requests;
}

std::vector<std::string> FakeServer::ProxySecretsIn(const CRequest& request, const std::string& password)
{
    // The padding is cut off because it depends on where the text ends. "proxy-user:proxy-secret"
    // has 23 bytes and encodes with one "=", while "proxy-secret" has 12 and needs none.
    const auto base64 = [](const std::string& text)
    {
        std::string encoded(wxBase64Encode(text.data(), text.size()).ToAscii());
        return encoded.substr(0, encoded.find('='));
    };
    // The password's own base64 does not occur within that of the pair: the 11 bytes of
    // "proxy-user:" shift it against the three-byte groups, so both must be looked for. The
    // password must not be empty, since an empty form is found in every text.
    const std::string forms[] = {password, base64(password), base64("proxy-user:" + password)};
    const auto holdsSecret = [&forms](const std::string& text)
    {
        for (const std::string& form : forms)
        {
            if (text.find(form) != std::string::npos)
                return true;
        }
        return false;
    };
    std::vector<std::string> found;
    if (holdsSecret(request.line))
        found.push_back(request.line);
    for (const auto& header : request.headers)
    {
        std::string name = header.first;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A proxy header is reported whatever its value, any other header only for the secret it
        // holds.
        if (name.rfind("proxy-", 0) == 0 || holdsSecret(header.second))
            found.push_back(header.first + ": " + header.second);
    }
    return found;
}

std::vector<std::vector<FakeServer::CUploadPart>> FakeServer::Uploads(const std::string& marker)
{
    std::vector<std::vector<CUploadPart>> uploads;
    std::ifstream log(STATE + "/uploads.log");
    std::string line;
    while (std::getline(log, line))
    {
        // One JSON object per line, each part being a list of name, file name, content type and
        // content.
        const nlohmann::json upload = nlohmann::json::parse(line);
        if (upload["path"].get<std::string>().find(marker) == std::string::npos)
            continue;
        std::vector<CUploadPart> parts;
        for (const nlohmann::json& part : upload["parts"])
        {
            CUploadPart read;
            read.name = part[0].get<std::string>();
            // A null file name marks a text part. For a file part the fourth entry is a number,
            // its length, which is turned into text to fit the same field.
            read.isFile = !part[1].is_null();
            if (read.isFile)
            {
                read.fileName = part[1].get<std::string>();
                read.contentType = part[2].get<std::string>();
                read.value = std::to_string(part[3].get<long>());
            }
            else
                read.value = part[3].get<std::string>();
            parts.push_back(read);
        }
        uploads.push_back(parts);
    }
    return uploads;
}

void FakeServer::OfferTheme(const std::string& name, const std::map<std::string, std::string>& attributes,
                            const std::string& bytes)
{
    const std::string folder = STATE + "/offered";
    std::filesystem::create_directories(folder);
    // The file first: the details that name it are the sign that the theme is there.
    std::ofstream(folder + "/" + name + ".theme", std::ios::binary) << bytes;
    // The stream above is a temporary, so it is flushed and closed at its semicolon, before this
    // one is opened.
    std::ofstream(folder + "/" + name + ".json") << nlohmann::json(attributes).dump();
}

void FakeServer::OfferPicture(const std::string& fileName, const std::string& bytes)
{
    const std::string folder = STATE + "/offered/pictures";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + fileName, std::ios::binary) << bytes;
}

// The key becomes a file name as it stands. Nothing here removes the marker, so a test that needs
// the service down first must use a key not yet brought up.
void FakeServer::BringUp(const std::string& key)
{
    const std::string folder = STATE + "/up";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + key) << "up";
}

void FakeServer::BreakPicture(const std::string& fileName, const std::string& how, int count)
{
    const std::string folder = STATE + "/broken/pictures";
    std::filesystem::create_directories(folder);
    // Written beside and renamed: the server never reads half a marker.
    const std::string marker = folder + "/" + fileName;
    // The marker holds the way and the count, as in "cut 2".
    std::ofstream(marker + ".new") << how << " " << count;
    // Renaming replaces an older marker, so a second call for the same picture overrides the
    // first.
    std::filesystem::rename(marker + ".new", marker);
}

void FakeServer::MendPicture(const std::string& fileName)
{
    // With an error code the removal reports failure there instead of throwing, so a picture that
    // was never broken can be mended too.
    std::error_code ignored;
    std::filesystem::remove(STATE + "/broken/pictures/" + fileName, ignored);
}

CQuickTransfers::CQuickTransfers() : m_previous(HttpTransfer::Policy())
{
    // Starting from the policy in force keeps every setting not named here as it was.
    HttpTransfer::CPolicy quick = m_previous;
    quick.caFile = FakeServer::CaFile();
    quick.connectSeconds = 5;
    quick.lowSpeedSeconds = 2;
    quick.retryPause = std::chrono::milliseconds(20);
    quick.downloadRetryPause = std::chrono::milliseconds(20);
    quick.feedRetryPause = std::chrono::milliseconds(100);
    HttpTransfer::SetPolicy(quick);
}

// Changes one value of the current policy, to twice the 3600 seconds a test may hold an answer
// back. It lasts until a living CQuickTransfers ends, so call it while one exists.
void CQuickTransfers::StallsNeverTimeOut()
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    policy.lowSpeedSeconds = 7200;
    HttpTransfer::SetPolicy(policy);
}

// Puts the whole policy back, including what was changed meanwhile through SetPolicy. Nested
// objects must therefore end in the reverse order of their making.
CQuickTransfers::~CQuickTransfers()
{
    HttpTransfer::SetPolicy(m_previous);
}

namespace
{
// Set up before the first transfer of a test program, as the program does at its start.
const HttpTransfer::CLibrary g_library;
} // namespace
