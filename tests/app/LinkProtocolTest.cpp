/*
 * Checks the messages by which a later start of the program talks to the running one, as plain
 * bytes and without a socket. The helpers build messages, including wrong ones that the Encode
 * functions would not give, and Converse feeds them to a CConversation and gathers its reply
 * bytes, its calls to the handler and whether it has ended. A good conversation is a connect with
 * the topic, then one execute that carries the request.
 */
#include "app/LinkProtocol.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{
using SingleInstanceLink::CConversation;
using SingleInstanceLink::Request;

// Builds the string value by value, so zero bytes, which the length fields are full of, are kept;
// a plain string literal would be cut at the first of them.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// A connect or an execute with a declared length, and whatever data follows it.
std::string Connect(uint32_t length, const std::string& data = std::string())
{
    // Code 10, then the length in four bytes, lowest first: 0xFFFFFFF0 goes out as F0 FF FF FF.
    // The length is a separate argument from the data so that a case can declare more than it
    // sends.
    return Bytes({10, int(length & 0xFF), int((length >> 8) & 0xFF), int((length >> 16) & 0xFF),
                  int(length >> 24)}) +
           data;
}

std::string Execute(int format, uint32_t length, const std::string& data = std::string())
{
    // An execute has a format byte between its code and its length. Dropping the first byte of a
    // connect without data leaves just the four length bytes, which are reused here.
    return Bytes({1, format}) + Connect(length).substr(1) + data;
}

std::string Connect(const std::string& topic)
{
    // The length counts bytes, not characters, so a topic that is not valid UTF-8 can be sent as
    // well.
    return Connect(static_cast<uint32_t>(topic.size()), topic);
}

const std::string kHello = SingleInstanceLink::EncodeConnect(SingleInstanceLink::TOPIC);
const std::string kGoodbye = SingleInstanceLink::EncodeDisconnect();
// A reply is a single code byte: an accepted connect is answered with the connect's own code 10, a
// refused one with 9. Requests get no reply, so no case expects more than one byte.
const std::string kAccepted = Bytes({10});
const std::string kRefused = Bytes({9});

// What the running instance made of a conversation.
struct Outcome
{
    std::string reply;
    bool ended = false;
    std::vector<std::string> answers; // "raise" or "open PATH"
};

Outcome Converse(const std::string& bytes, bool byteByByte)
{
    Outcome outcome;
    // The handler writes into outcome by reference, so outcome has to be declared before the
    // conversation and outlive it.
    CConversation conversation(
        [&outcome](Request request, const wxString& file)
        {
            outcome.answers.push_back(request == Request::RAISE ? std::string("raise")
                                                                : "open " + std::string(file.utf8_str()));
        });
    if (byteByByte)
    {
        // The bytes go on even after the conversation has ended, so Take must then return nothing,
        // or the outcome would differ from that of a single call.
        for (char byte : bytes)
            outcome.reply += conversation.Take(&byte, 1);
    }
    else
        outcome.reply = conversation.Take(bytes.data(), bytes.size());
    outcome.ended = conversation.HasEnded();
    return outcome;
}

TEST(LinkProtocol, WritesTheBytesOfTheToolkitsMessages)
{
    // As a copy of an earlier build, on the toolkit's own messages, sends them.
    EXPECT_EQ(kHello, Bytes({10, 7, 0, 0, 0}) + "Vellumo");
    // The length 19 is 8 bytes for "Vellumo" and its line feed, 10 for the path and 1 for the
    // closing zero, which is counted and sent.
    EXPECT_EQ(SingleInstanceLink::EncodeExecute(wxS("Vellumo\n/tmp/x.thm")),
              Bytes({1, 17, 19, 0, 0, 0}) + "Vellumo\n/tmp/x.thm" + std::string(1, '\0'));
    EXPECT_EQ(kGoodbye, Bytes({11}));
}

struct ConversationCase
{
    const char* name;
    std::string bytes;
    std::string reply;
    bool ended;
    std::vector<std::string> answers;
};

class LinkConversation : public ::testing::TestWithParam<ConversationCase>
{
};

// The same outcome whether the bytes come at once or one at a time.
TEST_P(LinkConversation, EndsAsTheRulesSay)
{
    const ConversationCase& c = GetParam();
    // Byte by byte, every message arrives in pieces, so the conversation has to keep an unfinished
    // head or text from one call to the next.
    for (bool byteByByte : {false, true})
    {
        const Outcome outcome = Converse(c.bytes, byteByByte);
        EXPECT_EQ(outcome.reply, c.reply) << c.name << (byteByByte ? " byte by byte" : "");
        EXPECT_EQ(outcome.ended, c.ended) << c.name << (byteByByte ? " byte by byte" : "");
        EXPECT_EQ(outcome.answers, c.answers) << c.name << (byteByByte ? " byte by byte" : "");
    }
}

const std::string kOpen = SingleInstanceLink::EncodeExecute(wxS("Vellumo\n/home/u/\u00e5ngstr\u00f6m.thm"));
// "Vellumo\n/" is 9 bytes, so the whole request is exactly MAX_LENGTH bytes long, the largest that
// is still taken.
const std::string kPath8k = "Vellumo\n/" + std::string(SingleInstanceLink::MAX_LENGTH - 9, 'a');

// The conversation ends with its first request, goodbye or not: the plain text case sends none,
// and a second request is not answered. The waiting case declares 20 bytes but sends 7, so it
// stays open without an answer. A topic of MAX_LENGTH bytes is read and refused with 9, while one
// byte more ends the conversation with no reply at all.
INSTANTIATE_TEST_SUITE_P(
    Conversations, LinkConversation,
    ::testing::Values(
        ConversationCase{"a later start with a file", kHello + kOpen + kGoodbye, kAccepted, true,
                         {"open /home/u/\xc3\xa5ngstr\xc3\xb6m.thm"}},
        ConversationCase{"a later start without one, in plain text and any case",
                         Connect("vELLUMO") + Execute(1, 7, "Vellumo"), kAccepted, true, {"raise"}},
        ConversationCase{"a request of the longest length taken", kHello + Execute(1, uint32_t(kPath8k.size()), kPath8k),
                         kAccepted, true, {"open /" + kPath8k.substr(9)}},
        ConversationCase{"connected, waiting for the request", kHello + Execute(17, 20, "Vellumo"), kAccepted,
                         false, {}},
        // The other topics are refused with the failure code, whatever follows.
        ConversationCase{"another topic", Connect("Vellumo2") + kOpen, kRefused, true, {}},
        ConversationCase{"a topic that is no UTF-8", Connect("Vell\xffumo"), kRefused, true, {}},
        ConversationCase{"a topic of the longest length taken",
                         Connect(std::string(SingleInstanceLink::MAX_LENGTH, 'v')), kRefused, true, {}},
        // Out of turn, in a form the link does not speak, or a request it refuses: ended without an answer.
        ConversationCase{"a request before the connect", kOpen + kHello, "", true, {}},
        ConversationCase{"a second connect", kHello + kHello + kOpen, kAccepted, true, {}},
        ConversationCase{"a second request", kHello + kOpen + kOpen, kAccepted, true,
                         {"open /home/u/\xc3\xa5ngstr\xc3\xb6m.thm"}},
        ConversationCase{"a request for data (code 2)", kHello + Bytes({2, 17, 3, 0, 0, 0}) + "abc", kAccepted,
                         true, {}},
        ConversationCase{"a request in wide characters", kHello + Execute(13, 4, std::string("V\0\0\0", 4)),
                         kAccepted, true, {}},
        ConversationCase{"a relative path",
                         kHello + SingleInstanceLink::EncodeExecute(wxS("Vellumo\nthemes/a.thm")), kAccepted, true,
                         {}},
        // A declared length past the bound ends the conversation as soon as it shows, with nothing kept.
        ConversationCase{"a topic length of 0xFFFFFFF0", Connect(0xFFFFFFF0u), "", true, {}},
        ConversationCase{"a topic one byte too long", Connect(SingleInstanceLink::MAX_LENGTH + 1), "", true, {}},
        ConversationCase{"a request length of 0xFFFFFFF0", kHello + Execute(17, 0xFFFFFFF0u), kAccepted, true,
                         {}}),
    [](const ::testing::TestParamInfo<ConversationCase>& info)
    {
        // The test framework takes only letters, digits and underscores in these names and needs
        // them to be unique, so two case names must not differ in punctuation alone.
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(LinkProtocol, AnEndedConversationTakesNothingMore)
{
    int answers = 0;
    CConversation conversation([&answers](Request, const wxString&) { ++answers; });
    const std::string wrong = Connect("other");
    EXPECT_EQ(conversation.Take(wrong.data(), wrong.size()), kRefused);
    // A conversation that would succeed on a fresh object, to show that the refusal is final.
    const std::string more = kHello + kOpen;
    EXPECT_EQ(conversation.Take(more.data(), more.size()), "");
    EXPECT_TRUE(conversation.HasEnded());
    EXPECT_EQ(answers, 0);
}
} // namespace
