// A phone on a pseudo-terminal until it is stopped (SIGTERM or SIGINT):
//
//     fake_phone PORT_FILE FILES_FOLDER RECEIVED_FOLDER [silent-listing | hang-up-mid-put | hang-up-mid-get]
//
// The phone holds the files under FILES_FOLDER, at their paths below it. Once it serves, it writes its port
// name (the terminal's path below /dev) into PORT_FILE. Each file the phone receives is written into
// RECEIVED_FOLDER under its name. With "silent-listing" it never answers a GET (of a folder listing or a
// file); with "hang-up-mid-put" it closes its end of the line once it has answered the first packet of a
// file sent to it, as a phone pulled away mid-upload; with "hang-up-mid-get" once it has sent the first part
// of a file asked for, as a phone pulled away mid-fetch.
#include "support/FakePhone.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

namespace
{
volatile std::sig_atomic_t g_stop = 0;

void Stop(int)
{
    g_stop = 1;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out << bytes;
    }
    std::filesystem::rename(partial, path);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string fault = argc == 5 ? argv[4] : "";
    const bool silentListing = fault == "silent-listing";
    const bool hangUp = fault == "hang-up-mid-put";
    const bool hangUpFetch = fault == "hang-up-mid-get";
    if (argc != 4 && !silentListing && !hangUp && !hangUpFetch)
    {
        std::fprintf(stderr, "usage: fake_phone PORT_FILE FILES_FOLDER RECEIVED_FOLDER [silent-listing | "
                             "hang-up-mid-put | hang-up-mid-get]\n");
        return 2;
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    FakePhone::Options options;
    if (silentListing)
    {
        options.fault = FakePhone::Fault::Silence;
        options.faultOn = 0x83;
    }
    if (hangUp)
        options.fault = FakePhone::Fault::HangUp;
    if (hangUpFetch)
        options.fault = FakePhone::Fault::HangUpFetch;
    FakePhone phone(options);
    const std::filesystem::path files(argv[2]);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files))
    {
        const std::string path = std::filesystem::relative(entry.path(), files).generic_string();
        if (entry.is_directory())
            phone.AddFolder(path);
        else
            phone.AddFile(path, ReadAll(entry.path()));
    }
    WriteAll(argv[1], phone.PortName());
    std::map<std::string, std::string> written;
    while (!g_stop)
    {
        for (const auto& [path, content] : phone.Received())
        {
            const auto done = written.find(path);
            if (done != written.end() && done->second == content)
                continue;
            WriteAll(std::filesystem::path(argv[3]) / std::filesystem::path(path).filename(), content);
            written[path] = content;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}
