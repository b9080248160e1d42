/*
 * Turns a client's request head into the head for the proxy and reads the status out of a response
 * head. Parse fills a local object and hands it over only when every line has passed, so a refused
 * head leaves the caller's request untouched. ProxyHead writes a new head from the parsed parts
 * instead of editing the client's text, so nothing goes on that Parse did not keep. It changes
 * nothing in the request and can be called again with other credentials.
 */
#include "net/RelayedRequest.h"

#include "net/HttpProxySettings.h"

#include <wx/base64.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{
const std::string LINE_END = "\r\n";

// Changes A to Z only, whatever the locale, so that names compare the same everywhere.
std::string LowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Lines must have passed IsCleanLine first: strchr also matches the terminating zero, so a zero
// byte would count as a token character here.
bool IsTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool IsToken(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

bool IsDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A line of a head holds no control character but the tab.
bool IsCleanLine(const std::string& line)
{
    return std::none_of(line.begin(), line.end(),
                        [](char c)
                        {
                            // Where char is signed, a byte from 0x80 up is negative and would pass
                            // for a control character without the cast.
                            const auto byte = static_cast<unsigned char>(c);
                            return (byte < 0x20 && byte != '\t') || byte == 0x7f;
                        });
}

// "host:port" with a name, an IPv4 address or a bracketed IPv6 address, and a port from 1 to 65535.
bool IsAuthority(const std::string& target)
{
    // The last colon parts host and port, since an IPv6 address has colons of its own: "[::1]:443"
    // gives "[::1]" and "443".
    const size_t colon = target.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    const std::string host = target.substr(0, colon);
    const std::string port = target.substr(colon + 1);
    // The length is checked before stol, which throws on a number too large for it. "65536" passes
    // the length check and fails the range.
    if (!IsDigits(port) || port.size() > 5 || std::stol(port) < 1 || std::stol(port) > 65535)
        return false;
    if (host.front() == '[')
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    // An IPv6 address without brackets fails here, as a colon is not among these characters.
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; });
}

// An absolute http address with a host, in printable ASCII.
bool IsPlainAddress(const std::string& target)
{
    const std::string scheme = "http://";
    return target.size() > scheme.size() && LowerAscii(target.substr(0, scheme.size())) == scheme &&
           target[scheme.size()] != '/' &&
           std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// Headers that concern the connection to the relay: the proxy's credentials and the connection's own
// terms are the relay's to give.
bool IsConnectionHeader(const std::string& lowerName)
{
    // The rfind from position 0 is a test for the prefix, so it covers Proxy-Authorization and
    // Proxy-Connection alike.
    return lowerName.rfind("proxy-", 0) == 0 || lowerName == "connection" || lowerName == "keep-alive";
}

std::string BasicCredentials(const CProxyChoice& choice)
{
    const std::string pair = choice.user + ":" + choice.password;
    return "Basic " + std::string(wxBase64Encode(pair.data(), pair.size()).ToAscii());
}

// The text must end with CRLF, as Parse makes sure. With no line end left, find would return npos,
// and adding 2 would wrap the next start round to 1.
std::vector<std::string> SplitLines(const std::string& head)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < head.size();)
    {
        const size_t end = head.find(LINE_END, start);
        lines.push_back(head.substr(start, end - start));
        start = end + LINE_END.size();
    }
    return lines;
}

// Reads one header line into the request; false when it is malformed.
bool TakeHeader(const std::string& line, CRelayedRequest* request)
{
    const size_t colon = line.find(':');
    // A folded line begins with a space or a tab, and a space before the colon stays in the name.
    // Neither is a token character, so both are refused.
    if (colon == std::string::npos || !IsToken(line.substr(0, colon)))
        return false;
    const std::string name = LowerAscii(line.substr(0, colon));
    const size_t first = line.find_first_not_of(" \t", colon + 1);
    const size_t last = line.find_last_not_of(" \t");
    const std::string value = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    if (name == "content-length")
    {
        if (!IsDigits(value))
            return false;
        // The digits are looked at as text, so a length of any size cannot overflow. "0" and "000"
        // mean no body, and a repeated header cannot take back a body already announced.
        request->hasBody = request->hasBody || value.find_first_not_of('0') != std::string::npos;
    }
    if (name == "transfer-encoding")
        request->hasBody = true;
    // A tunnel's CONNECT says no more of the client than its name.
    const bool kept = request->tunnel ? name == "user-agent" : !IsConnectionHeader(name);
    // The name keeps the client's spelling and the value is trimmed. Content-Length and
    // Transfer-Encoding of a plain request go on too, so the proxy can tell where the body ends.
    if (kept)
        request->headers.push_back(line.substr(0, colon) + ": " + value);
    return true;
}
} // namespace

bool CRelayedRequest::Parse(const std::string& head, CRelayedRequest* request)
{
    const std::string end = LINE_END + LINE_END;
    if (head.size() < end.size() || head.compare(head.size() - end.size(), end.size(), end) != 0)
        return false;
    // Only the CRLF of the empty line is cut off, so the last header keeps its own, which
    // SplitLines needs.
    const std::vector<std::string> lines = SplitLines(head.substr(0, head.size() - LINE_END.size()));
    // Lines are split at CRLF alone, so a bare CR or LF is still inside a line and is refused here
    // as a control character.
    if (lines.empty() || !std::all_of(lines.begin(), lines.end(), IsCleanLine))
        return false;
    CRelayedRequest read;
    const std::string& requestLine = lines[0];
    // The method ends at the first space and the version starts after the last. Any further space
    // falls into the target, where both target checks refuse it.
    const size_t firstSpace = requestLine.find(' ');
    const size_t lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string::npos || lastSpace == firstSpace)
        return false;
    read.method = requestLine.substr(0, firstSpace);
    read.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    read.version = requestLine.substr(lastSpace + 1);
    read.tunnel = read.method == "CONNECT";
    if (!IsToken(read.method) || (read.version != "HTTP/1.1" && read.version != "HTTP/1.0") ||
        !(read.tunnel ? IsAuthority(read.target) : IsPlainAddress(read.target)))
        return false;
    // The tunnel flag has to be set by now, because TakeHeader chooses the headers to keep by it.
    for (size_t i = 1; i < lines.size(); ++i)
    {
        if (!TakeHeader(lines[i], &read))
            return false;
    }
    *request = read;
    return true;
}

std::string CRelayedRequest::ProxyHead(const CProxyChoice& choice) const
{
    std::string head = method + " " + target + " " + version + LINE_END;
    // A tunnel's own Host header was dropped in parsing, so it is written anew from the target.
    if (tunnel)
        head += "Host: " + target + LINE_END;
    for (const std::string& line : headers)
        head += line + LINE_END;
    if (!choice.user.empty())
        head += "Proxy-Authorization: " + BasicCredentials(choice) + LINE_END;
    if (!tunnel)
        head += "Connection: close" + LINE_END;
    return head + LINE_END;
}

int CRelayedRequest::ResponseStatus(const std::string& head)
{
    // "HTTP/1.x NNN" and a reason or nothing.
    const std::string line = head.substr(0, head.find(LINE_END));
    // In "HTTP/1.1 407 Reason" the spaces stand at 8 and 12 and the code at 9 to 11. "HTTP/1.1
    // 4070" is refused for the digit at 12. The size is tested first, so that these positions
    // exist.
    if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ' ||
        (line.size() > 12 && line[12] != ' '))
        return 0;
    const std::string code = line.substr(9, 3);
    return IsDigits(code) ? std::stoi(code) : 0;
}
